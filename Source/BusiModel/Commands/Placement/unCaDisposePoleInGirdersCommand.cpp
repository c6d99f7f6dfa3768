/*
 * Finds where the centre lines of girders or walls meet inside the spanned box and creates an
 * instance at each such point. The two commands differ only in the category they pass to
 * CrossingsInBox.
 */
#include "BusiModel/Commands/Placement/unCaDisposePoleInGirdersCommand.h"

#include "BusiModel/Commands/Placement/kvldBoxPick.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include <vector>

KVLD_DEFINE_CLASS(TCaDisposePoleInGirdersCommand, TCaBaseDisPoseAreaCommand,
                  &kvld::NewCommandObject<TCaDisposePoleInGirdersCommand>, {})
KVLD_DEFINE_CLASS(TCaDisposePoleInWallsCommand, TCaBaseDisPoseAreaCommand,
                  &kvld::NewCommandObject<TCaDisposePoleInWallsCommand>, {})

namespace {

constexpr double kSamePoint = 1e-6;

// Where the centre lines of the category's visible shapes on the sheet meet
// inside the box, each once.
std::vector<GPointF> CrossingsInBox(TCaImageMediator& Mediator, std::string_view Category, const kvld::TPickBox& Box)
{
    std::vector<GLineSeg> segments;
    for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(Mediator, Category, true)) {
        const std::vector<GPointF> vertices = kvld::VerticesOf(*shape);
        // Neighbouring vertices form a segment: three vertices give two segments, and a single
        // vertex gives none.
        for (std::size_t i = 1; i < vertices.size(); ++i)
            segments.push_back({vertices[i - 1], vertices[i]});
    }
    std::vector<GPointF> points;
    for (std::size_t i = 0; i < segments.size(); ++i)
        for (std::size_t j = i + 1; j < segments.size(); ++j)
            if (GPointF point; GetSegmentsCrossPoint(segments[i], segments[j], point) && Box.Contains(point))
                kvld::AddDistinctPoint(points, point, kSamePoint);
    return points;
}

} // namespace

bool TCaDisposePoleInGirdersCommand::DoExecute()
{
    // Without a mediator or exactly two points nothing is created, and the result is still true.
    if (TCaImageMediator* mediator = GetMediator(); mediator && GetPoints().GetCount() == 2) {
        CreateAtPoints(CrossingsInBox(*mediator, "梁", TruncatedBox()));
        UpdateProjectViews();
    }
    return true;
}

bool TCaDisposePoleInWallsCommand::DoExecute()
{
    if (TCaImageMediator* mediator = GetMediator(); mediator && GetPoints().GetCount() == 2) {
        CreateAtPoints(CrossingsInBox(*mediator, "墙", TruncatedBox()));
        UpdateProjectViews();
    }
    return true;
}
