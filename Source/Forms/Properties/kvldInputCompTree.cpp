/*
 * Shows a list of manually entered components as a two-level tree, categories above and components
 * below, and handles adding, copying and deleting them. Component nodes carry a pointer to their
 * component, and the order of FList decides where new nodes go. Adding and copying both end in
 * AddMade, which puts the component into the list before the tree, since PlaceNode works from its
 * list index. Deleting removes the node first and the list entry after it.
 */
#include "Forms/Properties/kvldInputCompTree.h"

#include "Forms/Properties/fmSelNoteComp.h"

#include "BusiModel/ComponentSets/unCaSysNoteComponent.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaManualInputComp.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNotifier.h"

#include <QAction>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& Text) { return QString::fromStdString(Text); }

TCaComponent* ComponentOf(const QTreeWidgetItem* Node)
{
    // Category nodes carry no pointer and give null, which is how callers tell the two levels
    // apart. The cast from void* is valid only because the pointer is stored as a TCaComponent*;
    // storing one of a derived type could shift the address.
    return Node ? static_cast<TCaComponent*>(Node->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

QTreeWidgetItem* CategoryNode(const QTreeWidget& Tree, const QString& Category)
{
    for (int c = 0; c < Tree.topLevelItemCount(); ++c)
        if (Tree.topLevelItem(c)->text(0) == Category)
            return Tree.topLevelItem(c);
    return nullptr;
}

// A made component takes the kind of the type or component it was made from,
// and a name from that one's that no component of the list bears.
template <class TKind> void TakeKindAndName(TCaManualInputComp& Made, TKind& From, TCaManualInputCompList& List)
{
    Made.SetCompSpec(From.GetCompSpec());
    Made.SetCompCategory(From.GetCompCategory());
    Made.SetCompSubClass(From.GetCompSubClass());
    Made.ChangeName(List.MakeUniqueName(From.GetName()));
}

} // namespace

namespace kvld {

TInputCompTree::TInputCompTree(QWidget* Parent) : QWidget(Parent)
{
    FLayout = new QVBoxLayout(this);
    FLayout->setContentsMargins(0, 0, 0, 0);
    const auto action = [&](const char* Name, const char* Caption) {
        auto* made = new QAction(QString::fromUtf8(Caption), this);
        made->setObjectName(Name);
        return made;
    };
    actAddComp = action("actAddComp", "添加构件");
    actDelComp = action("actDelComp", "删除构件");
    actCopyComp = action("actCopyComp", "复制构件");
    FTree = new QTreeWidget(this);
    FTree->setObjectName("tvComponent");
    FTree->setHeaderHidden(true);
    FTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FLayout->addWidget(FTree, 1);
    connect(actAddComp, &QAction::triggered, this, [this] { AddComponent(); });
    connect(actCopyComp, &QAction::triggered, this, [this] { CopyComponent(); });
    connect(actDelComp, &QAction::triggered, this, [this] { DeleteComponent(); });
    // A default that a host can replace; null means that nothing was chosen, and AddComponent then
    // stops.
    OnChooseType = [this]() -> TCaSysNoteComponent* {
        TfrmSelNoteComp chooser(window());
        chooser.setWindowTitle(QString::fromUtf8("选择构件类型"));
        chooser.LoadStore();
        return chooser.exec() == QDialog::Accepted ? chooser.SelectedComponent() : nullptr;
    };
}

TCaManualInputComp* TInputCompTree::SelectedComponent() const
{
    return dynamic_cast<TCaManualInputComp*>(ComponentOf(FTree->currentItem()));
}

void TInputCompTree::LoadTree()
{
    // Keeps the tree's signals quiet while it is emptied and refilled, so no handler meets a
    // half-built tree.
    const QSignalBlocker quiet(FTree);
    FTree->clear();
    if (!FList)
        return;
    // Sorted before the nodes are made: categories appear in the order of their first component,
    // and PlaceNode later compares list indexes against that order.
    FList->SortEntries();
    for (int i = 0; i < FList->GetCount(); ++i) {
        auto* component = dynamic_cast<TCaComponent*>(FList->GetItem(i));
        if (!component)
            continue;
        const QString category = Q(component->GetCompCategory());
        QTreeWidgetItem* node = CategoryNode(*FTree, category);
        if (!node)
            node = new QTreeWidgetItem(FTree, {category});
        auto* child = new QTreeWidgetItem(node, {Q(component->GetName())});
        child->setData(0, Qt::UserRole, QVariant::fromValue<void*>(component));
    }
    FTree->expandAll();
}

QTreeWidgetItem* TInputCompTree::NodeOf(TCaComponent* Component) const
{
    for (int c = 0; c < FTree->topLevelItemCount(); ++c)
        for (int i = 0; i < FTree->topLevelItem(c)->childCount(); ++i)
            if (ComponentOf(FTree->topLevelItem(c)->child(i)) == Component)
                return FTree->topLevelItem(c)->child(i);
    return nullptr;
}

QTreeWidgetItem* TInputCompTree::PlaceNode(TCaComponent* Component, bool Update, bool SkipSameName)
{
    const QSignalBlocker quiet(FTree);
    // The component must already be in the list, because its index is compared with those of the
    // existing nodes.
    const int index = FList->IndexOf(Component);
    const QString category = Q(Component->GetCompCategory());
    const QString name = Q(Component->GetName());
    const auto makeChild = [&] {
        auto* child = new QTreeWidgetItem(QStringList{name});
        child->setData(0, Qt::UserRole, QVariant::fromValue<void*>(Component));
        return child;
    };
    QTreeWidgetItem* group = CategoryNode(*FTree, category);
    if (!group) {
        group = new QTreeWidgetItem(QStringList{category});
        // A new category goes before the first one whose leading component stands later in the
        // list, else to the end. With leading indexes 0 and 4, a component at index 3 puts its
        // category at position 1.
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
    // A same-named node in the category ends the call with null and leaves the tree unchanged, so
    // callers must expect null.
    if (SkipSameName)
        for (int i = 0; i < group->childCount(); ++i)
            if (group->child(i)->text(0) == name)
                return nullptr;
    for (int i = 0; i < group->childCount(); ++i) {
        QTreeWidgetItem* child = group->child(i);
        const int childIndex = FList->IndexOf(ComponentOf(child));
        // The first child with a higher index marks the place: among children at 1, 2 and 5, index
        // 3 goes to position 2. An equal index means the component already has its node, which is
        // returned instead of a second one.
        if (childIndex > index) {
            QTreeWidgetItem* made = makeChild();
            group->insertChild(i, made);
            return made;
        }
        if (childIndex == index) {
            // The tree keeps a level in text order once a text in it changes.
            if (Update && child->text(0) != name) {
                child->setText(0, name);
                group->sortChildren(0, Qt::AscendingOrder);
            }
            return child;
        }
    }
    QTreeWidgetItem* made = makeChild();
    group->addChild(made);
    group->setExpanded(true);
    return made;
}

void TInputCompTree::AddMade(TCaManualInputComp* Made, bool Copied)
{
    // Steel and results are brought up to date before the component joins the list. Its owner is
    // set before Add, and the place in the tree is sought after it.
    Made->UpdateSteel();
    Made->Calculate();
    Made->SetOwner(FList);
    FList->Add(Made);
    SelectMade(PlaceNode(Made, false, FSkipSameName), Copied);
    RecalculateAll();
}

void TInputCompTree::AddComponent()
{
    if (!FList || !OnChooseType)
        return;
    TCaSysNoteComponent* type = OnChooseType();
    if (!type)
        return;
    auto made = MakeObject<TCaManualInputComp>();
    {
        // The chosen type reaches the component by way of a temporary template, which lives only
        // for this block.
        auto pattern = MakeObject<TCaTemplateComponent>();
        pattern->AssignFromSysNoteComponent(type);
        pattern->ChangeName(type->GetName());
        made->AssignFromTemplate(pattern.get());
    }
    // Comes after the assignment, so the kind and the unique name replace what the template
    // brought along.
    TakeKindAndName(*made, *type, *FList);
    AddMade(made.release(), false);
}

void TInputCompTree::CopyComponent()
{
    TCaManualInputComp* source = SelectedComponent();
    if (!FList || !source)
        return;
    auto made = MakeObject<TCaManualInputComp>();
    // Assign runs before the renaming, so that the copy does not end up with its source's name.
    made->Assign(source);
    TakeKindAndName(*made, *source, *FList);
    AddMade(made.release(), true);
}

void TInputCompTree::DeleteComponent()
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
    if (!Notifier().ShowMessage(TMessageKind::Confirmation, "是否删除构件？", "确认"))
        return;
    // Runs while the component is still in both the tree and the list.
    BeforeDelete(component);
    TCaComponent* next = ComponentOf(neighbour);
    {
        const QSignalBlocker quiet(FTree);
        // The parent has to be read before its child is deleted; a category left without
        // components goes as well.
        QTreeWidgetItem* group = node->parent();
        delete node;
        if (group && group->childCount() == 0)
            delete group;
        FList->Remove(component);
        // The neighbour is found again through its component. If none was found, no node stays
        // current.
        FTree->setCurrentItem(next ? NodeOf(next) : nullptr);
    }
    AfterDelete();
}

void TInputCompTree::RecalculateAll()
{
    // An empty list ends here, so deleting the last component does not reach the observers through
    // this method.
    if (!FList || FList->GetCount() == 0)
        return;
    SendChangeNotify(FList, 1, 3);
    // Quantities are invalidated before the calculation and updated only after the steel is
    // refreshed. The project's observers come last, so they see finished values.
    FList->InvalidateQty(nullptr, 1);
    FList->Calculate();
    FList->RefreshSteel();
    FList->UpdateQty();
    if (auto* project = dynamic_cast<TCaProject*>(FList->GetRoot()))
        project->NotifyObservers(nullptr);
}

} // namespace kvld
