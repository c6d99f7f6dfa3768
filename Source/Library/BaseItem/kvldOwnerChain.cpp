/*
 * Holds the throwing checks and the single upward step that CheckNewOwner repeats; a null object
 * or one without IBaseItem has no owner, which ends that walk.
 */
#include "Library/BaseItem/kvldOwnerChain.h"

#include "Library/BaseItem/unBaseItemIntf.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/TObject.h"

namespace kvld {

void RaiseOwnerLoop() { throw EListError("不能把对象自身或它的子项设为它的父项!"); }

TObject* BaseItemOwner(TObject* Current)
{
    auto* item = dynamic_cast<IBaseItem*>(Current);
    return item ? item->GetOwner() : nullptr;
}

void CheckNotHeld(const IList& List, TObject* Item)
{
    if (List.IndexOf(Item) >= 0)
        throw EListError("该子项已在列表中,不能重复加入!");
}

} // namespace kvld
