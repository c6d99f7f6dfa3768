/*
 * Checks the side-bar notation of coupling beams and hidden beams and makes the bars for it.
 * CreateCompSteels takes the number of bars from the notation, or works it out from the beam's
 * height, cover and spacing, then adds them one by one through AddLGirderBar and gives each its
 * face. The distance kept from the long bars and the rounding come from two virtual methods, so
 * hidden beams share the whole calculation and differ just in the settings they ask.
 */
#include "BusiModel/SteelCalc/unCaLGirderSideSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Steel/unCaBaseLGirderCompSteel.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/SteelCalc/kvldGirderNotation.h"
#include "BusiModel/SteelCalc/unCaCalcSetting_JLQ.h"
#include "BusiModel/SteelCalc/unCaLGirderLongSteelAnalysis.h"
#include "BusiModel/SteelCalc/unCaWallCompSteelInfo.h"
#include "Platform/Core/kvldNumText.h"

#include <optional>

namespace {

// Exactly one group, with either a count or a spacing: 4B12 and B12@300 match, while 4B12@300 and
// 2B12+2B14 do not.
constexpr std::string_view kSidePattern =
    R"(^((\d+([A-E]|([BCE]F))\d+(\.\d+)?)|(([A-E]|([BCE]F))\d+(\.\d+)?\@\d+))$)";
constexpr std::string_view kCountText = "钢筋根数输入有误，正确的钢筋根数范围为[1,30000]！";
constexpr std::string_view kDiameterText = "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！";
constexpr std::string_view kSpacingText = "钢筋间距输入有误，正确的钢筋间距范围为[50,5000]！";

// The message of a group that fails, else nothing.
std::optional<std::string_view> GroupFault(const TWallSteelInfo& Group)
{
    // An empty count is allowed here because the spacing form, such as B12@300, has none.
    if (!Group.Count.empty()
        && (!kvld::IsWholeNumber(Group.Count) || kvld::StrToIntDef(Group.Count, 0) > 30000))
        return kCountText;
    double diameter = 0;
    if (!kvld::TryStrToFloat(Group.Diameter, diameter) || !kvld::IsOrdinaryDiameter(Group.Diameter))
        return kDiameterText;
    if (!Group.Spacing.empty()) {
        // Both limits belong to the range: 50 and 5000 pass, 49 and 5001 fail. Text that is no
        // integer becomes 0 and so falls below the lower limit as well.
        const std::int64_t spacing = kvld::StrToIntDef(Group.Spacing, 0);
        if (!kvld::IsWholeNumber(Group.Spacing) || spacing < 50 || spacing > 5000)
            return kSpacingText;
    }
    return std::nullopt;
}

// The component's variable in mm; nothing when it has none.
std::optional<double> ValueInMm(TCaComponent& Component, std::string_view Name)
{
    double value = 0;
    std::string unit;
    // An absent variable is kept apart from a value of 0: CreateCompSteels gives up without a beam
    // height but takes a missing cover as 0.
    if (!Component.GetVariableValue(Name, value, unit))
        return std::nullopt;
    return ConvertUnitValue(unit, "mm", value);
}

} // namespace

TCaLGirderSideSteelAnalysis::TCaLGirderSideSteelAnalysis(std::string_view Category, std::string_view SubClass) :
    TCaBaseSteelAnalysis(Category, SubClass, "侧面纵筋", kSidePattern)
{
}

std::string TCaLGirderSideSteelAnalysis::GetErrorMessage() const
{
    return "侧面钢筋信息格式输入有误，正确格式如4B12或B12@300";
}

bool TCaLGirderSideSteelAnalysis::Validate(std::string_view Text, std::string& Message) const
{
    if (!TCaBaseSteelAnalysis::Validate(Text, Message))
        return false;
    TCaWallCompSteelInfoList items;
    items.Parse(Text, "+");
    bool valid = true;
    for (std::size_t i = 0; i < items.Count(); ++i)
        for (const TWallSteelInfo& group : items.Items(i).FInfos)
            if (const std::optional<std::string_view> fault = GroupFault(group)) {
                Message = *fault;
                valid = false;
                // This leaves the inner loop only; if a later item fails too, its message replaces
                // this one.
                break;
            }
    return valid;
}

bool TCaLGirderSideSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                   const kvld::TClassInfo& BarClass, TObject* List,
                                                   std::string_view Text)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    auto* steels = dynamic_cast<TCaCompSingleSteelList*>(List);
    if (Text.empty() || !component || !steels || Kind != "侧面纵筋")
        return false;
    component->CalcGirderSteelEndPoints();
    TCaWallCompSteelInfoList items;
    items.Parse(Text, "+");
    if (items.Count() == 0 || items.Items(0).FInfos.empty())
        return false;
    const TWallSteelInfo& group = items.Items(0).FInfos.front();
    std::int64_t count = 0;
    if (Text.find('@') == std::string_view::npos) {
        count = kvld::StrToIntDef(group.Count, 0);
    } else {
        double spacing = 0;
        const std::optional<double> height = ValueInMm(*component, "梁高");
        // The spacing is the divisor below, so zero and negative values must stop here.
        if (!kvld::TryStrToFloat(group.Spacing, spacing) || spacing <= 0 || !height)
            return false;
        const double offset = GetSideBarOffset(component, spacing);
        const double cover = ValueInMm(*component, "保护层厚度").value_or(0);
        // The rounded number is for one face, hence the doubling. With height 1000, cover 25,
        // offset 100 and spacing 200 the quotient is (1000 - 50 - 200) / 200 = 3.75; if the
        // settings round it to 4, 8 bars are made. A count of zero or less makes none, as the loop
        // does not start.
        count = 2 * RoundSideBarCount((*height - 2 * cover - 2 * offset) / spacing);
    }
    for (std::int64_t i = 1; i <= count; ++i) {
        TCaBaseCompSteel* bar = kvld::AddLGirderBar(*component, BarClass, *steels, static_cast<int>(i - 1),
                                                    group.Grade, group.Diameter);
        if (!bar)
            return false;
        // Integer division gives the odd bar to face 1: of 5 bars, 1 and 2 lie on face 2 and 3 to
        // 5 on face 1.
        if (auto* side = dynamic_cast<TCaGirderCompSideSteel*>(bar))
            side->SetSidePosition(i <= count / 2 ? 2 : 1);
    }
    return false;
}

double TCaLGirderSideSteelAnalysis::GetSideBarOffset(TCaBaseComponent* Component, double Spacing) const
{
    return TCaCalcSetting_LL::GetSideBarDistance(Component, Spacing);
}

std::int64_t TCaLGirderSideSteelAnalysis::RoundSideBarCount(double X) const
{
    return TCaCalcSetting_LL::RoundSideBarCount(X);
}

double TCaAGirderSideSteelAnalysis::GetSideBarOffset(TCaBaseComponent* Component, double Spacing) const
{
    // Reached from the shared CreateCompSteels through the virtual call, so the hidden beam's own
    // settings decide the distance.
    return TCaCalcSetting_AL::GetSideBarDistance(Component, Spacing);
}

std::int64_t TCaAGirderSideSteelAnalysis::RoundSideBarCount(double X) const { return TCaCalcSetting_AL::RoundCount(X); }
