#pragma once
// The owning pointer of a page object to a child on the ordinary heap (a
// section shape, a parameter list): classes whose instances live outside the
// undo pages because they are written while they are read (calculated values)
// and are undone through their mementos. A page image brings back the pointer,
// so the child lives as long as a state of the history holds it: the undo store
// frees a child adopted in an edit once that edit is undone for good, and keeps
// a released one until its edit can no longer be undone. In an object outside
// the pages it is a plain owning pointer.
//
// The child is handed over and freed only through it, never moved out: a page
// image would hold it again beside its new owner. Nothing the child owns may lie
// in the pages (objects of paged classes it makes are made unrecorded): freed
// after its edit was undone, it would free blocks the restored heap no longer
// holds.
#include "BusiModel/Foundation/unCaUndoRedoObject.h"

#include <memory>
#include <utility>

namespace kvld {

namespace detail {
// The undo store's part (kvld::THeapChildLedger): noted while a transaction
// records; Release answers whether the store keeps the child.
void AdoptHeapChild(const void* Holder, TCaUndoRedoObject* Child) noexcept;
bool ReleaseHeapChild(const void* Holder, TCaUndoRedoObject* Child) noexcept;
} // namespace detail

template <class T> class THeapChild {
public:
    THeapChild() = default;
    ~THeapChild() { reset(); }
    THeapChild(const THeapChild&) = delete;
    THeapChild& operator=(const THeapChild&) = delete;

    T* get() const noexcept { return FChild; }
    T* operator->() const noexcept { return FChild; }
    explicit operator bool() const noexcept { return FChild != nullptr; }

    // Takes Child (nullptr: none) and lets the old one go.
    void reset(std::unique_ptr<T> Child = nullptr)
    {
        if (Child.get() == FChild) {
            (void)Child.release(); // already held
            return;
        }
        T* old = std::exchange(FChild, Child.release());
        if (FChild)
            detail::AdoptHeapChild(this, FChild);
        if (old && !detail::ReleaseHeapChild(this, old))
            delete old;
    }

private:
    T* FChild = nullptr;
};

} // namespace kvld
