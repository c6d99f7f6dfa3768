#include "BusiModel/SteelCalcKinds/unCaBaseDLJCSteelCalc.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalcKinds/kvldBarFinish.h"
#include "BusiModel/SteelCalcKinds/kvldHookTexts.h"
#include "BusiModel/SteelCalcKinds/kvldPillarHoopText.h"
#include "BusiModel/SteelCalcKinds/unCaDLJCCompSteel.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaBaseDLJCSteelCalc, TCaBaseSteelCalc, &kvld::NewOnHeap<TCaBaseDLJCSteelCalc>, {})

namespace {

constexpr std::string_view kShortened = "[净长]-[构件!保护层]-[构件!保护层]";

std::string Whole(double Value) { return kvld::FloatToStr(std::round(Value)); }

} // namespace

template <class TBar, class TCounter> void TCaBaseDLJCSteelCalc::CalcBar(TCounter Counter)
{
    auto* bar = dynamic_cast<TBar*>(GetCurSteel());
    if (!bar)
        return;
    bar->SetSteelFormula(BuildFormula(*bar));
    CalcBarValues(*bar);
    if (const auto count = Counter(*bar); count >= 0)
        bar->SetSteelRadical(kvld::IntToStr(count));
}

void TCaBaseDLJCSteelCalc::CalcSteel()
{
    TCaBaseCompSteel* steel = GetCurSteel();
    if (!steel)
        return;
    const std::string kind = steel->GetCompSteelType();
    constexpr int kKeep = -1;
    if (kind == "横向受力筋" || kind == "纵向受力筋")
        CalcBar<TCaDLJCCompStressSteel>([this](TCaDLJCCompStressSteel& Bar) {
            return Bar.GetCountByCalc() ? CountStressBars(Bar) : kKeep;
        });
    else if (kind == "短向加强筋")
        CalcBar<TCaDLJCCompShortReinforceSteel>([this](TCaDLJCCompShortReinforceSteel& Bar) {
            return Bar.GetCountByCalc() ? CountShortReinforceBars(Bar) : kKeep;
        });
    else if (kind == "顶部柱间钢筋")
        CalcBar<TCaDLJCCompBetweenPillarTopSteel>([this](TCaDLJCCompBetweenPillarTopSteel& Bar) {
            return Bar.GetIsDistribution() ? CountBetweenPillarBars(Bar) : kKeep;
        });
}

std::string TCaBaseDLJCSteelCalc::BuildFormula(TCaBaseDLJCCompSteel& Bar)
{
    std::string formula;
    if (auto* stress = dynamic_cast<TCaDLJCCompStressSteel*>(&Bar))
        formula = BuildStressFormula(*stress);
    else if (auto* shortBar = dynamic_cast<TCaDLJCCompShortReinforceSteel*>(&Bar))
        formula = BuildShortReinforceFormula(*shortBar);
    else if (auto* top = dynamic_cast<TCaDLJCCompBetweenPillarTopSteel*>(&Bar))
        formula = BuildBetweenPillarFormula(*top);
    if (Bar.GetSteelLevel() == "A" && !formula.empty()) {
        formula += "+12.5*[单筋!d]";
        Bar.SetSteelPicNum(kvld::HookedPicture(Bar.GetSteelPicNum()));
    }
    return formula;
}

std::string TCaBaseDLJCSteelCalc::SideFormula(double Side, bool Outer)
{
    double threshold = 0;
    if (!kvld::TryStrToFloat(GetCalcSetting("独基受力筋长度计算设定值"), threshold))
        threshold = 0;
    if (Side < threshold)
        return std::string(kShortened);
    const std::string rule = GetCalcSetting("独立基础边长≥设定值时，受力钢筋长度为");
    if (rule == "0.9*边长")
        return "0.9*[净长]";
    if (rule == "边长-2*保护层")
        return std::string(kShortened);
    if (rule == "四周钢筋:边长-2*bhc,其余钢筋:0.9*边长")
        return Outer ? std::string(kShortened) : std::string("0.9*[净长]");
    if (rule == "0.9*(边长-2*保护层)")
        return "0.9*(" + std::string(kShortened) + ")";
    return {};
}

void TCaBaseDLJCSteelCalc::AddBend(TCaBaseDLJCCompSteel& Bar, std::string& Formula, bool Top)
{
    if (GetCalcSetting(Top ? "独立基础上部钢筋弯折长度" : "独立基础下部钢筋弯折长度") == "0")
        return;
    Formula += Top ? "+2*[顶部弯折]" : "+2*[底部弯折]";
    Bar.SetSteelPicNum("2001");
}

std::string TCaBaseDLJCSteelCalc::BuildStressFormula(TCaDLJCCompStressSteel& Bar)
{
    auto* component = dynamic_cast<TCaComponent*>(Bar.GetComponent());
    if (!component || !component->GetParameterizeShape())
        return {};
    const std::string kind = Bar.GetCompSteelType();
    const double side = kind == "横向受力筋"   ? component->GetShapeParamValue("长")
                        : kind == "纵向受力筋" ? component->GetShapeParamValue("宽")
                                               : 0;
    std::string formula = SideFormula(side, Bar.GetIsOuterBar());
    AddBend(Bar, formula, Bar.GetIsUpper());
    return formula;
}

std::string TCaBaseDLJCSteelCalc::BuildShortReinforceFormula(TCaDLJCCompShortReinforceSteel& Bar)
{
    std::string formula = SideFormula(Bar.GetSpreadLength(), Bar.GetIsOuterBar());
    AddBend(Bar, formula, false);
    return formula;
}

std::string TCaBaseDLJCSteelCalc::BuildBetweenPillarFormula(TCaDLJCCompBetweenPillarTopSteel& Bar)
{
    return Bar.GetIsDistribution() ? "[净长]+2*[起步长度]" : "[净长]+2*[锚固长度]";
}

void TCaBaseDLJCSteelCalc::CalcBarValues(TCaBaseDLJCCompSteel& Bar)
{
    if (Bar.GetSteelFormula().empty())
        return;
    kvld::FinishCalculatedBar(*this, Bar, [&Bar] { return Bar.GetJointLapLength(Bar.GetSteelDiameter()); });
}

std::string TCaBaseDLJCSteelCalc::EdgeDistanceText(const TCaBaseDLJCCompSteel& Bar)
{
    std::string edge = GetCalcSetting("独立基础边缘第一根钢筋距基础边的距离");
    if (edge.empty())
        edge = "min(75,s/2)";
    edge = kvld::UpperCase(edge);
    edge = kvld::ReplaceAllText(edge, "S", Bar.GetSpacing());
    edge = kvld::ReplaceAllText(edge, "MIN", "_Min");
    return kvld::ReplaceAllText(edge, "BHC", "[构件!保护层]");
}

std::string TCaBaseDLJCSteelCalc::Rounded(std::string_view Expr)
{
    std::string mode = GetCalcSetting("独立基础钢筋根数计算方式");
    if (mode.empty())
        mode = "向上取整";
    return WrapRounding(mode, Expr);
}

int TCaBaseDLJCSteelCalc::CountOf(std::string_view Expr, int Taken)
{
    kvld::TVariant value;
    if (Expr.empty() || Evaluate(Expr, "mm", value) != 0)
        return 1;
    return std::max(static_cast<int>(kvld::Trunc(value.AsDouble())) - Taken, 0);
}

int TCaBaseDLJCSteelCalc::CountStressBars(TCaDLJCCompStressSteel& Bar)
{
    const std::string edge = EdgeDistanceText(Bar);
    const std::string spacing = Bar.GetSpacing();
    if (!Bar.GetIsSplit())
        return CountOf(Rounded("(" + Whole(Bar.GetSpreadLength()) + "-2*" + edge + ")/" + spacing), 2);
    return CountOf("(" + Rounded("(" + Whole(Bar.GetSpreadLength() / 2) + "-" + edge + ")/" + spacing) + ")*2", 4);
}

int TCaBaseDLJCSteelCalc::CountShortReinforceBars(TCaDLJCCompShortReinforceSteel& Bar)
{
    return CountOf(Rounded(Whole(Bar.GetSpreadLength()) + "/" + Bar.GetSpacing()), Bar.GetIsSquare() ? 2 : 0);
}

int TCaBaseDLJCSteelCalc::CountBetweenPillarBars(TCaDLJCCompBetweenPillarTopSteel& Bar)
{
    double mainLength = 0;
    if (auto* list = dynamic_cast<TCaCompSingleSteelList*>(Bar.GetOwnerList()))
        for (int i = 0; i < list->GetCount(); ++i) {
            auto* top = dynamic_cast<TCaDLJCCompBetweenPillarTopSteel*>(list->Items(i));
            if (top && top->GetCode() == "柱间纵向受力钢筋") {
                mainLength = top->GetSteelLength();
                break;
            }
        }
    return CountOf(
        Rounded("(" + kvld::FloatToStr(mainLength) + "-2*" + EdgeDistanceText(Bar) + ")/" + Bar.GetSpacing()), 0);
}

void RegisterDLJCSteelCalcClasses()
{
    kvld::TClassRegistry::Instance().Register(TCaBaseDLJCSteelCalc::StaticClassInfo());
    TCaDLJCSteelCalcFactory::Instance().RegisterClass(TCaBaseDLJCSteelCalc::StaticClassInfo());
}
