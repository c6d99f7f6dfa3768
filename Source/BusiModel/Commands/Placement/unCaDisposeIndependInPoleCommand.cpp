/*
 * Gathers the centres of the pillars inside the spanned box and passes them to CreateAtPoints in
 * one call. The two picked points are the corners of that box.
 */
#include "BusiModel/Commands/Placement/unCaDisposeIndependInPoleCommand.h"

#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

KVLD_DEFINE_CLASS(TCaDisposeIndependInPoleCommand, TCaBaseDisPoseAreaCommand,
                  &kvld::NewCommandObject<TCaDisposeIndependInPoleCommand>, {})

namespace {
// Pillars this close share one footing.
constexpr double kSameCentre = 0.01;
} // namespace

bool TCaDisposeIndependInPoleCommand::DoExecute()
{
    TCaImageMediator* mediator = GetMediator();
    // Any other number of points creates nothing but still returns true.
    if (!mediator || GetPoints().GetCount() != 2)
        return true;
    const kvld::TPickBox box = TruncatedBox();
    std::vector<GPointF> centres;
    // Pillars without vertices have no centre and are skipped. Centres 0.005 apart count as one.
    for (TCaDigitizerShape* pillar : kvld::PlacedShapesOf(*mediator, "柱", false))
        if (TCaPointList* vertices = pillar->GetPointList(); vertices && vertices->GetCount() > 0)
            if (const GPointF centre = vertices->GetCenter(); box.Contains(centre))
                kvld::AddDistinctPoint(centres, centre, kSameCentre);
    CreateAtPoints(centres);
    return true;
}
