#pragma once
// The tree of a project's hand-entered components by category, with the
// commands that add one of a chosen note type, copy and delete one, and
// recalculate them all. The panel "单构件输入" and the tree frame of the
// parametric input share it; what each does after a command is its own.
#include <QWidget>

#include <functional>

class QAction;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class TCaComponent;
class TCaManualInputComp;
class TCaManualInputCompList;
class TCaSysNoteComponent;

namespace kvld {

class TInputCompTree : public QWidget {
public:
    explicit TInputCompTree(QWidget* Parent = nullptr);

    TCaManualInputCompList* GetList() const { return FList; }
    // nullptr for none or a category node.
    TCaManualInputComp* SelectedComponent() const;
    QTreeWidget& tvComponent() const { return *FTree; }
    void RecalculateAll();

    void AddComponent();
    void CopyComponent();
    void DeleteComponent();

    QAction* actAddComp = nullptr;
    QAction* actDelComp = nullptr;
    QAction* actCopyComp = nullptr;
    // "选择构件类型": the chosen type; nullptr on Cancel. The note chooser unless replaced.
    std::function<TCaSysNoteComponent*()> OnChooseType;

protected:
    void SetList(TCaManualInputCompList* List) { FList = List; }
    // Every node again from the list, sorted.
    void LoadTree();
    // The component's node by its list position: Update gives a node of that
    // position the component's name (its level re-sorted by text when that
    // changed); else a new node goes in. SkipSameName: a category already
    // holding a node of that name takes no new one (nullptr then).
    QTreeWidgetItem* PlaceNode(TCaComponent* Component, bool Update, bool SkipSameName = false);
    QTreeWidgetItem* NodeOf(TCaComponent* Component) const;
    QVBoxLayout& Layout() const { return *FLayout; }
    // A made component's node is not placed in a category that already holds
    // a node of its name.
    bool FSkipSameName = false;

    // The made component's node was placed (nullptr: none); Copied tells a
    // copy from an added one. Selects the node before the list is recalculated.
    virtual void SelectMade(QTreeWidgetItem* Node, bool Copied) = 0;
    // Component is about to be removed and freed.
    virtual void BeforeDelete(TCaManualInputComp*) {}
    // The deleted component's neighbour, when it holds one, is selected.
    virtual void AfterDelete() = 0;

private:
    void AddMade(TCaManualInputComp* Made, bool Copied);

    TCaManualInputCompList* FList = nullptr;
    QTreeWidget* FTree = nullptr;
    QVBoxLayout* FLayout = nullptr;
};

} // namespace kvld
