#include "BusiModel/Project/kvldSteelCalcSettingQuery.h"

#include "BusiModel/Project/unCaSteelCalcSettingParamList.h"
#include "BusiModel/Steel/unCaSteelCalcSettingQueryIntf.h"

namespace kvld {

namespace {

class TCurrentSettings final : public ICaSteelCalcSettingQuery {
public:
    std::string GetValueByCodeAndCalcType(std::string_view Code, std::string_view CalcType) const override
    {
        const TCaSteelCalcSettingParamList* list = GetCurSteelCalcSettingParamList();
        return list ? list->GetValueByCodeAndCalcType(Code, CalcType) : std::string();
    }
    // The tie-bar configuration is the steel rules' answer, not a setting row;
    // until those rules answer here, no default is offered.
    std::string GetTieSteelSetting(std::string_view, double) const override { return {}; }
};

} // namespace

const ICaSteelCalcSettingQuery& CurrentSteelCalcSettingQuery()
{
    static const TCurrentSettings kSettings;
    return kSettings;
}

} // namespace kvld
