#pragma once
// The plan graphics' part of the application context: the drawing settings they
// read (the user's, once those registered themselves).
#include <memory>

class ICaPlanDrawSettings;

namespace kvld {

class TDefaultPlanDrawSettings;

struct TLineAreaState {
    TLineAreaState();
    ~TLineAreaState();
    TLineAreaState(const TLineAreaState&) = delete;
    TLineAreaState& operator=(const TLineAreaState&) = delete;

    // The settings' own defaults, read while none registered.
    std::unique_ptr<TDefaultPlanDrawSettings> FDefaults;
    ICaPlanDrawSettings* FSettings = nullptr;
};

// The part of the current context (added by StartModel).
TLineAreaState& LineAreaState();

} // namespace kvld
