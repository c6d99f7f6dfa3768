/*
 * Decides whether a neighbour cuts into an area component, and turns a cut through part of the
 * height into rule result lines. CanDeduct gathers the facts about a pair in a condition set and
 * puts them to the dig-hole rule of the component's sub-class. ClearResult settles whether the
 * overlap is partial, SetDeducted relies on that flag when it writes the lines, and
 * FinishFloorItem closes the floor item with the height deduction and a recalculation.
 */
#include "BusiModel/Rules/unCaDigDeductionCalc.h"

#include "BusiModel/Rules/unCaBoardDigDeductionCalc.h"
#include "BusiModel/Rules/unCaPillarDigDeductionCalc.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/kvldBreakModelIntf.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "BusiModel/Rules/kvldRuleBuildModelIntf.h"
#include "BusiModel/Rules/kvldRuleLineModelIntf.h"
#include "BusiModel/Rules/kvldSlabThickness.h"
#include "BusiModel/Rules/unCaDeductionCalcFactory.h"
#include "BusiModel/Rules/unCaDeductionRule.h"
#include "BusiModel/Rules/unCaRule.h"
#include "BusiModel/Rules/unCaRuleItem.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "Library/Rules/unCondSet.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaDigDeductionCalc, TCaBaseDeductionCalc, &kvld::NewOnHeap<TCaDigDeductionCalc>, {})

namespace {

constexpr std::string_view kSlab = "现浇板";
constexpr std::string_view kCushion = "垫层";
constexpr std::string_view kRaft = "筏板";

// Equal within max(1e-12, 1e-12 x the smaller magnitude).
bool SameValue(double A, double B)
{
    return std::abs(A - B) <= std::max(1e-12, 1e-12 * std::min(std::abs(A), std::abs(B)));
}

double ParamValueOf(TObject* Component, std::string_view Name)
{
    auto* comp = AsIntf<kvld::IMediatorComponent>(Component);
    return comp ? comp->GetParamValue(Name) : 0;
}

// "A小于B" when A < B, else "相同" when equal; nothing when A is larger.
void CompareMeasures(TCondSet& Conditions, std::string_view Name, double A, double B)
{
    // The equality test guards the "less" branch against rounding: 0.3 against 0.1 + 0.2 is
    // smaller by about 5.6e-17, yet yields "相同". With 100 and 120 the result is "A小于B"; with 120
    // and 100 no condition is added.
    if (A < B && !SameValue(A, B))
        Conditions.AddCond(Name, "A小于B");
    else if (SameValue(A, B))
        Conditions.AddCond(Name, "相同");
}

} // namespace

TObject* TCaDigDeductionCalc::GetRule() { return GetDeductionRule().GetDigHoleRuleList().FindRule(FSubClass); }

const TCaRuleTableList* TCaDigDeductionCalc::GetRuleTable() { return &GetDeductionRule().GetDigHoleRuleList(); }

TObject* TCaDigDeductionCalc::InstanceOf(TObject* Shape) const
{
    TObject* prj = PrjComponentOfShape(Shape);
    // With no floor number set, the sheet's first floor instance supplies the figures; a sheet
    // that has none yields nullptr.
    if (FFloorNo.empty()) {
        auto* sheet = AsIntf<kvld::IMediatorSheetComponent>(prj);
        return sheet && sheet->GetFloorComponentCount() > 0 ? sheet->GetFloorComponent(0) : nullptr;
    }
    auto* comp = AsIntf<kvld::IDeductionPrjComponent>(prj);
    return comp ? comp->FindFloorComponentByNo(FFloorNo) : nullptr;
}

double TCaDigDeductionCalc::ThicknessOf(TObject* Shape) const
{
    TObject* instance = InstanceOf(Shape);
    auto* comp = AsIntf<kvld::IMediatorComponent>(instance);
    if (!comp)
        return 0;
    const std::string subClass = comp->GetCompSubClass();
    if (subClass == kCushion)
        return comp->GetParamValue("垫层厚度");
    return subClass == kSlab ? kvld::SlabThicknessOf(*comp) : 0;
}

double TCaDigDeductionCalc::BottomOf(TObject* Shape) const { return ParamValueOf(InstanceOf(Shape), "底标高"); }

bool TCaDigDeductionCalc::CanDeduct(TObject* Shape, TObject* Neighbour)
{
    auto* a = AsIntf<kvld::IDeductionPrjComponent>(PrjComponentOfShape(Shape));
    auto* b = AsIntf<kvld::IDeductionPrjComponent>(PrjComponentOfShape(Neighbour));
    if (!a || !b)
        return false;
    if (IsDecorationPair(Shape, Neighbour))
        return false;
    // The rule is looked up by the sub-class of Shape's own component, not by FSubClass as in
    // GetRule, so the answer follows the pair passed in. Swapping the arguments asks the other
    // component's rule.
    const TCaRule* rule = GetDeductionRule().GetDigHoleRuleList().FindRule(a->GetCompSubClass());
    if (!rule)
        return false;
    TCondSet conditions;
    BuildConditions(Shape, Neighbour, conditions);
    return RuleAnswersYes(*rule, conditions);
}

void TCaDigDeductionCalc::BuildConditions(TObject* Shape, TObject* Neighbour, TCondSet& Conditions) const
{
    TObject* prjA = PrjComponentOfShape(Shape);
    TObject* prjB = PrjComponentOfShape(Neighbour);
    auto* a = AsIntf<kvld::IDeductionPrjComponent>(prjA);
    auto* b = AsIntf<kvld::IDeductionPrjComponent>(prjB);
    if (!a || !b)
        return;
    const std::string subA = a->GetCompSubClass();
    const std::string subB = b->GetCompSubClass();
    Conditions.AddCond("构件大类", b->GetCompCategory());
    Conditions.AddCond("构件小类", subB);
    // Thickness and area are compared only between two components of the same sub-class.
    // ThicknessOf gives 0 for rafts, so two rafts get "相同" for "厚度" and only their areas can tell
    // them apart.
    if (subA == subB && (subA == kSlab || subA == kCushion || subA == kRaft)) {
        CompareMeasures(Conditions, "厚度", ThicknessOf(Shape), ThicknessOf(Neighbour));
        auto* shapeA = AsIntf<kvld::IBreakShape>(Shape);
        auto* shapeB = AsIntf<kvld::IBreakShape>(Neighbour);
        CompareMeasures(Conditions, "面积", shapeA ? shapeA->GetArea() : 0, shapeB ? shapeB->GetArea() : 0);
    }
    // Asked only for a cushion against earthwork: bottoms of -1.5 and -2.0 add the condition,
    // while equal or lower bottoms add nothing. This comparison has no tolerance.
    if (subA == kCushion && b->GetCompCategory() == "土(石)方工程" && BottomOf(Shape) > BottomOf(Neighbour))
        Conditions.AddCond("底标高", "A大于B");
    AddOrderCondition(Conditions, prjA, prjB);
}

void TCaDigDeductionCalc::ClearResult()
{
    TCaBaseDeductionCalc::ClearResult();
    // Must run for each new result, since SetDeducted reads FPartialHeight: in a height of 3.0 an
    // overlap of 0.6 is partial, one of 3.0 is not.
    UpdatePartialHeight();
}

void TCaDigDeductionCalc::SetDeducted()
{
    TCaBaseDeductionCalc::SetDeducted();
    if (FPartialHeight)
        WriteDigLines();
}

bool TCaDigDeductionCalc::WriteDigLines()
{
    const double area = FRemoved->GetArea();
    if (area == 0)
        return false;
    auto* comp = AsIntf<kvld::IMediatorComponent>(FFloorComponent);
    auto* results = AsIntf<kvld::IRuleResultComponent>(FFloorComponent);
    auto* shape = AsIntf<kvld::IBreakShape>(FShape);
    if (!comp || !results)
        return false;
    const double outline = shape ? shape->GetCentreLineLength() : 0;
    for (const std::string_view type : {"清单实体", "定额实体", "定额模板"}) {
        if (!comp->HasParam(type))
            continue;
        // The bill type goes to the QD list, both quota types to the DE list. A missing list skips
        // its own types without stopping the others.
        TCaBaseRuleResultList* list =
            type == "清单实体" ? results->GetQDRuleResultList() : results->GetDERuleResultList();
        if (!list)
            continue;
        std::unique_ptr<TCaRuleItem> item = list->CreateItem();
        const int result = item->FillDigLine(FFloorComponent, FNeighbourComponent, type, FRemoved->GetPerimeter(),
                                             area, outline, FPolygons->GetPerimeter(), FOverlap);
        // A line is kept only if FillDigLine returns 0 and its deduction result is not the text
        // "0"; a rejected item is freed here by its unique_ptr.
        if (result != 0 || item->GetDeductionResult() == "0")
            continue;
        item->SetIsSelected(true);
        // release() gives up ownership, so the list is responsible for the item from here on.
        list->AddItem(item.release());
    }
    return true;
}

void TCaDigDeductionCalc::FinishFloorItem()
{
    TCaBaseDeductionCalc::FinishFloorItem();
    // Runs after the base class has finished the floor item and before the recalculation below,
    // which therefore sees the outcome of both.
    RunHeightDeduction();
    // The component's figures may have been calculated before its plan was
    // dug (its elevations are brought up to date first): they read the dug
    // plan now, so that one recalculation gives what a second would.
    if (FDeducted)
        if (auto* build = AsIntf<kvld::IRuleBuildComponent>(FFloorComponent))
            build->RecalculateAllParams();
}

void kvld::RegisterDigDeductionCalcs(TCaDeductionCalcFactory& Factory)
{
    // Both area graphics share the generic calculator; the keys further down are component names,
    // not graphic classes.
    Factory.RegisterClass(TCaDigDeductionCalc::StaticClassInfo(), "TCaShapeArea");
    Factory.RegisterClass(TCaDigDeductionCalc::StaticClassInfo(), "TCaShapeAreaRound");
    Factory.RegisterClass(TCaPillarDigDeductionCalc::StaticClassInfo(), "柱");
    // An end pillar is of the wall's category, but stands out of its wall:
    // its formwork is measured as a pillar's (a hidden pillar's faces go with
    // its wall's).
    Factory.RegisterClass(TCaPillarDigDeductionCalc::StaticClassInfo(), "端柱");
    Factory.RegisterClass(TCaBoardDigDeductionCalc::StaticClassInfo(), "现浇板");
}
