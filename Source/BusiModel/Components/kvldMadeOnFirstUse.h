#pragma once
// The working lists a component owns are made when first asked for, outside
// the undo pages: they are rebuilt by the calculations, never undone.
#include "BusiModel/Foundation/kvldUndoSuspend.h"

class TObject;

namespace kvld {

template <class T> void MadeOnFirstUse(T*& List, TObject* Owner)
{
    if (List)
        return;
    TUndoSuspendScope suspended;
    List = MakeUnrecorded<T>().release();
    List->SetOwner(Owner);
}

} // namespace kvld
