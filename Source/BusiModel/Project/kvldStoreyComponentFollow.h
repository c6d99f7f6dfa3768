#pragma once
// The open project's component list follows every undo and redo: the undo
// store's hooks note what the placed components hold before the pages are
// written back and hand the list what they gained and lost afterwards
// (kvld::FollowPlacedStoreyComponents). The span sub-components of the
// girders' floor instances need no following: each step that adds or drops
// one keeps it beside the step (kvld::KeepInsertedForUndo, RemoveForUndo).
// Installed by start-up.
#include "BusiModel/ComponentSets/kvldStoreyComponents.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"

#include <string_view>

namespace kvld {

class TStoreyComponentFollow : public TUndoRedoHooks {
public:
    void PrepareUndoRedo(std::string_view Scope) override;
    void RefreshAfterUndoRedo(std::string_view Scope) override;

private:
    TStoreyComponents FBefore;
};

} // namespace kvld
