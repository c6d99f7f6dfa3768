/*
 * Places four girders along the sides of an upright rectangle given by two opposite corners.
 * MouseDown gathers the corners, passing each through the point dialogs that the draw settings ask
 * for, and rejects a second corner that would make the rectangle flat. DoExecute reads the two
 * stored points in model coordinates, places the girders and resets the command for the next
 * rectangle.
 */
#include "BusiModel/Commands/Girders/unCaDisposeGirderInRectangleCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Girders/kvldGirderPlacement.h"
#include "BusiModel/Commands/Slabs/kvldSlabPlacement.h"
#include "BusiModel/Commands/Framework/kvldTwoPointPick.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Render/unCaDrawSetting.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaDisposeGirderInRectangleCommand, TCaBaseDisPoseAreaCommand,
                  &kvld::NewCommandObject<TCaDisposeGirderInRectangleCommand>, {})

void TCaDisposeGirderInRectangleCommand::AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    // Calls TCaBaseDisposeCommand directly, passing over the version of the immediate base class.
    TCaBaseDisposeCommand::AddPoint(Shift, X, Y, ImagePoint);
}

bool TCaDisposeGirderInRectangleCommand::DoExecute()
{
    TCaCommandPointList& points = GetPoints();
    // With fewer than two corners nothing is placed, yet the command is still reset and answers
    // true.
    if (points.GetCount() >= 2) {
        const TCaCommandPoint& a = *points.GetPoint(0);
        const TCaCommandPoint& b = *points.GetPoint(1);
        CreateRectangleGirders({a.ModelX, a.ModelY}, {b.ModelX, b.ModelY});
        UpdateProjectViews();
    }
    Reset();
    return true;
}

void TCaDisposeGirderInRectangleCommand::CreateRectangleGirders(const GPointF& Corner1, const GPointF& Corner2)
{
    TCaImageMediator* mediator = GetMediator();
    if (!mediator)
        return;
    const double x1 = Corner1.X, y1 = Corner1.Y, x2 = Corner2.X, y2 = Corner2.Y;
    // Any two opposite corners will do, as nothing depends on which is lower or further left.
    // Corners (0, 0) and (6, 4) give the sides x = 0, y = 0, x = 6 and y = 4, each a girder of its
    // own.
    kvld::PlaceGirder(*mediator, {x1, y1}, {x1, y2});
    kvld::PlaceGirder(*mediator, {x1, y1}, {x2, y1});
    kvld::PlaceGirder(*mediator, {x2, y1}, {x2, y2});
    kvld::PlaceGirder(*mediator, {x2, y2}, {x1, y2});
}

bool TCaDisposeGirderInRectangleCommand::AskFirstPoint(int X, int Y, TCaImagePoint& Point)
{
    return kvld::PositionPickedVertex(GetMediator(), X, Y, Point);
}

bool TCaDisposeGirderInRectangleCommand::AskEndPoint(int, int, TCaImagePoint& Point, const GPointF& Base)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    if (!sheet)
        return false;
    GPointF current;
    sheet->ImageToModel(Point.X, Point.Y, current.X, current.Y);
    GPointF typed;
    bool enabled = false;
    if (!kvld::AskTypedEndPoint(*mediator, current, Base, typed, enabled))
        return false;
    // The typed point is turned back into image coordinates because the caller goes on with an
    // image point. When the dialog is refused, Point keeps its old value.
    Point = {sheet->ModelToImageX(typed.X), sheet->ModelToImageY(typed.Y)};
    return true;
}

void TCaDisposeGirderInRectangleCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                                   TCaImagePoint ImagePoint)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    if (Button != TCaMouseButton::Left || !sheet)
        return;
    GPointF model;
    kvld::SnapPickPoint(mediator, ImagePoint, model);
    const TCaDrawSetting& settings = mediator->GetDrawSetting();
    TCaCommandPointList& points = GetPoints();
    if (points.GetCount() == 0) {
        // A refused dialog stores no point, so the next click is again taken as the first corner.
        if (settings.VerifyPoint && !AskFirstPoint(X, Y, ImagePoint))
            return;
        AddPoint(Shift, X, Y, ImagePoint);
        FCursorX = points.GetPoint(0)->ModelX;
        FCursorY = points.GetPoint(0)->ModelY;
        return;
    }
    if (points.GetCount() != 1)
        return;
    const TCaCommandPoint& first = *points.GetPoint(0);
    // VerifyMiddlePoint takes precedence for the second corner and measures from the first;
    // VerifyPoint alone brings up the same dialog as for the first corner.
    if (settings.VerifyMiddlePoint) {
        if (!AskEndPoint(X, Y, ImagePoint, {first.ModelX, first.ModelY}))
            return;
    } else if (settings.VerifyPoint && !AskFirstPoint(X, Y, ImagePoint)) {
        return;
    }
    double x = 0;
    double y = 0;
    // Converted only now, since the dialogs above may have moved the point.
    sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, x, y);
    // Both coordinates must differ from the first corner. After (0, 0), a click at (6, 0) is
    // ignored and the command keeps waiting for a second corner.
    if (std::fabs(x - first.ModelX) > 1e-6 && std::fabs(y - first.ModelY) > 1e-6)
        AddPoint(Shift, X, Y, ImagePoint);
}
