#include "BusiModel/Commands/Placement/unCaSelectAxisNetLineCommand.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaAxisPoint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/Placement/unCaLineSegList.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <array>
#include <memory>
#include <vector>

KVLD_DEFINE_CLASS(TCaSelectAxisNetLineCommand, TCaBaseDisPoseLineAreaCommand,
                  &kvld::NewCommandObject<TCaSelectAxisNetLineCommand>, {})

namespace {
constexpr std::uint8_t kGeometryChanged = 6;
} // namespace

bool TCaSelectAxisNetLineCommand::DoExecute()
{
    TCaImageMediator* mediator = GetMediator();
    TCaAxisNetListLink* link = mediator ? mediator->GetAxisNetListLink() : nullptr;
    TCaAxisNetList* nets = mediator ? mediator->GetAxisNetList() : nullptr;
    if (!link || !nets || GetPoints().GetCount() < 2)
        return true;
    std::vector<std::unique_ptr<TCaAxisPoint>> crossings;
    link->CollectIntersectionsInRect(SnappedCorner(0), SnappedCorner(1), false, crossings);

    // Every pair of crossings on one straight axis, keyed by the axis.
    TCaCaLineSegList byAxis;
    for (std::size_t i = 0; i < crossings.size(); ++i)
        for (std::size_t j = i + 1; j < crossings.size(); ++j) {
            const GPointF a = crossings[i]->GetGPointF();
            const GPointF b = crossings[j]->GetGPointF();
            if (std::string axis; nets->FindAxisOfSegment({a, b}, axis))
                byAxis.Add(axis, a.X, a.Y, b.X, b.Y);
        }
    TCaLineSegs lines;
    byAxis.CollectLongest(&lines);
    if (lines.empty())
        return true;

    for (auto at = lines.rbegin(); at != lines.rend(); ++at) {
        const auto& line = *at;
        const std::array<GPointF, 2> ends{GPointF{line->StartX, line->StartY}, GPointF{line->EndX, line->EndY}};
        if (TCaDigitizerShape* shape = CreateInstance(ends)) {
            shape->NormalizeDirection();
            SendManagerChangeNotify(shape, cdUpward, kGeometryChanged);
        }
    }
    UpdateProjectViews();
    GetPoints().Clear();
    return true;
}
