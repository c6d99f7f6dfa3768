#pragma once
// The frame of the set picker: the tree "tvStoreView" of the store sets with
// the specialty switch "构件专业" below it; the section-shape panel beside it
// is kept hidden. What the tree holds is decided by kvld::TSelCompSetTree.
#include "Forms/ComponentSet/kvldSelCompSetTree.h"

#include <QWidget>

#include <functional>
#include <string_view>

class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class TCaComponentStore;
class TCaProject;
class TCaSysComponentSet;

class TfrmSelCompSetView : public QWidget {
    Q_OBJECT

public:
    explicit TfrmSelCompSetView(QWidget* Parent = nullptr);
    ~TfrmSelCompSetView() override;

    kvld::TSelCompSetTree& Tree() { return FTree; }
    QTreeWidget& tvStoreView() { return *FTreeView; }
    QRadioButton& rgSpecBuilding() { return *FBuilding; }
    QRadioButton& rgSpecDecoration() { return *FDecoration; }

    // Binds the stores (CustomStore may be nil) and the project, puts the
    // switch on "建筑工程" and rebuilds the tree.
    void Setup(TCaComponentStore* SystemStore, TCaComponentStore* CustomStore, bool SketchEditable,
               TCaProject* Project);
    TCaProject* GetProject() const { return FProject; }
    // The word becomes the search text and the tree is rebuilt.
    void LocateNodeBySearchWord(std::string_view Word);
    void RebuildTree();
    // The set of the selected node, nil for other nodes.
    TCaSysComponentSet* SelectedSet() const;
    // The first node showing the set (nil: none), for hosts and tests.
    QTreeWidgetItem* FindSetNode(std::string_view SetName) const;

    // Told on a click with the node's set (nil for other nodes) and on a
    // double-click.
    std::function<void(TCaSysComponentSet* Set)> OnSetClicked;
    std::function<void(TCaSysComponentSet* Set)> OnSetDoubleClicked;

private:
    void FillTreeControl();

    kvld::TSelCompSetTree FTree;
    TCaProject* FProject = nullptr;
    bool FSketchEditable = false;
    QTreeWidget* FTreeView;
    QRadioButton* FBuilding;
    QRadioButton* FDecoration;
    QWidget* FShapePanel;
};
