// Placing a recognised beam on the sheet and fitting it to the sheet's
// orthogonal axis net: parallel to its axis, its free ends onto crossing
// axes within the support extension, its edge a whole distance from the axis.
#include "BusiModel/Commands/CadRecognition/unCaGirderDistinguishCommand.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaBeeLineAxis.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/CadRecognition/unCaBeamDistinguishData.h"
#include "BusiModel/Commands/CadRecognition/kvldAxisAlignment.h"
#include "BusiModel/Commands/CadRecognition/kvldRecognisedDefinitions.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Platform/Core/kvldNotifier.h"

#include <cmath>
#include <string_view>

namespace {

// The first tolerance widens the support extension, so an axis exactly at the limit is not lost to
// rounding; the second decides when a foot counts as lying on the beam.
constexpr double kSupportReachTolerance = 0.1;
constexpr double kOnBeamTolerance = 1;
// Pillars, piles, pile caps and footings.
constexpr int kPointGeometry = 0;

TCaOrthoAxisNet* OrthoNetOf(TCaBluePrint* Sheet, TCaDigitizerShape& Shape)
{
    auto* link = Sheet ? dynamic_cast<TCaAxisNetListLink*>(Sheet->GetAxisNetListLink()) : nullptr;
    if (!link || !link->GetAxisNetList())
        return nullptr;
    TCaBaseAxisNet* found = link->FindAxisNetOfLineArea(&Shape);
    // The cast is allowed only by the exact class name; a net that reports another name is treated
    // as no net, and the beam is left unfitted.
    return found && std::string_view(found->ClassName()) == "TCaOrthoAxisNet" ? static_cast<TCaOrthoAxisNet*>(found)
                                                                              : nullptr;
}

// Whether P lies on the segment within the tolerance, its ends included.
bool OnSegment(const GPointF& P, const GPointF& A, const GPointF& B, double Tolerance)
{
    const double dx = B.X - A.X;
    const double dy = B.Y - A.Y;
    const double length2 = dx * dx + dy * dy;
    // A segment of no length is handled as a point, which also keeps the division by length2 below
    // from dividing by zero.
    if (length2 == 0)
        return std::hypot(P.X - A.X, P.Y - A.Y) <= Tolerance;
    const double t = ((P.X - A.X) * dx + (P.Y - A.Y) * dy) / length2;
    const double length = std::sqrt(length2);
    // Multiplying by the length turns t into a distance past an end. On a segment from 0 to 1000
    // with tolerance 1, a point at 1000.5 has t 1.0005 and overshoots by 0.5, so it still counts;
    // one at 1002 doesn't.
    if (t * length < -Tolerance || (t - 1) * length > Tolerance)
        return false;
    const GPointF foot{A.X + t * dx, A.Y + t * dy};
    return std::hypot(P.X - foot.X, P.Y - foot.Y) <= Tolerance;
}

} // namespace

// Without a mediator or sheet the result is nullptr with no message; only a failed placement is
// reported. The shape's ID is stored in Girder before the fitting.
TCaDigitizerShape* TCaGirderDistinguishCommand::PlaceGirderShape(TCaComponentSet& Set,
                                                                 kvld::girder::TCaGirderObject& Girder)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    if (!sheet)
        return nullptr;
    TCaDigitizerShape* shape = kvld::recognition::PlaceTwoPointShape(*mediator, Set, Girder.AxisStart, Girder.AxisEnd);
    if (!shape) {
        // A recognised beam that is not placed is named, not skipped in silence.
        kvld::ShowError("生成梁错误！" + Set.GetName());
        return nullptr;
    }
    Girder.ShapeID = shape->GetID();
    FitToAxisNet(*shape);
    return shape;
}

// The steps build on each other: straighten, move the ends, refresh, then shift the whole beam.
// Only bands of exactly two points are fitted.
void TCaGirderDistinguishCommand::FitToAxisNet(TCaDigitizerShape& Shape)
{
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    auto* band = dynamic_cast<TCaShapeLineArea*>(Shape.GetShapeGraphic());
    if (!band || !band->GetPointList() || band->GetPointList()->GetCount() != 2)
        return;
    auto* set = dynamic_cast<TCaComponentSet*>(Shape.GetComponentSetObj());
    // The definition's width is preferred to the band's own, and the same value serves the
    // straightening and the final shift.
    const double width = set ? kvld::recognition::TemplateLineWidth(*set) : band->GetLineWidth();
    band->SetExtendDataPX(width / 2);
    TCaOrthoAxisNet* net = OrthoNetOf(sheet, Shape);
    if (!net)
        return;
    // The match is asked for again before each step, since the step before may have changed the
    // beam's angle; 0 means that no axis family fits.
    const auto kind = [&] { return net->MatchesAxisAngle(band->GetAngle()); };
    if (const int k = kind(); k != 0)
        kvld::align::StraightenToAxis(*band, *net, k, width);
    if (const int k = kind(); k != 0) {
        TCaPointList* points = band->GetPointList();
        for (int i = 0; i < 2; ++i) {
            TCaPoint* end = points->GetPoint(i);
            GPointF foot;
            // SnapEndToAxis reads the band's points afresh, so the second end is tested against a
            // beam whose first end may already have moved.
            if (SnapEndToAxis(Shape, *net, k, end->GetGPointF(), foot))
                end->SetXY(foot.X, foot.Y);
        }
    }
    Shape.RefreshGraphic();
    const int k = kind();
    if (k == 0)
        return;
    const GPointF shift = kvld::align::WholeAxisDistanceShift(*band, *net, k, width);
    if (shift.X != 0 || shift.Y != 0)
        Shape.MoveBy(shift.X, shift.Y);
}

bool TCaGirderDistinguishCommand::SnapEndToAxis(TCaDigitizerShape& Shape, TCaOrthoAxisNet& Net, int Kind,
                                                const GPointF& Point, GPointF& Foot) const
{
    auto* band = dynamic_cast<TCaShapeLineArea*>(Shape.GetShapeGraphic());
    TCaPointList* points = band ? band->GetPointList() : nullptr;
    if (!points || points->GetCount() < 2)
        return false;
    // Kind names the beam's own family; the search looks at the crossing one.
    const double distance = Net.FindNearestAxisToPoint(Point, Kind);
    // This returns the axis found by the search just above, so no other search on the net may come
    // between the two calls.
    TCaBeeLineAxis* axis = Net.GetLastNearestAxis();
    // With a support extension of 500, an axis 500.1 away is still in reach.
    if (!axis || distance > FSupportExtend + kSupportReachTolerance)
        return false;
    // Foot is written before the last tests, so its value counts only when the method returns
    // true. A foot on the beam is refused, which keeps an end from being pulled inwards and
    // shortening the beam.
    Foot = GetPerpendicularFoot(Point, {axis->GetBeginPoint()->GetGPointF(), axis->GetEndPoint()->GetGPointF()});
    const GPointF first = points->GetPoint(0)->GetGPointF();
    const GPointF last = points->GetPoint(points->GetCount() - 1)->GetGPointF();
    // Ends move outwards onto an axis only where no support stands.
    return !OnSegment(Foot, first, last, kOnBeamTolerance) && !HasSupportAt(Foot);
}

// Without a sheet or shapes the answer is false, the same as for a free place.
bool TCaGirderDistinguishCommand::HasSupportAt(const GPointF& Point) const
{
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    TCaShapeList* shapes = sheet ? sheet->GetShapeList() : nullptr;
    for (int i = 0; shapes && i < shapes->GetCount(); ++i) {
        auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
        if (!shape || shape->GetGeometryKind() != kPointGeometry)
            continue;
        double minX = 0;
        double minY = 0;
        double maxX = 0;
        double maxY = 0;
        shape->GetBounds(minX, minY, maxX, maxY);
        // The test uses the bounding rectangle widened by 1 on each side, not the outline: bounds
        // from 0 to 500 accept -1 to 501, and the empty corners around a round or turned support
        // count as occupied.
        if (Point.X >= minX - 1 && Point.X <= maxX + 1 && Point.Y >= minY - 1 && Point.Y <= maxY + 1)
            return true;
    }
    return false;
}
