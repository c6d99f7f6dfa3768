/*
 * Gives four kinds of component their own way of being broken by neighbours, and registers each
 * under its component names. Three calculators keep the line-area break and override a single
 * stage of it: the yes-or-no test, the end of a floor item, or the bookkeeping around a cut. The
 * slab bar calculator replaces the floor item loop itself and cuts by beams alone. The stages
 * communicate through protected members such as FNeighbour, FOverlap and FPartialHeight, so these
 * must be set for the current neighbour before a later stage reads them.
 */
#include "BusiModel/Rules/unCaFurtherBreakDeductionCalc.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Geometry/unCa2DBoolOperManage.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/kvldBreakModelIntf.h"
#include "BusiModel/Rules/kvldHeightModelIntf.h"
#include "BusiModel/Rules/unCaDeductionCalcFactory.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <string>

KVLD_DEFINE_CLASS(TCaLGirderBreakDeductionCalc, TCaBreakDeductionCalc,
                  &kvld::NewOnHeap<TCaLGirderBreakDeductionCalc>, {})
KVLD_DEFINE_CLASS(TCaPlainConcreteStructureBreakDeductionCalc, TCaBreakDeductionCalc,
                  &kvld::NewOnHeap<TCaPlainConcreteStructureBreakDeductionCalc>, {})
KVLD_DEFINE_CLASS(TCaStripFoundationBreakDeductionCalc, TCaBreakDeductionCalc,
                  &kvld::NewOnHeap<TCaStripFoundationBreakDeductionCalc>, {})
KVLD_DEFINE_CLASS(TCaBoardSteelBreakDeductionCalc, TCaBaseDeductionCalc,
                  &kvld::NewOnHeap<TCaBoardSteelBreakDeductionCalc>, {})

using kvld::SameText;

namespace {

// Segment is meaningful only when this answers true; a shape without the break interface answers
// false.
bool FirstLastSegment(TObject* Shape, GLineSeg& Segment)
{
    auto* shape = AsIntf<kvld::IBreakShape>(Shape);
    return shape && shape->GetFirstLastPoints(Segment.P0, Segment.P1);
}

// A missing interface or project component gives an empty string, which simply fails the
// comparison with a sub-class name.
std::string SubClassOfShape(TObject* Shape)
{
    auto* shape = AsIntf<kvld::IDeductionShape>(Shape);
    auto* comp = shape ? AsIntf<kvld::IDeductionPrjComponent>(shape->GetPrjComponent()) : nullptr;
    return comp ? comp->GetCompSubClass() : std::string();
}

} // namespace

bool TCaLGirderBreakDeductionCalc::CanDeduct(TObject* Shape, TObject* Neighbour)
{
    // The base decides first, so the wall test can turn a yes into a no but not the reverse.
    if (!TCaBreakDeductionCalc::CanDeduct(Shape, Neighbour))
        return false;
    GLineSeg beam;
    GLineSeg wall;
    // The order matters: both segments are filled by the calls before IsSegmentsParallel reads
    // them. If either shape yields no end points, the wall exception does not apply and the base's
    // yes stands.
    const bool alongWall = SameText(SubClassOfShape(Neighbour), "砼墙") && SameText(FCategory, "梁")
                           && FirstLastSegment(Shape, beam) && FirstLastSegment(Neighbour, wall)
                           && IsSegmentsParallel(beam, wall, 0);
    return !alongWall;
}

// The base version is not called; these two steps replace it, pieces before heights.
void TCaPlainConcreteStructureBreakDeductionCalc::FinishFloorItem()
{
    UpdatePieces();
    RunHeightDeduction();
}

void TCaStripFoundationBreakDeductionCalc::ClearResult()
{
    TCaBreakDeductionCalc::ClearResult();
    // Settled anew for each cut, because SetDeducted decides from FPartialHeight whether to leave
    // records.
    UpdatePartialHeight();
}

void TCaStripFoundationBreakDeductionCalc::SetDeducted()
{
    TCaBreakDeductionCalc::SetDeducted();
    auto* own = AsIntf<kvld::IHeightShape>(FShape);
    auto* other = AsIntf<kvld::IHeightShape>(FNeighbour);
    // Without a partial height the cut made by the base is the whole result and no entity record
    // is left.
    if (!FPartialHeight || !own || !other || !AsIntf<kvld::IDeductionShape>(FShape)
        || !AsIntf<kvld::IDeductionShape>(FNeighbour))
        return;
    const TCaMultiPolygonList* drawn = own->GetPolygons();
    const TCaMultiPolygonList* cutters = other->GetPolygons();
    if (!drawn || drawn->GetCount() == 0 || !cutters)
        return;
    // Works on a copy of the first drawn polygon; further drawn polygons do not enter the covered
    // area.
    TCaMultiPolygon first;
    first.Assign(drawn->GetPolygon(0));
    TCaMultiPolygonList covered;
    TCa2DBoolOperManage& boolean = Get2DBoolOperManage();
    for (int i = 0; i < cutters->GetCount(); ++i) {
        TCaMultiPolygon* cutter = cutters->GetPolygon(i);
        // An outline needs at least three points to enclose an area, so shorter ones are passed
        // over.
        if (cutter->GetOuterLoop().Count() <= 2)
            continue;
        boolean.Execute(TCa2DBoolOperManage::opIntersection, &first, cutter);
        covered.MoveFrom(*boolean.GetResult());
    }
    const double area = covered.GetArea();
    // With FHeight 600 and FOverlap 400, both records carry the uncovered 200 along with the
    // covered area.
    AddParamRecord(FNeighbourComponent, "清单实体", FHeight - FOverlap, area, 1);
    AddParamRecord(FNeighbourComponent, "定额实体", FHeight - FOverlap, area, 1);
}

// The floor number leads to the floor component, and both it and the polygons must exist before
// BindComponent. The early exits answer 0 and skip FinishFloorItem as well.
int TCaBoardSteelBreakDeductionCalc::CalcFloorItem()
{
    FFloorNo = FFloorItem->GetFloor();
    FFloorComponent = FPrjComp->FindFloorComponentByNo(FFloorNo);
    FFloorComp = AsIntf<kvld::IDeductionComponent>(FFloorComponent);
    if (!FFloorComp)
        return 0;
    FPolygons = FFloorItem->GetMPList();
    FCutList = FFloorItem->GetCutList();
    if (!FPolygons)
        return 0;
    BindComponent();
    int result = 0;
    // A nonzero result would end the walk, yet ProcessNeighbour below answers 0 on each path, so
    // the whole list is visited.
    for (int i = 0; i < FShapeIntf->GetIntersectShapeCount() && result == 0; ++i) {
        bool processed = false;
        result = ProcessNeighbour(FShapeIntf->GetIntersectShape(i), processed);
    }
    FinishFloorItem();
    return result;
}

int TCaBoardSteelBreakDeductionCalc::ProcessNeighbour(TObject* Neighbour, bool& Processed)
{
    // Processed turns true only after a real cut; a neighbour that is skipped leaves it false and
    // the loop goes on.
    Processed = false;
    if (!Neighbour || Neighbour == FShape)
        return 0;
    FNeighbour = Neighbour;
    auto* neighbour = AsIntf<kvld::IDeductionShape>(Neighbour);
    FNeighbourBluePrint = neighbour ? AsIntf<kvld::IDeductionSheet>(neighbour->GetBluePrintObject()) : nullptr;
    if (!FNeighbourBluePrint || !FNeighbourBluePrint->HasAxisNet())
        return 0;
    FNeighbourComponent = FindNeighbourComponent(Neighbour, FNeighbourBluePrint);
    FNeighbourComp = AsIntf<kvld::IDeductionComponent>(FNeighbourComponent);
    // The neighbour pointer is non-null here, since FNeighbourBluePrint could not have been set
    // without it.
    auto* prj = AsIntf<kvld::IDeductionPrjComponent>(neighbour->GetPrjComponent());
    if (!FNeighbourComp || !prj || !SameText(prj->GetCompCategory(), "梁"))
        return 0;
    // The footprint is looked up by the neighbour component's own floor number, not by FFloorNo.
    FNeighbourPolygons = neighbour->GetFloorInPolygons(FNeighbourComp->GetFloorNo());
    if (!FNeighbourPolygons)
        return 0;
    // The cut sits between ClearResult and SetDeducted, so that state from the previous beam does
    // not reach this one.
    ClearResult();
    DeductDifference(*FPolygons, *FNeighbourPolygons);
    SetDeducted();
    Processed = true;
    return 0;
}

void kvld::RegisterFurtherBreakDeductionCalcs(TCaDeductionCalcFactory& Factory)
{
    Factory.RegisterClass(TCaLGirderBreakDeductionCalc::StaticClassInfo(), "连梁");
    Factory.RegisterClass(TCaPlainConcreteStructureBreakDeductionCalc::StaticClassInfo(), "止水素砼带");
    for (const std::string_view key : {"砼条基", "砖石条基"})
        Factory.RegisterClass(TCaStripFoundationBreakDeductionCalc::StaticClassInfo(), key);
    for (const std::string_view key : {"板受力筋", "板负筋", "跨板受力筋"})
        Factory.RegisterClass(TCaBoardSteelBreakDeductionCalc::StaticClassInfo(), key);
}
