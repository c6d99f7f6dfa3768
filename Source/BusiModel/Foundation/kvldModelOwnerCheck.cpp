#include "BusiModel/Foundation/kvldModelOwnerCheck.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "Library/BaseItem/kvldOwnerChain.h"

namespace kvld {

TObject* ModelOwnerOf(TObject* Current)
{
    // Model owners are asked through their class record, far cheaper than the
    // interface casts the other owners need.
    if (Current->Is<TCaBaseItem>())
        return static_cast<TCaBaseItem*>(Current)->GetOwner();
    if (TObject* owner = BaseItemOwner(Current))
        return owner;
    auto* owned = dynamic_cast<ICaOwner*>(Current);
    return owned ? owned->GetOwner() : nullptr;
}

void CheckModelOwner(const TObject* Item, TObject* Owner) { CheckNewOwner(Item, Owner, ModelOwnerOf); }

} // namespace kvld
