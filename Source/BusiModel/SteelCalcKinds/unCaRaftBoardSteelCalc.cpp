#include "BusiModel/SteelCalcKinds/unCaRaftBoardSteelCalc.h"

#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaBoardSteelComponent.h"
#include "BusiModel/Steel/unCaRaftBoardCompSteel.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalcKinds/kvldBarFinish.h"
#include "BusiModel/SteelCalcKinds/kvldFormulaRule.h"
#include "BusiModel/SteelCalcKinds/kvldHookTexts.h"
#include "BusiModel/SteelCalcKinds/kvldRaftBearingFormula.h"
#include "BusiModel/SteelCalcKinds/kvldRaftBearingSupports.h"
#include "BusiModel/SteelCalcKinds/unCaRaftBoardCompBearingSteel.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <array>

KVLD_DEFINE_CLASS(TCaRaftBoardSteelCalc, TCaFloorBoardSteelCalc, &kvld::NewOnHeap<TCaRaftBoardSteelCalc>, {})

namespace {

constexpr std::string_view kRaftSteelType = "筏板钢筋";
constexpr std::string_view kUndefine = "undefine";

bool IsUndefinedOrEmpty(std::string_view Text) { return Text.empty() || kvld::SameText(Text, kUndefine); }

// The support-width notes that a zero support leaves in a main or negative
// bar's display formula.
std::string WithoutZeroSupportNotes(std::string Text)
{
    Text = kvld::ReplaceAllText(Text, "+0<左支座宽>", "");
    return kvld::ReplaceAllText(Text, "+0<右支座宽>", "");
}

} // namespace

std::string TCaRaftBoardSteelCalc::QueryFormulaRule(TCaBaseCompSteel& Steel, std::string_view Group,
                                                    std::string_view Qualifier)
{
    return kvld::FormulaRuleOf(Steel, Group, Qualifier);
}

void TCaRaftBoardSteelCalc::CalcSteel()
{
    TCaBaseCompSteel* steel = GetCurSteel();
    if (!steel)
        return;
    const std::string kind = steel->GetCompSteelType();
    if (kind == "负筋") {
        if (auto* bar = dynamic_cast<TCaRaftBoardCompBearingSteel*>(steel))
            CalcBearingBar(*bar);
    } else if (kind == "面筋" || kind == "底筋" || kind == "中间层筋") {
        const bool ofKind = kind == "面筋"   ? steel->Is<TCaRaftBoardCompTopSteel>()
                            : kind == "底筋" ? steel->Is<TCaRaftBoardCompBottomSteel>()
                                             : steel->Is<TCaRaftBoardCompMiddleSteel>();
        if (ofKind)
            CalcMainBar(static_cast<TCaRaftBoardCompTopSteel&>(*steel));
    } else if (kind == "跨筏板主筋") {
        if (auto* bar = dynamic_cast<TCaSpanRaftBoardCompSteel*>(steel))
            CalcSpanBar(*bar);
    }
}

std::string TCaRaftBoardSteelCalc::EndFormula(TCaRaftBoardCompTopSteel& Steel, std::string_view Part,
                                              std::string_view Side)
{
    const std::string rule = QueryFormulaRule(Steel, kRaftSteelType, Part);
    if (IsUndefinedOrEmpty(rule))
        return {};
    const std::array<kvld::TVariant, 2> arguments{kvld::TVariant(std::string("端点长度")),
                                                  kvld::TVariant(std::string(Side))};
    std::string formula;
    InterpretNode(rule, arguments, formula);
    if (IsUndefinedOrEmpty(formula))
        return {};
    // A step's height is that of this end's step.
    return kvld::ReplaceAllText(formula, "[单筋!高差]", Side == "左侧" ? "[单筋!左高差]" : "[单筋!右高差]");
}

void TCaRaftBoardSteelCalc::CalcMainBar(TCaRaftBoardCompTopSteel& Steel)
{
    const TCurSteelScope current(*this, &Steel);
    std::string formula = EndFormula(Steel, "左端点长度", "左侧");
    LocalizeLeftFormula(formula);
    // Without a left end the formula starts at the inner length: a leading
    // "+" evaluates to nothing and left every such bar 0 long.
    formula += formula.empty() ? "[单筋!板内净长]" : "+[单筋!板内净长]";
    if (std::string right = EndFormula(Steel, "右端点长度", "右侧"); !right.empty()) {
        LocalizeRightFormula(right);
        formula += "+" + right;
    }
    if (Steel.GetSteelLevel() == "A") {
        formula += "+12.5*[单筋!d]";
        Steel.SetSteelPicNum(kvld::HookedPicture(Steel.GetSteelPicNum()));
    }
    Steel.SetSteelFormula(formula);
    UseNonSeismicAnchor(&Steel);
    CalcBarValues(Steel);
}

void TCaRaftBoardSteelCalc::CalcSpanBar(TCaSpanRaftBoardCompSteel& Steel)
{
    const TCurSteelScope current(*this, &Steel);
    if (!Steel.BuildSteelFormula())
        return;
    UseNonSeismicAnchor(&Steel);
    CalcBarValues(Steel);
}

void TCaRaftBoardSteelCalc::CalcBearingBar(TCaRaftBoardCompBearingSteel& Steel)
{
    const TCurSteelScope current(*this, &Steel);
    auto* owner = dynamic_cast<TCaBoardSteelComponent*>(Steel.GetComponent());
    const auto param = [owner](std::string_view Code) {
        return owner ? owner->GetSteelParamResult(Code) : std::string();
    };
    const auto bends = [&Steel](std::string_view Name) {
        double value = 0;
        std::string unit;
        return Steel.GetVariableValue(Name, value, unit) && value > 0;
    };
    kvld::TRaftBearingCase situation;
    situation.LeftBend = bends("左弯折长");
    situation.RightBend = bends("右弯折长");
    situation.GradeA = Steel.GetSteelLevel() == "A";
    situation.LabelMode = Steel.GetDimSide();
    situation.Overlap = GetCalcSetting("筏基与基础梁平行重叠部位是否布置筏基负筋") == "是";
    situation.LeftSupport = Steel.HasLeftSupport();
    situation.RightSupport = Steel.HasRightSupport();
    situation.TwoSidedHoldsSupport = param("非单边标注含支座") == "是";
    situation.LabelPosition = param("单边标注位置");

    const kvld::TRaftBearingFormula built = kvld::BuildRaftBearingFormula(situation);
    if (!built.Calculated)
        return;
    if (built.NeedsSupportWidth)
        Steel.SetSupportWidth(kvld::RaftSupportWidth(Steel));
    if (built.NeedsOverlap)
        Steel.SetOverlapLength(kvld::RaftOverlapLength(Steel));
    Steel.SetSteelFormula(built.Formula);
    Steel.SetSteelPicNum(built.PicNum);
    UseNonSeismicAnchor(&Steel);
    CalcBarValues(Steel);
}

void TCaRaftBoardSteelCalc::CalcBarValues(TCaBaseCompSteel& Steel)
{
    if (Steel.GetSteelFormula().empty())
        return;
    const TCurSteelScope current(*this, &Steel);
    kvld::FinishCalculatedBar(*this, Steel, [&Steel] { return Steel.GetJointLapLength(Steel.GetSteelDiameter()); });
    if (auto* span = dynamic_cast<TCaSpanRaftBoardCompSteel*>(&Steel))
        Steel.SetSteelMathFormula(span->CleanMathFormula());
    else
        Steel.SetSteelMathFormula(WithoutZeroSupportNotes(Steel.GetSteelMathFormula()));
}

void RegisterRaftBoardSteelCalcClasses()
{
    kvld::TClassRegistry::Instance().Register(TCaRaftBoardSteelCalc::StaticClassInfo());
    TCaBaseSteelCalcFactory& calculators = TCaRaftBoardSteelCalcFactory::Instance();
    if (calculators.FindClass(TCaRaftBoardSteelCalc::StaticClassInfo().FName) == nullptr)
        calculators.RegisterClass(TCaRaftBoardSteelCalc::StaticClassInfo());
}

void UnregisterRaftBoardSteelCalcClasses()
{
    TCaRaftBoardSteelCalcFactory::Instance().UnregisterClass(TCaRaftBoardSteelCalc::StaticClassInfo());
}
