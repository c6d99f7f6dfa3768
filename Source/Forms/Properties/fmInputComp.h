#pragma once
// The panel "单构件输入": the project's hand-entered components in a tree by
// category under a tool bar of their commands. The editor
// (TfrmInputCompEditor) shows the selected one.
#include "Forms/Properties/kvldInputCompTree.h"

class TfrmInputComp : public kvld::TInputCompTree {
public:
    explicit TfrmInputComp(QWidget* Parent = nullptr);

    void BindList(TCaManualInputCompList* List);
    void Clear();
    void SetEditor(QWidget* Editor) { FEditor = Editor; }
    // Rebuild: the whole tree again; else the component's node is updated in
    // place. Then it is selected and the editor reloads.
    void ShowComponent(TCaComponent* Component, bool Rebuild);
    void UpdateActions();

    QAction* actCalcAll = nullptr;

protected:
    void SelectMade(QTreeWidgetItem* Node, bool Copied) override;
    void AfterDelete() override;

private:
    void NotifyEditor();

    QWidget* FEditor = nullptr;
};

namespace kvld {

// The event the panel posts to its editor after a selection change, a delete
// and every bind: the editor shows the panel's selection again.
inline constexpr int kInputCompRefreshEvent = 1000 + 1230;

} // namespace kvld
