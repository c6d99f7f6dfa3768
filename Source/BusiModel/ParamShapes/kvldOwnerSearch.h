#pragma once
// Walking up an item's owners to the first one that offers an interface: the
// editor grid's points and the sketch's dimensions ask the custom shape above
// them for its drawing scales this way.
#include "BusiModel/Foundation/unCaBaseItem.h"

namespace kvld {

// The first owner up the chain, starting with Object's owner, that offers TIntf.
template <class TIntf> TIntf* FindUpOwners(const TCaBaseItem* Object)
{
    TObject* owner = Object->GetOwner();
    while (owner) {
        if (auto* found = dynamic_cast<TIntf*>(owner))
            return found;
        auto* item = dynamic_cast<TCaBaseItem*>(owner);
        owner = item ? item->GetOwner() : nullptr;
    }
    return nullptr;
}

} // namespace kvld
