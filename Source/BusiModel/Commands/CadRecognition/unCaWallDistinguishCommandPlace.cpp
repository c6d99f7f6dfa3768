// Placing a recognised wall on the sheet and fitting it to the sheet's
// orthogonal axis net.
#include "BusiModel/Commands/CadRecognition/unCaWallDistinguishCommand.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/CadRecognition/unCaWallDistinguish.h"
#include "BusiModel/Commands/CadRecognition/kvldAxisAlignment.h"
#include "BusiModel/Commands/CadRecognition/kvldRecognisedDefinitions.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <string_view>

namespace {

// The notice of a placed shape's changed geometry.
constexpr int kShapePlaced = 6;

} // namespace

// Each end goes from drawing to image to model coordinates. Both conversions must succeed before a
// shape is created, so a failure there leaves nothing on the sheet.
bool TCaWallDistinguishCommand::PlaceWall(const TCaWallObject& Wall, TCaComponentSet& Set)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    if (!sheet)
        return false;
    double startX = 0;
    double startY = 0;
    double endX = 0;
    double endY = 0;
    if (!CadPointToImage(Wall.CentreStartX, Wall.CentreStartY, startX, startY) ||
        !CadPointToImage(Wall.CentreEndX, Wall.CentreEndY, endX, endY))
        return false;
    TCaDigitizerShape* shape = kvld::recognition::PlaceTwoPointShape(
        *mediator, Set, {sheet->ImageToModelX(startX), sheet->ImageToModelY(startY)},
        {sheet->ImageToModelX(endX), sheet->ImageToModelY(endY)});
    if (!shape)
        return false;
    // Alignment comes before the notice, so that receivers see the final geometry.
    AlignToAxisNet(*shape, Set);
    SendChangeNotify(shape, cdUpward, kShapePlaced);
    return true;
}

// Straightens the wall, snaps its ends and then shifts it, each step working on the outcome of the
// one before. Without a line-area graphic, an axis net list or an orthogonal net, the wall stays
// as it was placed.
void TCaWallDistinguishCommand::AlignToAxisNet(TCaDigitizerShape& Shape, TCaComponentSet& Set)
{
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    auto* band = dynamic_cast<TCaShapeLineArea*>(Shape.GetShapeGraphic());
    auto* link = sheet ? dynamic_cast<TCaAxisNetListLink*>(sheet->GetAxisNetListLink()) : nullptr;
    if (!band || !link || !link->GetAxisNetList())
        return;
    TCaBaseAxisNet* found = link->FindAxisNetOfLineArea(&Shape);
    // The cast is unchecked, so it depends on the exact class name; a net of another class counts
    // as none.
    auto* net = found && std::string_view(found->ClassName()) == "TCaOrthoAxisNet" ? static_cast<TCaOrthoAxisNet*>(found) : nullptr;
    if (!net)
        return;
    const double width = kvld::recognition::TemplateLineWidth(Set);
    // Asked anew before each step because the steps change the band; 0 means that its angle
    // matches no axis direction of the net.
    const auto kind = [&] { return net->MatchesAxisAngle(band->GetAngle()); };
    if (const int k = kind(); k != 0)
        kvld::align::StraightenToAxis(*band, *net, k, width);
    // With a reach of 200, an end 150 from a crossing axis moves onto it, while one 250 away
    // stays.
    if (const int k = kind(); k != 0)
        kvld::align::SnapEndsToCrossAxes(*band, *net, k, kCrossAxisReach);
    // The graphic is brought up to date with the changed band before the angle is read for the
    // last time.
    Shape.RefreshGraphic();
    const int k = kind();
    if (k == 0)
        return;
    const GPointF shift = kvld::align::WholeAxisDistanceShift(*band, *net, k, width);
    if (shift.X != 0 || shift.Y != 0)
        Shape.MoveBy(shift.X, shift.Y);
}
