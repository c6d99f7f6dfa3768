#pragma once
// Root of the model: decides whether an instance lives in the undo store's pages.
// Instances are created with kvld::NewObject (plain new is refused at compile time),
// which places them in the pages while the store records and the class takes part
// in undo; deleting routes the memory back to where it came from.
#include "Platform/Core/TObject.h"

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

// Declares whether the instances of a class live in the undo pages while the
// store records. Place it in the class body after KVLD_CLASS.
#define KVLD_NEED_UNDO_REDO(flag)                                                \
public:                                                                          \
    static constexpr bool ClassNeedUndoRedo() { return flag; }                   \
    bool NeedUndoRedo() const override { return flag; }

class TCaUndoRedoObject : public TObject {
    KVLD_CLASS(TCaUndoRedoObject, TObject)

public:
    static constexpr bool ClassNeedUndoRedo() { return false; }
    virtual bool NeedUndoRedo() const { return false; }

    TCaUndoRedoObject();
    TCaUndoRedoObject(const TCaUndoRedoObject&);
    TCaUndoRedoObject& operator=(const TCaUndoRedoObject&) { return *this; }
    ~TCaUndoRedoObject() override = default;

    // True when the instance lives in the page heap.
    bool InPages() const { return FInPages; }

    // Model objects come from kvld::NewObject; the delete below returns memory
    // to the heap it came from (Size is the object's own, its destructor being
    // virtual).
    static void* operator new(std::size_t) = delete;
    static void* operator new[](std::size_t) = delete;
    static void operator delete(void* Memory, std::size_t Size) noexcept;

private:
    bool FInPages;
};

namespace kvld {

namespace detail {
// Memory where the undo store wants the object, noted as created by the open
// transaction before construction, so that an object counts as older than the
// objects its constructor creates; Noted tells whether the transaction took it.
void* AllocModelObject(std::size_t Size, bool NeedUndoRedo, const TClassInfo& Info, bool& Noted);
void FreeModelObject(void* Memory, std::size_t Size) noexcept;
void RecordCreated(void* Memory, TCaUndoRedoObject* Object) noexcept;
} // namespace detail

// Creates a model object where the undo store wants it.
template <class T, class... TArgs> T* NewObject(TArgs&&... Args)
{
    static_assert(alignof(T) <= alignof(std::max_align_t));
    bool noted = false;
    void* memory = detail::AllocModelObject(sizeof(T), T::ClassNeedUndoRedo(), T::StaticClassInfo(), noted);
    T* object = nullptr;
    try {
        object = ::new (memory) T(std::forward<TArgs>(Args)...);
    } catch (...) {
        detail::FreeModelObject(memory, sizeof(T));
        throw;
    }
    // Model items learn the class they were made as (TCaBaseItem).
    if constexpr (requires(T& Made) { Made.template NoteMadeAs<T>(); })
        object->template NoteMadeAs<T>();
    if (noted)
        detail::RecordCreated(memory, object);
    return object;
}

template <class T, class... TArgs> std::unique_ptr<T> MakeObject(TArgs&&... Args)
{
    return std::unique_ptr<T>(NewObject<T>(std::forward<TArgs>(Args)...));
}

// Factory for class-information records of model classes.
template <class T> TObject* NewModelObject() { return NewObject<T>(); }

} // namespace kvld
