/*
 * Fills the panel with a tool bar over the inherited component tree and keeps three things in
 * step: the list bound to the tree, the enabled state of the commands and the editor beside it. A
 * change of the current node updates the commands and posts a refresh event to the editor, which
 * then asks the panel for its selection. Where code moves the selection with the tree's signals
 * blocked, it does those two steps itself afterwards.
 */
#include "Forms/Properties/fmInputComp.h"

#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNotifier.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmInputComp::TfrmInputComp(QWidget* Parent) : kvld::TInputCompTree(Parent)
{
    setObjectName("frmInputComp");
    setWindowTitle(QString::fromUtf8("单构件输入"));
    auto* bar = new QToolBar(this);
    bar->addAction(actAddComp);
    bar->addAction(actDelComp);
    bar->addAction(actCopyComp);
    actCalcAll = bar->addAction(QString::fromUtf8("汇总计算"));
    actCalcAll->setObjectName("actCalcAll");
    Layout().insertWidget(0, bar);
    connect(actCalcAll, &QAction::triggered, this, [this] {
        if (!GetList() || GetList()->GetCount() == 0)
            return;
        RecalculateAll();
        kvld::ShowInformation("汇总计算完成！");
    });
    connect(&tvComponent(), &QTreeWidget::currentItemChanged, this, [this] {
        UpdateActions();
        NotifyEditor();
    });
    UpdateActions();
}

void TfrmInputComp::BindList(TCaManualInputCompList* List)
{
    SetList(List);
    LoadTree();
    UpdateActions();
    NotifyEditor();
}

void TfrmInputComp::Clear()
{
    SetList(nullptr);
    // With the tree's signals blocked, emptying it does not run the selection handler, so no
    // refresh event is posted from here.
    const QSignalBlocker quiet(&tvComponent());
    tvComponent().clear();
    UpdateActions();
}

void TfrmInputComp::NotifyEditor()
{
    // The event is queued, not sent: the editor reloads once control is back in the event loop,
    // after the caller has finished its own changes. The queue owns and deletes the event.
    if (FEditor)
        QCoreApplication::postEvent(FEditor, new QEvent(static_cast<QEvent::Type>(kvld::kInputCompRefreshEvent)));
}

void TfrmInputComp::UpdateActions()
{
    TCaManualInputCompList* list = GetList();
    actAddComp->setEnabled(list != nullptr);
    const bool onComponent = list && list->GetCount() > 0 && SelectedComponent();
    actDelComp->setEnabled(onComponent);
    actCopyComp->setEnabled(onComponent);
    actCalcAll->setEnabled(list && list->GetCount() > 0);
}

void TfrmInputComp::ShowComponent(TCaComponent* Component, bool Rebuild)
{
    if (!GetList())
        return;
    if (Rebuild)
        LoadTree();
    // After a rebuild the node is looked up in the new tree; otherwise the existing tree is kept
    // and the component's node is placed in it. A null Component clears the selection.
    QTreeWidgetItem* node = Component ? (Rebuild ? NodeOf(Component) : PlaceNode(Component, true)) : nullptr;
    {
        // Blocked so that the handler does not post a refresh as well. The explicit calls below
        // also cover the case where the node was already current and no signal would come.
        const QSignalBlocker quiet(&tvComponent());
        tvComponent().setCurrentItem(node);
    }
    UpdateActions();
    NotifyEditor();
}

void TfrmInputComp::SelectMade(QTreeWidgetItem* Node, bool)
{
    // The selection change reloads the editor.
    tvComponent().setCurrentItem(Node);
}

void TfrmInputComp::AfterDelete()
{
    NotifyEditor();
    RecalculateAll();
    if (auto* project = dynamic_cast<TCaProject*>(GetList()->GetRoot())) {
        project->RemoveEmptySummaries();
        project->NotifyObservers(nullptr);
    }
    UpdateActions();
}
