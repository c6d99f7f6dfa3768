#pragma once
// The bars of an opening's reinforcing hidden beam ("门窗洞口", "洞"): its
// long bars ("加强暗梁纵筋"), straight across the opening into the wall on both
// sides, and its hoops ("加强暗梁箍筋"), a beam hoop whose "d", "bhc", "B" and
// "H" come from the opening's long bars, its host wall and its own
// hidden-beam height. They sit in the opening bar factory.
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/SteelCalc/unCaGirderCompHoopSteel.h"

#include <cstdint>
#include <string>
#include <string_view>

KVLD_COMP_STEEL_FACTORY(TCaWallHoleCompSteelFactory);

class TCaWallHoleCompLongSteel : public TCaBaseCompSteel {
    KVLD_CLASS(TCaWallHoleCompLongSteel, TCaBaseCompSteel)

public:
    TCaWallHoleCompLongSteel();

    // "净长" is 0: the formula names the opening width and the anchorages.
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetVariableValueText(std::string_view Name, std::string& Text) override;
    std::string GetVariableText(std::string_view Name, std::uint8_t Kind) override;
};

class TCaWallHoleCompHoopSteel : public TCaGirderCompHoopSteel {
    KVLD_CLASS(TCaWallHoleCompHoopSteel, TCaGirderCompHoopSteel)

public:
    TCaWallHoleCompHoopSteel();

    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    std::string GetVariableText(std::string_view Name, std::uint8_t Kind) override;
    // The code, "." and the index; a user's bar its code alone.
    std::string GetDispCode() const override;
    // An opening has no spans: the code stays.
    void PrefixCodeWithSpan() override {}

    // The diameter of the list's first bar when it is an opening long bar.
    double GetLongBarDiameter() const;
    // The host wall's "保护层厚度" and "墙体厚度"; 0 without host or parameter.
    double GetHostCover();
    double GetHostWallThickness();
    // The opening's "加强暗梁高度(mm)".
    double GetBeamHeight();

private:
    // The hoop's own variables; false for any other name.
    bool OwnVariable(std::string_view Name, double& Value);
};

// The opening bar factory under "门窗洞口" and the two bar classes in it; and
// out again.
void RegisterWallHoleCompSteelClasses();
void UnregisterWallHoleCompSteelClasses();
