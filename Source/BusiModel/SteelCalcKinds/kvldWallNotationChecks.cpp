#include "BusiModel/SteelCalcKinds/kvldWallNotationChecks.h"

#include "BusiModel/Steel/kvldSteelRulesState.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "BusiModel/Steel/unCaSteelRuleSettingsIntf.h"
#include "BusiModel/SteelCalc/unCaWallCompSteelInfo.h"
#include "Platform/Core/kvldNumText.h"

namespace kvld {

bool IntegerWithin(std::string_view Text, std::int32_t Low, std::int32_t High, bool& IsInteger)
{
    std::int32_t value = 0;
    IsInteger = TryStrToInt(Text, value);
    return IsInteger && value >= Low && value <= High;
}

const std::string& WrittenRows(const TWallSteelInfo& Group)
{
    return !Group.Count.empty() ? Group.Count : Group.Rows;
}

int RowsOf(const TWallSteelInfo& Group)
{
    const std::string& text = WrittenRows(Group);
    std::int32_t rows = 2;
    if (!text.empty() && !TryStrToInt(text, rows))
        rows = 0;
    return rows;
}

double SpacingOf(const TWallSteelInfo& Group)
{
    double spacing = 0;
    return TryStrToFloat(Group.Spacing, spacing) ? spacing : 0;
}

bool IsUnitWeightDiameter(std::string_view Diameter)
{
    const ICaSteelRuleSettings* settings = SteelRulesState().FSettings;
    const TCaSteelProportionList* weights = settings ? settings->GetUnitWeightList() : nullptr;
    return weights && weights->HasOrdinaryDiameter(Diameter);
}

bool CheckWallBarGroup(const TWallSteelInfo& Group, std::string_view FormatMessage, std::string& Message)
{
    double diameter = 0;
    if (!TryStrToFloat(Group.Diameter, diameter))
        Message = FormatMessage;
    else if (!IsUnitWeightDiameter(Group.Diameter))
        Message = "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！";
    else if (!Group.Spacing.empty() && !IntegerWithin(Group.Spacing, 50, 5000))
        Message = "钢筋间距输入有误，正确的钢筋间距范围为[50,5000]！";
    else
        return true;
    return false;
}

bool CheckWallItems(std::string_view Text, TWallGroupCheck Check, std::string& Message)
{
    TCaWallCompSteelInfoList infos;
    infos.Parse(Text, "+");
    bool valid = true;
    for (std::size_t i = 0; i < infos.Count(); ++i)
        for (const TWallSteelInfo& group : infos.Items(i).FInfos)
            if (!Check(group, Message)) {
                valid = false;
                break;
            }
    return valid;
}

std::string NormalWallNotation(std::string_view Text)
{
    TCaWallCompSteelInfoList infos;
    infos.Parse(Text, "+");
    return infos.GetText();
}

} // namespace kvld
