/*
 * Places one instance at each axis crossing inside a box of two corners and turns it to the
 * crossing's angle. The project is notified once, after the last instance.
 */
#include "BusiModel/Commands/Placement/unCaSelectAxisNetPointCommand.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaAxisPoint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <memory>
#include <numbers>
#include <vector>

KVLD_DEFINE_CLASS(TCaSelectAxisNetPointCommand, TCaBaseDisPoseAreaCommand,
                  &kvld::NewCommandObject<TCaSelectAxisNetPointCommand>, {})

bool TCaSelectAxisNetPointCommand::DoExecute()
{
    TCaImageMediator* mediator = GetMediator();
    TCaAxisNetListLink* link = mediator ? mediator->GetAxisNetListLink() : nullptr;
    // Any other number of corners places nothing and still returns true.
    if (!link || GetPoints().GetCount() != 2)
        return true;
    std::vector<std::unique_ptr<TCaAxisPoint>> crossings;
    link->CollectIntersectionsInRect(SnappedCorner(0), SnappedCorner(1), false, crossings);
    for (const auto& crossing : crossings) {
        // A named local, because the span passed on refers to it. The shape turns about this same
        // point without an offset, by the negated angle in radians: 30 degrees become about
        // -0.524.
        const GPointF at = crossing->GetGPointF();
        if (TCaDigitizerShape* shape = CreateInstance(std::span(&at, 1)))
            shape->RotateAndOffset(at.X, at.Y, -crossing->GetAngle() / 180 * std::numbers::pi, 0, 0);
    }
    if (TCaProject* project = TCaImageMediator::GetProject())
        project->NotifyCurrentBluePrintChanged(true);
    return true;
}
