#pragma once
// The project items window follows the open project's changes: shown, it
// rebuilds at once; hidden, it only notes that it must, and rebuilds when the
// main window shows it again.
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "Platform/Core/TObject.h"

#include <functional>

namespace kvld {

class TPrjQDDEObserver : public TObject, public ICaProjectObserver {
    KVLD_CLASS(TPrjQDDEObserver, TObject)

public:
    TPrjQDDEObserver() = default;

    std::function<bool()> IsShown;
    std::function<void()> Refresh;

    void ProjectChanged(TCaProject* Project) override;
    bool IsStale() const override { return FStale; }
    // The rebuild a hidden window owes, when it owes one.
    void CatchUp();

private:
    bool FStale = false;
};

} // namespace kvld
