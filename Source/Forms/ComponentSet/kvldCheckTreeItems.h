#pragma once
// Check trees of the panel's copy dialogs: a node tree shown in a tree
// widget whose leaves carry the ticks and whose groups follow them.
#include "Forms/ComponentSet/kvldComponentSetToOtherBluePrint.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace kvld {

// Adds Node and everything below it under Parent (nullptr: a top-level item of Tree).
QTreeWidgetItem* AddCheckTreeItem(QTreeWidgetItem* Parent, QTreeWidget* Tree,
                                  TComponentSetToOtherBluePrint::TNode& Node);
// Writes the item's ticks back into the nodes it shows.
void TakeCheckTreeChecks(QTreeWidgetItem* Item);
// The tree shows Root's children, expanded; and gives every tick back.
void ShowCheckTree(QTreeWidget* Tree, TComponentSetToOtherBluePrint::TNode& Root);
void TakeCheckTree(QTreeWidget* Tree);

} // namespace kvld
