#pragma once
// The copy-and-paste copy of a shape or note that its owner places: the copy
// made for the project before, if any; nothing when the owner offers no
// copy-and-paste; else a new item of class T that the owner is asked to take,
// then assigned and registered as the copy. A copy the owner refuses is freed.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaBaseItemIntf.h"

#include <memory>

namespace kvld {

template <class T> TObject* CopyThroughOwner(TCaBaseItem& Item, TObject* Project, TObject* Context)
{
    if (TObject* copy = Item.FindCopyIn(Project))
        return copy;
    auto* owner = dynamic_cast<ICaCopyPaste*>(Item.GetOwner());
    if (!owner)
        return nullptr;
    std::unique_ptr<T> made = MakeObject<T>();
    if (!owner->CreateCopyFor(Project, Context, made.get()))
        return nullptr;
    T* copy = made.release(); // the owner that took it owns it
    copy->Assign(&Item);
    Item.RegisterCopyIn(Project, copy);
    return copy;
}

} // namespace kvld
