/*
 * Reads the hoop and tie notations of these beams and makes the bars in the caller's list. The
 * hoop analyser cuts grade, diameter and spacing out of the matched text and takes shape and limbs
 * from the section's parameters; the tie analyser uses the wall notation parser and borrows a
 * missing spacing from the hoops. Each keeps the bars of its latest creation in a member list. For
 * its own kind the hoop analyser answers true even when it makes nothing, while the tie analyser
 * answers false.
 */
#include "BusiModel/SteelCalc/unCaLGirderHoopSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/SteelCalc/kvldGirderNotation.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "BusiModel/SteelCalc/unCaGirderCompHoopSteel.h"
#include "BusiModel/SteelCalc/unCaLGirderCompSteelData.h"
#include "BusiModel/SteelCalc/unCaWallCompSteelInfo.h"
#include "BusiModel/SteelShapes/unCaHoopSteelMediator.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <memory>

namespace {

// Takes one spacing and needs the limb count: A8@200(2) matches, A8@100/200(2) and A8@200 do not.
constexpr std::string_view kHoopPattern = R"(^([A-E]|([BCE]F))\d+(\.\d+)?@\d+\(\d+\)$)";
// Count and spacing are optional and a second spacing may follow a slash: A6, 4A6@300 and
// 4A8@200/400 all match.
constexpr std::string_view kTiePattern = R"(^(\d+)?([A-E]|([BCE]F))\d+(\.\d+)?(@\d+(\/\d+)?)?$)";
constexpr std::string_view kTieFormatText = "拉筋信息格式输入有误，正确格式如4A6或4A6@300";
constexpr std::string_view kTieRowsText = "拉筋排数输入有误，正确范围[1,30000]";
constexpr std::string_view kTieDiameterText = "拉筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！";
constexpr std::string_view kTieRangeText = "拉筋间距范围为(0,5000]，正确格式如4A6或4A6@300";
constexpr std::string_view kTieDenseText = "拉筋加密间距应小于非加密间距，正确格式如4A8@200/400";
constexpr std::int64_t kMaxTieRows = 30000;

// The first and second spacing of a tie: its own, else twice the second
// spacing of the beam's hoops; false when neither gives them.
bool TieSpacings(TObject* Component, std::string_view Text, double& First, double& Second)
{
    std::string normal;
    std::string dense;
    // The search for '@' also catches a notation with a leading count, such as 4A6.
    if (TCaGirderSteelAnalysis3::IsGradeAndDiameterOnly(Text) || Text.find('@') == std::string_view::npos) {
        auto* component = dynamic_cast<TCaComponent*>(Component);
        const std::string hoop = component ? kvld::SectionSteelParamText(*component, "箍筋") : std::string();
        double spacing = 0;
        if (!TCaGirderSteelAnalysis3::GetSpacings(hoop, normal, dense) || !kvld::TryStrToFloat(normal, spacing))
            return false;
        // A hoop spacing of 200 gives 400 for both values.
        First = Second = 2 * spacing;
        return true;
    }
    // GetSpacings hands out the normal spacing before the dense one, but First takes the dense
    // one: 4A8@200/400 gives First 200 and Second 400.
    return TCaGirderSteelAnalysis3::GetSpacings(Text, normal, dense) && kvld::TryStrToFloat(dense, First)
        && kvld::TryStrToFloat(normal, Second);
}

} // namespace

TCaLGirderHoopSteelAnalysis::TCaLGirderHoopSteelAnalysis(std::string_view Category, std::string_view SubClass) :
    TCaGirderSteelAnalysis4(Category, SubClass, "箍筋", kHoopPattern)
{
}

bool TCaLGirderHoopSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                   const kvld::TClassInfo& BarClass, TObject* List,
                                                   std::string_view Text)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    if (!component || !kvld::SameText(Kind, "箍筋"))
        return false;
    // The kind is this analyser's: no other is asked, whatever is made.
    auto* steels = dynamic_cast<TCaCompSingleSteelList*>(List);
    if (!steels || !IsMatch(Text))
        return true;
    // A8@200(2) is cut to A8@200, then into grade A, diameter 8 and spacing 200. The pattern has
    // ensured both '(' and '@', so the positions found need no check.
    const std::string_view hoop = Text.substr(0, Text.find('('));
    const std::string grade = TCaGirderSteelAnalysis3::GetGradeLetters(hoop);
    const std::size_t at = hoop.find('@');
    const std::string diameter(hoop.substr(grade.size(), at - grade.size()));
    double spacing = 0;
    kvld::TryStrToFloat(hoop.substr(at + 1), spacing);
    // Emptied first, so that FillGirderHoops writes to the hoops of this call and not to those of
    // an earlier one.
    FHoops.clear();
    // Shape 1 is used when the parameter is missing or not a number. The limbs come from the "肢数"
    // parameter, not from the number in the notation's parentheses.
    const std::int32_t shape = kvld::StrToIntDef(kvld::SectionSteelParamText(*component, "B"), 1);
    TCaHoopSteelMediator::CreateHoopItemsForLimbs(steels, &FHoops, true, shape, 0,
                                                  kvld::SectionSteelParamText(*component, "肢数"), &BarClass);
    // The spacing goes in twice because the pattern admits just one.
    kvld::FillGirderHoops(FHoops, {grade, diameter, spacing, spacing, "1", GetCompSubClass()});
    return true;
}

TCaLGirderStretchSteelAnalysis::TCaLGirderStretchSteelAnalysis(std::string_view Category, std::string_view SubClass) :
    TCaGirderSteelAnalysis3(Category, SubClass, kTiePattern)
{
}

std::string TCaLGirderStretchSteelAnalysis::GetErrorMessage() const { return std::string(kTieFormatText); }

// Checks run from form to range and stop at the first failure, so Message names one reason; it is
// empty when the text passes.
bool TCaLGirderStretchSteelAnalysis::Validate(std::string_view Text, std::string& Message) const
{
    const auto fail = [&](std::string_view Reason) {
        Message = Reason;
        return false;
    };
    Message.clear();
    TCaWallCompSteelInfo info;
    info.SetText(Text);
    if (info.FInfos.empty())
        return fail(kTieFormatText);
    const TWallSteelInfo& group = info.FInfos.front();
    if (!group.Count.empty() && !kvld::IsWholeNumber(group.Count))
        return fail(kTieFormatText);
    // 30000 rows pass, 30001 fail.
    if (!group.Count.empty() && kvld::StrToIntDef(group.Count, 0) > kMaxTieRows)
        return fail(kTieRowsText);
    double diameter = 0;
    // Tested before the diameter table, so text that is no number is reported as a format error
    // and an unlisted number as a diameter error.
    if (!kvld::TryStrToFloat(group.Diameter, diameter))
        return fail(kTieFormatText);
    if (!kvld::IsOrdinaryDiameter(group.Diameter))
        return fail(kTieDiameterText);
    if (group.Spacing.empty())
        return true;
    // The parser leaves the spacing after the slash in the Count of a second group: 4A8@200/400
    // gives 200 and 400. With a single spacing both values are the same.
    const std::string& second = info.FInfos.size() == 2 ? info.FInfos[1].Count : group.Spacing;
    // Has to come before the conversions below, whose default of 0 would otherwise turn a format
    // error into a range error.
    if (!kvld::IsWholeNumber(group.Spacing) || !kvld::IsWholeNumber(second))
        return fail(kTieFormatText);
    const std::int64_t firstSpacing = kvld::StrToIntDef(group.Spacing, 0);
    const std::int64_t secondSpacing = kvld::StrToIntDef(second, 0);
    if (!kvld::IsSpacingInRange(firstSpacing) || !kvld::IsSpacingInRange(secondSpacing))
        return fail(kTieRangeText);
    // Equal spacings pass, so 4A8@200/200 is accepted and 4A8@400/200 is not.
    if (secondSpacing < firstSpacing)
        return fail(kTieDenseText);
    return true;
}

bool TCaLGirderStretchSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                      const kvld::TClassInfo& BarClass, TObject* List,
                                                      std::string_view Text)
{
    auto* steels = dynamic_cast<TCaCompSingleSteelList*>(List);
    if (!BarClass.FFactory || !steels || Kind != "拉筋" || !IsMatch(Text))
        return false;
    TCaWallCompSteelInfo info;
    info.SetText(Text);
    if (info.FInfos.empty())
        return false;
    const TWallSteelInfo& group = info.FInfos.front();
    double first = 0;
    double second = 0;
    // Settled before the bar is made, so a tie without any spacing leaves nothing in the list.
    if (!TieSpacings(Component, Text, first, second))
        return false;
    // The pointer owns the new object until the cast has shown it to be a tie; on a failed cast it
    // destroys the object.
    std::unique_ptr<TObject> made(BarClass.FFactory());
    auto* tie = dynamic_cast<TCaGirderCompStretchSteel*>(made.get());
    if (!tie)
        return false;
    made.release();
    FTies.clear();
    MakeSingleLeg(*tie);
    tie->SetOwner(steels);
    steels->Add(tie);
    FTies.push_back(tie);
    // A missing count reads as 0 and leaves the bar's own row number: A6@300 sets none, 4A6 sets
    // 4.
    const std::int32_t rows = static_cast<std::int32_t>(kvld::StrToIntDef(group.Count, 0));
    if (rows > 0)
        tie->SetRows(rows);
    tie->SetSteelDiameter(group.Diameter);
    tie->SetSteelLevel(group.Grade);
    // The dense spacing becomes the minimum and the normal one the maximum; a spacing borrowed
    // from the hoops fills both alike.
    tie->SetSteelMin(first);
    tie->SetSteelMax(second);
    tie->SetStartSpanID("1");
    tie->SetEndSpanID("1");
    tie->SetCode(tie->GetCompSteelType());
    tie->SetSteelIndex(1);
    tie->SetSteelJoinType(kvld::ConnectSetting(group.Grade, group.Diameter, GetCompSubClass()));
    return true;
}
