#pragma once
// What the docked window "原位标注" decides without its widgets: it hears of
// project changes, shows the labels of the one component selected on the
// current floor, and defers the refresh while its dock is hidden.
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "Platform/Core/TObject.h"

#include <functional>

class TCaComponent;

namespace kvld {

class TGirderInSituLabelPanel : public TObject, public ICaProjectObserver {
    KVLD_CLASS(TGirderInSituLabelPanel, TObject)

public:
    TGirderInSituLabelPanel() = default;

    // Whether the dock and its site show; without it the panel counts as hidden.
    std::function<bool()> IsShown;
    // Shows the beam's labels; nullptr empties the grid.
    std::function<void(TCaComponent*)> ShowBeamLabels;

    // The single selected project component of the current floor, else none.
    void RefreshFromSelection();
    void ClearLabels();
    // Shown: the refresh runs now; hidden: it waits for the next show.
    void ObserverUpdate();
    bool IsRefreshPending() const { return FRefreshPending; }
    // The dock became visible: a waiting refresh runs.
    void DockShown();

    // ICaProjectObserver
    void ProjectChanged(TCaProject*) override { ObserverUpdate(); }
    bool IsStale() const override { return FRefreshPending; }

private:
    bool FRefreshPending = false;
};

} // namespace kvld
