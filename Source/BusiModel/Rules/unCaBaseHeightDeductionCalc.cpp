/*
 * Runs the neighbour search on which height calculators for particular kinds are built. Run binds
 * the shape, component and floor item to members, resets the target and lets the subclass start
 * its passes. Each RunPass filters the intersecting shapes by kind, floor, elevation overlap and
 * bounding box, then sets FNeighbour, FNeighbourComponent and FOverlap and calls NeighbourAction.
 * The helpers use the bound pointers without testing them, so a successful binding has to come
 * first.
 */
#include "BusiModel/Rules/unCaBaseHeightDeductionCalc.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/UnCaElevationCalc.h"
#include "BusiModel/Rules/kvldHeightModelIntf.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaBaseHeightDeductionCalc, TObject, &kvld::NewOnHeap<TCaBaseHeightDeductionCalc>, {})

using kvld::SameText;

namespace {

// Widening of the bounding rectangles before they are compared.
constexpr double kWiden = 1;

// Stale separates two failures: elevations that still await calculation, and a component that
// simply has no range, for which it stays false.
bool ElevationRange(TObject* Component, double& Top, double& Bottom, bool& Stale)
{
    Stale = false;
    auto* comp = AsIntf<kvld::IDeductionComponent>(Component);
    return comp && comp->GetTopBottomElevation(Top, Bottom, Stale);
}

} // namespace

int TCaBaseHeightDeductionCalc::Run(TObject* Shape, TObject* Component, kvld::IDeductionFloorItem* FloorItem)
{
    FShapeIntf = AsIntf<kvld::IDeductionShape>(Shape);
    if (!Component || !FloorItem || !FShapeIntf)
        return 1;
    auto* sheet = AsIntf<kvld::IDeductionSheet>(FShapeIntf->GetBluePrintObject());
    if (!sheet || !sheet->HasAxisNet())
        return 1;
    FPrjComponent = FShapeIntf->GetPrjComponent();
    FPrjComp = AsIntf<kvld::IDeductionPrjComponent>(FPrjComponent);
    FComp = AsIntf<kvld::IMediatorComponent>(Component);
    if (!FPrjComp || !FComp)
        return 1;
    FShape = Shape;
    FComponent = Component;
    FFloorItem = FloorItem;
    FFloorNo = FloorItem->GetFloor();
    FPolygons = FloorItem->GetMPList();
    // The reset comes before the kind test, so a component of another kind has its target reset as
    // well.
    ResetTarget();
    if (IsOwnKind(FComp->GetCompCategory(), FComp->GetCompSubClass()))
        RunPasses();
    return 0;
}

bool TCaBaseHeightDeductionCalc::TakesPart(TPass Pass, std::string_view Category, std::string_view SubClass) const
{
    // Lintels (过梁) and ring beams (圈梁) are kept out of the beam pass, while foundation beams enter
    // it from a different category. Only cast-in-place slabs (现浇板) count as slabs.
    switch (Pass) {
    case TPass::Beam:
        return (SameText(Category, "梁") && !SameText(SubClass, "过梁") && !SameText(SubClass, "圈梁"))
               || (SameText(Category, "基础工程") && SameText(SubClass, "基础梁"));
    case TPass::Slab:
        return SameText(Category, "板") && SameText(SubClass, "现浇板");
    case TPass::Opening:
        return SameText(Category, "门窗洞口");
    }
    return false;
}

// Leaving with 1 does not undo the actions already done for earlier neighbours of the same pass.
int TCaBaseHeightDeductionCalc::RunPass(TPass Pass)
{
    bool stale = false;
    if (!ElevationRange(FComponent, FTop, FBottom, stale))
        return stale ? 1 : 0;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    FShapeIntf->GetBounds(minX, minY, maxX, maxY);
    for (int i = 0; i < FShapeIntf->GetIntersectShapeCount(); ++i) {
        TObject* neighbour = FShapeIntf->GetIntersectShape(i);
        auto* shape = AsIntf<kvld::IDeductionShape>(neighbour);
        auto* prj = shape ? AsIntf<kvld::IDeductionPrjComponent>(shape->GetPrjComponent()) : nullptr;
        if (!prj || !TakesPart(Pass, prj->GetCompCategory(), prj->GetCompSubClass()) || !shape->GetIsAdded())
            continue;
        TObject* neighbourComponent = prj->FindFloorComponentByNo(FFloorNo);
        if (!neighbourComponent || PassesOver(neighbourComponent))
            continue;
        double top = 0;
        double bottom = 0;
        // A neighbour without a range is skipped, but one with stale elevations ends the pass,
        // since its overlap cannot be known yet.
        if (!ElevationRange(neighbourComponent, top, bottom, stale)) {
            if (stale)
                return 1;
            continue;
        }
        // FOverlap is written before the box test, so after a rejected neighbour it holds a value
        // that belongs to no action; read it only inside NeighbourAction.
        if (!GetIntervalOverlap(FOverlap, FTop, FBottom, top, bottom))
            continue;
        double nMinX = 0, nMinY = 0, nMaxX = 0, nMaxY = 0;
        shape->GetBounds(nMinX, nMinY, nMaxX, nMaxY);
        if (!BoxesMeet(minX, minY, maxX, maxY, nMinX, nMinY, nMaxX, nMaxY))
            continue;
        FNeighbour = neighbour;
        FNeighbourComponent = neighbourComponent;
        NeighbourAction(Pass);
    }
    return 0;
}

void TCaBaseHeightDeductionCalc::FlagCalculated()
{
    if (auto* prj = AsIntf<kvld::IHeightPrjComponent>(FPrjComponent))
        prj->SetAllCalculated();
}

void TCaBaseHeightDeductionCalc::WriteTarget(std::string_view Name, std::string_view Expr)
{
    // A component without the parameter is left alone. Otherwise the expression must be set before
    // CalcParam, which works on it.
    if (!FComp->HasParam(Name))
        return;
    FComp->SetParamExpr(Name, Expr);
    FComp->CalcParam(Name);
}

double TCaBaseHeightDeductionCalc::SlabThicknessIn(TObject* Slab, std::string_view Unit)
{
    const double thickness = GetSlabThicknessIn(Slab, Unit);
    if (thickness > 0)
        return thickness;
    // Rounding removes the noise of the subtraction: a top of 3.000 and a bottom of 2.880 give
    // 0.12. A top below the bottom gives 0.
    const double height = RoundToDigit(GetParamValueIn(Slab, Unit, "顶标高") - GetParamValueIn(Slab, Unit, "底标高"), -3);
    return height < 0 ? 0 : height;
}

double TCaBaseHeightDeductionCalc::BeamHeightIn(TObject* Beam, std::string_view Unit)
{
    return GetParamValueIn(Beam, Unit, "梁高");
}

bool TCaBaseHeightDeductionCalc::BoxesMeet(double MinX1, double MinY1, double MaxX1, double MaxY1, double MinX2,
                                           double MinY2, double MaxX2, double MaxY2)
{
    // Both boxes grow, so a gap of up to 2 still counts: an edge at 100 meets one at 102 (101 <=
    // 101), but not one at 102.5 (101.5 > 101).
    return MinX1 - kWiden <= MaxX2 + kWiden && MinX2 - kWiden <= MaxX1 + kWiden && MinY1 - kWiden <= MaxY2 + kWiden
           && MinY2 - kWiden <= MaxY1 + kWiden;
}

bool TCaBaseHeightDeductionCalc::MeetsOwnBounds(const TCaMultiPolygonList& List, int Index) const
{
    const TCaMultiPolygon* polygon = List.GetPolygon(Index);
    if (!polygon)
        return false;
    // The start values form an inverted box, which meets nothing if GetBounds leaves them
    // unchanged.
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    polygon->GetBounds(minX, minY, maxX, maxY);
    double ownMinX = 0, ownMinY = 0, ownMaxX = 0, ownMaxY = 0;
    FShapeIntf->GetBounds(ownMinX, ownMinY, ownMaxX, ownMaxY);
    return BoxesMeet(minX, minY, maxX, maxY, ownMinX, ownMinY, ownMaxX, ownMaxY);
}
