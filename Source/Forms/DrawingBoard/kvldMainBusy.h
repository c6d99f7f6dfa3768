#pragma once
// The main window's busy flag as the board's tools use it: asked before a
// tool runs, and set for the length of the tool, cleared also when it raises.
#include "Forms/DrawingBoard/kvldImageBoard.h"

namespace kvld {

inline bool MainBusy(const TImageBoard::TCadFloorHooks& Hooks) { return Hooks.IsMainBusy && Hooks.IsMainBusy(); }

class TMainBusy {
public:
    explicit TMainBusy(const TImageBoard::TCadFloorHooks& Hooks) : FHooks(Hooks)
    {
        if (FHooks.SetMainBusy)
            FHooks.SetMainBusy(true);
    }
    ~TMainBusy()
    {
        if (FHooks.SetMainBusy)
            FHooks.SetMainBusy(false);
    }
    TMainBusy(const TMainBusy&) = delete;
    TMainBusy& operator=(const TMainBusy&) = delete;

private:
    const TImageBoard::TCadFloorHooks& FHooks;
};

} // namespace kvld
