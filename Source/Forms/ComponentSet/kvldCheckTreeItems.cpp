/*
 * Shows a tree of nodes as checkable items and writes the ticks back. Each item stores the address
 * of its node, so the nodes must stay in place, with no child added or removed, between
 * ShowCheckTree and TakeCheckTree.
 */
#include "Forms/ComponentSet/kvldCheckTreeItems.h"

#include <QTreeWidget>

namespace kvld {

namespace {

using TNode = TComponentSetToOtherBluePrint::TNode;

TNode* NodeOf(QTreeWidgetItem* Item) { return reinterpret_cast<TNode*>(Item->data(0, Qt::UserRole).value<quintptr>()); }

} // namespace

QTreeWidgetItem* AddCheckTreeItem(QTreeWidgetItem* Parent, QTreeWidget* Tree, TNode& Node)
{
    auto* item = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(Tree);
    item->setText(0, QString::fromStdString(Node.Text));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(&Node)));
    for (TNode& child : Node.Children)
        AddCheckTreeItem(item, Tree, child);
    // Leaves carry the ticks; the groups follow them.
    if (Node.Children.empty())
        item->setCheckState(0, Node.Checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

// A group counts as checked only when fully ticked: with one of two leaves ticked it is partially
// checked, and its node gets false.
void TakeCheckTreeChecks(QTreeWidgetItem* Item)
{
    if (!Item)
        return;
    NodeOf(Item)->Checked = Item->checkState(0) == Qt::Checked;
    for (int i = 0; i < Item->childCount(); ++i)
        TakeCheckTreeChecks(Item->child(i));
}

// Root itself gets no item, so its own Checked is never written back.
void ShowCheckTree(QTreeWidget* Tree, TNode& Root)
{
    Tree->clear();
    for (TNode& child : Root.Children)
        AddCheckTreeItem(nullptr, Tree, child);
    Tree->expandAll();
}

void TakeCheckTree(QTreeWidget* Tree)
{
    for (int i = 0; i < Tree->topLevelItemCount(); ++i)
        TakeCheckTreeChecks(Tree->topLevelItem(i));
}

} // namespace kvld
