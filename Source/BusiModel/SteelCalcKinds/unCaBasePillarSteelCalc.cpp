#include "BusiModel/SteelCalcKinds/kvldPillarHoopText.h"
#include "BusiModel/SteelCalcKinds/unCaBasePillarSteelCalc.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldCalcWarnings.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/kvldSteelChain.h"
#include "BusiModel/Steel/unCaBaseCompSteelData.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "BusiModel/Steel/unCaPillarCompCornerLongSteel.h"
#include "BusiModel/Steel/unCaPillarCompLongSteel.h"
#include "BusiModel/Steel/unCaRuleMediator.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalcKinds/kvldBarFinish.h"
#include "BusiModel/SteelCalcKinds/kvldFormulaRule.h"
#include "BusiModel/SteelCalcKinds/kvldHookTexts.h"
#include "BusiModel/SteelCalcKinds/kvldRunSteelCalc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldDecimal.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldStableSort.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

KVLD_DEFINE_CLASS(TCaPillarCompSteelOper, TCaBaseCompSteelOper, &kvld::NewOnHeap<TCaPillarCompSteelOper>, {})
KVLD_DEFINE_CLASS(TCaBasePillarSteelCalc, TCaBaseSteelCalc, &kvld::NewOnHeap<TCaBasePillarSteelCalc>, {})
KVLD_DEFINE_CLASS(kvld::TPillarFloorSteelCalc, TCaBasePillarSteelCalc, nullptr, {})
KVLD_DEFINE_CLASS(TCaBottomPillarSteelCalc, kvld::TPillarFloorSteelCalc, &kvld::NewOnHeap<TCaBottomPillarSteelCalc>, {})
KVLD_DEFINE_CLASS(TCaCenterPillarSteelCalc, kvld::TPillarFloorSteelCalc, &kvld::NewOnHeap<TCaCenterPillarSteelCalc>, {})
KVLD_DEFINE_CLASS(TCaTopPillarSteelCalc, kvld::TPillarFloorSteelCalc, &kvld::NewOnHeap<TCaTopPillarSteelCalc>, {})

namespace {

constexpr std::string_view kUndefine = "undefine";
constexpr std::string_view kBottomZone = "[本层单筋!本层底部非连接区]";
constexpr std::string_view kExcessAnchor = "[单筋!锚固长度]";

bool IsUndefinedOrEmpty(std::string_view Formula) { return Formula.empty() || kvld::SameText(Formula, kUndefine); }

TCaComponent* PillarOf(const TCaBaseCompSteel& Steel) { return dynamic_cast<TCaComponent*>(Steel.GetComponent()); }

bool IsEdgePillarKind(std::string_view SubClass) { return SubClass == "端柱" || SubClass == "暗柱"; }

double DiameterOf(const TCaBaseCompSteel& Steel)
{
    double value = 0;
    return kvld::TryStrToFloat(Steel.GetSteelDiameter(), value) ? value : 0;
}

// The bars of a component's steel list; none without steel.
std::vector<TCaBaseCompSteel*> BarsOf(TCaComponent* Component)
{
    std::vector<TCaBaseCompSteel*> bars;
    TCaSteel* steel = Component ? kvld::SteelOf(Component) : nullptr;
    TCaCompSingleSteelList* list = steel ? steel->GetCompSteelList() : nullptr;
    for (int i = 0; list && i < list->GetCount(); ++i)
        bars.push_back(list->Items(i));
    return bars;
}

// The matching bar of the component's list; nullptr when none.
TCaBaseCompSteel* CounterpartIn(TCaBaseCompSteel& Steel, TCaComponent* Component)
{
    TCaSteel* steel = Component ? kvld::SteelOf(Component) : nullptr;
    return steel && steel->GetCompSteelList() ? Steel.FindSameSteel(steel->GetCompSteelList()) : nullptr;
}

// The component below when it is a pillar, end or hidden pillar.
TCaComponent* PillarBelow(TCaComponent* Component)
{
    TCaComponent* below = Component ? Component->GetSupportBelow() : nullptr;
    if (below && (below->GetCompCategory() == "柱" || IsEdgePillarKind(below->GetCompSubClass())))
        return below;
    return nullptr;
}

// The calculation's word for a dowel left out: a pillar of the lowest storey
// stands on its foundation, one higher up on a pillar or beam below.
std::string NoSupportStep(TCaComponent& Pillar, TCaBaseCompSteel& Dowel)
{
    const std::string what = "插筋“" + Dowel.GetCode() + " " + Dowel.GetSteelLevel() + Dowel.GetSteelDiameter() + "”";
    return Pillar.GetCompFloorPosition() == "底层" ? "柱下没有基础，" + what + "未计算"
                                                   : "柱下没有支座，" + what + "未计算";
}

} // namespace

void TCaPillarCompSteelOper::CalcSteel()
{
    TCaBaseCompSteelData* data = GetSteelData();
    if (!data)
        return;
    auto* component = dynamic_cast<TCaComponent*>(data->GetCompSteelList()->GetComponent());
    if (!component)
        return;
    const bool construct = component->GetCompSubClass() == "构造柱";
    const std::string position = component->GetCompFloorPosition();
    std::string_view name;
    if (position == "底层")
        name = construct ? "TCaBottomConstructPillarSteelCalc" : "TCaBottomPillarSteelCalc";
    else if (position == "中间层")
        name = construct ? "TCaCenterConstructPillarSteelCalc" : "TCaCenterPillarSteelCalc";
    else if (position == "顶层")
        name = construct ? "TCaTopConstructPillarSteelCalc" : "TCaTopPillarSteelCalc";
    else
        return;
    kvld::RunSteelCalc(TCaPillarSteelCalcFactory::Instance(), name, data);
}

void TCaBasePillarSteelCalc::CalcSteel()
{
    TCaBaseCompSteel* steel = GetCurSteel();
    if (!steel)
        return;
    if (steel->GetSteelType() == sstHoop) {
        CalcHoopSteel();
        return;
    }
    if (steel->GetSteelType() != sstLong)
        return;
    const std::string kind = steel->GetCompSteelType();
    if (kind == "角筋")
        CalcCornerSteel();
    else if (kind == "B边一侧中部筋")
        CalcBSideSteel();
    else if (kind == "H边一侧中部筋")
        CalcHSideSteel();
    else if (kind == "全部纵筋")
        CalcAllLongSteel();
}

std::string TCaBasePillarSteelCalc::QueryFormulaRule(TCaBaseCompSteel& Steel, std::string_view Group,
                                                     std::string_view Qualifier)
{
    return kvld::FormulaRuleOf(Steel, Group, Qualifier);
}

std::string TCaBasePillarSteelCalc::InterpretedRule(std::string_view Rule, std::string_view Group)
{
    const std::array<kvld::TVariant, 2> arguments{kvld::TVariant(std::string(Group)), kvld::TVariant(std::string())};
    std::string formula;
    InterpretNode(Rule, arguments, formula);
    return formula;
}

std::string TCaBasePillarSteelCalc::ExpandAnchorSetting(std::string_view Text)
{
    for (const auto& [name, variable] : {std::pair<std::string_view, std::string_view>{"LABE", "[单筋!labE]"},
                                         {"LAE", "[单筋!laE]"},
                                         {"D", "[单筋!d]"}})
        if (Text.find(name) != std::string_view::npos)
            return kvld::ReplaceAllText(Text, name, variable);
    return std::string(Text);
}

void TCaBasePillarSteelCalc::ReplaceExcessAnchor(TCaComponent* Component, std::string_view SettingCode,
                                                 std::string& Formula)
{
    if (Formula.find(kExcessAnchor) == std::string::npos)
        return;
    const std::string anchor = Component && Component->GetCompSubClass() == "砼柱"
                                   ? ExpandAnchorSetting(kvld::UpperCase(GetCalcSetting(SettingCode)))
                                   : "1.2*[单筋!laE]";
    Formula = kvld::ReplaceAllText(Formula, kExcessAnchor, anchor);
}

void TCaBasePillarSteelCalc::CalcLongSteel(TCaPillarCompLongSteel& Steel)
{
    TCaComponent* component = PillarOf(Steel);
    std::string formula(kUndefine);
    if (Steel.GetNotationFlag()) {
        const std::string upper = InterpretedRule(QueryFormulaRule(Steel, "主筋", "主筋上"), "主筋");
        formula = upper;
        // No lower rule, or an empty one, leaves the upper part alone.
        if (const std::string lowerRule = QueryFormulaRule(Steel, "主筋", "主筋下"); !IsUndefinedOrEmpty(lowerRule)) {
            const std::string lower = InterpretedRule(lowerRule, "主筋");
            formula = upper + "+" + lower;
            // Zones that both parts name cancel out.
            if (upper.find(kBottomZone) != std::string::npos && lower.find(kBottomZone) != std::string::npos) {
                formula = kvld::ReplaceAllText(formula, "-" + std::string(kBottomZone), "");
                formula = kvld::ReplaceAllText(formula, "+" + std::string(kBottomZone), "");
            }
        }
        ReplaceExcessAnchor(component, "不变截面下柱多出的钢筋锚固", formula);
        ApplyTopCenterPillarNode(Steel, formula);
    } else if (!component || component->GetSupportBelow()) {
        formula = InterpretedRule(QueryFormulaRule(Steel, "插筋", ""), "插筋");
        ReplaceExcessAnchor(component, "不变截面上柱多出的钢筋锚固", formula);
        if (formula != kUndefine && Steel.GetSteelJoinType() == "绑扎" && component)
            component->SetLapZone(1, true);
    } else {
        // A dowel anchors into what stands below: with nothing there it has
        // no length, and the user learns which bars were left out.
        kvld::AddCalcWarning(component, NoSupportStep(*component, Steel));
    }
    if (IsUndefinedOrEmpty(formula))
        formula.clear();
    if (Steel.GetSteelLevel() == "A" && !formula.empty()) {
        formula += "+12.5*[单筋!d]";
        Steel.SetSteelPicNum(kvld::HookedPicture(Steel.GetSteelPicNum()));
    }
    Steel.SetSteelFormula(formula);
    UseNonSeismicAnchor(&Steel);
    FinishBar(Steel);
}

void TCaBasePillarSteelCalc::ApplyTopCenterPillarNode(TCaBaseCompSteel& Steel, std::string& Formula)
{
    constexpr std::string_view kMark = "顶层中柱节点!";
    const std::size_t at = Formula.find(kMark);
    if (at == std::string::npos)
        return;
    const std::size_t from = at + kMark.size();
    const std::size_t close = Formula.find(']', from);
    const std::string name = Formula.substr(from, close == std::string::npos ? std::string::npos : close - from);
    if (name != "顶层中柱")
        return;
    TCaNodeSettingList* nodes = GetCurNodeSettingList();
    const TCaNodeSettingParam* node = nodes ? nodes->FindByNode("顶层中柱") : nullptr;
    if (!node)
        return;
    if (node->Get<TNodeField::DispName>() == "顶层中柱节点5") {
        kvld::TVariant height;
        kvld::TVariant rest;
        if (Evaluate("[本层钢筋!梁高]", "mm", height) == 0 && height.AsDouble() > 0 &&
            Evaluate("[本层钢筋!梁高]-[构件!保护层] - [单筋!laE]", "mm", rest) == 0)
            Steel.SetSteelAnchorCount(rest.AsDouble() < 0 ? 1 : 0);
    }
    Formula = kvld::ReplaceAllText(Formula, "[顶层中柱节点!" + name + "]", node->Get<TNodeField::NodeFormula>());
}

void TCaBasePillarSteelCalc::FinishBar(TCaBaseCompSteel& Steel)
{
    if (IsUndefinedOrEmpty(Steel.GetSteelFormula()))
        return;
    int extra = 0;
    if (Steel.GetSteelJoinType() != "绑扎")
        GetDiameterChangeJoints(Steel, extra);
    kvld::FinishCalculatedBar(*this, Steel, [this, &Steel] { return GetPillarLapLength(Steel); }, extra);

    std::string display = Steel.GetSteelMathFormula();
    for (const auto& [from, to] : {std::pair<std::string_view, std::string_view>{"上△", "△"},
                                   {"下△", "△"},
                                   {"上搭接长度", "搭接长度"},
                                   {"下搭接长度", "搭接长度"}})
        display = kvld::ReplaceAllText(display, from, to);
    if (auto* pillarBar = dynamic_cast<TCaBasePillarCompSteel*>(&Steel)) {
        const std::string start = GetCalcSetting("暗柱/端柱顶部锚固计算起点");
        if (start == "从板底开始计算")
            display = kvld::ReplaceAllText(display, "锚固计算起点", "板厚");
        else if (start == "从梁底开始计算")
            display = kvld::ReplaceAllText(display, "锚固计算起点", pillarBar->GetAnchorStartIsSlab() ? "板厚" : "梁高");
        display = kvld::ReplaceAllText(display, "节点高", pillarBar->GetNodeHeightIsSlab() ? "板厚" : "梁高");
        display = kvld::ReplaceAllText(display, "梁高/板厚", pillarBar->GetSupportIsSlab() ? "板厚" : "梁高");
    }
    Steel.SetSteelMathFormula(display);
}

double TCaBasePillarSteelCalc::GetPillarLapLength(TCaBaseCompSteel& Steel)
{
    constexpr double kLeast = 300;
    const double joint = Steel.GetJointLapLength(Steel.GetSteelDiameter());
    TCaComponent* component = PillarOf(Steel);
    double length = joint;
    if (component && IsEdgePillarKind(component->GetCompSubClass()) &&
        GetCalcSetting("暗柱/端柱垂直钢筋搭接长度") == "按平法图集计算") {
        const double d = DiameterOf(Steel);
        const double anchor = component->IsSeismic() ? Steel.GetAnchorLengthE(Steel.GetFloorNumStr(), false)
                                                     : Steel.GetAnchorLength(Steel.GetFloorNumStr(), false);
        // A bar without a diameter has no multiple of it.
        length = d > 0 ? kvld::RoundUpProduct(1.2, anchor / d) * d : joint;
    }
    return std::max(length, kLeast);
}

bool TCaBasePillarSteelCalc::GetDiameterChangeJoints(TCaBaseCompSteel& Steel, int& Count)
{
    Count = 0;
    if (!Steel.Is<TCaPillarCompLongSteel>())
        return false;
    TCaComponent* component = PillarOf(Steel);
    if (!component)
        return false;
    const double diameter = DiameterOf(Steel);
    if (TCaBaseCompSteel* above = CounterpartIn(Steel, component->GetFirstAboveComp()))
        if (diameter < DiameterOf(*above))
            ++Count;
    if (TCaBaseCompSteel* below = CounterpartIn(Steel, PillarBelow(component)))
        if (diameter <= DiameterOf(*below))
            ++Count;
    return Count > 0;
}

std::string TCaBasePillarSteelCalc::FloorDiameter(std::string_view Rule, TCaComponent* Other)
{
    const bool smallest = kvld::SameText(Rule, "上下层最小直径");
    if (!smallest && !kvld::SameText(Rule, "上下层最大直径"))
        return "0";
    std::vector<TCaBaseCompSteel*> bars = BarsOf(Other);
    if (TCaCompSingleSteelList* own = GetCurSteel() ? dynamic_cast<TCaCompSingleSteelList*>(GetCurSteel()->GetOwnerList()) : nullptr)
        for (int i = 0; i < own->GetCount(); ++i)
            bars.push_back(own->Items(i));
    if (bars.empty())
        return "0";
    kvld::StableSort(bars.begin(), bars.end(), [smallest](TCaBaseCompSteel* A, TCaBaseCompSteel* B) {
        const std::string levelA = A->GetSteelLevel();
        const std::string levelB = B->GetSteelLevel();
        if (levelA != levelB)
            return levelA > levelB;
        return smallest ? DiameterOf(*A) < DiameterOf(*B) : DiameterOf(*A) > DiameterOf(*B);
    });
    return bars.front()->GetSteelDiameter();
}

std::string TCaBasePillarSteelCalc::GetUpperFloorDiameter(std::string_view Rule)
{
    TCaComponent* component = GetCurSteel() ? PillarOf(*GetCurSteel()) : nullptr;
    return FloorDiameter(Rule, component ? component->GetFirstAboveComp() : nullptr);
}

std::string TCaBasePillarSteelCalc::GetLowerFloorDiameter(std::string_view Rule)
{
    TCaComponent* component = GetCurSteel() ? PillarOf(*GetCurSteel()) : nullptr;
    TCaComponent* below = component ? component->GetSupportBelow() : nullptr;
    return FloorDiameter(Rule, below && below->GetCompCategory() == "柱" ? below : nullptr);
}

namespace kvld {

void TPillarFloorSteelCalc::CalcCornerSteel()
{
    if (auto* steel = dynamic_cast<TCaPillarCompCornerLongSteel*>(GetCurSteel()))
        CalcLongSteel(*steel);
}

// The side bar classes come with the pillar notation, which lies beside this
// unit: they are known here by their names.
void TPillarFloorSteelCalc::CalcBSideSteel()
{
    auto* steel = dynamic_cast<TCaPillarCompLongSteel*>(GetCurSteel());
    if (steel && steel->ClassInfo().InheritsFrom("TCaPillarCompBLongSteel"))
        CalcLongSteel(*steel);
}

void TPillarFloorSteelCalc::CalcHSideSteel()
{
    auto* steel = dynamic_cast<TCaPillarCompLongSteel*>(GetCurSteel());
    if (steel && steel->ClassInfo().InheritsFrom("TCaPillarCompHLongSteel"))
        CalcLongSteel(*steel);
}

void TPillarFloorSteelCalc::CalcAllLongSteel()
{
    if (auto* steel = dynamic_cast<TCaPillarCompLongSteel*>(GetCurSteel()))
        CalcLongSteel(*steel);
}

} // namespace kvld

void RegisterPillarSteelCalcClasses()
{
    kvld::TClassRegistry& registry = kvld::TClassRegistry::Instance();
    registry.Register(TCaPillarCompSteelOper::StaticClassInfo());
    for (const char* word : {"砼柱", "构造柱", "端柱", "暗柱"})
        GetCompSteelOperFactory().RegisterClass(TCaPillarCompSteelOper::StaticClassInfo(), word);
    for (const kvld::TClassInfo* info :
         {&TCaBasePillarSteelCalc::StaticClassInfo(), &TCaBottomPillarSteelCalc::StaticClassInfo(),
          &TCaCenterPillarSteelCalc::StaticClassInfo(), &TCaTopPillarSteelCalc::StaticClassInfo()})
        registry.Register(*info);
    for (const kvld::TClassInfo* info : {&TCaBottomPillarSteelCalc::StaticClassInfo(),
                                         &TCaCenterPillarSteelCalc::StaticClassInfo(),
                                         &TCaTopPillarSteelCalc::StaticClassInfo()})
        TCaPillarSteelCalcFactory::Instance().RegisterClass(*info);
}
