#pragma once
// One steel calculation setting: the same coded value, default, group,
// calculation type, enabled flag and alternatives as a civil calculation
// setting, stored as "SteelCalSetting". Its value changes are reported as
// kind 2 like the civil ones.
#include "BusiModel/Params/unCaCalcSettingParam.h"

#include <string>
#include <string_view>

class TCaSteelCalcSettingParam : public TCaCalcSettingParam {
    KVLD_CLASS(TCaSteelCalcSettingParam, TCaCalcSettingParam)

public:
    std::string GetElementName() override { return ElementNameOr("SteelCalSetting"); }

    // The Value of the alternative at Index; empty when there is none.
    std::string GetOptionValue(int Index) const;
    // The alternatives' value for a slab thickness (from the second alternative
    // on, an exact thickness or a range "lo~hi"); "A6@250" when that is empty.
    std::string GetValueForKey(std::string_view Key) const;
};
