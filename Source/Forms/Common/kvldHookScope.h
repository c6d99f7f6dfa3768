#pragma once
// Calls a switching hook on entry and the opposite on exit, however the work
// between ends: the hourglass on and off, the forms disabled and enabled again.
#include <functional>

namespace kvld {

class THookScope {
public:
    THookScope(const std::function<void(bool)>& Hook, bool OnEntry) : FHook(Hook), FOnEntry(OnEntry)
    {
        if (FHook)
            FHook(FOnEntry);
    }
    ~THookScope()
    {
        if (FHook)
            FHook(!FOnEntry);
    }
    THookScope(const THookScope&) = delete;
    THookScope& operator=(const THookScope&) = delete;

private:
    const std::function<void(bool)>& FHook;
    bool FOnEntry;
};

} // namespace kvld
