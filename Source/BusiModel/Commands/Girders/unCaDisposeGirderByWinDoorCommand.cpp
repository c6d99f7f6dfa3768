/*
 * Reuses the wall command's picking and placing for openings, replacing only the filter, the
 * accepted graphic and the way a shape yields the girder's ends and width.
 */
#include "BusiModel/Commands/Girders/unCaDisposeGirderByWinDoorCommand.h"

#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapePoint.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaDisposeGirderByWinDoorCommand, TCaDisposeGirderByWallCommand,
                  &kvld::NewCommandObject<TCaDisposeGirderByWinDoorCommand>, {})

namespace {

bool IsOpening(TCaBluePrintComponent& Component)
{
    // The constructor sets only the category filter, so the kinds of opening are narrowed here,
    // when the girder is measured.
    if (Component.GetCompCategory() != "门窗洞口")
        return false;
    const std::string kind = Component.GetCompSubClass();
    return kind == "门" || kind == "窗" || kind == "连窗门" || kind == "洞";
}

} // namespace

TCaDisposeGirderByWinDoorCommand::TCaDisposeGirderByWinDoorCommand() { FCategory = "门窗洞口"; }

bool TCaDisposeGirderByWinDoorCommand::HasTakenGraphic(TCaDigitizerShape& Shape) const
{
    return dynamic_cast<TCaShapePoint*>(Shape.GetShapeGraphic()) != nullptr;
}

bool TCaDisposeGirderByWinDoorCommand::GirderOf(TCaDigitizerShape& Shape, GPointF& A, GPointF& B, double& Width)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrintComponent* component = mediator ? mediator->GetComponentOfShape(&Shape) : nullptr;
    TCaPointList* points = Shape.GetPointList();
    // A width of 0 stands for no component, another kind or no host wall. The test below then
    // returns before the component is used again.
    Width = component && IsOpening(*component) ? component->GetHostLineWidth() : 0;
    if (Width == 0 || !points || points->GetCount() == 0)
        return false;
    TCaPoint& centre = *points->GetFirst();
    const double angle = centre.GetAngle();
    const double half = component->GetOpeningLength() / 2;
    // The sine is subtracted for y, so angles turn against the model's y axis. An opening of 900
    // centred at (1000, 500) runs from (550, 500) to (1450, 500) at angle 0, and from (1000, 950)
    // to (1000, 50) at a quarter turn.
    A = {centre.GetX() - half * std::cos(angle), centre.GetY() + half * std::sin(angle)};
    B = {centre.GetX() + half * std::cos(angle), centre.GetY() - half * std::sin(angle)};
    return !(A == B);
}
