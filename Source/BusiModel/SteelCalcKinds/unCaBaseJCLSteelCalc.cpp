#include "BusiModel/SteelCalcKinds/unCaBaseJCLSteelCalc.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/kvldSteelSettingCase.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaJCLCompLongSteel.h"
#include "BusiModel/Steel/unCaJCLCompSteel.h"
#include "BusiModel/SteelCalc/kvldBeamHoopTerms.h"
#include "BusiModel/SteelCalcKinds/unCaJCLCompHangSteel.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <utility>

KVLD_DEFINE_CLASS(TCaBaseJCLSteelCalc, TCaBaseSteelCalc, &kvld::NewOnHeap<TCaBaseJCLSteelCalc>, {})

namespace {

using kvld::ReplaceAllText;

constexpr std::string_view kUndefine = "undefine";
constexpr std::string_view kCoverDeduction = "(-[构件!保护层])";
// The lap of the erection bars with the non-through bars at each end.
constexpr std::string_view kErectionLap = "非通长筋与架立钢筋的搭接长度";

// The words one end of a long bar is written with.
struct TEndWords {
    std::string_view FPart;
    std::string_view FSide;
    std::string_view FSupportWidth;
    // The support kinds of the end's span that leave this end unsupported.
    int FUnsupportedKind;
};
constexpr TEndWords kLeftEnd{"左部长", "左", "[单筋!左支座宽]", 1};
constexpr TEndWords kRightEnd{"右部长", "右", "[单筋!右支座宽]", 2};

std::string Text(std::string_view View) { return std::string(View); }

int SpanNumber(const std::string& Text)
{
    int number = 0;
    return kvld::TryStrToInt(Text, number) ? number : 0;
}

// A top bar of a later row that reaches into the supports of a main beam
// over one span or two, each span with an unsupported end, spans the support
// instead of the net length.
bool SpansTheSupport(const TCaJCLCompTopSteel& Top)
{
    auto* intf = dynamic_cast<ICaSteel*>(Top.GetComponent());
    if (Top.IsFirstRow() || Top.GetIntoSupport() == 0 || !intf || intf->GetFoundationBeamKind() != "基础主梁")
        return false;
    const int first = SpanNumber(Top.GetStartSpanID());
    const int last = SpanNumber(Top.GetEndSpanID());
    return (first == last || last == first + 1) && Top.GetStartSpanSupportKind() != 0
           && Top.GetEndSpanSupportKind() != 0;
}

} // namespace

TCaBaseJCLSteelCalc::TCaBaseJCLSteelCalc() : FAnchorageNames{"la", "laE", "lab", "labE"} {}

// ---- Dispatch --------------------------------------------------------------------------------

void TCaBaseJCLSteelCalc::CalcSteel()
{
    TCaBaseCompSteel* bar = GetCurSteel();
    if (!bar)
        return;
    using TStep = void (TCaBaseJCLSteelCalc::*)();
    static constexpr std::pair<std::string_view, TStep> kSteps[] = {
        {"负筋", &TCaBaseJCLSteelCalc::CalcBearingSteel},
        {"面筋", &TCaBaseJCLSteelCalc::CalcTopSteel},
        {"底筋", &TCaBaseJCLSteelCalc::CalcBottomSteel},
        {"箍筋", &TCaBaseJCLSteelCalc::CalcHoopSteel},
        {"拉筋", &TCaBaseJCLSteelCalc::CalcHoopSteel},
        {"附加箍筋", &TCaBaseJCLSteelCalc::CalcHoopSteel},
        {"架立筋", &TCaBaseJCLSteelCalc::CalcAuxiliarySteel},
        {"侧面构造筋", &TCaBaseJCLSteelCalc::CalcStructSteel},
        {"侧面受扭筋", &TCaBaseJCLSteelCalc::CalcTorqueSteel},
        {"U形构造封边筋", &TCaBaseJCLSteelCalc::CalcUStructSteel},
        {"吊筋", &TCaBaseJCLSteelCalc::CalcHangSteel},
    };
    const std::string kind = bar->GetCompSteelType();
    for (const auto& [word, step] : kSteps)
        if (kind == word) {
            (this->*step)();
            return;
        }
}

void TCaBaseJCLSteelCalc::FinishCalc()
{
    if (TCaCompSingleSteelList* list = GetCompSteelList()) {
        if (list->GetCount() > 0)
            PrepareGirderSteelCodes(*list);
        list->SortSteels();
    }
    TCaBaseSteelCalc::FinishCalc();
}

void TCaBaseJCLSteelCalc::CalcLongSteelOf(const kvld::TClassInfo& BarClass)
{
    if (TCaBaseCompSteel* bar = GetCurSteel(); bar && bar->InheritsFrom(BarClass))
        CalcLongSteel(bar);
}

void TCaBaseJCLSteelCalc::CalcTopSteel() { CalcLongSteelOf(TCaJCLCompTopSteel::StaticClassInfo()); }
void TCaBaseJCLSteelCalc::CalcBottomSteel() { CalcLongSteelOf(TCaJCLCompBottomSteel::StaticClassInfo()); }
void TCaBaseJCLSteelCalc::CalcBearingSteel() { CalcLongSteelOf(TCaJCLCompBearingSteel::StaticClassInfo()); }
void TCaBaseJCLSteelCalc::CalcAuxiliarySteel() { CalcLongSteelOf(TCaJCLCompAuxiliarySteel::StaticClassInfo()); }
void TCaBaseJCLSteelCalc::CalcStructSteel() { CalcLongSteelOf(TCaJCLCompStructSteel::StaticClassInfo()); }
void TCaBaseJCLSteelCalc::CalcTorqueSteel() { CalcLongSteelOf(TCaJCLCompTorqueSteel::StaticClassInfo()); }
void TCaBaseJCLSteelCalc::CalcUStructSteel() { CalcLongSteelOf(TCaJCLCompUStructSteel::StaticClassInfo()); }

void TCaBaseJCLSteelCalc::CalcHangSteel()
{
    // The hanging bar's formula came with its notation.
    if (auto* hanging = dynamic_cast<TCaJCLCompHangSteel*>(GetCurSteel()))
        CalcLengthAndWeight(hanging);
}

void TCaBaseJCLSteelCalc::CalcLengthAndWeight(TCaBaseCompSteel* Bar)
{
    if (!Bar || Bar->GetSteelFormula().empty())
        return;
    // Length, joints and weight are worked out as for beam bars; only the
    // level steps of the ends are folded back in the display formula.
    FBeamSteps.CalcLengthAndWeight(Bar);
    const TCurSteelScope current(*this, Bar);
    std::string display = TranslateFormula(Bar->GetSteelFormula(), Bar->GetSteelLengthUnit(), true);
    for (const std::string_view side : {"左△h", "右△h"})
        display = ReplaceAllText(display, side, "△h");
    Bar->SetSteelMathFormula(display);
}

// ---- Long bars -------------------------------------------------------------------------------

std::string TCaBaseJCLSteelCalc::GetRuleFormula(TCaBaseCompSteel* Bar, std::string_view PartWord)
{
    return kvld::SteelRuleFormula(Bar, PartWord);
}

std::string TCaBaseJCLSteelCalc::GetRulePicNo(TCaBaseCompSteel* Bar) { return kvld::SteelRulePicNo(Bar); }

std::string TCaBaseJCLSteelCalc::EndPart(TCaBaseCompSteel& Bar, bool Left)
{
    const TEndWords& words = Left ? kLeftEnd : kRightEnd;
    Bar.SetSteelPicNum("");
    // An end flagged by the notation is the support bar's.
    if (const auto* bottom = dynamic_cast<const TCaJCLCompBottomSteel*>(&Bar))
        if (Left ? bottom->GetLapAtLeft() : bottom->GetLapAtRight())
            return {};

    std::string text = ReplaceAllText(GetRuleFormula(&Bar, words.FPart), kUndefine, "");
    const kvld::TVariant arguments[] = {kvld::TVariant(Text(words.FPart)), kvld::TVariant(std::string())};
    InterpretNode(text, arguments, text);
    text = ReplaceCalcSettingRefs(&Bar, text);
    const std::string side(words.FSide);
    text = ReplaceAllText(text, "[单筋!Ln\"]", "[单筋!" + side + "Ln\"]");
    text = ReplaceAllText(text, "斜长", side + "斜长");
    text = ReplaceAllText(text, "[单筋!外伸端梁高]", "[单筋!" + side + "外伸端梁高]");
    text = ReplaceAllText(text, "放坡宽度", side + "放坡宽度");
    text = ReplaceAllText(text, "[单筋!△h]", "[单筋!" + side + "△h]");

    if (const auto* top = dynamic_cast<const TCaJCLCompTopSteel*>(&Bar)) {
        if (text == "中间支座计算方式")
            text = top->GetAnchorFormula(Left);
        const int kind = Left ? top->GetStartSpanSupportKind() : top->GetEndSpanSupportKind();
        if ((kind == words.FUnsupportedKind || kind == 3) && top->GetIntoSupport() == 0)
            text = ReplaceAllText(text, kCoverDeduction, "");
    }
    text = ReplaceAllText(text, "hc", words.FSupportWidth);
    for (const std::string& name : FAnchorageNames)
        text = kvld::ReplaceAllTextIgnoringCase(text, "[单筋!" + name + "]", "[单筋!" + side + name + "]");
    return text;
}

void TCaBaseJCLSteelCalc::CalcLongSteel(TCaBaseCompSteel* Bar)
{
    if (!Bar)
        return;
    const auto append = [](std::string& Formula, const std::string& Part) {
        if (!Part.empty())
            Formula += Formula.empty() ? Part : "+" + Part;
    };

    const std::string left = EndPart(*Bar, true);
    std::string formula = left;
    FBeamSteps.SetPicNumFromNode(Bar, left + "-([单筋!左支座宽]-[构件!保护层])");
    Bar->SetLeftPicNo(Bar->GetSteelPicNum());

    std::string middle = ReplaceAllText(GetRuleFormula(Bar, "中部长"), kUndefine, "");
    if (const auto* top = dynamic_cast<const TCaJCLCompTopSteel*>(Bar); top && !middle.empty() && SpansTheSupport(*top))
        middle = ReplaceAllText(middle, "[单筋!净长]", "(-[单筋!支座宽])");
    append(formula, middle);

    const std::string right = EndPart(*Bar, false);
    append(formula, right);
    FBeamSteps.SetPicNumFromNode(Bar, right + "-([单筋!右支座宽]-[构件!保护层])");
    Bar->SetRightPicNo(Bar->GetSteelPicNum());

    const bool edgeBar = dynamic_cast<TCaJCLCompUStructSteel*>(Bar) != nullptr;
    // The U-shaped edge bar keeps the formula of its notation; its parts only
    // give the end pictures.
    if (edgeBar)
        formula = Bar->GetSteelFormula();
    // Two 180° hooks of 6.25 d on plain round bars.
    if (Bar->GetSteelLevel() == "A")
        formula += "+12.5*[单筋!d]";
    Bar->SetSteelFormula(formula);
    Bar->SetSteelFormula(FBeamSteps.ReplaceBottomAnchorSetting(Bar));
    UseNonSeismicAnchor(Bar);
    CalcLengthAndWeight(Bar);

    std::string picture = GetRulePicNo(Bar);
    if (edgeBar)
        picture = "2009";
    else if (kvld::SameText(picture, kUndefine))
        picture = "0001";
    Bar->SetSteelPicNum(picture);
}

// ---- Setting references ----------------------------------------------------------------------

std::string TCaBaseJCLSteelCalc::GetBeamCalcSetting(TCaBaseCompSteel* Bar, std::string_view Code)
{
    auto* intf = Bar ? dynamic_cast<ICaSteel*>(Bar->GetComponent()) : nullptr;
    const std::string type = kvld::JCLCalcTypeOf(intf);
    if (type.empty())
        return {};
    const std::string value = kvld::CalcSettingOfType(Code, type);
    // Projects saved before the foundation beams had their own erection lap
    // lap as the shipped setting does.
    if (value.empty() && Code == kErectionLap)
        return "150";
    if (value == "按规范计算" || value == "按设定计算")
        return kvld::SettingCaseValue("悬挑跨下部钢筋锚入支座的长度", Bar->GetSteelLevel());
    return value;
}

std::string TCaBaseJCLSteelCalc::ReplaceCalcSettingRefs(TCaBaseCompSteel* Bar, std::string_view Text)
{
    std::string text(Text);
    if (!Bar || text.find("单筋计算设置") == std::string::npos)
        return text;
    // The code follows the reference's own "!": a bar reference before the
    // brace must not cut it.
    const std::size_t open = text.find('{');
    const std::size_t close = open == std::string::npos ? open : text.find('}', open);
    const std::size_t bang = open == std::string::npos ? open : text.find('!', open);
    if (close == std::string::npos || bang == std::string::npos || bang > close)
        return text;
    const std::string reference = text.substr(open, close - open + 1);
    const std::string code = text.substr(bang + 1, close - bang - 1);
    const std::string value(TrimText(GetBeamCalcSetting(Bar, code)));

    std::string replacement = value;
    if (value.find("12*d") != std::string::npos)
        replacement = ReplaceAllText(value, "12*d", "12*[单筋!d]");
    if (value.find("h-2*bhc") != std::string::npos)
        replacement = ReplaceAllText(value, "h-2*bhc", "[单筋!悬挑梁高]-2*[构件!保护层]");
    if (code == "悬挑跨上部第二排钢筋伸入跨内的长度")
        replacement = ReplaceAllText(value, "L", "[单筋!悬挑跨长]");
    if (code == "侧面构造筋的搭接长度" || code == "侧面构造筋的锚固长度" || code == kErectionLap)
        replacement = ReplaceAllText(value, "d", "[单筋!d]");
    text = ReplaceAllText(text, reference, replacement);
    if (Bar->GetSteelPicNum().empty())
        Bar->SetSteelPicNum("True!1000");
    return text;
}
