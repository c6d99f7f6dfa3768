/*
 * Passes a model item unsearched on its first check, marking it so that later checks search the
 * list.
 */
#include "BusiModel/Foundation/kvldListEntryCheck.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "Library/BaseItem/kvldOwnerChain.h"

namespace kvld {

void CheckNewEntry(const IList& List, TObject* Item)
{
    if (auto* item = dynamic_cast<TCaBaseItem*>(Item); item && !item->GetPlaced()) {
        item->SetPlaced();
        return;
    }
    // A null Item fails the cast and also lands here.
    CheckNotHeld(List, Item);
}

} // namespace kvld
