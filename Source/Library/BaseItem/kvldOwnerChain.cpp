#include "Library/BaseItem/kvldOwnerChain.h"

#include "Library/BaseItem/unBaseItemIntf.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/TObject.h"

namespace kvld {

void CheckNewOwner(const TObject* Item, TObject* Owner)
{
    for (TObject* current = Owner; current;) {
        if (current == Item)
            throw EListError("不能把对象自身或它的子项设为它的父项!");
        auto* item = dynamic_cast<IBaseItem*>(current);
        current = item ? item->GetOwner() : nullptr;
    }
}

void CheckNotHeld(const IList& List, TObject* Item) { CheckNotHeld(List.IndexOf(Item) >= 0); }

void CheckNotHeld(bool Held)
{
    if (Held)
        throw EListError("该子项已在列表中,不能重复加入!");
}

} // namespace kvld
