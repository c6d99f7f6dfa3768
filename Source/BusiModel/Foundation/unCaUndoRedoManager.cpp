#include "BusiModel/Foundation/unCaUndoRedoManager.h"

#include "Platform/Core/kvldPageMemory.h"

TCaUndoRedoManager& TCaUndoRedoManager::GetInstance()
{
    static TCaUndoRedoManager manager;
    return manager;
}

void TCaUndoRedoManager::BeginNonUndoable()
{
    FRecording = true;
    FNonUndoable = true;
}

void TCaUndoRedoManager::EndNonUndoable()
{
    FRecording = false;
    FNonUndoable = false;
}

void TCaUndoRedoManager::KeepString(std::string_view) {}

void* TCaUndoRedoManager::AllocInSpace(std::size_t size, std::uint32_t space)
{
    auto* heap = kvld::PageHeap();
    if (!heap || space != 1 || size == 0)
        return nullptr;
    return heap->allocate(size, alignof(std::max_align_t));
}

void* TCaUndoRedoManager::ReallocInSpace(void* block, std::size_t size, std::uint32_t space)
{
    if (!block)
        return AllocInSpace(size, space);
    return block;
}

void TCaUndoRedoManager::FreeInSpace(void* block, std::uint32_t space)
{
    auto* heap = kvld::PageHeap();
    if (!block || !heap || space != 1)
        return;
    if (FNonUndoable || FClearing)
        heap->deallocate(block, 0, alignof(std::max_align_t));
}

void TCaUndoRedoManager::RecordCreatedObject(TCaUndoRedoObject*) {}

TCaNonUndoableScope::TCaNonUndoableScope()
{
    auto& manager = TCaUndoRedoManager::GetInstance();
    if (!manager.IsRecording()) {
        manager.BeginNonUndoable();
        FStarted = true;
    }
}

TCaNonUndoableScope::~TCaNonUndoableScope()
{
    auto& manager = TCaUndoRedoManager::GetInstance();
    if (FStarted && manager.NonUndoable())
        manager.EndNonUndoable();
}
