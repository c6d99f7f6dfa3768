// The hoop half of the pillar calculator: hoop formulas with hooks and extra
// lengths, picture numbers, and the counts of pillar hoops over the dense
// zones at the ends and at lap splices, of core-area hoops and of hoops in
// the anchorage zones of dowels.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaPillarCompHoopSteel.h"
#include "BusiModel/Steel/unCaRuleMediator.h"
#include "BusiModel/SteelCalc/kvldZoneHoopCount.h"
#include "BusiModel/SteelCalcKinds/kvldPillarHoopText.h"
#include "BusiModel/SteelCalcKinds/unCaBasePillarSteelCalc.h"
#include "BusiModel/SteelShapes/unCaHoopSteelMediator.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldDecimal.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr std::string_view kLapType = "QZ";
// The formula, the hook text and the picture number of a hoop are all made with this one setting,
// so the three must keep sharing it to agree with each other.
constexpr std::string_view kHookAngleSetting = "柱/墙柱箍筋弯勾角度";

std::string Text(double Value) { return kvld::FloatToStr(Value); }

// A spacing in whole millimetres.
std::string SpacingText(double Value) { return kvld::FloatToStr(RoundToDigit(Value, 0)); }

// A variable in mm; 0 when it has none.
template <class TOwner> double VariableInMm(TOwner& Owner, std::string_view Name)
{
    double value = 0;
    std::string unit;
    if (!Owner.GetVariableValue(Name, value, unit))
        return 0;
    // A variable without a unit is taken to be in millimetres already.
    return unit.empty() ? value : ConvertUnitValue(unit, "mm", value);
}

} // namespace

// The formula goes in before FinishBar, which does nothing for an empty or "undefine" one. The
// count is worked out last and does not depend on the finished length.
void TCaBasePillarSteelCalc::CalcHoopSteel()
{
    auto* hoop = dynamic_cast<TCaPillarCompHoopSteel*>(GetCurSteel());
    if (!hoop)
        return;
    hoop->SetSteelFormula(GetSteelFormula(*hoop));
    FinishBar(*hoop);
    const TSteelNumReceiveType receive = hoop->GetHoopSteelNumReceiveType();
    // With another receive type the count on the hoop is left as it is, and the same goes for a
    // kind word not listed below.
    if (receive != hsnrtDistance && receive != hsnrtLevelDiameterDistance)
        return;
    const std::string kind = hoop->GetCompSteelType();
    int count = 0;
    if (kind == "箍筋")
        count = CalcHoopCount(*hoop);
    else if (kind == "核芯区箍筋")
        count = CalcCoreAreaHoopCount(*hoop);
    else if (kind == "基础插筋锚固区箍筋")
        count = CalcBaseAnchorHoopCount(*hoop);
    else if (kind == "梁板插筋锚固区箍筋")
        count = CalcBeamAnchorHoopCount(*hoop);
    else
        return;
    hoop->SetSteelRadical(kvld::IntToStr(count));
}

std::string TCaBasePillarSteelCalc::GetSteelFormula(TCaBaseCompSteel& Steel)
{
    if (auto* hoop = dynamic_cast<TCaPillarCompHoopSteel*>(&Steel))
        return GetHoopFormula(*hoop);
    return GetLongSteelFormula(Steel);
}

std::string TCaBasePillarSteelCalc::GetHoopFormula(TCaPillarCompHoopSteel& Hoop)
{
    return kvld::PillarHoopFormula(*this, Hoop, kHookAngleSetting);
}

std::string TCaBasePillarSteelCalc::GetHoopHookLength(TCaPillarCompHoopSteel& Hoop)
{
    return kvld::PillarHoopHookText(*this, Hoop, kHookAngleSetting);
}

std::string TCaBasePillarSteelCalc::GetHoopExtraLength(TCaPillarCompHoopSteel& Hoop)
{
    return kvld::PillarHoopExtraLength(Hoop);
}

std::string TCaBasePillarSteelCalc::GetHoopPicNum(TCaBaseCompSteel& Steel)
{
    auto* hoop = dynamic_cast<TCaPillarCompHoopSteel*>(&Steel);
    // The answer for a bar that is not a hoop is "undefined", spelled differently from the
    // "undefine" that marks a missing formula.
    return hoop ? kvld::PillarHoopPicNum(*this, *hoop, kHookAngleSetting) : std::string("undefined");
}

std::string TCaBasePillarSteelCalc::GetFirstHoopDistance()
{
    const std::string distance = GetCalcSetting("柱/墙柱第一个箍筋距楼板面的距离");
    return distance.empty() ? "50" : distance;
}

void TCaBasePillarSteelCalc::GetLapZoneLengths(TCaBaseCompSteel& Hoop, bool Top, bool Bottom, double& TopLength,
                                               double& BottomLength)
{
    // Both results are cleared first, so a hoop without an owner list reports no lap zones.
    TopLength = 0;
    BottomLength = 0;
    auto* list = dynamic_cast<TCaCompSingleSteelList*>(Hoop.GetOwnerList());
    if (!list)
        return;
    // The factor grows from 2.0 to 2.3 when the dense range is set to include the stagger between
    // laps.
    const double factor =
        kvld::SameText(GetCalcSettingByType("柱/墙柱箍筋加密范围包含错开距离", kLapType), "是") ? 2.3 : 2.0;
    double lap = 0;
    for (int i = 0; i < list->GetCount(); ++i) {
        TCaBaseCompSteel* steel = list->Items(i);
        // Only the longest lap counts. With laps of 400 and 600 and the factor 2.0 the zone is
        // 1200, and the same length serves top and bottom. Without a lap-tied long bar it stays 0
        // and adds no space to the count.
        if (steel->GetSteelType() == sstLong && kvld::SameText(steel->GetSteelJoinType(), "绑扎"))
            lap = std::max(lap, steel->GetLapLength(steel->GetSteelDiameter()));
    }
    const double zone = kvld::RoundUpProduct(factor, lap);
    if (Top)
        TopLength = zone;
    if (Bottom)
        BottomLength = zone;
}

std::string TCaBasePillarSteelCalc::CountMode()
{
    const std::string mode = GetCalcSetting("柱/墙柱箍筋根数计算方式");
    return mode.empty() ? "向上取整" : mode;
}

std::string TCaBasePillarSteelCalc::Wrapped(std::string_view Expr, bool Plain)
{
    const std::string mode = CountMode();
    // Plain is for stretches whose count must not include the extra bar of a mode such as
    // "向上取整+1".
    return WrapRounding(Plain ? kvld::PlainRounding(mode) : mode, Expr);
}

int TCaBasePillarSteelCalc::CountOf(std::string_view Formula, int Fallback)
{
    kvld::TVariant value;
    if (Formula.empty() || Evaluate(Formula, "mm", value) != 0)
        return Fallback;
    // The value is cut, not rounded, so any rounding up has to be part of the formula itself.
    return static_cast<int>(kvld::Trunc(value.AsDouble()));
}

// The hoops over the clear height (or the height) of a pillar: the spaces of
// each zone rounded by themselves, plus the first hoop, so a hoop where two
// zones meet counts once.
int TCaBasePillarSteelCalc::CalcHoopCount(TCaPillarCompHoopSteel& Hoop)
{
    auto* component = dynamic_cast<TCaComponent*>(Hoop.GetComponent());
    if (!component)
        return 1;
    const std::string dense = SpacingText(Hoop.GetSteelMin());
    const std::string normal = SpacingText(Hoop.GetSteelMax());
    const std::string first = GetFirstHoopDistance();
    const bool top = component->HasTopLapZone();
    const bool bottom = component->HasBottomLapZone();
    const bool seismic = component->IsSeismic();
    std::vector<std::string> spaces;
    // Inside this branch the zones are worked out here as numbers, because the laps have to be
    // taken out of the height first. The branches further down leave the heights as variables for
    // the evaluator.
    if (kvld::SameText(GetCalcSettingByType("柱/墙柱搭接部位箍筋加密", kLapType), "是") && (top || bottom)) {
        double topLength = 0;
        double bottomLength = 0;
        GetLapZoneLengths(Hoop, top, bottom, topLength, bottomLength);
        const bool edge = component->GetCompSubClass() == "端柱" || component->GetCompSubClass() == "暗柱";
        // The setting may be an expression in S and D, so it is put in brackets to be divided by
        // as a whole, and raised to upper case so that small letters match too. S is the dense
        // spacing for both zones, while D is filled in for each zone separately, from the floor
        // above at the top and the floor below at the bottom.
        std::string spacing = "(" +
                              kvld::UpperCase(GetCalcSettingByType(edge ? "暗柱/端柱纵筋搭接范围箍筋间距"
                                                                        : "纵筋搭接范围箍筋间距",
                                                                   kLapType)) +
                              ")";
        spacing = kvld::ReplaceAllText(spacing, "S", dense);
        const std::string selector =
            GetCalcSettingByType("绑扎搭接范围内的箍筋间距min(5d,100)中，纵筋d的取值", kLapType);
        if (topLength > 0)
            spaces.push_back(Text(topLength) + "/" +
                             kvld::ReplaceAllText(spacing, "D", GetUpperFloorDiameter(selector)));
        if (bottomLength > 0)
            spaces.push_back(Text(bottomLength) + "/" +
                             kvld::ReplaceAllText(spacing, "D", GetLowerFloorDiameter(selector)));
        const double laps = topLength + bottomLength;
        if (seismic) {
            const double clear = VariableInMm(*component, "柱净高");
            double rest = clear - laps;
            // Laps that fill the whole clear height leave nothing more to count. Otherwise the
            // rest is used up from the bottom zone to the top zone and then the middle. With a
            // clear height of 3000, laps of 1000, zones of 500 and spacings of 100 and 200, the
            // rest of 2000 gives (500-50)/100, 500/100 and 1000/200.
            if (rest > 0) {
                const double bottomZone = VariableInMm(Hoop, "本层底部非连接区");
                if (rest > bottomZone) {
                    // The distance of the first hoop from the slab is taken off the bottom stretch
                    // only.
                    spaces.push_back("(" + Text(bottomZone) + "-" + first + ")/" + dense);
                    rest -= bottomZone;
                    const double topZone = VariableInMm(Hoop, "本层顶部非连接区");
                    if (rest > topZone) {
                        spaces.push_back(Text(topZone) + "/" + dense);
                        rest -= topZone;
                        const double middle = clear - bottomZone - topZone;
                        spaces.push_back(Text(std::min(rest, middle)) + "/" + normal);
                    } else {
                        // What is left fits inside the top zone, so no stretch at the normal
                        // spacing remains.
                        spaces.push_back(Text(rest) + "/" + dense);
                    }
                } else {
                    // The rest does not reach beyond the bottom zone, so all of it takes the dense
                    // spacing.
                    spaces.push_back("(" + Text(rest) + "-" + first + ")/" + dense);
                }
            }
        } else {
            // Without seismic design there are no dense end zones, and the height used is "柱高"
            // instead of the clear height.
            const double rest = VariableInMm(*component, "柱高") - laps;
            if (rest > 0)
                spaces.push_back("(" + Text(rest) + "-" + first + ")/" + normal);
        }
    } else if (seismic && dense == normal) {
        // One spacing throughout: the zones are one run of hoops.
        spaces = {"([构件!柱净高]-" + first + ")/" + dense};
    } else if (seismic) {
        // For a clear height of 3000, zones of 500, a first distance of 50 and spacings of 100 and
        // 200, the spaces are 4.5, 5 and 10. Rounded up one by one they make 5, 5 and 10, and the
        // first hoop brings the count to 21.
        spaces = {"([本层单筋!本层底部非连接区]-" + first + ")/" + dense, "[本层单筋!本层顶部非连接区]/" + dense,
                  "([构件!柱净高]-[本层单筋!本层底部非连接区]-[本层单筋!本层顶部非连接区])/" + normal};
    } else {
        spaces = {"([构件!柱高]-" + first + ")/" + normal};
    }
    // A formula that does not evaluate still leaves one hoop.
    return CountOf(kvld::ZoneHoopCount(CountMode(), spaces, true), 1);
}

int TCaBasePillarSteelCalc::CalcCoreAreaHoopCount(TCaPillarCompHoopSteel& Hoop)
{
    auto* component = dynamic_cast<TCaComponent*>(Hoop.GetComponent());
    if (!component || !component->IsSeismic())
        return 0;
    // The count is taken without the "+1" of the mode: a beam height of 600 at a spacing of 100
    // gives 6. Core-area hoops exist only with seismic design, hence the 0 above and as the
    // fallback.
    return CountOf(Wrapped("[本层钢筋!梁高]/" + SpacingText(Hoop.GetSteelMin()), true), 0);
}

int TCaBasePillarSteelCalc::CalcBaseAnchorHoopCount(TCaPillarCompHoopSteel& Hoop)
{
    const std::string formula =
        "_MAX(" + Wrapped("([基础构件!基础厚度]-[基础构件!保护层]-100)/" + SpacingText(Hoop.GetSteelMin())) + ",2)";
    // The formula cannot give less than 2, so -1 can only mean that it did not evaluate, and then
    // the answer is 1.
    constexpr int kNoValue = -1;
    const int count = CountOf(formula, kNoValue);
    return count == kNoValue ? 1 : std::max(count, 2);
}

int TCaBasePillarSteelCalc::CalcBeamAnchorHoopCount(TCaPillarCompHoopSteel& Hoop)
{
    // A height of 600, a cover of 25 and a spacing of 200 give 475/200, which is 3 when rounded
    // up. At a spacing of 500 the quotient is below 1 and the minimum of 2 applies.
    return CountOf("_MAX(" + Wrapped("([单筋!梁高/板厚]-[构件!梁保护层]-100)/" + SpacingText(Hoop.GetSteelMin())) +
                       ",2)",
                   1);
}
