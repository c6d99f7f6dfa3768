#include "BusiModel/SteelCalc/unCaBaseGirderSteelCalc.h"

#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/kvldSteelState.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaGirderCompBearingSteel.h"
#include "BusiModel/Steel/unCaGirderCompSteel.h"
#include "BusiModel/Steel/unCaRuleMediator.h"
#include "BusiModel/Steel/unCaSteelCalcSettingQueryIntf.h"
#include "BusiModel/SteelCalc/kvldBeamHoopTerms.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <utility>

KVLD_DEFINE_CLASS(TCaBaseGirderSteelCalc, TCaBaseSteelCalc, &kvld::NewOnHeap<TCaBaseGirderSteelCalc>, {})
KVLD_DEFINE_CLASS(TCaTopGirderSteelCalc, TCaBaseGirderSteelCalc, &kvld::NewOnHeap<TCaTopGirderSteelCalc>, {})
KVLD_DEFINE_CLASS(TCaCenterGirderSteelCalc, TCaBaseGirderSteelCalc, &kvld::NewOnHeap<TCaCenterGirderSteelCalc>, {})
KVLD_DEFINE_CLASS(TCaBottomGirderSteelCalc, TCaBaseGirderSteelCalc, &kvld::NewOnHeap<TCaBottomGirderSteelCalc>, {})

namespace {

using kvld::ReplaceAllText;

constexpr std::string_view kUndefine = "undefine";
constexpr std::string_view kCoverDeduction = "(-[构件!保护层])";

// The words one end of a long bar is written with.
struct TEndWords {
    std::string_view FPart;
    std::string_view FSide;
    std::string_view FSupportWidth;
};
constexpr TEndWords kLeftEnd{"左部长", "左", "[单筋!左支座宽]"};
constexpr TEndWords kRightEnd{"右部长", "右", "[单筋!右支座宽]"};

// "[单筋!<Name>]" as the side's "[单筋!<Side><Name>]".
std::string SideReference(std::string_view Text, std::string_view Side, std::string_view Name)
{
    const std::string plain = "[单筋!" + std::string(Name) + "]";
    return ReplaceAllText(Text, plain, "[单筋!" + std::string(Side) + std::string(Name) + "]");
}

// "True"/"False" in any case, or an integer (0 false); false when neither.
bool TryTextToBool(std::string_view Text, bool& Value)
{
    if (kvld::SameText(Text, "True") || kvld::SameText(Text, "False")) {
        Value = kvld::SameText(Text, "True");
        return true;
    }
    std::int64_t number = 0;
    if (!kvld::TryStrToInt64(Text, number))
        return false;
    Value = number != 0;
    return true;
}

} // namespace

// ---- Dispatch --------------------------------------------------------------------------------

void TCaBaseGirderSteelCalc::CalcSteel()
{
    TCaBaseCompSteel* bar = GetCurSteel();
    if (!bar)
        return;
    using TStep = void (TCaBaseGirderSteelCalc::*)();
    static constexpr std::pair<std::string_view, TStep> kSteps[] = {
        {"负筋", &TCaBaseGirderSteelCalc::CalcBearingSteel},
        {"面筋", &TCaBaseGirderSteelCalc::CalcTopSteel},
        {"底筋", &TCaBaseGirderSteelCalc::CalcBottomSteel},
        {"箍筋", &TCaBaseGirderSteelCalc::CalcHoopSteel},
        {"拉筋", &TCaBaseGirderSteelCalc::CalcHoopSteel},
        {"附加箍筋", &TCaBaseGirderSteelCalc::CalcHoopSteel},
        {"架立筋", &TCaBaseGirderSteelCalc::CalcAuxiliarySteel},
        {"侧面构造筋", &TCaBaseGirderSteelCalc::CalcStructSteel},
        {"侧面受扭筋", &TCaBaseGirderSteelCalc::CalcTorqueSteel},
        {"吊筋", &TCaBaseGirderSteelCalc::CalcHangSteel},
    };
    const std::string kind = bar->GetCompSteelType();
    for (const auto& [word, step] : kSteps)
        if (kind == word) {
            (this->*step)();
            return;
        }
}

void TCaBaseGirderSteelCalc::FinishCalc()
{
    if (TCaCompSingleSteelList* list = GetCompSteelList(); list && list->GetCount() > 0) {
        PrepareGirderSteelCodes(*list);
        list->SortSteels();
    }
    TCaBaseSteelCalc::FinishCalc();
}

void TCaBaseGirderSteelCalc::CalcLongSteelOf(const kvld::TClassInfo& BarClass)
{
    if (TCaBaseCompSteel* bar = GetCurSteel(); bar && bar->InheritsFrom(BarClass))
        CalcLongSteel(bar);
}

void TCaBaseGirderSteelCalc::CalcStructSteel() { CalcLongSteelOf(TCaGirderCompStructSteel::StaticClassInfo()); }

void TCaBaseGirderSteelCalc::CalcTorqueSteel() { CalcLongSteelOf(TCaGirderCompTorqueSteel::StaticClassInfo()); }

// ---- Long bars -------------------------------------------------------------------------------

std::string TCaBaseGirderSteelCalc::GetRuleFormula(TCaBaseCompSteel* Bar, std::string_view PartWord)
{
    return kvld::SteelRuleFormula(Bar, PartWord);
}

std::string TCaBaseGirderSteelCalc::GetRulePicNo(TCaBaseCompSteel* Bar) { return kvld::SteelRulePicNo(Bar); }

std::string TCaBaseGirderSteelCalc::EndPart(TCaBaseCompSteel& Bar, bool Left)
{
    const TEndWords& words = Left ? kLeftEnd : kRightEnd;
    Bar.SetSteelPicNum("");
    // An end flagged by the notation is the support bar's.
    if (const auto* top = dynamic_cast<const TCaGirderCompTopSteel*>(&Bar))
        if (Left ? top->GetLapAtLeft() : top->GetLapAtRight())
            return {};

    std::string text = ReplaceAllText(GetRuleFormula(&Bar, words.FPart), kUndefine, "");
    const kvld::TVariant arguments[] = {kvld::TVariant(std::string(words.FPart)), kvld::TVariant(std::string())};
    InterpretNode(text, arguments, text);
    text = ReplaceAllText(text, "hc", words.FSupportWidth);
    text = SideReference(text, words.FSide, "屋面梁高");
    if (auto* girder = dynamic_cast<TCaBaseGirderCompSteel*>(&Bar))
        ExpandCalcSettingReference(*girder, text, text);
    for (const std::string_view name : {"悬挑梁高", "悬挑跨长", "△h"})
        text = SideReference(text, words.FSide, name);
    text = PrefixAnchorNames(text, words.FSide);

    if (const auto* bottom = dynamic_cast<const TCaGirderCompBottomSteel*>(&Bar)) {
        const int kind = Left ? bottom->GetStartSpanSupportKind() : bottom->GetEndSpanSupportKind();
        const int unsupported = Left ? 1 : 2;
        if ((kind == unsupported || kind == 3) && bottom->GetIntoSupport() == 0)
            text = ReplaceAllText(text, kCoverDeduction, "");
    }
    return text;
}

void TCaBaseGirderSteelCalc::CalcLongSteel(TCaBaseCompSteel* Bar)
{
    if (!dynamic_cast<TCaBaseGirderCompSteel*>(Bar))
        return;
    const auto append = [](std::string& Formula, const std::string& Part) {
        if (!Part.empty())
            Formula += Formula.empty() ? Part : "+" + Part;
    };

    const std::string left = EndPart(*Bar, true);
    std::string formula = left;
    SetPicNumFromNode(Bar, left + "-([单筋!左支座宽]-[构件!保护层])");
    Bar->SetLeftPicNo(Bar->GetSteelPicNum());

    append(formula, ReplaceAllText(GetRuleFormula(Bar, "中部长"), kUndefine, ""));

    const std::string right = EndPart(*Bar, false);
    append(formula, right);
    SetPicNumFromNode(Bar, right + "-([单筋!右支座宽]-[构件!保护层])");
    Bar->SetRightPicNo(Bar->GetSteelPicNum());

    // Two 180° hooks of 6.25 d on plain round bars.
    if (Bar->GetSteelLevel() == "A")
        formula += "+12.5*[单筋!d]";
    Bar->SetSteelFormula(formula);
    Bar->SetSteelFormula(ReplaceBottomAnchorSetting(Bar));
    UseNonSeismicAnchor(Bar);
    CalcLengthAndWeight(Bar);

    const std::string picture = GetRulePicNo(Bar);
    Bar->SetSteelPicNum(kvld::SameText(picture, kUndefine) ? std::string("0001") : picture);
}

void TCaBaseGirderSteelCalc::CalcLengthAndWeight(TCaBaseCompSteel* Bar)
{
    if (!Bar || Bar->GetSteelFormula().empty())
        return;
    std::string display = MeasureBar(*Bar);
    // The side words of the ends read as the plain variables.
    for (const std::string_view name : {"悬挑梁高", "悬挑跨长", "屋面梁高", "△h"})
        for (const std::string_view side : {"左", "右"})
            display = ReplaceAllText(display, std::string(side) + std::string(name), name);
    Bar->SetSteelMathFormula(display);
}

double TCaBaseGirderSteelCalc::GetBarLapLength(TCaBaseCompSteel& Bar)
{
    return Bar.GetJointLapLength(Bar.GetSteelDiameter());
}

std::string TCaBaseGirderSteelCalc::MeasureBar(TCaBaseCompSteel& Bar)
{
    const TCurSteelScope current(*this, &Bar);
    const std::string unit = Bar.GetSteelLengthUnit();
    const std::string formula = Bar.GetSteelFormula();

    kvld::TVariant value;
    const bool tied = Bar.GetSteelJoinType() == "绑扎";
    // A tied bar's stored length holds its laps; without a formula value it
    // keeps its length less them.
    Bar.SetSteelLength(Evaluate(formula, unit, value) == 0 ? value.AsDouble()
                                                           : Bar.GetSteelLength() - (tied ? Bar.GetSteelJoinCount() : 0));
    if (!tied) {
        Bar.SetSteelJoinCount(JoinCountOf(&Bar));
    } else {
        // The joint field holds the whole lap in millimetres, and the bar's
        // length, as its list shows it and its weight counts it, the laps.
        const double lap = std::ceil(GetBarLapLength(Bar));
        const auto total = static_cast<std::int32_t>(lap * JoinCountOf(&Bar));
        Bar.SetSteelJoinCount(total);
        Bar.SetSteelLength(Bar.GetSteelLength() + total);
    }
    const double weighed = Bar.GetSteelLength();

    std::string display = TranslateFormula(formula, unit, true);
    Bar.SetMathExprWithoutNote(TranslateFormula(formula, unit, false));

    const kvld::TVariant diameter[] = {kvld::TVariant(Bar.GetSteelDiameter())};
    kvld::TVariant unitWeight;
    GetRuleMediator().Query({4, 0}, diameter, unitWeight);
    double perMetre = 0;
    if (unitWeight.IsNumeric())
        perMetre = unitWeight.AsDouble();
    else if (!kvld::TryStrToFloat(unitWeight.AsString(), perMetre))
        perMetre = 0;
    Bar.SetSteelWeight(UnitConversionFactor(unit, "m") * weighed * perMetre);
    return display;
}

// ---- Picture numbers and rewrites ------------------------------------------------------------

std::string TCaBaseGirderSteelCalc::RaisePlainBarPicture(std::string_view PicNum)
{
    std::string picture(PicNum);
    if (picture.size() >= 2 && picture[1] >= '0' && picture[1] <= '9') {
        // "9" becomes "10", as the digit read as a number and written back.
        const int digit = picture[1] - '0' + 1;
        picture.replace(1, 1, std::to_string(digit));
    }
    return picture;
}

std::string TCaBaseGirderSteelCalc::SetPicNumFromHook(std::string_view HookCode)
{
    TCaBaseCompSteel* bar = GetCurSteel();
    std::string picture = HookCode == "1001" || HookCode == "1000" ? "1000" : "0000";
    if (bar && bar->GetSteelLevel() == "A")
        picture = RaisePlainBarPicture(picture);
    if (bar)
        bar->SetSteelPicNum(picture);
    return picture;
}

void TCaBaseGirderSteelCalc::SetPicNumFromNode(TCaBaseCompSteel* Bar, std::string_view CheckFormula)
{
    if (!Bar)
        return;
    std::string mark = Bar->GetSteelPicNum();
    if (mark.empty() && Bar->GetCompSteelType() == "底筋")
        mark = "True!1000";
    if (const std::size_t bang = mark.find('!'); bang != std::string::npos) {
        const std::string picture = mark.substr(bang + 1);
        if (!picture.empty()) {
            bool blended = false;
            if (!TryTextToBool(mark.substr(0, bang), blended)) {
                Bar->SetSteelPicNum("0000");
            } else if (!blended) {
                Bar->SetSteelPicNum(picture);
            } else {
                const TCurSteelScope current(*this, Bar);
                kvld::TVariant value;
                const bool reaches = Evaluate(UseNonSeismicAnchorText(Bar, CheckFormula), Bar->GetSteelLengthUnit(),
                                              value) == 0
                                     && value.AsDouble() > 0.001;
                Bar->SetSteelPicNum(reaches ? picture : std::string("0000"));
            }
        }
    } else if (mark.empty()) {
        Bar->SetSteelPicNum("0000");
    }
    if (Bar->GetSteelLevel() == "A" && Bar->GetSteelPicNum() != "0004")
        Bar->SetSteelPicNum(RaisePlainBarPicture(Bar->GetSteelPicNum()));
}

void TCaBaseGirderSteelCalc::UseNonSeismicMathFormula(TCaBaseCompSteel* Bar)
{
    if (!OnNonSeismicComponent(Bar))
        return;
    const std::string formula = Bar->GetSteelFormula();
    std::string math = Bar->GetSteelMathFormula();
    for (const auto& [seismic, plain] : {std::pair<std::string_view, std::string_view>{"laE", "la"},
                                         {"labE", "lab"}, {"lle", "ll"}})
        if (formula.find(seismic) != std::string::npos)
            math = ReplaceAllText(math, seismic, plain);
    Bar->SetSteelMathFormula(math);
}

std::string TCaBaseGirderSteelCalc::ReplaceBottomAnchorSetting(TCaBaseCompSteel* Bar)
{
    constexpr std::string_view kReference = "[单筋!底筋锚入支座长度]";
    std::string formula = Bar ? Bar->GetSteelFormula() : std::string();
    if (formula.find(kReference) == std::string::npos)
        return formula;
    const ICaSteelCalcSettingQuery* settings = kvld::SteelState().FCalcSettings;
    const std::string value =
        settings ? settings->GetNonFrameBeamBottomAnchor("FKJL", Bar->GetSteelLevel()) : std::string();
    return ReplaceAllText(formula, kReference, ReplaceAllText(value, "d", "[单筋!d]"));
}

std::string TCaBaseGirderSteelCalc::PrefixAnchorNames(std::string_view Text, std::string_view Side)
{
    std::string text(Text);
    for (const std::string_view name : kAnchorNames)
        text = kvld::ReplaceAllTextIgnoringCase(text, "[单筋!" + std::string(name) + "]",
                                      "[单筋!" + std::string(Side) + std::string(name) + "]");
    return text;
}

// ---- The floor calculators -------------------------------------------------------------------

namespace kvld {

template <class TSelf> void TGirderFloorSteelCalc<TSelf>::CalcTopSteel()
{
    TCaBaseGirderSteelCalc::CalcTopSteel();
    CalcLongSteelOf(TCaGirderCompTopSteel::StaticClassInfo());
}

template <class TSelf> void TGirderFloorSteelCalc<TSelf>::CalcBottomSteel()
{
    TCaBaseGirderSteelCalc::CalcBottomSteel();
    CalcLongSteelOf(TCaGirderCompBottomSteel::StaticClassInfo());
}

template <class TSelf> void TGirderFloorSteelCalc<TSelf>::CalcBearingSteel()
{
    TCaBaseGirderSteelCalc::CalcBearingSteel();
    CalcLongSteelOf(TCaGirderCompBearingSteel::StaticClassInfo());
}

template <class TSelf> void TGirderFloorSteelCalc<TSelf>::CalcAuxiliarySteel()
{
    TCaBaseGirderSteelCalc::CalcAuxiliarySteel();
    CalcLongSteelOf(TCaGirderCompAuxiliarySteel::StaticClassInfo());
}

template class TGirderFloorSteelCalc<TCaTopGirderSteelCalc>;
template class TGirderFloorSteelCalc<TCaCenterGirderSteelCalc>;
template class TGirderFloorSteelCalc<TCaBottomGirderSteelCalc>;

} // namespace kvld
