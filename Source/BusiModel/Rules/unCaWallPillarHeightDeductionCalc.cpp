/*
 * Finds the single largest beam height or slab thickness that meets a pillar in a wall.
 * ResetTarget sets the value to 0, and both passes then go through Raise, which only ever lifts
 * it. The order of the passes and of the neighbours therefore does not change the result.
 */
#include "BusiModel/Rules/unCaWallPillarHeightDeductionCalc.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/kvldHeightModelIntf.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaWallPillarHeightDeductionCalc, TCaBaseHeightDeductionCalc,
                  &kvld::NewOnHeap<TCaWallPillarHeightDeductionCalc>, {})

namespace {
constexpr std::string_view kTarget = "柱高扣减值";
} // namespace

void TCaWallPillarHeightDeductionCalc::ResetTarget() { WriteTarget(kTarget, "0"); }

bool TCaWallPillarHeightDeductionCalc::IsOwnKind(std::string_view Category, std::string_view SubClass) const
{
    return kvld::SameText(Category, "墙") && (kvld::SameText(SubClass, "端柱") || kvld::SameText(SubClass, "暗柱"));
}

void TCaWallPillarHeightDeductionCalc::RunPasses()
{
    RunPass(TPass::Beam);
    RunPass(TPass::Slab);
    FlagCalculated();
}

// Both conditions are needed: a hidden pillar passes over no neighbour, and an end pillar only
// those whose category is exactly "梁".
bool TCaWallPillarHeightDeductionCalc::PassesOver(TObject* NeighbourComponent)
{
    auto* neighbour = AsIntf<kvld::IMediatorComponent>(NeighbourComponent);
    return kvld::SameText(FComp->GetCompSubClass(), "端柱") && neighbour
           && kvld::SameText(neighbour->GetCompCategory(), "梁");
}

void TCaWallPillarHeightDeductionCalc::NeighbourAction(TPass Pass)
{
    const std::string unit = FComp->GetParamUnit(kTarget);
    if (Pass == TPass::Slab) {
        // The thickness is asked for in the target parameter's unit, so that Raise compares like
        // with like.
        Raise(SlabThicknessIn(FNeighbourComponent, unit));
        return;
    }
    auto* shape = AsIntf<kvld::IHeightShape>(FNeighbour);
    auto* prj = AsIntf<kvld::IHeightPrjComponent>(AsIntf<kvld::IDeductionShape>(FNeighbour)->GetPrjComponent());
    TCaMultiPolygonList* polygons = shape ? shape->GetPolygons() : nullptr;
    if (!polygons || !prj)
        return;
    // A beam not yet broken into spans has polygons that name no span; the
    // beam's floor instance stands for them, as for construct pillars.
    for (int i = 0; i < polygons->GetCount(); ++i)
        if (MeetsOwnBounds(*polygons, i)) {
            TObject* beam = prj->FindComponentByID(polygons->GetPolygon(i)->GetCompID());
            Raise(BeamHeightIn(beam ? beam : FNeighbourComponent, unit));
        }
}

// A beam of 500 followed by a slab of 120 leaves 500. An equal candidate writes nothing, nor does
// one of 0 or less after the reset.
void TCaWallPillarHeightDeductionCalc::Raise(double Candidate)
{
    if (FComp->HasParam(kTarget) && FComp->GetParamValue(kTarget) < Candidate)
        WriteTarget(kTarget, kvld::FloatToStr(Candidate));
}
