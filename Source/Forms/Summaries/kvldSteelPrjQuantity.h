#pragma once
// What the steel quantity window ("钢筋工程量") decides without its widgets:
// the one component whose steel it shows (the single selected instance of
// the open project's current floor) and the flag that it heard a change.
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "Platform/Core/TObject.h"

#include <functional>

class TCaComponent;

namespace kvld {

class TSteelPrjQuantityPanel : public TObject, public ICaProjectObserver {
    KVLD_CLASS(TSteelPrjQuantityPanel, TObject)

public:
    TSteelPrjQuantityPanel() = default;

    // Shows the component's steel; nullptr shows nothing.
    std::function<void(TCaComponent*)> ShowComponent;

    // The selected instance when exactly one is selected and it is a
    // component; else nullptr.
    static TCaComponent* GetSelectedComponent();
    void ShowSelection();
    void Clear();

    // ICaProjectObserver: the flag is set for good and the selection shown.
    void ProjectChanged(TCaProject* Project) override;
    bool IsStale() const override { return FChanged; }

private:
    bool FChanged = false;
};

} // namespace kvld
