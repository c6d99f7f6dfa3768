#include "BusiModel/Commands/kvldSlabPlacement.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/unCaBaseCommand.h"
#include "BusiModel/Commands/unCaImageMediator.h"
#include "BusiModel/Commands/unCaSlabSizeDialogsIntf.h"
#include "BusiModel/Render/unCaDrawSetting.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace kvld {

std::vector<GPointF> CircleVertices(GPointF Centre, double Radius)
{
    const double theta = 2 * std::numbers::pi / kCircleSegments;
    std::vector<GPointF> vertices;
    vertices.reserve(kCircleSegments);
    for (int k = 0; k < kCircleSegments; ++k)
        vertices.push_back({Centre.X + Radius * std::cos(k * theta), Centre.Y - Radius * std::sin(k * theta)});
    return vertices;
}

bool VerifiesPoints(TCaImageMediator* Mediator) { return Mediator && Mediator->GetDrawSetting().VerifyPoint; }

bool PositionPickedVertex(TCaImageMediator* Mediator, int X, int Y, TCaImagePoint& ImagePoint)
{
    if (!Mediator || !Mediator->GetBluePrint() || !Mediator->OnVerifyPoint)
        return false;
    // The board's hook confirms the first point of a drawing whatever the user
    // answers and leaves the point alone on Cancel: a point it never wrote
    // tells the cancel apart.
    constexpr double kUnanswered = std::numeric_limits<double>::quiet_NaN();
    GPointF answer{kUnanswered, kUnanswered};
    bool accepted = false;
    Mediator->OnVerifyPoint(X, Y, accepted, answer, ImagePoint.X, ImagePoint.Y);
    if (!accepted || std::isnan(answer.X) || std::isnan(answer.Y))
        return false;
    ImagePoint = {answer.X, answer.Y};
    return true;
}

ICaSlabSizeDialogs* SlabSizeDialogsOf(const TCaBaseCommand& Command)
{
    return dynamic_cast<ICaSlabSizeDialogs*>(Command.GetImageForm());
}

} // namespace kvld
