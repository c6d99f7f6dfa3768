#include "BusiModel/SteelCalc/unCaCalcSetting_JLQ.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Steel/kvldSteelState.h"
#include "BusiModel/Steel/unCaSteelCalcSettingQueryIntf.h"
#include "BusiModel/SteelShapes/unCaHoopSteelMediator.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>

namespace {

constexpr std::string_view kSpacingWord = "间距";

std::string ReadUpperSetting(std::string_view Code) { return kvld::UpperCase(kvld::ReadCalcSetting(Code)); }

bool ReadYesSetting(std::string_view Code) { return ReadUpperSetting(Code) == "是"; }

std::int64_t Ceil(double X) { return static_cast<std::int64_t>(std::ceil(X)); }

} // namespace

std::string kvld::ReadCalcSetting(std::string_view Code)
{
    const ICaSteelCalcSettingQuery* settings = SteelState().FCalcSettings;
    return settings ? settings->GetValueByCode(Code) : std::string();
}

std::int64_t RoundCountByMode(std::string_view Mode, double X)
{
    // A count over no length or spacing is no count; converting it would be undefined.
    if (!std::isfinite(X))
        return 0;
    if (Mode == "向上取整")
        return Ceil(X);
    if (Mode == "向下取整")
        return kvld::Trunc(X);
    if (Mode == "四舍五入")
        return kvld::Trunc(RoundToDigit(X, 0));
    if (Mode == "向上取整+1")
        return Ceil(X) + 1;
    if (Mode == "向下取整+1")
        return kvld::Trunc(X) + 1;
    if (Mode == "四舍五入+1")
        return kvld::Trunc(RoundToDigit(X, 0) + 1);
    return Ceil(X) + 1;
}

void TCaCalcSetting_JLQ::GetAnchorText(std::string_view Value, std::string& Text)
{
    if (Value == "伸至对边")
        Text = "[单筋!支座宽]-[单筋!保护层]";
    else if (Value == "lae")
        Text = "[单筋!laE]";
    else
        Text = "[单筋!labE]";
}

int TCaCalcSetting_JLQ::ParseZoneSetting(std::string_view Text, std::string& Value)
{
    const int kind = TCaHoopSteelMediator::ClassifyHoopText(Text);
    std::string number(Text);
    switch (kind) {
    case 2:
        for (std::size_t at = number.find(kSpacingWord); at != std::string::npos; at = number.find(kSpacingWord))
            number.erase(at, kSpacingWord.size());
        [[fallthrough]];
    case 0:
        Value = kvld::IntToStr(kvld::StrToInt(TrimText(number)));
        break;
    case 1:
    case 3:
        Value = Text;
        break;
    default:
        break;
    }
    return kind;
}

double TCaCalcSetting_JLQ::GetDistanceSetting(TCaBaseComponent* Component, std::string_view Code, double X)
{
    const std::string setting = ReadUpperSetting(Code);
    if (const std::size_t slash = setting.find('/'); slash != std::string::npos) {
        std::int32_t divisor = 0;
        if (!kvld::TryStrToInt(std::string_view(setting).substr(slash + 1), divisor) || divisor <= 0)
            divisor = 1;
        return X / divisor;
    }
    if (double value = 0; kvld::TryStrToFloat(setting, value))
        return value;
    double cover = 0;
    std::string unit;
    if (Component)
        Component->GetVariableValue("保护层", cover, unit);
    return cover;
}

double TCaCalcSetting_LL::GetSideBarDistance(TCaBaseComponent* Component, double X)
{
    return TCaCalcSetting_JLQ::GetDistanceSetting(Component, "连梁侧面纵筋距连梁纵筋的距离", X);
}

std::int64_t TCaCalcSetting_LL::RoundSideBarCount(double X)
{
    return RoundCountByMode(ReadUpperSetting("连梁侧面纵筋根数计算方式"), X);
}

double TCaCalcSetting_LL::GetTopAnchorHoopSpacing()
{
    double spacing = 0;
    return kvld::TryStrToFloat(ReadUpperSetting("顶层连梁锚固区内箍筋间距"), spacing) ? spacing : 150;
}

bool TCaCalcSetting_LL::HoopsInHiddenPillars() { return ReadYesSetting("楼层连梁两侧暗柱内是否布置连梁箍筋"); }

bool TCaCalcSetting_LL::HoopsBetweenTwoHoles()
{
    return ReadYesSetting("楼层双洞口连梁时，两洞口之间是否设置连梁箍筋");
}

std::int64_t TCaCalcSetting_AL::RoundCount(double X)
{
    return RoundCountByMode(ReadUpperSetting("暗梁/边框梁箍筋、拉筋、侧面纵筋根数计算方式"), X);
}

bool TCaCalcSetting_AL::HoopsInMiddleHiddenPillar() { return ReadYesSetting("暗梁/边框梁在中间暗柱内是否布置箍筋"); }

double TCaCalcSetting_AL::GetSideBarDistance(TCaBaseComponent* Component, double X)
{
    return TCaCalcSetting_JLQ::GetDistanceSetting(Component, "暗梁/边框梁侧面纵筋距暗梁/边框梁纵筋的距离", X);
}
