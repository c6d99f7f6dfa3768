/*
 * Redraws the 3D view when the project changes, or records a debt that IsStale reports while the
 * viewer is hidden.
 */
#include "BusiModel/Project/kvld3DViewerRefresh.h"

namespace kvld {

KVLD_DEFINE_CLASS(T3DViewerRefresh, TObject, nullptr, {})

T3DViewerRefresh::T3DViewerRefresh(I3DRenderManager& Manager, std::function<bool()> IsShowing)
    : FManager(Manager), FIsShowing(std::move(IsShowing))
{
}

void T3DViewerRefresh::ProjectChanged(TCaProject* Project)
{
    FRefreshPending = false;
    // An empty FIsShowing counts as hidden.
    if (!FIsShowing || !FIsShowing()) {
        FRefreshPending = true;
        return;
    }
    if (FBusy) {
        ++FRequestCount;
        return;
    }
    FBusy = true;
    struct TIdle {
        T3DViewerRefresh& FViewer;
        ~TIdle()
        {
            FViewer.FRequestCount = 0;
            FViewer.FBusy = false;
        }
    } const idle{*this};
    FManager.ShowProject(Project, FManager.GetDisplayScope());
    // Three requests arriving during the first redraw bring FRequestCount to 3, yet cause one more
    // call.
    if (FRequestCount > 0)
        FManager.ShowProject(Project, FManager.GetDisplayScope());
}

} // namespace kvld
