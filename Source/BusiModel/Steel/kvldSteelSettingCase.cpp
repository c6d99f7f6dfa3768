#include "BusiModel/Steel/kvldSteelSettingCase.h"

#include "BusiModel/Expression/unCaEditCalExprList.h"
#include "BusiModel/Steel/kvldSteelState.h"
#include "BusiModel/Steel/unCaSteelCalcSettingParam.h"
#include "BusiModel/Steel/unCaSteelCalcSettingQueryIntf.h"

namespace kvld {

const TCaSteelCalcSettingParam* FindSteelCalcSetting(std::string_view Code)
{
    const ICaSteelCalcSettingQuery* settings = SteelState().FCalcSettings;
    return settings ? settings->FindSettingByCode(Code) : nullptr;
}

std::string SettingCaseValue(const TCaSteelCalcSettingParam& Setting, std::string_view Key)
{
    const TCaEditCalExprList* options = Setting.GetEditCalExprList();
    if (!options)
        return {};
    for (int i = options->GetCount() - 1; i >= 0; --i)
        if (const TCaEditCalExprParam* option = options->GetItem(i); option && option->GetCode() == Key)
            return option->GetValue();
    return {};
}

std::string SettingCaseValue(std::string_view Code, std::string_view Key)
{
    const TCaSteelCalcSettingParam* setting = FindSteelCalcSetting(Code);
    return setting ? SettingCaseValue(*setting, Key) : std::string();
}

std::string ResolvedSettingValue(std::string_view Code, std::string_view Key)
{
    const TCaSteelCalcSettingParam* setting = FindSteelCalcSetting(Code);
    if (!setting)
        return {};
    std::string value = setting->GetValue();
    if (value == "按规范计算" || value == "按设定计算")
        return SettingCaseValue(*setting, Key);
    return value;
}

} // namespace kvld
