/*
 * Places line instances along axis segments, chosen by a click or by a dragged box. A left release
 * on the pressed pixel executes at once with a single corner; other releases go to the base class.
 * Execution then picks the search by the number of corners held. Both searches pair up axis
 * crossings and keep the pairs that lie on one axis: the box keeps the longest pair of each axis,
 * the click the nearest and shortest pair. Each segment found becomes an instance, and the views
 * are refreshed once at the end.
 */
#include "BusiModel/Commands/Placement/unCaSelectAxisNetLineCommand.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaAxisPoint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/Placement/unCaLineSegList.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <array>
#include <cmath>
#include <optional>
#include <memory>
#include <vector>

KVLD_DEFINE_CLASS(TCaSelectAxisNetLineCommand, TCaBaseDisPoseLineAreaCommand,
                  &kvld::NewCommandObject<TCaSelectAxisNetLineCommand>, {})

namespace {
constexpr std::uint8_t kGeometryChanged = 6;

// How near an axis a click must be, in view pixels.
constexpr double kClickPixels = 6;
} // namespace

void TCaSelectAxisNetLineCommand::MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaCommandPointList& points = GetPoints();
    // A single held corner means that no second one has been set, so the release can still be a
    // click. The pixels must match exactly; a release one pixel away is handled by the base class.
    if (Button == TCaMouseButton::Left && points.GetCount() == 1) {
        const TCaCommandPoint& first = *points.GetPoint(0);
        // Released on the pixel it was pressed on.
        if (first.ScreenX == X && first.ScreenY == Y) {
            // Executed before the reset, because the search still reads the held corner.
            Execute();
            Reset();
            return;
        }
    }
    TCaBaseDisPoseLineAreaCommand::MouseUp(Button, Shift, X, Y, ImagePoint);
}

TCaLineSegs TCaSelectAxisNetLineCommand::SegmentsInBox()
{
    TCaLineSegs lines;
    TCaImageMediator* mediator = GetMediator();
    TCaAxisNetListLink* link = mediator ? mediator->GetAxisNetListLink() : nullptr;
    TCaAxisNetList* nets = mediator ? mediator->GetAxisNetList() : nullptr;
    if (!link || !nets)
        return lines;
    std::vector<std::unique_ptr<TCaAxisPoint>> crossings;
    // Needs corners 0 and 1; DoExecute comes here only with at least two points held.
    link->CollectIntersectionsInRect(SnappedCorner(0), SnappedCorner(1), false, crossings);

    // Every pair of crossings on one straight axis, keyed by the axis.
    TCaCaLineSegList byAxis;
    // Four crossings give six pairs. Crossings at 0, 10 and 30 on one axis give lengths 10, 30 and
    // 20, and the 30 kept for that axis runs from its first crossing to its last.
    for (std::size_t i = 0; i < crossings.size(); ++i)
        for (std::size_t j = i + 1; j < crossings.size(); ++j) {
            const GPointF a = crossings[i]->GetGPointF();
            const GPointF b = crossings[j]->GetGPointF();
            // Pairs whose crossings share no axis are dropped here.
            if (std::string axis; nets->FindAxisOfSegment({a, b}, axis))
                byAxis.Add(axis, a.X, a.Y, b.X, b.Y);
        }
    byAxis.CollectLongest(&lines);
    return lines;
}

TCaLineSegs TCaSelectAxisNetLineCommand::SegmentAt(const GPointF& Click)
{
    TCaLineSegs lines;
    TCaImageMediator* mediator = GetMediator();
    TCaAxisNetListLink* link = mediator ? mediator->GetAxisNetListLink() : nullptr;
    TCaAxisNetList* nets = mediator ? mediator->GetAxisNetList() : nullptr;
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    TCaImageProxy* proxy = GetProxy();
    // Zoom is a divisor below, so zero or less ends the search.
    if (!link || !nets || !sheet || !proxy || proxy->GetZoom() <= 0)
        return lines;
    // Converts the pixel distance to sheet units: at zoom 2 and a horizontal scale of 100, 6
    // pixels become 300.
    const double reach = kClickPixels / proxy->GetZoom() * sheet->GetHorzScale();
    std::vector<std::unique_ptr<TCaAxisPoint>> crossings;
    constexpr double kFar = 1e12;
    // Bounds this wide stand for the whole net, since the neighbouring crossings may lie far from
    // the click.
    link->CollectIntersectionsInRect({-kFar, -kFar}, {kFar, kFar}, false, crossings);
    // Of the segments between crossings of one axis that pass the click, the
    // shortest is the one between neighbours; of the axes, the nearest wins.
    double bestDistance = reach;
    // Has no meaning until a first segment is found; the test for best below lets that one in
    // whatever its length.
    double bestLength = 0;
    std::optional<GLineSeg> best;
    for (std::size_t i = 0; i < crossings.size(); ++i)
        for (std::size_t j = i + 1; j < crossings.size(); ++j) {
            const GLineSeg segment{crossings[i]->GetGPointF(), crossings[j]->GetGPointF()};
            GPointF foot;
            const double distance = GetPointSegmentDistance(Click, segment, foot);
            const double length = GetPointDistance(segment.P0, segment.P1);
            // The margin of 1e-6 treats nearly equal distances as a tie, so that rounding does not
            // decide between overlapping segments of one axis.
            const bool nearer = distance < bestDistance - 1e-6;
            // With crossings at 0, 10 and 30 and a click at 4, the pairs 0-10 and 0-30 are both at
            // distance 0, and the length of 10 wins over 30.
            const bool shorter = std::abs(distance - bestDistance) <= 1e-6 && length < bestLength;
            if (distance > reach || length <= 0 || (!nearer && !shorter && best))
                continue;
            // Asked last, so only a pair that would win is looked up. A pair that lies on no axis
            // leaves the best one unchanged.
            if (std::string axis; nets->FindAxisOfSegment(segment, axis)) {
                best = segment;
                bestDistance = distance;
                bestLength = length;
            }
        }
    // The result holds one segment at most, and stays empty when nothing was within reach.
    if (best) {
        auto line = std::make_unique<TCaLineSeg>();
        *line = {best->P0.X, best->P0.Y, best->P1.X, best->P1.Y};
        lines.push_back(std::move(line));
    }
    return lines;
}

bool TCaSelectAxisNetLineCommand::DoExecute()
{
    // One corner held: the click; two: the box.
    const int corners = GetPoints().GetCount();
    // Nothing to place still counts as done: here and when no segment is found, the command
    // returns true without refreshing the views.
    if (corners < 1)
        return true;
    const TCaLineSegs lines = corners == 1 ? SegmentAt(SnappedCorner(0)) : SegmentsInBox();
    if (lines.empty())
        return true;

    // Runs from the back, so axes collected as A, B, C get their instances in the order C, B, A.
    for (auto at = lines.rbegin(); at != lines.rend(); ++at) {
        const auto& line = *at;
        const std::array<GPointF, 2> ends{GPointF{line->StartX, line->StartY}, GPointF{line->EndX, line->EndY}};
        if (TCaDigitizerShape* shape = CreateInstance(ends)) {
            // The direction is settled before the notification, so that receivers see the final
            // geometry.
            shape->NormalizeDirection();
            SendManagerChangeNotify(shape, cdUpward, kGeometryChanged);
        }
    }
    // Once after the loop, not for each instance.
    UpdateProjectViews();
    GetPoints().Clear();
    return true;
}
