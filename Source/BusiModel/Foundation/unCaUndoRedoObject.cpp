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
    if (IsPageAddress(memory)) {
        TCaUndoRedoManager::GetInstance().FreeInstanceMemory(memory);
        return;
    }
    ::operator delete(memory);
}

void RecordCreated(TCaUndoRedoObject* object) noexcept { TCaUndoRedoManager::GetInstance().RecordCreatedObject(object); }

} // namespace kvld::detail
