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
// image would hold it again beside its new owner.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"

#include <memory>
#include <utility>

namespace kvld {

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
        auto& store = TCaUndoRedoManager::GetInstance();
        T* old = std::exchange(FChild, Child.release());
        if (FChild)
            store.AdoptHeapChild(this, FChild, &FreeDetached);
        if (old && !store.ReleaseHeapChild(this, old, &FreeDetached))
            delete old;
    }

private:
    static void FreeDetached(TCaUndoRedoObject* Child) noexcept
    {
        if (auto* item = dynamic_cast<TCaBaseItem*>(Child))
            item->DropOwnerLink();
        delete Child;
    }

    T* FChild = nullptr;
};

} // namespace kvld
