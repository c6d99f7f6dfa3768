/*
 * Checks the hoop and tie notations of beam-style pile caps and turns them into bars. Validate
 * cuts a notation into parts, tests their numbers and leaves a message at the first failure.
 * CreateCompSteels does not call Validate: it tests only the pattern, so the numeric ranges hold
 * only for a text that was validated before. Both creators pass one gate on kind, bar class and
 * reinforcement form, put the bars in the caller's list and keep plain pointers in FHoops while
 * they set grade, diameter and spacing.
 */
#include "BusiModel/SteelCalcKinds/unCaZCTHoopSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Statistics/kvldRegexMatch.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"
#include "BusiModel/Steel/unCaZCTCompSteelInfo.h"
#include "BusiModel/SteelCalc/kvldGirderNotation.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "BusiModel/SteelCalcKinds/kvldPillarNotation.h"
#include "BusiModel/SteelCalcKinds/unCaZCTCompSteel.h"
#include "BusiModel/SteelShapes/unCaHoopSteelMediator.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <memory>

namespace {

constexpr std::string_view kCategory = "基础工程";
constexpr std::string_view kSubClass = "桩承台";
// Count and spacing exclude each other and the limbs are required: A10@100(2) and 4A10(2) match,
// 4A10@100(2) and A10@100 do not. Grades are upper-case only, so the creators convert the text
// before matching.
constexpr std::string_view kHoopPattern =
    R"(^((([A-E]|([BCE]F))\d+(\.\d+)?@\d+\(\d+\))|(\d+([A-E]|([BCE]F))\d+(\.\d+)*\(\d+\)))$)";
// Count and spacing are both optional here, so A6, 4A6, A6@300 and 4A6@300 all match.
constexpr std::string_view kTiePattern = R"(^(\d+)?([A-E]|([BCE]F))\d+(\.\d+)?(@\d+(\/\d+)?)?$)";

constexpr std::string_view kHoopFormat = "箍筋信息格式输入有误，正确格式如A10@100(2)或4A10(2)";
constexpr std::string_view kBarFormat = "钢筋信息格式输入有误，正确格式如A10@100(2)或4A10(2)";
constexpr std::string_view kLimbRange = "箍筋肢数范围为(0,10]，正确格式如A10@100(2)或4A10(2)";
constexpr std::string_view kTieFormat = "拉筋信息格式输入有误，正确格式如4A6或4A6@300";

// Returns false so that a check can set its message and leave in one statement.
bool Fail(std::string& Message, std::string_view Text)
{
    Message = std::string(Text);
    return false;
}

// Zero is excluded and 10 included. The double serves both callers: the count form reads its limbs
// as a floating number, the spacing form as an integer.
bool IsLimbCount(double Limbs) { return Limbs > 0 && Limbs <= 10; }

// The text between the first From and the next To after it; empty without.
std::string Between(std::string_view Text, char From, char To)
{
    const std::size_t open = Text.find(From);
    if (open == std::string_view::npos)
        return {};
    // Without a closing character the rest of the text is taken, so "(2" still yields "2".
    const std::size_t close = Text.find(To, open + 1);
    return std::string(Text.substr(open + 1, close == std::string_view::npos ? close : close - open - 1));
}

// A spacing hoop "A10@100(2)" cut up: a one-letter grade when the second
// character is a digit, else two.
struct TSpacingHoop {
    std::string Grade;
    std::string Diameter;
    std::string Spacing;
    std::string Limbs;
};

TSpacingHoop SplitSpacingHoop(std::string_view Text)
{
    TSpacingHoop hoop;
    // In A10@100(2) the second character is a digit, giving A, 10, 100 and 2; in CF12@100(2) it is
    // a letter, giving CF, 12, 100 and 2.
    const std::size_t gradeLength = Text.size() > 1 && Text[1] >= '0' && Text[1] <= '9' ? 1 : 2;
    hoop.Grade = std::string(Text.substr(0, std::min(gradeLength, Text.size())));
    const std::size_t at = Text.find('@');
    // The second test keeps the unsigned subtraction from wrapping. In "A@100" the second
    // character is no digit, so the grade becomes "A@" and ends behind the '@'; the diameter then
    // stays empty.
    if (at != std::string_view::npos && at >= hoop.Grade.size())
        hoop.Diameter = std::string(Text.substr(hoop.Grade.size(), at - hoop.Grade.size()));
    hoop.Spacing = Between(Text, '@', '(');
    hoop.Limbs = Between(Text, '(', ')');
    return hoop;
}

// Tests one part of a count notation such as 4A10(2), with the limbs read from its Note. The order
// of the tests decides which message a part with several errors gets.
bool CheckCountHoopPart(const TZCTSteelInfo& Part, std::string& Message)
{
    double number = 0;
    if (!kvld::TryStrToFloat(Part.Diameter, number))
        return Fail(Message, kBarFormat);
    if (!kvld::IsOrdinaryDiameter(Part.Diameter))
        return Fail(Message, "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！");
    if (!kvld::TryStrToFloat(Part.Note, number))
        return Fail(Message, kBarFormat);
    if (!IsLimbCount(number))
        return Fail(Message, kLimbRange);
    std::int32_t count = 0;
    // The conversion stands first, so the range is tested only on a number that was read; 1 and
    // 30000 both pass.
    if (!kvld::TryStrToInt(Part.Count, count) || count < 1 || count > 30000)
        return Fail(Message, "钢筋输入格式有误，根数的范围是[1,30000]之间的整数");
    return true;
}

bool CheckSpacingHoop(std::string_view Text, std::string& Message)
{
    const TSpacingHoop hoop = SplitSpacingHoop(Text);
    double diameter = 0;
    std::int32_t spacing = 0;
    std::int32_t limbs = 0;
    // All three numbers must be read before a range is tested, so a missing piece gives the format
    // message and not a range message.
    if (!kvld::TryStrToFloat(hoop.Diameter, diameter) || !kvld::TryStrToInt(hoop.Spacing, spacing) ||
        !kvld::TryStrToInt(hoop.Limbs, limbs))
        return Fail(Message, kHoopFormat);
    if (spacing < 50 || spacing > 5000)
        return Fail(Message, "箍筋加密区间距范围为[50,5000]，正确格式如A10@100(2)或4A10(2)");
    if (!kvld::IsOrdinaryDiameter(hoop.Diameter))
        return Fail(Message, "箍筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！");
    if (!IsLimbCount(limbs))
        return Fail(Message, kLimbRange);
    return true;
}

// The gate both analysers share: the kind (ASCII case ignored), the bar
// class by name and a beam-style cap.
bool Acts(TObject* Component, std::string_view Kind, std::string_view OwnKind, const kvld::TClassInfo& BarClass,
          std::string_view ClassName)
{
    // The component is looked at last, only once the kind and the bar class fit.
    return kvld::SameText(Kind, OwnKind) && kvld::SameText(BarClass.FName, ClassName) &&
           kvld::IsBeamStyleCap(Component);
}

template <class T> std::unique_ptr<TCaBaseSteelAnalysis> Make() { return std::make_unique<T>(); }

} // namespace

bool kvld::IsBeamStyleCap(TObject* Component)
{
    // The cast gives null for a null component or one of another class, and the parameter is then
    // not read.
    return dynamic_cast<TCaComponent*>(Component) && PillarSteelParam(Component, "配筋形式") == "梁式配筋";
}

// ---- Hoops ----------------------------------------------------------------------------------

TCaZCTHoopSteelAnalysis::TCaZCTHoopSteelAnalysis() : TCaGirderSteelAnalysis4(kCategory, kSubClass, "箍筋", kHoopPattern) {}

std::string TCaZCTHoopSteelAnalysis::GetErrorMessage() const { return std::string(kHoopFormat); }

// An '@' selects the spacing form, which is checked as a whole. Any other text is cut into groups
// at '/' and parts at '+', and the first bad part ends the check; a text that yields no parts
// passes.
bool TCaZCTHoopSteelAnalysis::Validate(std::string_view Text, std::string& Message) const
{
    if (Text.find('@') != std::string_view::npos)
        return CheckSpacingHoop(Text, Message);
    TCaZCTCompSteelInfoList list;
    list.Parse(Text, '/', '+');
    for (const TCaZCTCompSteelInfo& group : list.GetItems())
        for (const TZCTSteelInfo& part : group.GetItems())
            if (!CheckCountHoopPart(part, Message))
                return false;
    return true;
}

bool TCaZCTHoopSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                               const kvld::TClassInfo& BarClass, TObject* List, std::string_view Text)
{
    if (!Acts(Component, Kind, "箍筋", BarClass, "TCaZCTCompHoopSteel"))
        return false;
    FComponent = Component;
    const std::string notation = kvld::UpperCase(Text);
    if (!IsMatch(notation))
        return true;
    const std::string limbs = Between(notation, '(', ')');
    std::string grade;
    std::string diameter;
    // A count notation such as 4A10(2) has no spacing, so this 1 is what its hoops get through
    // SetSteelMin.
    std::string spacing = "1";
    if (notation.find('@') == std::string::npos) {
        TCaZCTCompSteelInfoList list;
        list.Parse(notation, '/', '+');
        // Both levels are tested because back() on an empty vector is undefined. The last part
        // gives the grade and diameter; with no parts both stay empty.
        if (!list.GetItems().empty() && !list.GetItems().back().GetItems().empty()) {
            const TZCTSteelInfo& last = list.GetItems().back().GetItems().back();
            grade = last.Grade;
            diameter = last.Diameter;
        }
    } else {
        const TSpacingHoop hoop = SplitSpacingHoop(notation);
        grade = hoop.Grade;
        diameter = hoop.Diameter;
        spacing = hoop.Spacing;
    }
    // The vector outlives the call. Hoops left from an earlier notation would otherwise be given
    // this one's diameter and grade.
    FHoops.clear();
    // A value that is no integer falls back to variant 1.
    const std::int32_t variant = kvld::StrToIntDef(kvld::PillarSteelParam(Component, "B"), 1);
    // A cap's hoops close round its shorter side and its height as a beam's
    // do round its width and height: an outer-typed hoop gets no length.
    TCaHoopSteelMediator::CreateHoopItemsForLimbs(List, &FHoops, true, variant, hstBSide, limbs, &BarClass);
    // The outer hoop is numbered 1 when one is found; the indexes of the others are not touched
    // here.
    if (TCaBaseCompSteel* outer = TCaHoopSteelMediator::FindOuterHoopItem(FHoops))
        outer->SetSteelIndex(1);
    double spacingValue = 0;
    kvld::TryStrToFloat(spacing, spacingValue);
    for (TCaBaseCompSteel* each : FHoops) {
        each->SetSteelDiameter(diameter);
        each->SetSteelLevel(grade);
        // Only hoops of the cap's own class take the spacing, 100 for A10@100(2); the settings
        // around this line go to every hoop.
        if (auto* hoop = dynamic_cast<TCaZCTCompHoopSteel*>(each))
            hoop->SetSteelMin(spacingValue);
        each->SetCode(each->GetCompSteelType());
        each->SetSteelJoinType(kvld::ConnectSetting(grade, diameter, kSubClass));
    }
    return true;
}

// ---- Ties -----------------------------------------------------------------------------------

TCaZCTStretchSteelAnalysis::TCaZCTStretchSteelAnalysis() : TCaGirderSteelAnalysis3(kCategory, kSubClass, kTiePattern)
{
}

std::string TCaZCTStretchSteelAnalysis::GetErrorMessage() const { return std::string(kTieFormat); }

bool TCaZCTStretchSteelAnalysis::Validate(std::string_view Text, std::string& Message) const
{
    TCaZCTCompSteelInfo group;
    group.Parse(Text, '/');
    // A '/' that splits the notation into several items is refused, whatever the items hold.
    if (group.GetItems().size() > 1)
        return Fail(Message, kTieFormat);
    for (const TZCTSteelInfo& part : group.GetItems()) {
        std::int32_t count = 0;
        if (!part.Count.empty()) {
            if (!kvld::TryStrToInt(part.Count, count))
                return Fail(Message, kTieFormat);
            if (count < 1 || count > 30000)
                return Fail(Message, "拉筋根数输入有误，正确范围[1,30000]");
        }
        double diameter = 0;
        if (!kvld::TryStrToFloat(part.Diameter, diameter))
            return Fail(Message, kTieFormat);
        if (!kvld::IsOrdinaryDiameter(part.Diameter))
            return Fail(Message, "拉筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！");
        // The spacing is optional, so a part such as 4A6 is finished once its count and diameter
        // have passed.
        if (part.Spacing.empty())
            continue;
        std::int32_t spacing = 0;
        if (!kvld::TryStrToInt(part.Spacing, spacing))
            return Fail(Message, kTieFormat);
        if (spacing < 50 || spacing > 5000)
            return Fail(Message, "拉筋间距范围为[50,5000]，正确格式如4A6或4A6@300");
    }
    return true;
}

bool TCaZCTStretchSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                  const kvld::TClassInfo& BarClass, TObject* List,
                                                  std::string_view Text)
{
    auto* steels = dynamic_cast<TCaCompSingleSteelList*>(List);
    const std::string notation = kvld::UpperCase(Text);
    // The list cast is tested first because the ties below are added through it. A notation that
    // does not match makes no tie.
    if (!steels || !Acts(Component, Kind, "拉筋", BarClass, "TCaZCTCompStretchSteel") || !IsMatch(notation))
        return false;
    TCaZCTCompSteelInfoList list;
    list.Parse(notation, '/', '+');
    for (const TCaZCTCompSteelInfo& group : list.GetItems())
        for (const TZCTSteelInfo& part : group.GetItems()) {
            // Clearing for each part keeps the loop below on that part's tie alone, so every tie
            // gets index 1.
            FHoops.clear();
            auto tie = kvld::MakeObject<TCaZCTCompStretchSteel>();
            MakeSingleLeg(*tie);
            tie->SetOwner(steels);
            FHoops.push_back(tie.get());
            // The list takes the tie over here. The pointer was put in FHoops before, as release()
            // leaves the smart pointer empty.
            steels->Add(tie.release());
            double spacing = 0;
            const bool spaced = kvld::TryStrToFloat(part.Spacing, spacing);
            int index = 0;
            for (TCaBaseCompSteel* each : FHoops) {
                // The cast needs no null test, since FHoops holds just the tie made above.
                auto* made = dynamic_cast<TCaZCTCompStretchSteel*>(each);
                made->SetSteelDiameter(part.Diameter);
                made->SetSteelLevel(part.Grade);
                // Without a spacing the tie keeps the value it was created with.
                if (spaced)
                    made->SetSteelMin(spacing);
                made->SetCode(made->GetCompSteelType());
                made->SetSteelIndex(++index);
                made->SetSteelJoinType(kvld::ConnectSetting(part.Grade, part.Diameter, "基础"));
            }
        }
    return false;
}

void RegisterZCTHoopSteelAnalysisClasses()
{
    TCaSteelAnalysisFactory& factory = GetSteelAnalysisFactory();
    factory.RegisterClass("TCaZCTHoopSteelAnalysis", Make<TCaZCTHoopSteelAnalysis>);
    factory.RegisterClass("TCaZCTStretchSteelAnalysis", Make<TCaZCTStretchSteelAnalysis>);
}
