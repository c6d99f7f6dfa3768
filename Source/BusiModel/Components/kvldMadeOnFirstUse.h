#pragma once
// The working lists a component owns are made when first asked for, outside
// the undo pages: they are rebuilt by the calculations or undone through the
// component's memento, never through the pages. The holder brings them back
// with the pages that point at them.
#include "BusiModel/Foundation/kvldHeapChild.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"

class TObject;

namespace kvld {

template <class T> T* MadeOnFirstUse(THeapChild<T>& List, TObject* Owner)
{
    if (!List) {
        std::unique_ptr<T> made = MakeUnrecorded<T>();
        {
            TUndoSuspendScope suspended;
            made->SetOwner(Owner);
        }
        List.reset(std::move(made));
    }
    return List.get();
}

} // namespace kvld
