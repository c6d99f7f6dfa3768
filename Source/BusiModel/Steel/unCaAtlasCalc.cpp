#include "BusiModel/Steel/unCaAtlasCalc.h"

#include "BusiModel/Components/kvldComponentsState.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Expression/unCaExpr.h"
#include "BusiModel/Expression/unCaExprTransMaker.h"
#include "BusiModel/Foundation/kvldCurrentProject.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Params/kvldParamsState.h"
#include "BusiModel/Params/unCaBaseAtlas.h"
#include "BusiModel/Params/unCaInputCompParam.h"
#include "BusiModel/Params/unCaInputCompSteelInfo.h"
#include "BusiModel/Params/unCaManualInputComp.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "BusiModel/Statistics/unCaSummaryProjectIntf.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaBaseSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaRuleMediator.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <vector>

namespace {

bool IsStair(const TCaBaseCompSteel& Bar) { return Bar.GetCompSubClass() == "楼梯"; }

double NumberOf(const kvld::TVariant& Value)
{
    if (Value.IsNumeric())
        return Value.AsDouble();
    double number = 0;
    return kvld::TryStrToFloat(Value.AsString(), number) ? number : 0;
}

// The formula's value with Scope answering its references; 0 when it is no number.
double Evaluated(std::string_view Formula, ICaScript& Scope, std::string_view Unit)
{
    auto expr = kvld::MakeObject<TCaExpr>();
    expr->SetExpr(Formula);
    if (expr->Calculate(&Scope, Unit) != 0)
        return 0;
    const double value = NumberOf(expr->GetValue());
    return std::isfinite(value) ? value : 0;
}

// Every "[单位换算系数]" (any case) as 1000.
std::string WithUnitFactor(std::string Formula)
{
    constexpr std::string_view kFactor = "[单位换算系数]";
    for (std::size_t at = kvld::UpperCase(Formula).find(kFactor); at != std::string::npos;
         at = kvld::UpperCase(Formula).find(kFactor, at))
        Formula.replace(at, kFactor.size(), "1000");
    return Formula;
}

// The hand-entered components of the list, in list order.
std::vector<TCaManualInputComp*> ComponentsOf(const TCaManualInputCompList& List)
{
    std::vector<TCaManualInputComp*> components;
    for (int i = 0; i < List.GetCount(); ++i)
        if (auto* component = dynamic_cast<TCaManualInputComp*>(List.GetItem(i)))
            components.push_back(component);
    return components;
}

// The bar list of the component's steel; nullptr without one.
TCaCompSingleSteelList* SteelListOf(TCaManualInputComp& Component)
{
    auto* steel = dynamic_cast<TCaSteel*>(Component.GetCaSteel());
    return steel ? steel->GetCompSteelList() : nullptr;
}

} // namespace

TCaManualInputCompList* TCaAtlasCalc::ManualInputList()
{
    FProject = kvld::CurrentProject();
    return FProject ? dynamic_cast<TCaManualInputCompList*>(FProject->GetManualInputCompListItem()) : nullptr;
}

void TCaAtlasCalc::RecalcAtlasParams()
{
    TCaManualInputCompList* list = ManualInputList();
    if (!list)
        return;
    for (TCaManualInputComp* component : ComponentsOf(*list)) {
        component->GetAtlas()->GetInputParamList().CalculateAll();
        component->CalculateParamsOnly();
    }
    list->UpdateQty();
}

void TCaAtlasCalc::CalcPendingAtlasSteel()
{
    if (TCaManualInputCompList* list = ManualInputList())
        CalcPendingAtlasSteel(*list);
}

void TCaAtlasCalc::CalcPendingAtlasSteel(TCaManualInputCompList& List)
{
    for (TCaManualInputComp* component : ComponentsOf(List))
        if (component->GetAtlasChanged()) {
            CalcAtlasSteel(*component);
            component->SetAtlasChanged(false);
        }
}

void TCaAtlasCalc::CalcAtlasSteel(TCaManualInputComp& Component)
{
    TCaCompSingleSteelList* steels = SteelListOf(Component);
    if (!steels)
        return;
    // Every bar, the user's too: the atlas rows describe the whole steel.
    steels->TCaBaseSingleSteelList::ClearGenerated();
    TCaBaseAtlas& atlas = *Component.GetAtlas();
    auto* analysis = dynamic_cast<TCaAtlasSteelAnalysis*>(
        kvld::FindSteelAnalysisByClassName(kvld::SteelAnalysisList(), atlas.GetAC()));
    if (analysis) {
        TCaInputCompSteelInfoList& rows = atlas.GetSteelInfoList();
        for (int i = 0; i < rows.GetCount(); ++i)
            if (TCaInputCompSteelInfo* row = rows.EntryAt(i)) {
                analysis->AnalyseInputSteel(*row);
                BuildBar(*row, *steels);
            }
    }
    SummarizeAtlasSteel();
}

void TCaAtlasCalc::SummarizeAtlasSteel()
{
    TCaManualInputCompList* list = ManualInputList();
    if (!list)
        return;
    auto* project = dynamic_cast<ICaSummaryProject*>(FProject);
    TCaSteelSummaryList* summaries = project ? project->GetSteelSummaryList() : nullptr;
    std::vector<TCaManualInputComp*> components = ComponentsOf(*list);
    for (auto component = components.rbegin(); component != components.rend(); ++component) {
        TCaCompSingleSteelList* steels = SteelListOf(**component);
        // Backwards, so that removing a bar leaves the ones still to come in place.
        for (int index = steels ? steels->GetCount() - 1 : -1; index >= 0; --index) {
            FCurSteel = steels->Items(index);
            if (FCurSteel->GetSteelLength() < 0)
                steels->Remove(FCurSteel);
            else if (summaries)
                summaries->AddSteel(FCurSteel);
        }
        FCurSteel = nullptr;
    }
}

std::string TCaAtlasCalc::AddPlainBarHook(std::string_view Formula, std::string_view Level, std::string_view SubClass)
{
    std::string formula(Formula);
    if (Level != "A")
        return formula;
    const bool overSlab = formula.find("[参数!梯板厚度]-2*[参数!保护层]") != std::string::npos;
    return formula + (overSlab && SubClass == "楼梯" ? "+6.25*[单筋!直径]" : "+12.5*[单筋!直径]");
}

double TCaAtlasCalc::StairLapLength(double Diameter, double Anchor)
{
    return Diameter > 0 ? Diameter * std::ceil(1.4 * Anchor / Diameter) : 0;
}

int TCaAtlasCalc::JointCount(double Length, double Stock, bool Lapped, double Lap)
{
    if (!(Stock > 0))
        return 0;
    if (!Lapped)
        return static_cast<int>(std::ceil(Length / Stock)) - 1;
    if (Length <= Stock || !(Stock - Lap > 0))
        return 0;
    return static_cast<int>(std::ceil((Length - Lap) / (Stock - Lap))) - 1;
}

double TCaAtlasCalc::GetLapLength(TCaBaseCompSteel& Bar, TCaInputCompSteelInfo& Item)
{
    if (!IsStair(Bar))
        return Bar.GetJointLapLength(Bar.GetSteelDiameter());
    double anchor = 0;
    std::string units;
    if (!Item.GetVarValue("锚固", anchor, units))
        anchor = 0;
    return StairLapLength(NumberOf(kvld::TVariant(Bar.GetSteelDiameter())), anchor);
}

int TCaAtlasCalc::GetJointCount(TCaBaseCompSteel& Bar, TCaInputCompSteelInfo& Item)
{
    const kvld::TVariant arguments[] = {Bar.GetSteelLevel(), Bar.GetSteelDiameter(), "其余钢筋定尺长度"};
    kvld::TVariant stock;
    GetRuleMediator().Query({2, 0}, arguments, stock);
    double stockLength = 0;
    if (!kvld::TryStrToFloat(stock.AsString(), stockLength))
        return 0;
    const bool lapped = Bar.GetSteelJoinType() == "绑扎";
    return JointCount(Bar.GetSteelLength(), stockLength, lapped, lapped ? GetLapLength(Bar, Item) : 0);
}

TCaBaseCompSteel& TCaAtlasCalc::BuildBar(TCaInputCompSteelInfo& Item, TCaBaseSingleSteelList& List)
{
    auto made = kvld::MakeObject<TCaBaseCompSteel>();
    TCaBaseCompSteel& bar = *made;
    bar.SetOwner(&List);
    List.Add(made.release());

    bar.SetCode(Item.GetSteelCode());
    bar.SetCompSubClass(Item.GetCompSubClass());
    bar.SetSteelDiameter(Item.GetSteelDiameter());
    bar.SetSteelLevel(Item.GetSteelLevel());
    bar.SetSteelPicNum(Item.GetSteelPicNum());
    bar.SetSteelBelong(Item.GetSteelBelong());
    const std::string formula = AddPlainBarHook(Item.GetLengthFormula(), bar.GetSteelLevel(), bar.GetCompSubClass());
    bar.SetSteelFormula(formula);

    const std::string unit = bar.GetSteelLengthUnit();
    const std::string translatable = WithUnitFactor(formula);
    TCaExprTransMaker translator;
    std::string display;
    translator.TranslateExpr(&bar, translatable, display, true, unit);
    bar.SetSteelMathFormula(display);
    translator.TranslateExpr(&bar, translatable, display, false, unit);
    bar.SetMathExprWithoutNote(display);

    bar.SetSteelRadical(Item.GetCountByFormula()
                            ? kvld::FloatToStr(Evaluated(Item.GetCountFormula(), Item, {}))
                            : Item.GetSteelRadical());
    bar.SetSteelLength(Evaluated(translatable, Item, unit));

    const kvld::TVariant diameter[] = {bar.GetSteelDiameter()};
    kvld::TVariant unitWeight;
    GetRuleMediator().Query({4, 0}, diameter, unitWeight);
    bar.SetSteelWeight(bar.GetSteelLength() * NumberOf(unitWeight) / 1000);
    bar.SetSteelJoinType(Item.GetSteelJoinType());

    const int joints = GetJointCount(bar, Item);
    if (bar.GetSteelJoinType() == "绑扎")
        bar.SetSteelJoinCount(static_cast<std::int32_t>(std::ceil(GetLapLength(bar, Item)) * joints));
    else
        bar.SetSteelJoinCount(joints);
    return bar;
}

namespace kvld {

void InstallAtlasSteelCalculator()
{
    ParamsState().FAtlasSteelCalculator = [](TCaManualInputComp& Component) {
        TCaAtlasCalc().CalcAtlasSteel(Component);
    };
    ComponentsState().FPendingAtlasSteel = [](TCaManualInputCompList& List) {
        TCaAtlasCalc().CalcPendingAtlasSteel(List);
    };
}

} // namespace kvld
