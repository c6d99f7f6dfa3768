#pragma once
// What the steel parameters ask of the open project's steel calculation
// settings, which live above them: a setting's text by code and calculation
// type, and the tie-bar configuration for a component kind and section width.
// The project installs its answer in the steel state while it is open.
#include <string>
#include <string_view>

class ICaSteelCalcSettingQuery {
public:
    // The setting's text for the calculation type ("JC", "BAN", ...); empty when none.
    virtual std::string GetValueByCodeAndCalcType(std::string_view Code, std::string_view CalcType) const = 0;
    // The tie bars configured for the component kind (its sub-class or beam
    // kind) and the section width b; empty when none.
    virtual std::string GetTieSteelSetting(std::string_view Kind, double Width) const = 0;

protected:
    ~ICaSteelCalcSettingQuery() = default;
};
