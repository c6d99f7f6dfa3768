#include "BusiModel/SteelCalc/unCaGirderStretchSteelAnalysis.h"

#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Statistics/kvldRegexMatch.h"
#include "BusiModel/Steel/unCaBaseSteel.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSteelList.h"
#include "BusiModel/SteelCalc/kvldGirderDefinitionItem.h"
#include "BusiModel/SteelCalc/kvldGirderNotation.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "BusiModel/SteelCalc/kvldGirderSpanWalk.h"
#include "BusiModel/SteelCalc/kvldSpanLableWalk.h"
#include "BusiModel/SteelCalc/unCaGirderCompHoopSteel.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNumText.h"

#include <cctype>

namespace {

constexpr std::string_view kTiePattern = R"(^([A-E]|([BCE]F))\d+(\.\d+)?(@\d+(\/\d+)?)?$)";
constexpr std::string_view kTieFormatText = "拉筋信息格式输入有误，正确格式如A6或A6@300";
constexpr std::string_view kTieDiameterText = "拉筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！";
constexpr std::string_view kTieRangeText = "拉筋间距范围为(0,5000]，正确格式如A6或A6@300";
constexpr std::string_view kTieDenseText = "拉筋加密间距应小于非加密间距，正确格式如A8@200/400";

// Dense and normal spacing after "@": "200/400", or one for both.
void SplitSpacings(std::string_view Spacings, std::string& Dense, std::string& Normal)
{
    const std::size_t slash = Spacings.find('/');
    Dense = std::string(slash == std::string_view::npos ? Spacings : Spacings.substr(0, slash));
    Normal = std::string(slash == std::string_view::npos ? Spacings : Spacings.substr(slash + 1));
}

} // namespace

TCaGirderSteelAnalysis3::TCaGirderSteelAnalysis3(std::string_view SubClass) : TCaGirderSteelAnalysis3("梁", SubClass) {}

TCaGirderSteelAnalysis3::TCaGirderSteelAnalysis3(std::string_view Category, std::string_view SubClass) :
    TCaGirderSteelAnalysis3(Category, SubClass, kTiePattern)
{
}

TCaGirderSteelAnalysis3::TCaGirderSteelAnalysis3(std::string_view Category, std::string_view SubClass,
                                                 std::string_view Pattern) :
    TCaBaseSteelAnalysis(Category, SubClass, "拉筋", Pattern)
{
}

std::string TCaGirderSteelAnalysis3::GetErrorMessage() const { return std::string(kTieFormatText); }

bool TCaGirderSteelAnalysis3::Validate(std::string_view Text, std::string& Message) const
{
    Message.clear();
    const kvld::TSpacedNotation cut = kvld::CutSpacedNotation(Text);
    double value = 0;
    if (!kvld::TryStrToFloat(cut.Diameter, value)) {
        Message = kTieFormatText;
        return false;
    }
    if (!kvld::IsOrdinaryDiameter(cut.Diameter)) {
        Message = kTieDiameterText;
        return false;
    }
    if (!cut.HasSpacings)
        return true;
    if (!kvld::IsWholeNumber(cut.Dense) || !kvld::IsWholeNumber(cut.Normal)) {
        Message = kTieFormatText;
        return false;
    }
    const std::int64_t d = kvld::StrToIntDef(cut.Dense, 0);
    const std::int64_t n = kvld::StrToIntDef(cut.Normal, 0);
    if (!kvld::IsSpacingInRange(d) || !kvld::IsSpacingInRange(n)) {
        Message = kTieRangeText;
        return false;
    }
    if (n < d) {
        Message = kTieDenseText;
        return false;
    }
    return true;
}

bool TCaGirderSteelAnalysis3::ApplyToSteelList(std::string_view, std::string_view Text, TObject* Items)
{
    auto* list = dynamic_cast<TCaBaseSteelList*>(Items);
    if (!IsMatch(Text) || !list)
        return false;
    const kvld::TGradeSplit split = kvld::SplitAtGrade(Text, "ABC");
    if (!split.Found)
        return false;
    TCaBaseSteel* tie = kvld::FillDefinitionTie(*list, split.Grade, split.Diameter);
    if (!tie)
        return false;
    tie->GetSteelParamList().SetParam("d", split.Diameter);
    return true;
}

std::string TCaGirderSteelAnalysis3::GetGradeLetters(std::string_view Text)
{
    if (Text.size() >= 2 && (Text.substr(0, 2) == "BF" || Text.substr(0, 2) == "CF" || Text.substr(0, 2) == "EF"))
        return std::string(Text.substr(0, 2));
    if (!Text.empty() && Text[0] >= 'A' && Text[0] <= 'E')
        return std::string(Text.substr(0, 1));
    return {};
}

bool TCaGirderSteelAnalysis3::IsGradeAndDiameterOnly(std::string_view Text)
{
    static const kvld::TRegexMatch pattern(R"(^([A-E]|([BCE]F))\d+(\.\d+)?$)");
    return pattern.Matches(Text);
}

bool TCaGirderSteelAnalysis3::GetSpacings(std::string_view Text, std::string& Normal, std::string& Dense)
{
    Text = Text.substr(0, Text.find('('));
    const std::size_t at = Text.find('@');
    Normal.clear();
    Dense.clear();
    if (at != std::string_view::npos)
        SplitSpacings(Text.substr(at + 1), Dense, Normal);
    return !Normal.empty() && !Dense.empty();
}

std::string TCaGirderSteelAnalysis3::GetHoopNotation(const TCaGirderLable& Collective, const TCaGirderLable& Span)
{
    std::string text = Span.GetHoopSteel();
    return text.empty() ? Collective.GetHoopSteel() : text;
}

std::string TCaGirderSteelAnalysis3::GetSideNotation(const TCaGirderLable& Collective, const TCaGirderLable& Span)
{
    std::string text = Span.GetSideSteel();
    return text.empty() ? Collective.GetSideSteel() : text;
}

bool TCaGirderSteelAnalysis3::CreateTies(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass,
                                         TObject* List, std::string_view TieClass)
{
    return kvld::WalkSpanLables(Component, Kind, "拉筋", BarClass, TieClass, List,
                                [this](TCaGirderLable& Collective, TCaGirderLable& Span,
                                       TCaCompSingleSteelList& Steels) -> std::optional<bool> {
                                    if (GetSideNotation(Collective, Span).empty())
                                        return std::nullopt;
                                    TSpanTie tie;
                                    return ReadSpanTie(Collective, Span, tie) && MakeSpanTie(tie, Steels);
                                });
}

bool TCaGirderSteelAnalysis3::ReadSpanTie(TCaGirderLable& Collective, TCaGirderLable& Span, TSpanTie& Tie) const
{
    std::string text = Span.GetStretchSteel();
    if (text.empty())
        text = Collective.GetStretchSteel();
    if (!IsMatch(text))
        return false;
    Tie.Grade = GetGradeLetters(text);
    std::string dense;
    std::string normal;
    if (IsGradeAndDiameterOnly(text)) {
        const std::string hoop = GetHoopNotation(Collective, Span);
        if (hoop.empty() || !GetSpacings(hoop, normal, dense))
            return false;
        double hoopNormal = 0;
        if (!kvld::TryStrToFloat(normal, hoopNormal))
            return false;
        Tie.Dense = Tie.Normal = hoopNormal * 2;
        Tie.Diameter = text.substr(Tie.Grade.size());
    } else {
        const std::size_t at = text.find('@');
        Tie.Diameter = text.substr(Tie.Grade.size(), at - Tie.Grade.size());
        if (!GetSpacings(text, normal, dense) || !kvld::TryStrToFloat(dense, Tie.Dense)
            || !kvld::TryStrToFloat(normal, Tie.Normal))
            return false;
    }
    Tie.Span = kvld::StrToIntDef(Span.GetSpanNo(), 0);
    return true;
}

bool TCaGirderStretchSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                     const kvld::TClassInfo& BarClass, TObject* List, std::string_view)
{
    return CreateTies(Component, Kind, BarClass, List, "TCaGirderCompStretchSteel");
}

bool TCaGirderStretchSteelAnalysis::MakeSpanTie(const TSpanTie& Tie, TCaCompSingleSteelList& Steels)
{
    FTies.clear();
    auto made = kvld::MakeObject<TCaGirderCompStretchSteel>();
    MakeSingleLeg(*made);
    const std::string code = made->GetCompSteelType();
    auto& tie = static_cast<TCaGirderCompStretchSteel&>(kvld::AddGirderBar(
        Steels, std::move(made), {code, "0201", 1, Tie.Grade, Tie.Diameter, Tie.Span, Tie.Span, 0},
        GetCompSubClass()));
    FTies.push_back(&tie);
    int index = 0;
    for (TCaGirderCompStretchSteel* each : FTies) {
        each->SetSteelMin(Tie.Dense);
        each->SetSteelMax(Tie.Normal);
        each->SetSteelIndex(++index);
    }
    return !FTies.empty();
}
