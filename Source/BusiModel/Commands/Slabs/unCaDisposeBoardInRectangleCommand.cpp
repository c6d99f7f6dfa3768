/*
 * Turns two diagonal corners into one slab outline. A left press supplies the first corner after
 * snapping and optional positioning, and the stored point's model position seeds the cursor
 * fields. When a second point is in the list, the command executes: it builds the four corners,
 * refreshes the project views and resets for the next rectangle.
 */
#include "BusiModel/Commands/Slabs/unCaDisposeBoardInRectangleCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Slabs/kvldSlabPlacement.h"
#include "BusiModel/Commands/Framework/kvldTwoPointPick.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <array>

KVLD_DEFINE_CLASS(TCaDisposeBoardInRectangleCommand, TCaBaseDisPoseAreaCommand,
                  &kvld::NewCommandObject<TCaDisposeBoardInRectangleCommand>, {})

namespace {
// The change kind of a shape whose outline was drawn.
constexpr std::uint8_t kOutlineDrawn = 6;
} // namespace

void TCaDisposeBoardInRectangleCommand::AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaBaseDisposeCommand::AddPoint(Shift, X, Y, ImagePoint);
}

void TCaDisposeBoardInRectangleCommand::DoPointAdded()
{
    TCaBaseDisposeCommand::DoPointAdded();
    // One stored point leaves the command waiting; the second one triggers the execution.
    if (GetPoints().GetCount() >= 2)
        Execute();
}

bool TCaDisposeBoardInRectangleCommand::DoExecute()
{
    TCaCommandPointList& points = GetPoints();
    if (points.GetCount() < 2)
        return true;
    const TCaCommandPoint& a = *points.GetPoint(0);
    const TCaCommandPoint& b = *points.GetPoint(1);
    BuildRectangle({a.ModelX, a.ModelY}, {b.ModelX, b.ModelY});
    UpdateProjectViews();
    // Reset stays last because a and b refer into the point list, and MouseDown takes a new first
    // corner only when that list is empty.
    Reset();
    return true;
}

void TCaDisposeBoardInRectangleCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                                  TCaImagePoint ImagePoint)
{
    if (Button != TCaMouseButton::Left || GetPoints().GetCount() != 0)
        return;
    GPointF model;
    kvld::SnapPickPoint(GetMediator(), ImagePoint, model);
    if (kvld::VerifiesPoints(GetMediator()) && !PositionVertex(X, Y, ImagePoint))
        return;
    AddPoint(Shift, X, Y, ImagePoint);
    if (GetPoints().GetCount() == 1) {
        FCursorX = GetPoints().GetPoint(0)->ModelX;
        FCursorY = GetPoints().GetPoint(0)->ModelY;
    }
}

bool TCaDisposeBoardInRectangleCommand::PositionVertex(int X, int Y, TCaImagePoint& ImagePoint)
{
    return kvld::PositionPickedVertex(GetMediator(), X, Y, ImagePoint);
}

void TCaDisposeBoardInRectangleCommand::BuildRectangle(GPointF A, GPointF B)
{
    // The corners are not sorted, so the winding follows the drag: (0,0) and (4000,3000) give
    // (0,0), (4000,0), (4000,3000), (0,3000), while (4000,-3000) as second corner turns the other
    // way.
    const std::array<GPointF, 4> corners{GPointF{A.X, A.Y}, GPointF{B.X, A.Y}, GPointF{B.X, B.Y}, GPointF{A.X, B.Y}};
    if (TCaDigitizerShape* slab = CreateInstance(corners))
        SendManagerChangeNotify(slab, cdUpward, kOutlineDrawn);
}
