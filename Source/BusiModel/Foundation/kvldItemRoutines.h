#pragma once
// Lookups on model items that many subsystems share.
#include "Library/BaseItem/unBaseItemIntf.h"
#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldFastCast.h"

#include <string>

namespace kvld {

// The first object from Start up through the owners (IBaseItem) that offers
// the interface T; nullptr when the chain ends first. Start itself is tried.
template <class T> T* FindOwnerIntf(TObject* Start)
{
    for (TObject* current = Start; current;) {
        if (auto* found = FastCast<T>(current))
            return found;
        auto* item = FastCast<IBaseItem>(current);
        current = item ? item->GetOwner() : nullptr;
    }
    return nullptr;
}

} // namespace kvld

// Compares the codes of two items ignoring ASCII case: <0, 0 or >0. An object
// that is no base item counts as having an empty code.
int CompareByCode(TObject* A, TObject* B);

// The file version of the project the item belongs to; empty when the item, its
// root or the root's project interface is missing.
std::string GetProjectFileVersion(TObject* Item);
