#pragma once
// The working lists a component owns are made when first asked for, outside
// the undo pages: they are rebuilt by the calculations or undone through the
// component's memento, never through the pages. The holder brings them back
// with the pages that point at them.
#include "BusiModel/Foundation/kvldBetweenSteps.h"
#include "BusiModel/Foundation/kvldHeapChild.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"

#include <memory>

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

namespace detail {
// The list kept aside for Holder (nullptr: none), and taking it back.
TObject* StandInOf(const void* Holder) noexcept;
void KeepStandIn(const void* Holder, std::unique_ptr<TObject> List);
std::unique_ptr<TObject> TakeStandIn(const void* Holder) noexcept;
} // namespace detail

// As MadeOnFirstUse, for a list that is also read between the steps (a
// component's own rule lists, read after the step that made them was
// undone): there the list is made beside the holder instead of in it, and
// the holder takes that list in the next step that asks for it, so what was
// put into it meanwhile stays.
template <class T> T* MadeOnFirstUseInAStep(THeapChild<T>& List, TObject* Owner)
{
    if (List)
        return List.get();
    // A list kept aside answers to the holder's present owner: the address
    // may serve another component since.
    const auto owned = [Owner](T* Made) {
        TUndoSuspendScope suspended;
        Made->SetOwner(Owner);
        return Made;
    };
    // A list of another class was kept for a holder that vanished there
    // without its destructor (undone): it is dropped.
    if (WritesBetweenSteps(&List)) {
        if (auto* aside = dynamic_cast<T*>(detail::StandInOf(&List)))
            return owned(aside);
        std::unique_ptr<T> made = MakeUnrecorded<T>();
        T* list = owned(made.get());
        detail::KeepStandIn(&List, std::move(made));
        return list;
    }
    if (std::unique_ptr<TObject> aside = detail::TakeStandIn(&List); dynamic_cast<T*>(aside.get())) {
        List.reset(std::unique_ptr<T>(owned(static_cast<T*>(aside.release()))));
        return List.get();
    }
    return MadeOnFirstUse(List, Owner);
}

// The holder is going: the list kept aside for it, if any, goes too.
inline void ForgetStandIn(const void* Holder) noexcept { (void)detail::TakeStandIn(Holder); }

} // namespace kvld
