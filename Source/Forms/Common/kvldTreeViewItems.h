#pragma once
// What the check trees of components share: nodes found or added by name
// under a parent, the match of a stored entry against a node by the entry's
// level, ticking a tree from stored entries, and a depth-first walk.
#include "BusiModel/Statistics/unCaTreeViewItem.h"

#include <cstdint>
#include <string>

class TFilterCond;

namespace kvld {

TTreeViewItem* TreeChild(const TTreeViewItem& Parent, int Index);
// The child of that exact name, added (with the level) when there is none.
TTreeViewItem& FindOrAddTreeChild(TTreeViewItem& Parent, const std::string& Name, std::uint8_t Level);
// A stored entry matches a node by the entry's level: the keys down to it,
// and for a level-4 entry the names too, all in any case.
bool TreeEntryMatches(const TTreeViewItem& Entry, const TTreeViewItem& Node);
// Every node below Node ticked exactly when an entry of Cond matches it.
void TickTree(TTreeViewItem& Node, const TFilterCond& Cond);

template <class TVisit> void ForEachTreeNode(TTreeViewItem& Node, const TVisit& Visit)
{
    for (int i = 0; i < Node.GetCount(); ++i)
        if (TTreeViewItem* child = TreeChild(Node, i)) {
            Visit(*child);
            ForEachTreeNode(*child, Visit);
        }
}

} // namespace kvld
