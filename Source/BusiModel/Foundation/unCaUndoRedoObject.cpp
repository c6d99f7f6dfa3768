#include "BusiModel/Foundation/unCaUndoRedoObject.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Platform/Core/kvldPageMemory.h"

KVLD_DEFINE_CLASS(TCaUndoRedoObject, TObject, nullptr, {})

TCaUndoRedoObject::TCaUndoRedoObject() : FInPages(kvld::IsPageAddress(this)) {}

TCaUndoRedoObject::TCaUndoRedoObject(const TCaUndoRedoObject&) : TObject(), FInPages(kvld::IsPageAddress(this)) {}

void TCaUndoRedoObject::operator delete(void* memory) noexcept { kvld::detail::FreeModelObject(memory); }

namespace kvld::detail {

void* AllocModelObject(std::size_t size, bool needUndoRedo, bool& inPages)
{
    auto& manager = TCaUndoRedoManager::GetInstance();
    if (needUndoRedo && manager.IsRecording()) {
        if (void* block = manager.AllocInSpace(size, 1)) {
            inPages = true;
            return block;
        }
    }
    inPages = false;
    return ::operator new(size);
}

void FreeModelObject(void* memory) noexcept
{
    if (!memory)
        return;
    auto& manager = TCaUndoRedoManager::GetInstance();
    manager.ForgetCreated(memory);
    if (IsPageAddress(memory)) {
        manager.FreeInstanceMemory(memory);
        return;
    }
    ::operator delete(memory);
}

void NoteCreating(void* memory, const TClassInfo& info) noexcept
{
    TCaUndoRedoManager::GetInstance().NoteCreating(memory, info);
}

void RecordCreated(void* memory, TCaUndoRedoObject* object) noexcept
{
    TCaUndoRedoManager::GetInstance().NoteCreated(memory, object);
}

} // namespace kvld::detail
