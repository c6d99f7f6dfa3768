#pragma once
// What the steel parameters ask of the open project's steel calculation
// settings, which live above them: a setting's text by code and calculation
// type, and the tie-bar configuration for a component kind and section width;
// the rule mediator also asks a setting by code alone, the hoop densification
// length and the hanging-bar bend angle.
// The project installs its answer in the steel state while it is open.
#include <string>
#include <string_view>

class TCaSteelCalcSettingParam;

class ICaSteelCalcSettingQuery {
public:
    // The setting's text for the calculation type ("JC", "BAN", ...); empty when none.
    virtual std::string GetValueByCodeAndCalcType(std::string_view Code, std::string_view CalcType) const = 0;
    // The tie bars configured for the component kind (its sub-class or beam
    // kind) and the section width b; empty when none.
    virtual std::string GetTieSteelSetting(std::string_view Kind, double Width) const = 0;
    // The Value of the setting with the code; empty when none.
    virtual std::string GetValueByCode(std::string_view) const { return {}; }
    // The hoop densification length of a beam kind code ("KJL", ...) at a
    // seismic grade; empty when none.
    virtual std::string GetHoopDenseLength(std::string_view, std::string_view) const { return {}; }
    // The hanging-bar bend angle of a beam kind code at a section height; 0
    // when none.
    virtual double GetHangingBarBendAngle(std::string_view, double) const { return 0; }
    // The setting with the code, whose expression options the bars search by
    // a case key; nullptr when none.
    virtual const TCaSteelCalcSettingParam* FindSettingByCode(std::string_view) const { return nullptr; }
    // The bottom-bar anchorage of straight non-framed beams of the
    // calculation type for a grade letter (the value, or its alternative for
    // plain or ribbed bars); empty when none.
    virtual std::string GetNonFrameBeamBottomAnchor(std::string_view, std::string_view) const { return {}; }

protected:
    ~ICaSteelCalcSettingQuery() = default;
};
