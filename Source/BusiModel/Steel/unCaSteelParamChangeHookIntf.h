#pragma once
// A component placed on drawing sheets hears of every change of its section's
// steel parameters, so that its drawn bars and hoops can follow. The placed
// components live above the steel parameters and implement it.
#include <string_view>

class ICaSteelParamChangeHook {
public:
    // The steel parameter Code is about to take Text.
    virtual void OnSteelParamChanged(std::string_view Code, std::string_view Text) = 0;

protected:
    ~ICaSteelParamChangeHook() = default;
};
