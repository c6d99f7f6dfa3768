/*
 * Runs the deduction of one shape and offers the geometry and break-up helpers that go with it.
 * Calculate picks a calculator from the factory by the component's kind and lets the rule result
 * pass follow only when nothing was left open. The break-up methods hold no logic of their own:
 * they find the sheet component behind a component and pass the work on to it. IntersectArea does
 * its own work through the shared boolean manager, whose result it empties after every operation.
 */
#include "BusiModel/Rules/unCaDeduction.h"

#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Geometry/unCa2DBoolOperManage.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/kvldBreakModelIntf.h"
#include "BusiModel/Rules/kvldDeductionModelIntf.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "BusiModel/Rules/unCaDeductionCalcFactory.h"
#include "BusiModel/Rules/unCaGirderBreakDeductionCalc.h"
#include "BusiModel/Rules/unCaRuleResultCalc.h"

// Registered without a factory: both classes offer static methods only, so no instance has to be
// created by class.
KVLD_DEFINE_CLASS(TCaDeduction, TObject, nullptr, {})
KVLD_DEFINE_CLASS(TCaBreakComponent, TObject, nullptr, {})

int TCaDeduction::Calculate(TObject* Shape)
{
    auto* shape = AsIntf<kvld::IDeductionShape>(Shape);
    auto* comp = shape ? AsIntf<kvld::IDeductionPrjComponent>(shape->GetPrjComponent()) : nullptr;
    if (!comp)
        return 0;
    auto* graphic = AsIntf<kvld::IBreakShape>(Shape);
    int result = 0;
    // The graphic's class name is the last key tried; a shape without the break view passes an
    // empty string for it.
    if (auto calc = GetDeductionCalcFactory().CreateCalc(comp->GetCompCategory(), comp->GetCompSubClass(),
                                                        graphic ? graphic->GetGraphicClassName() : std::string()))
        result = calc->Execute(Shape);
    // A non-zero result means the records are incomplete, so they are not turned into lines yet.
    // With no calculator the result is still 0 and this pass runs all the same, its answer
    // becoming the return value.
    if (result == 0 && kvld::AutomaticCalculationOn())
        result = TCaRuleResultCalc::CalcShape(Shape);
    return result;
}

void TCaBreakComponent::IntersectArea(const TCaMultiPolygonList* Polygons, const TCaMultiPolygonList* Cutters,
                                      double& Area, TCaMultiPolygonList& Target)
{
    // Area is left untouched on this path, so a caller should set it beforehand.
    if (!Polygons || !Cutters)
        return;
    TCa2DBoolOperManage& boolean = Get2DBoolOperManage();
    for (int c = 0; c < Cutters->GetCount(); ++c) {
        TCaMultiPolygon* cutter = Cutters->GetPolygon(c);
        if (cutter->GetOuterLoop().Count() <= 2)
            continue;
        for (int i = 0; i < Polygons->GetCount(); ++i) {
            TCaMultiPolygon* polygon = Polygons->GetPolygon(i);
            if (polygon->GetOuterLoop().Count() <= 2)
                continue;
            boolean.Execute(TCa2DBoolOperManage::opIntersection, polygon, cutter);
            // The manager is shared and its result is reused, so the pieces are moved out before
            // the next Execute.
            Target.MoveFrom(*boolean.GetResult());
        }
    }
    // Taken over the whole of Target, so pieces the caller had in it before the call are counted
    // too.
    Area = Target.GetArea();
}

void TCaBreakComponent::SplitSupportAreas(const GLineSeg& CutLine, const TCaMultiPolygonList& Pieces, const GPointF& P,
                                          const GPointF& First, const GPointF& Last, double& Left, double& Right)
{
    TCaGirderBreakDeductionCalc::SplitSupportAreas(CutLine, Pieces, P, First, Last, Left, Right);
}

namespace {

// The sheet component that draws a component, as the break-up reaches it.
kvld::IBreakPrjComponent* SheetComponentOf(TObject* Component)
{
    // Two views are needed in turn: the component's, to reach its sheet component, and that one's
    // break-up view. Failing either gives nullptr, which the callers treat as nothing to do.
    auto* component = AsIntf<kvld::IMediatorComponent>(Component);
    return component ? AsIntf<kvld::IBreakPrjComponent>(component->GetSheetComponent()) : nullptr;
}

} // namespace

void TCaBreakComponent::BreakComponent(TObject* Component, TObject* Reference, std::vector<TObject*>& Created)
{
    if (kvld::IBreakPrjComponent* sheet = SheetComponentOf(Component))
        sheet->BreakUp(Component, Reference, Created);
}

void TCaBreakComponent::SyncSpanSections(TObject* Component, TObject* Reference)
{
    if (kvld::IBreakPrjComponent* sheet = SheetComponentOf(Component))
        sheet->SyncSpanSections(Component, Reference);
}
