#include "Forms/Common/kvldTreeViewItems.h"

#include "BusiModel/Statistics/unCaFilterCond.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldAsciiCase.h"

namespace kvld {

TTreeViewItem* TreeChild(const TTreeViewItem& Parent, int Index)
{
    return dynamic_cast<TTreeViewItem*>(Parent.GetItem(Index));
}

TTreeViewItem& FindOrAddTreeChild(TTreeViewItem& Parent, const std::string& Name, std::uint8_t Level)
{
    if (TTreeViewItem* found = Parent.FindChildByName(Name))
        return *found;
    auto node = MakeObject<TTreeViewItem>();
    node->SetOwner(&Parent);
    node->SetName(Name);
    node->SetLevel(Level);
    Parent.Add(node.get());
    return *node.release();
}

bool TreeEntryMatches(const TTreeViewItem& Entry, const TTreeViewItem& Node)
{
    const int level = Entry.GetTreeLevel();
    if (!SameText(Entry.GetSpecKey(), Node.GetSpecKey()))
        return false;
    if (level >= 2 && !SameText(Entry.GetCategoryKey(), Node.GetCategoryKey()))
        return false;
    if (level >= 3 && !SameText(Entry.GetSubClassKey(), Node.GetSubClassKey()))
        return false;
    return level < 4 || SameText(Entry.GetName(), Node.GetName());
}

void TickTree(TTreeViewItem& Node, const TFilterCond& Cond)
{
    for (int i = 0; i < Node.GetCount(); ++i) {
        TTreeViewItem* child = TreeChild(Node, i);
        if (!child)
            continue;
        child->SetTicked(false);
        for (int j = 0; j < Cond.GetCount(); ++j)
            if (const TTreeViewItem* entry = Cond.GetEntry(j); entry && TreeEntryMatches(*entry, *child)) {
                child->SetTicked(true);
                break;
            }
        TickTree(*child, Cond);
    }
}

} // namespace kvld
