#pragma once
// The base of the bars of a shear wall (vertical, horizontal and tie bars): the
// wall's lap length, its net length, the zones near the floor joints where no
// bar joint may lie, and, for horizontal bars, the slant lengths at oblique
// ends and the covers and support widths that its two end points give. It
// stores nothing of its own.
#include "BusiModel/Steel/unCaBaseCompSteel.h"

#include <cstdint>
#include <string>
#include <string_view>

class TCaComponent;
class TCaWallCompHorzSteelPoint;

class TCaBaseWallCompSteel : public TCaBaseCompSteel {
    KVLD_CLASS(TCaBaseWallCompSteel, TCaBaseCompSteel)

public:
    // The lap of a wall bar by the setting "墙身钢筋搭接长度", at least 300.
    virtual double GetWallLapLength();
    // The stagger of the bar's joints; the bar kinds answer theirs.
    virtual double GetStaggerLength() { return 0; }
    // The wall's "墙净长" ("梁长" of a coupling or hidden beam) in mm; 0
    // without component.
    virtual double GetWallNetLength();

    // How the joint lap is found: the setting "墙身钢筋搭接长度".
    std::string GetLapMethod() override { return GetCalcSetting("墙身钢筋搭接长度"); }

    // The zone near a floor joint (Floor: 0 this floor, -1 the floor below,
    // +1 the floor above) by the setting "剪力墙纵筋露出长度"; false and 0 when
    // its formula fails.
    bool GetNonConnectLength(double& Value, int Floor);
    double GetLeftSlantLength();
    double GetRightSlantLength();
    double GetLeftSupportWidth();
    double GetRightSupportWidth();
    double GetLeftCover();
    double GetRightCover();

    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetVariableValueText(std::string_view Name, std::string& Text) override;
    std::string GetVariableText(std::string_view Name, std::uint8_t Kind) override;

    // The owning wall; nullptr without one.
    TCaComponent* GetWall() const;

protected:
    // A numeric answer as the text variables give it (its plain decimal
    // form); Known passes through.
    static bool AsText(bool Known, double Value, std::string& Text);
    // The wall's "保护层厚度" and "墙体厚度"; 0 without them.
    double GetWallCover() const;
    double GetWallThicknessParam() const;
    // The anchorage the lap by the standard atlas is measured from (laE for a
    // seismic wall, la otherwise); 0 while the project offers no anchorage.
    double GetLapAnchorage();

private:
    double SlantLength(TCaWallCompHorzSteelPoint* Point);
    double SupportWidth(TCaWallCompHorzSteelPoint* Point);
    double Cover(TCaWallCompHorzSteelPoint* Point);
    // The value of a wall variable; false for other names.
    bool WallVariable(std::string_view Name, double& Value);
};

namespace kvld {

// The lap by the standard atlas: 1.2 times the anchorage, rounded up to whole
// diameters (d ≤ 0 leaves 1.2 × la).
double WallAtlasLap(double Anchorage, double Diameter);

} // namespace kvld
