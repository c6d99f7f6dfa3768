/*
 * Makes the undo store, item factory and notification manager together with the state, and fetches
 * that state from the context core. Constructor and destructor are defined here because the
 * unique_ptr members need the complete classes, which the header only forward-declares.
 */
#include "BusiModel/Foundation/kvldFoundationState.h"

#include "BusiModel/Foundation/kvldViewData.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Platform/Core/kvldContextCore.h"

namespace kvld {

TFoundationState::TFoundationState()
    : FUndoStore(std::make_unique<TCaUndoRedoManager>()),
      FItemFactory(std::make_unique<TCaBaseItemFactory>()),
      FNotifyManager(std::make_unique<TCaNotifyMsgManager>())
{
}

// Members go in reverse order: the undo store last.
TFoundationState::~TFoundationState() = default;

TFoundationState& FoundationState() { return ContextCore().Part<TFoundationState>(); }

} // namespace kvld
