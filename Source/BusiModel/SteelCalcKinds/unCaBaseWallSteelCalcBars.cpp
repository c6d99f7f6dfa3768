// The long-bar half of the wall calculator: vertical bar formulas from the
// rules (dowels resting on a slab measure its thickness), horizontal bar
// formulas joined from their middle and end texts with the sides named, the
// end picture codes and the hooks of plain bars.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaWallCompSteel.h"
#include "BusiModel/SteelCalc/unCaCalcSetting_JLQ.h"
#include "BusiModel/SteelCalcKinds/kvldFormulaRule.h"
#include "BusiModel/SteelCalcKinds/kvldHookTexts.h"
#include "BusiModel/SteelCalcKinds/unCaBaseWallSteelCalc.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace {

constexpr std::string_view kUndefine = "undefine";
constexpr std::string_view kHorzGroup = "水平筋,侧面纵筋";
constexpr std::string_view kOpeningNode = "水平钢筋遇洞口或端部无节点构造单筋节点!水平钢筋遇洞口或端部无节点构造";
constexpr std::string_view kHiddenPillarNode = "水平钢筋端部暗柱单筋节点!水平钢筋端部暗柱节点";

bool IsUndefine(std::string_view Text) { return kvld::SameText(Text, kUndefine); }

// The words of one end of a horizontal bar.
struct TEndWords {
    std::string_view FQualifier;
    std::string_view FSide;
    std::string_view FSupport;
    std::string_view FSlant;
    std::string_view FAngle;
    std::string_view FCover;
    std::string_view FSupportVariable;
};

constexpr TEndWords kLeft{"左端点长度", "左侧", "左支座宽", "左斜长", "左夹角", "[单筋!左保护层]", "[单筋!左支座宽]"};
constexpr TEndWords kRight{"右端点长度", "右侧", "右支座宽", "右斜长", "右夹角", "[单筋!右保护层]", "[单筋!右支座宽]"};

// The end text with its support, slant, angle and cover named for its side.
std::string SidedEnd(std::string Text, std::string_view Raw, const TEndWords& Words)
{
    bool names = false;
    for (std::string_view word : {"支座宽", "墙厚", "斜长", "夹角", "[单筋!保护层]"})
        names = names || Text.find(word) != std::string::npos;
    if (!names)
        return Text;
    Text = kvld::ReplaceAllText(Text, "支座宽", Words.FSupport);
    Text = kvld::ReplaceAllText(Text, "斜长", Words.FSlant);
    Text = kvld::ReplaceAllText(Text, "夹角", Words.FAngle);
    Text = kvld::ReplaceAllText(Text, "[单筋!保护层]", Words.FCover);
    if (Raw != kHiddenPillarNode)
        Text = kvld::ReplaceAllText(Text, "[构件!墙厚]", Words.FSupportVariable);
    return Text;
}

void AppendSigned(std::string& Formula, const std::string& Part)
{
    if (Part.empty())
        return;
    if (Part.front() != '-')
        Formula += '+';
    Formula += Part;
}

} // namespace

std::string TCaBaseWallSteelCalc::QueryFormulaRule(TCaBaseCompSteel& Steel, std::string_view Group,
                                                   std::string_view Qualifier)
{
    return kvld::FormulaRuleOf(Steel, Group, Qualifier);
}

std::string TCaBaseWallSteelCalc::Interpreted(std::string_view Text, std::string_view Group, std::string_view Side)
{
    const std::array<kvld::TVariant, 2> arguments{kvld::TVariant(std::string(Group)),
                                                  kvld::TVariant(std::string(Side))};
    std::string formula;
    InterpretNode(Text, arguments, formula);
    return formula;
}

void TCaBaseWallSteelCalc::CalcLongSteel(TCaBaseCompSteel& Steel)
{
    if (auto* vertical = dynamic_cast<TCaWallCompVertSteel*>(&Steel))
        CalcVertFormula(*vertical);
    else if (auto* horizontal = dynamic_cast<TCaWallCompHorzSteel*>(&Steel))
        CalcHorzFormula(*horizontal);
    if (Steel.GetSteelLevel() == "A") {
        if (!Steel.GetSteelFormula().empty())
            if (const std::string hook = GetVertEndHookText(Steel); !hook.empty()) {
                Steel.SetSteelFormula(Steel.GetSteelFormula() + "+" + hook);
                if (const std::string picture = Steel.GetSteelPicNum(); !picture.empty())
                    Steel.SetSteelPicNum(kvld::HookedPicture(picture));
            }
        // Two 180° hooks of 6.25 d.
        if (!dynamic_cast<TCaWallCompStretchSteel*>(&Steel))
            Steel.SetSteelFormula(Steel.GetSteelFormula() + "+12.5*[单筋!d]");
    }
    UseNonSeismicAnchor(&Steel);
    CompleteSteel(Steel);
}

std::string TCaBaseWallSteelCalc::GetVertEndHookText(TCaBaseCompSteel& Steel)
{
    auto* wall = dynamic_cast<TCaComponent*>(Steel.GetComponent());
    const std::string grade = wall ? wall->GetSeismicGrade() : std::string();
    if (grade != "三级抗震" && grade != "四级抗震")
        return {};
    const std::string treatment = GetCalcSetting("三、四级抗震及非抗震时竖向一级钢筋的端部做法");
    if (treatment == "5*d直钩")
        return "5*[单筋!d]";
    // The settings page offers the hook as "180°弯钩"; choosing it must give the hook.
    if (treatment == "180度弯钩" || treatment == "180°弯钩")
        return "6.25*[单筋!d]";
    return {};
}

void TCaBaseWallSteelCalc::CalcVertFormula(TCaWallCompVertSteel& Steel)
{
    std::string formula;
    if (Steel.GetOwnCode()) {
        formula = Interpreted(QueryFormulaRule(Steel, "竖直筋", "主筋"), "主筋", "");
    } else {
        formula = Interpreted(Steel.GetSteelFormula(), "插筋", "");
        // A dowel standing on a slab measures its thickness, not a beam's.
        TCaComponent* wall = Steel.GetWall();
        TCaComponent* below = wall ? wall->GetWallRelatedComponent(Steel.GetWSI(), 1) : nullptr;
        if (below && below->GetCompCategory() == "板")
            formula = kvld::ReplaceAllText(formula, "梁高", "板厚度");
    }
    Steel.SetSteelFormula(IsUndefine(formula) ? std::string() : formula);
}

std::string TCaBaseWallSteelCalc::HorzEnd(TCaWallCompHorzSteel& Steel, bool Left, std::string& Raw)
{
    const TEndWords& words = Left ? kLeft : kRight;
    const std::int32_t breakKind = Steel.GetBreakKind();
    const bool atOpening = breakKind == 3 || breakKind == (Left ? 2 : 1);
    std::string text = atOpening ? std::string(kOpeningNode) : QueryFormulaRule(Steel, kHorzGroup, words.FQualifier);
    if (IsUndefine(text))
        text.clear();
    Raw = text;
    return Interpreted(text, "端点长度", words.FSide);
}

void TCaBaseWallSteelCalc::CalcHorzFormula(TCaWallCompHorzSteel& Steel)
{
    if (Steel.GetIU()) {
        Steel.SetSteelFormula("[构件!墙厚]-2*[构件!保护层]+[单筋!lle]+[单筋!lle]");
        Steel.SetSteelPicNum(Steel.GetSteelLevel() == "A" ? "2212" : "2009");
        return;
    }
    std::string leftRaw;
    std::string left = HorzEnd(Steel, true, leftRaw);
    Steel.SetLeftPicNo(GetEndPicCode(Steel, Steel.GetSteelPicNum()));
    const std::string middle = Interpreted(QueryFormulaRule(Steel, kHorzGroup, "中部"), "中部", "");
    std::string rightRaw;
    std::string right = HorzEnd(Steel, false, rightRaw);
    Steel.SetRightPicNo(GetEndPicCode(Steel, Steel.GetSteelPicNum()));

    std::string extension;
    if (left.find("延伸长度") != std::string::npos || right.find("延伸长度") != std::string::npos)
        TCaCalcSetting_JLQ::GetAnchorText(GetCalcSetting("端柱满足直锚时，水平筋伸入端柱内的长度"), extension);
    if (left.find("延伸长度") != std::string::npos)
        left = extension;
    if (right.find("延伸长度") != std::string::npos)
        right = extension;
    left = SidedEnd(left, leftRaw, kLeft);
    right = SidedEnd(right, rightRaw, kRight);

    std::string formula;
    if (!middle.empty()) {
        formula = middle;
        AppendSigned(formula, left);
        AppendSigned(formula, right);
    } else if (!left.empty() && !right.empty()) {
        formula = left + "+" + right;
    } else {
        formula = left.empty() ? right : left;
    }
    Steel.SetSteelFormula(IsUndefine(formula) ? std::string() : formula);
    Steel.SetSteelPicNum(kvld::PictureRuleOf(Steel));
}

std::string TCaBaseWallSteelCalc::GetEndPicCode(TCaBaseCompSteel& Steel, std::string_view Picture)
{
    std::string code = Picture == "1001" || Picture == "1000" ? "1000" : "0000";
    if (Steel.GetSteelLevel() == "A")
        code[1] = '1';
    Steel.SetSteelPicNum(code);
    return code;
}
