/*
 * Works out the bars of strip footings: a length formula is built as text from settings, rules and
 * component variables, stored on the bar and then finished. The formula has to be stored before
 * CalcBarValues runs, since that reads it back from the bar and stops when it is empty. Stress
 * bars also get a count, evaluated from a second formula, while distribution bars get only their
 * formula and finished values here. Bars of grade "A" have a hook allowance added to the formula
 * and a picture number to match.
 */
#include "BusiModel/SteelCalcKinds/unCaBaseTTJSteelCalc.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaTTJCompSteel.h"
#include "BusiModel/SteelCalcKinds/kvldBarFinish.h"
#include "BusiModel/SteelCalcKinds/kvldFormulaRule.h"
#include "BusiModel/SteelCalcKinds/kvldHookTexts.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <array>

KVLD_DEFINE_CLASS(TCaBaseTTJSteelCalc, TCaBaseGirderSteelCalc, &kvld::NewOnHeap<TCaBaseTTJSteelCalc>, {})

namespace {

constexpr std::string_view kWidth = "[构件!基础底宽]";
constexpr std::string_view kHook = "+12.5*[单筋!d]";

// The width rule in the component's words: "条基宽度" and "宽度" are the
// footing width, "保护层" its cover.
std::string TranslateWidthFormula(std::string_view Rule)
{
    // The longer word is shortened first. Replacing "宽度" straight away would leave a stray "条基" in
    // front of the variable. The variable put in contains neither "宽度" nor "保护层", so the later
    // steps do not touch it.
    std::string formula = kvld::ReplaceAllText(Rule, "条基宽度", "宽度");
    formula = kvld::ReplaceAllText(formula, "宽度", kWidth);
    return kvld::ReplaceAllText(formula, "保护层", "[构件!保护层]");
}

std::string Num(int Value) { return kvld::IntToStr(Value); }

} // namespace

std::string TCaBaseTTJSteelCalc::QueryFormulaRule(TCaBaseCompSteel& Steel, std::string_view Group,
                                                  std::string_view Qualifier)
{
    return kvld::FormulaRuleOf(Steel, Group, Qualifier);
}

void TCaBaseTTJSteelCalc::CalcSteel()
{
    TCaBaseCompSteel* steel = GetCurSteel();
    if (auto* stress = dynamic_cast<TCaTTJCompStressSteel*>(steel))
        CalcStressBar(*stress);
    else if (auto* distribution = dynamic_cast<TCaTTJCompDistributeSteel*>(steel);
             distribution && distribution->GetCompSteelType() == "分布筋")
        CalcDistributionBar(*distribution);
}

void TCaBaseTTJSteelCalc::CalcStressBar(TCaTTJCompStressSteel& Bar)
{
    SetStressFormula(Bar);
    CalcBarValues(Bar);
    kvld::TVariant count;
    // The count is stored as evaluated, without cutting it to a whole number, and an evaluation
    // that fails leaves the earlier count in place.
    if (Evaluate(BuildStressCountFormula(Bar), Bar.GetSteelLengthUnit(), count) == 0)
        Bar.SetSteelRadical(kvld::FloatToStr(count.AsDouble()));
}

void TCaBaseTTJSteelCalc::SetStressFormula(TCaTTJCompStressSteel& Bar)
{
    // This form, with a single cover, stays for every direction other than "纵向受力筋". For a width of
    // 2000 and a cover of 40 it gives 1960, and the two-cover form below gives 1920.
    std::string formula = std::string(kWidth) + "-[构件!保护层]";
    if (Bar.GetDirection() == "纵向受力筋") {
        auto* footing = dynamic_cast<TCaComponent*>(Bar.GetComponent());
        const double width = footing ? footing->GetShapeParamValue("宽") : 0;
        double threshold = 0;
        // A width equal to the threshold already takes the formula from the settings. A threshold
        // that is not a number leads to the two-cover form.
        if (kvld::TryStrToFloat(GetCalcSetting("条形基础受力筋长度计算设定值"), threshold) && width >= threshold)
            formula = TranslateWidthFormula(GetCalcSetting("条形基础宽度≥设定值时，受力筋的长度为"));
        else
            formula = std::string(kWidth) + "-2*[构件!保护层]";
    }
    if (Bar.GetSteelLevel() == "A") {
        formula += kHook;
        Bar.SetSteelPicNum("0201");
    } else {
        Bar.SetSteelPicNum("0001");
    }
    Bar.SetSteelFormula(formula);
}

std::string TCaBaseTTJSteelCalc::BuildStressCountFormula(TCaTTJCompStressSteel& Bar)
{
    const std::string rounding = GetCalcSetting("条形基础受力筋、分布筋根数计算方式");
    const std::string edge = Bar.GetEdgeDistanceText();
    const std::string direction = Bar.GetDirection();
    if (direction == "纵向受力筋") {
        const int cross = Bar.GetCrossCount();
        // Each broken end adds one extension and each crossing two, while each unbroken end takes
        // off one edge distance. With a break at the start only and one crossing, k is 3 and m is
        // 1.
        const int k = (Bar.GetEndBreak() ? 1 : 0) + (Bar.GetStartBreak() ? 1 : 0) + 2 * cross;
        const int m = (Bar.GetStartBreak() ? 0 : 1) + (Bar.GetEndBreak() ? 0 : 1);
        std::string formula = WrapRounding(rounding, "([单筋!净长]+" + Num(k) + "*" + Bar.GetExtensionText() + "-" +
                                                         Num(m) + "*" + edge + ")/" + Bar.GetSpacing());
        if (rounding.find("+1") != std::string::npos)
            formula += "+1*" + Num(cross);
        // Both additions apply for "向上取整+1", so two crossings add 4 there, but only 2 for plain
        // "向上取整".
        if (rounding == "向上取整" || rounding == "向上取整+1")
            formula += "+" + Num(cross);
        return formula;
    }
    if (direction == "横向受力筋")
        return Num(Bar.GetFreeEndCount()) + "*(" +
               WrapRounding(rounding, "(" + std::string(kWidth) + "-2*" + edge + ")/" + Bar.GetSpacing()) + ")";
    return {};
}

void TCaBaseTTJSteelCalc::CalcDistributionBar(TCaTTJCompDistributeSteel& Bar)
{
    SetDistributionFormula(Bar);
    CalcBarValues(Bar);
}

void TCaBaseTTJSteelCalc::SetDistributionFormula(TCaTTJCompDistributeSteel& Bar)
{
    std::string formula;
    // The order of the parts is the order in the formula, and a part without a rule is left out.
    // When none has one, the formula stays empty, no hook is added and the bar is not finished.
    for (const std::string_view part : std::array<std::string_view, 3>{"左端点长度", "中部", "右端点长度"}) {
        const std::string answer = QueryFormulaRule(Bar, "条基分布筋", part);
        if (answer.empty() || kvld::SameText(answer, "undefine"))
            continue;
        // A part that starts with its own sign ("-[构件!保护层]" at a free
        // end) follows without a "+": the expression calculator reads no
        // sign right after an operator.
        formula += (formula.empty() || answer.front() == '-' ? "" : "+") + answer;
    }
    if (!formula.empty() && Bar.GetSteelLevel() == "A") {
        formula += kHook;
        Bar.SetSteelPicNum(kvld::HookedPicture(Bar.GetSteelPicNum()));
    }
    Bar.SetSteelFormula(UseNonSeismicAnchorText(&Bar, formula));
}

void TCaBaseTTJSteelCalc::CalcBarValues(TCaBaseCompSteel& Bar)
{
    if (Bar.GetSteelFormula().empty())
        return;
    // The lap is passed as a function that reads the bar's diameter when it is called, not
    // beforehand.
    kvld::FinishCalculatedBar(*this, Bar, [&Bar] { return Bar.GetJointLapLength(Bar.GetSteelDiameter()); });
}
