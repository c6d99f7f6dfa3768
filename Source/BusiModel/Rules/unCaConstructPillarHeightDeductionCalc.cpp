/*
 * Works out by how much beams and slabs shorten a construct pillar. RunPasses takes the beams
 * first and the slabs after them, and NeighbourAction hands each height or thickness, with the
 * polygons it covers, to Lower. Lower is the one place that writes a value other than the reset
 * "0", and what it wrote for one neighbour is what it compares with for the next, so the order of
 * the passes matters.
 */
#include "BusiModel/Rules/unCaConstructPillarHeightDeductionCalc.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCa2DBoolOperManage.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/kvldHeightModelIntf.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaConstructPillarHeightDeductionCalc, TCaBaseHeightDeductionCalc,
                  &kvld::NewOnHeap<TCaConstructPillarHeightDeductionCalc>, {})

namespace {

constexpr std::string_view kTarget = "柱高扣减值";

// Fewer than three outer points enclose no area, so such a polygon is kept out of the boolean
// operation.
bool Counts(const TCaMultiPolygon& Polygon) { return Polygon.GetOuterLoop().Count() >= 3; }

// The area the polygons of both lists have in common, pair by pair.
double CoveredArea(const TCaMultiPolygonList& Own, const TCaMultiPolygonList& Covering)
{
    TCa2DBoolOperManage& boolean = Get2DBoolOperManage();
    double area = 0;
    for (int i = 0; i < Own.GetCount(); ++i)
        for (int j = 0; j < Covering.GetCount(); ++j)
            if (Counts(*Own.GetPolygon(i)) && Counts(*Covering.GetPolygon(j)))
                area += boolean.Execute(TCa2DBoolOperManage::opIntersection, Own.GetPolygon(i), Covering.GetPolygon(j));
    return area;
}

} // namespace

void TCaConstructPillarHeightDeductionCalc::ResetTarget() { WriteTarget(kTarget, "0"); }

bool TCaConstructPillarHeightDeductionCalc::IsOwnKind(std::string_view Category, std::string_view SubClass) const
{
    return kvld::SameText(Category, "柱") && kvld::SameText(SubClass, "构造柱");
}

void TCaConstructPillarHeightDeductionCalc::RunPasses()
{
    RunPass(TPass::Beam);
    RunPass(TPass::Slab);
    FlagCalculated();
}

void TCaConstructPillarHeightDeductionCalc::NeighbourAction(TPass Pass)
{
    // Heights are asked for in the target's own unit, so Lower can compare and write them without
    // converting.
    const std::string unit = FComp->GetParamUnit(kTarget);
    auto* shape = AsIntf<kvld::IHeightShape>(FNeighbour);
    if (!shape)
        return;
    if (Pass == TPass::Slab) {
        if (TCaMultiPolygonList* polygons = shape->GetPolygons())
            Lower(SlabThicknessIn(FNeighbourComponent, unit), *polygons);
        return;
    }
    auto* prj = AsIntf<kvld::IHeightPrjComponent>(AsIntf<kvld::IDeductionShape>(FNeighbour)->GetPrjComponent());
    TCaMultiPolygonList* polygons = shape->GetFloorMultiPolygons(FFloorNo);
    if (!polygons || !prj)
        return;
    for (int i = 0; i < polygons->GetCount(); ++i) {
        if (!MeetsOwnBounds(*polygons, i))
            continue;
        // The polygon's ID tells which floor instance of the beam it belongs to; when that finds
        // none, the first floor instance supplies the height.
        TObject* beam = prj->FindComponentByID(polygons->GetPolygon(i)->GetCompID());
        if (!beam)
            beam = prj->GetFirstFloorComponent();
        Lower(BeamHeightIn(beam, unit), *polygons);
    }
}

void TCaConstructPillarHeightDeductionCalc::Lower(double Height, const TCaMultiPolygonList& Covering)
{
    // The value so far is compared with the unscaled Height, and an equal value also stops here.
    if (!FComp->HasParam(kTarget) || !(FComp->GetParamValue(kTarget) < Height) || !FPolygons)
        return;
    const TCaMultiPolygonList* own = FShapeIntf->GetFloorInPolygons(FFloorNo);
    const double ownArea = own ? own->GetArea() : 0;
    // A pillar without plan area on the floor is left as it is.
    if (ownArea <= 0)
        return;
    // The -4 keeps four decimals. A height of 500 with 80000 of an own area of 160000 covered
    // gives 500 * 80000 / 160000 = 250.
    WriteTarget(kTarget, kvld::FloatToStr(RoundToDigit(Height * CoveredArea(*FPolygons, Covering) / ownArea, -4)));
}
