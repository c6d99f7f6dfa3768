#pragma once
// The check tree of a component store (specialty, category, subclass, set)
// that both sides of "构件库导入导出" show; its nodes live in a
// kvld::TComponentStoreTree.
#include <QWidget>

#include <vector>

class QTreeWidget;
class TCaComponentStore;
class TCaSysComponentSet;

namespace kvld {
class TComponentStoreTree;
}

class TfrmComponentStoreTreeFrame : public QWidget {
    Q_OBJECT

public:
    TfrmComponentStoreTreeFrame(kvld::TComponentStoreTree& Tree, QWidget* Parent = nullptr);

    void Fill(TCaComponentStore* Store);
    void Refresh();
    std::vector<TCaSysComponentSet*> CheckedSets();
    bool AnyChecked();
    void CheckAll(bool Value);
    // The ticks of the widget into the nodes, and the nodes into the widget.
    void TakeChecks();
    void ShowNodes();

    QTreeWidget* ctStoreView = nullptr;

private:
    kvld::TComponentStoreTree& FTree;
};
