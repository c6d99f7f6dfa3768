/*
 * Finds child nodes by exact name and copies a node's keys, level and tick.
 */
#include "BusiModel/Statistics/unCaTreeViewItem.h"

KVLD_DEFINE_CLASS(TTreeViewItem, TCaDefaultBaseItemList, kvld::NewModelObject<TTreeViewItem>, {})

TTreeViewItem* TTreeViewItem::FindChildByName(std::string_view Name) const
{
    // Children that are not tree nodes are skipped.
    for (int i = 0; i < GetCount(); ++i)
        if (auto* child = dynamic_cast<TTreeViewItem*>(GetItem(i)); child && child->GetName() == Name)
            return child;
    return nullptr;
}

void TTreeViewItem::Assign(TObject* Source)
{
    TCaDefaultBaseItemList::Assign(Source);
    // A source of another class gets only the inherited copy; a self-assignment skips the fields
    // below.
    if (auto* source = dynamic_cast<TTreeViewItem*>(Source); source && source != this) {
        FSpecKey = source->FSpecKey.view();
        FCategoryKey = source->FCategoryKey.view();
        FSubClassKey = source->FSubClassKey.view();
        FLevel = source->FLevel;
        FTicked = source->FTicked;
    }
}
