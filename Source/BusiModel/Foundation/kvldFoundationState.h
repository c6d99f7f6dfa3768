#pragma once
// The foundation's part of the application context. The undo store comes
// first: every model object of a tracked class lives in its pages, so it is made
// before and freed after everything else of the model.
#include "BusiModel/Foundation/kvldCalcWarnings.h"

#include <memory>
#include <unordered_map>

class TCaBaseItemFactory;
class TCaNotifyMsgManager;
class TCaUndoRedoManager;

namespace kvld {

class TViewData;

struct TFoundationState {
    TFoundationState();
    ~TFoundationState();

    std::unique_ptr<TCaUndoRedoManager> FUndoStore;
    std::unique_ptr<TCaBaseItemFactory> FItemFactory;
    std::unique_ptr<TCaNotifyMsgManager> FNotifyManager;
    // `NotifySuspended`: no change notice is delivered while set.
    bool FNotifySuspended = false;
    // The main window's option "AutoCalc": projects calculate in full, and
    // quantities that cannot be calculated show as "错误".
    bool FAutoCalcEnabled = false;
    // Set while the open project runs its full recalculation.
    bool FFullRecalculation = false;
    // The warnings of the last calculation.
    TCalcWarnings FCalcWarnings;
    // View-only data of model objects, by owner (kvld::TViewData); declared
    // after the undo store, so freed before it.
    std::unordered_map<const void*, std::unique_ptr<TViewData>> FViewData;
};

// The part of the current context (added by StartModel).
TFoundationState& FoundationState();

inline bool AutoCalcEnabled() { return FoundationState().FAutoCalcEnabled; }
inline void SetAutoCalcEnabled(bool Value) { FoundationState().FAutoCalcEnabled = Value; }
inline void SetFullRecalculationRunning(bool Value) { FoundationState().FFullRecalculation = Value; }
// The rule results and the wall height deduction run with automatic
// calculation: the option "AutoCalc", or a project's full recalculation.
inline bool AutomaticCalculationOn()
{
    const TFoundationState& state = FoundationState();
    return state.FAutoCalcEnabled || state.FFullRecalculation;
}

} // namespace kvld
