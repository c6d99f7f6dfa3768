/*
 * Turns project changes into rebuilds, clearing the stale flag before Refresh so that a change
 * during it counts again.
 */
#include "Forms/Summaries/kvldPrjQDDEObserver.h"

namespace kvld {

KVLD_DEFINE_CLASS(TPrjQDDEObserver, TObject, nullptr, {})

void TPrjQDDEObserver::ProjectChanged(TCaProject*)
{
    FStale = true;
    if (IsShown && IsShown())
        CatchUp();
}

void TPrjQDDEObserver::CatchUp()
{
    if (!FStale)
        return;
    FStale = false;
    if (Refresh)
        Refresh();
}

} // namespace kvld
