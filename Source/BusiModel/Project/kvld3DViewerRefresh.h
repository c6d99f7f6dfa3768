#pragma once
// How the 3D viewer hears of project changes. A redraw may pump window
// messages and so be asked for again from inside itself: such requests are
// counted and answered by one extra redraw, however many came. A viewer that
// is not on screen only notes that it owes a redraw.
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldClassInfo.h"

#include <cstdint>
#include <functional>

namespace kvld {

// The viewer's render manager: draws the project for a display scope (0 the
// current drawing, 1 the current floor, 2 chosen floors, 4 all drawings).
class I3DRenderManager {
public:
    virtual void ShowProject(TCaProject* Project, std::uint8_t Scope) = 0;
    virtual std::uint8_t GetDisplayScope() const = 0;

protected:
    ~I3DRenderManager() = default;
};

class T3DViewerRefresh : public TObject, public ICaProjectObserver {
    KVLD_CLASS(T3DViewerRefresh, TObject)

public:
    // IsShowing answers whether the viewer form is visible.
    T3DViewerRefresh(I3DRenderManager& Manager, std::function<bool()> IsShowing);

    // The coalescing redraw; a redraw that raises still leaves the viewer idle.
    void ProjectChanged(TCaProject* Project) override;
    bool IsStale() const override { return FRefreshPending; }

    bool IsBusy() const { return FBusy; }
    std::int32_t GetRequestCount() const { return FRequestCount; }

private:
    I3DRenderManager& FManager;
    std::function<bool()> FIsShowing;
    bool FRefreshPending = false;
    bool FBusy = false;
    std::int32_t FRequestCount = 0;
};

} // namespace kvld
