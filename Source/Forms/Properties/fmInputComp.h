#pragma once
// The panel "单构件输入": the project's hand-entered components in a tree by
// category, with the commands that add one of a chosen note type, copy and
// delete one, and recalculate them all. The editor (TfrmInputCompEditor)
// shows the selected one.
#include <QWidget>

#include <functional>

class QAction;
class QTreeWidget;
class QTreeWidgetItem;
class TCaComponent;
class TCaManualInputComp;
class TCaManualInputCompList;
class TCaSysNoteComponent;

class TfrmInputComp : public QWidget {
public:
    explicit TfrmInputComp(QWidget* Parent = nullptr);

    void BindList(TCaManualInputCompList* List);
    void Clear();
    void SetEditor(QWidget* Editor) { FEditor = Editor; }
    TCaManualInputCompList* GetList() const { return FList; }
    // nullptr for none or a category node.
    TCaManualInputComp* SelectedComponent() const;
    // Rebuild: the whole tree again; else the component's node is updated in
    // place. Then it is selected and the editor reloads.
    void ShowComponent(TCaComponent* Component, bool Rebuild);
    void RecalculateAll();
    QTreeWidget& tvComponent() const { return *FTree; }

    void AddComponent();
    void CopyComponent();
    void DeleteComponent();
    void UpdateActions();

    QAction* actAddComp = nullptr;
    QAction* actDelComp = nullptr;
    QAction* actCopyComp = nullptr;
    QAction* actCalcAll = nullptr;
    // "选择构件类型": the chosen type; nullptr on Cancel. The note chooser unless replaced.
    std::function<TCaSysNoteComponent*()> OnChooseType;

private:
    void LoadTree();
    QTreeWidgetItem* PlaceNode(TCaComponent* Component, bool Update);
    QTreeWidgetItem* NodeOf(TCaComponent* Component) const;
    void AddMade(TCaManualInputComp* Made);
    void NotifyEditor();

    TCaManualInputCompList* FList = nullptr;
    QWidget* FEditor = nullptr;
    QTreeWidget* FTree = nullptr;
};

namespace kvld {

// The event the panel posts to its editor after a selection change, a delete
// and every bind: the editor shows the panel's selection again.
inline constexpr int kInputCompRefreshEvent = 1000 + 1230;

} // namespace kvld
