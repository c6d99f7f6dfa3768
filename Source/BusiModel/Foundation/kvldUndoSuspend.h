#pragma once
// Keeps the undo store's suspended flag for the lifetime of a scope and restores
// it however the scope ends; objects created inside stay out of the undo pages.
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"

#include <memory>

namespace kvld {

class TUndoSuspendScope {
public:
    explicit TUndoSuspendScope(bool Value = true)
        : FManager(TCaUndoRedoManager::GetInstance()), FSaved(FManager.Suspended())
    {
        FManager.SetSuspended(Value);
    }
    ~TUndoSuspendScope() { FManager.SetSuspended(FSaved); }
    TUndoSuspendScope(const TUndoSuspendScope&) = delete;
    TUndoSuspendScope& operator=(const TUndoSuspendScope&) = delete;

private:
    TCaUndoRedoManager& FManager;
    bool FSaved;
};

// A model object created while recording is suspended.
template <class T> std::unique_ptr<T> MakeUnrecorded()
{
    TUndoSuspendScope suspended;
    return MakeObject<T>();
}

// The same as a factory of the class registry: a new object outside the undo
// pages, for classes that are undone through their owners or mementos.
template <class T> TObject* NewUnrecorded()
{
    TUndoSuspendScope suspended;
    return NewObject<T>();
}

} // namespace kvld
