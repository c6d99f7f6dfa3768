#include "Forms/Properties/fmInputComp.h"

#include "Forms/Properties/fmSelNoteComp.h"

#include "BusiModel/ComponentSets/unCaSysNoteComponent.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaManualInputComp.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNotifier.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& Text) { return QString::fromStdString(Text); }

TCaComponent* ComponentOf(const QTreeWidgetItem* Node)
{
    return Node ? static_cast<TCaComponent*>(Node->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

} // namespace

TfrmInputComp::TfrmInputComp(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("frmInputComp");
    setWindowTitle(QString::fromUtf8("单构件输入"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    const auto action = [&](const char* Name, const char* Caption) {
        QAction* made = bar->addAction(QString::fromUtf8(Caption));
        made->setObjectName(Name);
        return made;
    };
    actAddComp = action("actAddComp", "添加构件");
    actDelComp = action("actDelComp", "删除构件");
    actCopyComp = action("actCopyComp", "复制构件");
    actCalcAll = action("actCalcAll", "汇总计算");
    layout->addWidget(bar);
    FTree = new QTreeWidget(this);
    FTree->setObjectName("tvComponent");
    FTree->setHeaderHidden(true);
    FTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(FTree, 1);
    connect(actAddComp, &QAction::triggered, this, [this] { AddComponent(); });
    connect(actCopyComp, &QAction::triggered, this, [this] { CopyComponent(); });
    connect(actDelComp, &QAction::triggered, this, [this] { DeleteComponent(); });
    connect(actCalcAll, &QAction::triggered, this, [this] {
        if (!FList || FList->GetCount() == 0)
            return;
        RecalculateAll();
        kvld::ShowInformation("汇总计算完成！");
    });
    connect(FTree, &QTreeWidget::currentItemChanged, this, [this] {
        UpdateActions();
        NotifyEditor();
    });
    OnChooseType = [this]() -> TCaSysNoteComponent* {
        TfrmSelNoteComp chooser(window());
        chooser.setWindowTitle(QString::fromUtf8("选择构件类型"));
        chooser.LoadStore();
        return chooser.exec() == QDialog::Accepted ? chooser.SelectedComponent() : nullptr;
    };
    UpdateActions();
}

void TfrmInputComp::BindList(TCaManualInputCompList* List)
{
    FList = List;
    LoadTree();
    UpdateActions();
    NotifyEditor();
}

void TfrmInputComp::Clear()
{
    FList = nullptr;
    const QSignalBlocker quiet(FTree);
    FTree->clear();
    UpdateActions();
}

TCaManualInputComp* TfrmInputComp::SelectedComponent() const
{
    return dynamic_cast<TCaManualInputComp*>(ComponentOf(FTree->currentItem()));
}

void TfrmInputComp::NotifyEditor()
{
    if (FEditor)
        QCoreApplication::postEvent(FEditor, new QEvent(static_cast<QEvent::Type>(kvld::kInputCompRefreshEvent)));
}

void TfrmInputComp::UpdateActions()
{
    actAddComp->setEnabled(FList != nullptr);
    const bool onComponent = FList && FList->GetCount() > 0 && SelectedComponent();
    actDelComp->setEnabled(onComponent);
    actCopyComp->setEnabled(onComponent);
    actCalcAll->setEnabled(FList && FList->GetCount() > 0);
}

void TfrmInputComp::LoadTree()
{
    const QSignalBlocker quiet(FTree);
    FTree->clear();
    if (!FList)
        return;
    FList->SortEntries();
    for (int i = 0; i < FList->GetCount(); ++i) {
        auto* component = dynamic_cast<TCaComponent*>(FList->GetItem(i));
        if (!component)
            continue;
        const QString category = Q(component->GetCompCategory());
        QTreeWidgetItem* node = nullptr;
        for (int c = 0; c < FTree->topLevelItemCount() && !node; ++c)
            if (FTree->topLevelItem(c)->text(0) == category)
                node = FTree->topLevelItem(c);
        if (!node)
            node = new QTreeWidgetItem(FTree, {category});
        auto* child = new QTreeWidgetItem(node, {Q(component->GetName())});
        child->setData(0, Qt::UserRole, QVariant::fromValue<void*>(component));
    }
    FTree->expandAll();
}

QTreeWidgetItem* TfrmInputComp::NodeOf(TCaComponent* Component) const
{
    for (int c = 0; c < FTree->topLevelItemCount(); ++c)
        for (int i = 0; i < FTree->topLevelItem(c)->childCount(); ++i)
            if (ComponentOf(FTree->topLevelItem(c)->child(i)) == Component)
                return FTree->topLevelItem(c)->child(i);
    return nullptr;
}

QTreeWidgetItem* TfrmInputComp::PlaceNode(TCaComponent* Component, bool Update)
{
    const QSignalBlocker quiet(FTree);
    const int index = FList->IndexOf(Component);
    const QString category = Q(Component->GetCompCategory());
    const auto makeChild = [&] {
        auto* child = new QTreeWidgetItem(QStringList{Q(Component->GetName())});
        child->setData(0, Qt::UserRole, QVariant::fromValue<void*>(Component));
        return child;
    };
    QTreeWidgetItem* group = nullptr;
    for (int c = 0; c < FTree->topLevelItemCount() && !group; ++c)
        if (FTree->topLevelItem(c)->text(0) == category)
            group = FTree->topLevelItem(c);
    if (!group) {
        group = new QTreeWidgetItem(QStringList{category});
        int at = FTree->topLevelItemCount();
        for (int c = 0; c < FTree->topLevelItemCount(); ++c) {
            QTreeWidgetItem* first = FTree->topLevelItem(c)->child(0);
            if (first && FList->IndexOf(ComponentOf(first)) > index) {
                at = c;
                break;
            }
        }
        FTree->insertTopLevelItem(at, group);
        QTreeWidgetItem* child = makeChild();
        group->addChild(child);
        group->setExpanded(true);
        return child;
    }
    for (int i = 0; i < group->childCount(); ++i) {
        QTreeWidgetItem* child = group->child(i);
        const int childIndex = FList->IndexOf(ComponentOf(child));
        if (childIndex > index) {
            QTreeWidgetItem* made = makeChild();
            group->insertChild(i, made);
            return made;
        }
        if (childIndex == index) {
            if (Update)
                child->setText(0, Q(Component->GetName()));
            return child;
        }
    }
    QTreeWidgetItem* made = makeChild();
    group->addChild(made);
    group->setExpanded(true);
    return made;
}

void TfrmInputComp::ShowComponent(TCaComponent* Component, bool Rebuild)
{
    if (!FList)
        return;
    if (Rebuild)
        LoadTree();
    QTreeWidgetItem* node = Component ? (Rebuild ? NodeOf(Component) : PlaceNode(Component, true)) : nullptr;
    {
        const QSignalBlocker quiet(FTree);
        FTree->setCurrentItem(node);
    }
    UpdateActions();
    NotifyEditor();
}

void TfrmInputComp::AddMade(TCaManualInputComp* Made)
{
    Made->UpdateSteel();
    Made->Calculate();
    Made->SetOwner(FList);
    FList->Add(Made);
    QTreeWidgetItem* node = PlaceNode(Made, false);
    FTree->setCurrentItem(node);
    RecalculateAll();
    UpdateActions();
}

void TfrmInputComp::AddComponent()
{
    if (!FList || !OnChooseType)
        return;
    TCaSysNoteComponent* type = OnChooseType();
    if (!type)
        return;
    auto made = kvld::MakeObject<TCaManualInputComp>();
    {
        auto pattern = kvld::MakeObject<TCaTemplateComponent>();
        pattern->AssignFromSysNoteComponent(type);
        pattern->ChangeName(type->GetName());
        made->AssignFromTemplate(pattern.get());
    }
    made->SetCompSpec(type->GetCompSpec());
    made->SetCompCategory(type->GetCompCategory());
    made->SetCompSubClass(type->GetCompSubClass());
    made->ChangeName(FList->MakeUniqueName(type->GetName()));
    AddMade(made.release());
}

void TfrmInputComp::CopyComponent()
{
    TCaManualInputComp* source = SelectedComponent();
    if (!FList || !source)
        return;
    auto made = kvld::MakeObject<TCaManualInputComp>();
    made->Assign(source);
    made->SetCompSpec(source->GetCompSpec());
    made->SetCompCategory(source->GetCompCategory());
    made->SetCompSubClass(source->GetCompSubClass());
    made->ChangeName(FList->MakeUniqueName(source->GetName()));
    AddMade(made.release());
}

void TfrmInputComp::DeleteComponent()
{
    TCaManualInputComp* component = SelectedComponent();
    if (!FList || !component)
        return;
    QTreeWidgetItem* node = FTree->currentItem();
    // The previous component, else the next one: past the next category's
    // node when the component was its category's only one.
    QTreeWidgetItem* neighbour = FTree->itemAbove(node);
    if (!ComponentOf(neighbour))
        for (neighbour = FTree->itemBelow(node); neighbour && !ComponentOf(neighbour);)
            neighbour = FTree->itemBelow(neighbour);
    if (!kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, "是否删除构件？", "确认"))
        return;
    TCaComponent* next = ComponentOf(neighbour);
    {
        const QSignalBlocker quiet(FTree);
        QTreeWidgetItem* group = node->parent();
        delete node;
        if (group && group->childCount() == 0)
            delete group;
        FList->Remove(component);
        FTree->setCurrentItem(next ? NodeOf(next) : nullptr);
    }
    NotifyEditor();
    RecalculateAll();
    if (auto* project = dynamic_cast<TCaProject*>(FList->GetRoot())) {
        project->RemoveEmptySummaries();
        project->NotifyObservers(nullptr);
    }
    UpdateActions();
}

void TfrmInputComp::RecalculateAll()
{
    if (!FList || FList->GetCount() == 0)
        return;
    SendChangeNotify(FList, 1, 3);
    FList->InvalidateQty(nullptr, 1);
    FList->Calculate();
    FList->RefreshSteel();
    FList->UpdateQty();
    if (auto* project = dynamic_cast<TCaProject*>(FList->GetRoot()))
        project->NotifyObservers(nullptr);
}
