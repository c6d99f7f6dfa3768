/*
 * Checks the notation of an opening's hidden beam and turns it into long bars and hoops. Long bars
 * are made here one by one from the parsed groups, while hoops are laid out by the hoop mediator
 * and then filled with grade, diameter and spacing. A hoop text comes in two forms, told apart by
 * "@": with a spacing it is cut up by position, without one it goes through the item list. Both
 * analysers are registered by class name, and the analysis list is refilled after each change.
 */
#include "BusiModel/SteelCalcKinds/unCaWallHoleSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"
#include "BusiModel/SteelCalc/kvldGirderNotation.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "BusiModel/SteelCalc/unCaGirderStretchSteelAnalysis.h"
#include "BusiModel/SteelCalc/unCaLGirderCompSteelData.h"
#include "BusiModel/SteelCalcKinds/unCaWallHoleCompSteel.h"
#include "BusiModel/SteelCalcKinds/unCaWallHoleCompSteelInfo.h"
#include "BusiModel/SteelCalcKinds/kvldWallNotationChecks.h"
#include "BusiModel/SteelShapes/unCaHoopSteelMediator.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <memory>

namespace {

// Anchored at both ends and without "+" or "/", so it admits a single group. An "F" may follow
// only B, C or E: "4BF25" matches, "4AF25" does not. The repeated decimal part also lets
// "4B25.1.2" through, which is why the diameter is tested as a number later.
constexpr std::string_view kLongPattern = R"(^\d+([A-E]|([BCE]F))\d+(\.\d+)*$)";
// The first branch is the spaced form, the second the counted one. Both require a closing bracket
// at the very end, and the cutting of the limbs below relies on that.
constexpr std::string_view kHoopPattern =
    R"(^((([A-E]|([BCE]F))\d+(\.\d+)?@\d+\(\d+\))|(\d+([A-E]|([BCE]F))\d+(\.\d+)*\(\d+\)))$)";
constexpr std::string_view kLongFormatText = "钢筋信息格式输入有误，正确格式如4B25";
constexpr std::string_view kHoopFormatText = "钢筋信息格式输入有误，正确格式如A10@100(2)或4A10(2)";
constexpr std::string_view kHoopSpacedFormatText = "箍筋信息格式输入有误，正确格式如A10@100(2)或4A10(2)";
constexpr std::string_view kHoopSpacingText = "箍筋加密区间距范围为(0,5000]，正确格式如A10@100(2)或4A10(2)";
constexpr std::string_view kHoopDiameterText = "箍筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！";
constexpr std::string_view kHoopLimbsText = "箍筋肢数范围为(0,10]，正确格式如A10@100(2)或4A10(2)";

bool IsNumber(std::string_view Text)
{
    double value = 0;
    return kvld::TryStrToFloat(Text, value);
}

bool LimbsInRange(std::string_view Limbs)
{
    // Unreadable text becomes 0 and so falls outside the range, as "0" and "11" do.
    const std::int32_t limbs = kvld::StrToIntDef(Limbs, 0);
    return limbs >= 1 && limbs <= 10;
}

// The text between two positions (From after the first, To before the second).
std::string_view Between(std::string_view Text, std::size_t From, std::size_t To)
{
    // Covers a mark that was not found as well as marks that touch or stand in the wrong order;
    // the caller then sees an empty text, not an exception from substr.
    if (From == std::string_view::npos || To == std::string_view::npos || To <= From)
        return {};
    return Text.substr(From + 1, To - From - 1);
}

// A hoop by count, group by group; false with the message at an item's first fault.
bool ValidateCountedHoops(std::string_view Text, std::string& Message)
{
    TCaWallHoleCompSteelInfoList infos;
    infos.Parse(Text, "+");
    bool valid = true;
    for (std::size_t i = 0; i < infos.Count(); ++i)
        for (const TWallHoleSteelInfo& group : infos.Items(i).FInfos) {
            // The number test comes first so that malformed text gets the format message rather
            // than the one about an unknown diameter.
            if (!IsNumber(group.Diameter) || !IsNumber(group.Limbs))
                Message = kHoopFormatText;
            else if (!kvld::IsUnitWeightDiameter(group.Diameter))
                Message = kvld::kUnknownDiameterText;
            else if (!LimbsInRange(group.Limbs))
                Message = kHoopLimbsText;
            else
                continue;
            valid = false;
            // Leaves this item only. Later items are still checked, and a fault there replaces the
            // message.
            break;
        }
    return valid;
}

// A hoop with a spacing: grade, diameter, "@", spacing, limbs.
bool ValidateSpacedHoop(std::string_view Text, std::string& Message)
{
    // A digit in second place means a one-letter grade, otherwise the grade has two letters.
    // Between starts after its first position, hence the minus one below. "A10@100(2)" has "@" at
    // 3 and "(" at 7, which gives "10", "100" and "2"; "BF12@150(4)" has a grade length of 2 and
    // gives "12", "150" and "4".
    const std::size_t gradeLength = Text.size() > 1 && Text[1] >= '0' && Text[1] <= '9' ? 1 : 2;
    const std::size_t at = Text.find('@');
    const std::size_t open = Text.find('(');
    const std::string_view diameter = Between(Text, gradeLength - 1, at);
    const std::string_view spacing = Between(Text, at, open);
    const std::string_view limbs = Between(Text, open, Text.size() - 1);
    // Spacing and limbs must be whole numbers while the diameter may have decimals. Only after
    // this test are the texts converted for the range checks.
    if (!IsNumber(diameter) || !kvld::IsWholeNumber(spacing) || !kvld::IsWholeNumber(limbs))
        Message = kHoopSpacedFormatText;
    else if (!kvld::IsSpacingInRange(kvld::StrToIntDef(spacing, 0)))
        Message = kHoopSpacingText;
    else if (!kvld::IsUnitWeightDiameter(diameter))
        Message = kHoopDiameterText;
    else if (!LimbsInRange(limbs))
        Message = kHoopLimbsText;
    else
        return true;
    return false;
}

} // namespace

// ---- Long bars -------------------------------------------------------------------------------

TCaWallHoleCompLongSteelAnalysis::TCaWallHoleCompLongSteelAnalysis() :
    TCaBaseSteelAnalysis("门窗洞口", "洞", "加强暗梁纵筋", kLongPattern)
{
}

std::string TCaWallHoleCompLongSteelAnalysis::GetErrorMessage() const { return std::string(kLongFormatText); }

// Every group is checked even after a fault, so the message left is that of the last faulty group.
// A text for which the list makes no items, such as a blank one, passes with the message
// untouched.
bool TCaWallHoleCompLongSteelAnalysis::Validate(std::string_view Text, std::string& Message) const
{
    TCaWallHoleCompSteelInfoList infos;
    infos.Parse(Text, "+");
    bool valid = true;
    for (std::size_t i = 0; i < infos.Count(); ++i)
        for (const TWallHoleSteelInfo& group : infos.Items(i).FInfos) {
            if (!IsNumber(group.Diameter))
                Message = kLongFormatText;
            else if (!kvld::IsUnitWeightDiameter(group.Diameter))
                Message = kvld::kUnknownDiameterText;
            else
                continue;
            valid = false;
        }
    return valid;
}

// Returns false on every path, even after bars were added, so the result does not tell whether any
// were made.
bool TCaWallHoleCompLongSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                        const kvld::TClassInfo&, TObject* List,
                                                        std::string_view Text)
{
    auto* steels = dynamic_cast<TCaCompSingleSteelList*>(List);
    if (Text.empty() || !dynamic_cast<TCaComponent*>(Component) || Kind != "加强暗梁纵筋" || !steels)
        return false;
    TCaWallHoleCompSteelInfoList infos;
    infos.Parse(Text, "+");
    int index = 0;
    for (std::size_t i = 0; i < infos.Count(); ++i) {
        const std::vector<TWallHoleSteelInfo>& groups = infos.Items(i).FInfos;
        // The first group's count holds for the whole item: "4B25/2B20" would give four bars of
        // each group. A missing or unreadable count gives no bars.
        const std::int32_t count = groups.empty() ? 0 : kvld::StrToIntDef(groups.front().Count, 0);
        for (const TWallHoleSteelInfo& group : groups) {
            // One index per group, running on across the items and shared by the bars of a group:
            // for "4B25+2B20" the four B25 bars get 1 and the two B20 bars get 2.
            ++index;
            for (std::int32_t n = 0; n < count; ++n) {
                auto bar = kvld::MakeObject<TCaWallHoleCompLongSteel>();
                bar->SetCode("加强暗梁纵筋");
                bar->SetSteelIndex(index);
                bar->SetSteelRadical("1");
                bar->SetSteelLevel(group.Grade);
                bar->SetSteelDiameter(group.Diameter);
                bar->SetSteelJoinType(kvld::ConnectSetting(group.Grade, group.Diameter, ""));
                bar->SetOwner(steels);
                // The local pointer gives the bar up here, so nothing in this method deletes it
                // after it has been added.
                steels->Add(bar.release());
            }
        }
    }
    return false;
}

// ---- Hoops -----------------------------------------------------------------------------------

TCaWallHoleCompHoopSteelAnalysis::TCaWallHoleCompHoopSteelAnalysis() :
    TCaGirderSteelAnalysis4("门窗洞口", "洞", "加强暗梁箍筋", kHoopPattern)
{
}

std::string TCaWallHoleCompHoopSteelAnalysis::GetErrorMessage() const { return std::string(kHoopSpacedFormatText); }

bool TCaWallHoleCompHoopSteelAnalysis::Validate(std::string_view Text, std::string& Message) const
{
    // "A10@100(2)" takes the spaced check and "4A10(2)" the counted one.
    return Text.find('@') == std::string_view::npos ? ValidateCountedHoops(Text, Message)
                                                    : ValidateSpacedHoop(Text, Message);
}

bool TCaWallHoleCompHoopSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                        const kvld::TClassInfo& BarClass, TObject* List,
                                                        std::string_view Text)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    if (!component || !kvld::SameText(Kind, "加强暗梁箍筋"))
        return false;
    // Must be set before CreateHoops, which reads the component through GetLimbsAlongB.
    FComponent = component;
    CreateHoops(Text, List, &BarClass);
    // True once component and kind fit, even when CreateHoops stops early because the text does
    // not match.
    return true;
}

int TCaWallHoleCompHoopSteelAnalysis::GetLimbsAlongB() const
{
    // Falls back to 1 without a component or with an unreadable parameter.
    return FComponent ? kvld::StrToIntDef(kvld::SectionSteelParamText(*FComponent, "B"), 1) : 1;
}

void TCaWallHoleCompHoopSteelAnalysis::CreateHoops(std::string_view Text, TObject* List,
                                                   const kvld::TClassInfo* BarClass)
{
    if (!List || !BarClass || !IsMatch(Text))
        return;
    if (const std::size_t open = Text.find('('); open != std::string_view::npos)
        FLimbs = Between(Text, open, Text.size() - 1);
    std::string grade;
    std::string diameter;
    // The counted form has no spacing, so "4A10(2)" goes on with a step of 1.
    std::string spacing = "1";
    if (const std::size_t at = Text.find('@'); at == std::string_view::npos) {
        TCaWallHoleCompSteelInfoList infos;
        infos.Parse(Text, "+");
        for (std::size_t i = 0; i < infos.Count(); ++i)
            for (const TWallHoleSteelInfo& group : infos.Items(i).FInfos) {
                grade = group.Grade;
                diameter = group.Diameter;
            }
    } else {
        // Cutting at "(" leaves the position of "@" unchanged. "A10@100(2)" becomes "A10@100";
        // with grade "A" the diameter is the two characters after it, "10", and the spacing is
        // "100".
        const std::string_view hoop = Text.substr(0, Text.find('('));
        grade = TCaGirderSteelAnalysis3::GetGradeLetters(hoop);
        diameter = hoop.substr(grade.size(), at - grade.size());
        spacing = hoop.substr(at + 1);
    }
    double step = 0;
    kvld::TryStrToFloat(spacing, step);
    // The parts are a member and would otherwise still hold the hoops of an earlier call. The
    // mediator has to run before the fill, which works on these parts.
    FParts.clear();
    TCaHoopSteelMediator::CreateHoopItemsForLimbs(List, &FParts, true, GetLimbsAlongB(), 0, FLimbs, BarClass);
    kvld::FillGirderHoops(FParts, {grade, diameter, step, step, "", "洞"});
}

// ---- Registration ----------------------------------------------------------------------------

namespace {

// Gives the factory a plain function for each analyser class, with the result typed as the common
// base.
template <class TAnalysis> std::unique_ptr<TCaBaseSteelAnalysis> MakeAnalysis()
{
    return std::make_unique<TAnalysis>();
}

} // namespace

void RegisterWallHoleSteelAnalysisClasses()
{
    GetSteelAnalysisFactory().RegisterClass("TCaWallHoleCompHoopSteelAnalysis",
                                            &MakeAnalysis<TCaWallHoleCompHoopSteelAnalysis>);
    GetSteelAnalysisFactory().RegisterClass("TCaWallHoleCompLongSteelAnalysis",
                                            &MakeAnalysis<TCaWallHoleCompLongSteelAnalysis>);
    // Comes after both registrations, so the refill finds the two classes in the factory.
    kvld::RefillSteelAnalysisList();
}

void UnregisterWallHoleSteelAnalysisClasses()
{
    GetSteelAnalysisFactory().UnregisterClass("TCaWallHoleCompHoopSteelAnalysis");
    GetSteelAnalysisFactory().UnregisterClass("TCaWallHoleCompLongSteelAnalysis");
    // Refilled only once both names are out of the factory.
    kvld::RefillSteelAnalysisList();
}
