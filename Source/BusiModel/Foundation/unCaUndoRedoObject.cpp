/*
 * Chooses the heap for each model object and returns its memory there. NewObject takes memory from
 * AllocModelObject, constructs in it and calls RecordCreated if the open transaction noted it;
 * delete and a throwing constructor both end in FreeModelObject. Objects of one class can lie in
 * either heap, depending on whether the store recorded when they were made.
 */
#include "BusiModel/Foundation/unCaUndoRedoObject.h"

#include "BusiModel/Foundation/kvldModelObjectPool.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Platform/Core/kvldPageMemory.h"

KVLD_DEFINE_CLASS(TCaUndoRedoObject, TObject, nullptr, {})

TCaUndoRedoObject::TCaUndoRedoObject() : FInPages(kvld::IsPageAddress(this)) {}

// Tests its own address instead of copying the flag, since a copy may lie in another heap than its
// source.
TCaUndoRedoObject::TCaUndoRedoObject(const TCaUndoRedoObject&) : TObject(), FInPages(kvld::IsPageAddress(this)) {}

void TCaUndoRedoObject::operator delete(void* Memory, std::size_t Size) noexcept
{
    kvld::detail::FreeModelObject(Memory, Size);
}

namespace kvld::detail {

void* AllocModelObject(std::size_t Size, bool NeedUndoRedo, const TClassInfo& Info, bool& Noted)
{
    auto& manager = TCaUndoRedoManager::GetInstance();
    void* memory = NeedUndoRedo && manager.IsRecording() ? manager.AllocInSpace(Size, 1) : nullptr;
    // Also reached when the page heap answers nullptr, so the pool is the fallback.
    if (!memory)
        memory = TModelObjectPool::Instance().Allocate(Size);
    Noted = manager.NoteCreating(memory, Info);
    return memory;
}

void FreeModelObject(void* Memory, std::size_t Size) noexcept
{
    if (!Memory)
        return;
    TModelObjectPool::Instance().NoteFreed();
    auto& manager = TCaUndoRedoManager::GetInstance();
    manager.ForgetCreated(Memory);
    if (IsPageAddress(Memory)) {
        manager.FreeInstanceMemory(Memory);
        return;
    }
    TModelObjectPool::Instance().Free(Memory, Size);
}

void RecordCreated(void* Memory, TCaUndoRedoObject* Object) noexcept
{
    TCaUndoRedoManager::GetInstance().NoteCreated(Memory, Object);
}

} // namespace kvld::detail
