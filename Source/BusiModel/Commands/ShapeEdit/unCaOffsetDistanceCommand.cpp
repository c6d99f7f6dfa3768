/*
 * Shifts the selected shapes of the sheet by FDistance, each at right angles to its own reference
 * segment and towards a picked direction point. In typed mode the first click is that point and
 * FDistance is used as already set; in measured mode two clicks span the distance and the third
 * gives the side. DoPointAdded converts each new point to model units, executes as soon as the
 * mode has enough points, and finishes only on success, so that an unusable direction point can be
 * picked again.
 */
#include "BusiModel/Commands/ShapeEdit/unCaOffsetDistanceCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/ShapeEdit/kvldShapeMoveSupport.h"
#include "BusiModel/Commands/Framework/kvldTwoPointPick.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaOffsetDistanceCommand, TCaBaseCommand, &kvld::NewCommandObject<TCaOffsetDistanceCommand>, {})

namespace {

// Opaque red, in the platform's $00BBGGRR form.
constexpr int kMeasureLineColour = 0x000000FF;

GPointF ModelOf(const TCaPoint& Point) { return {Point.GetX(), Point.GetY()}; }

// Vertex 0 to 1 of a two-vertex shape; else the edge of the selected grip, or
// the first vertex to the last.
bool ReferenceSegment(TCaDigitizerShape& Shape, GLineSeg& Segment)
{
    TCaPointList* points = Shape.GetPointList();
    const int count = points ? points->GetCount() : 0;
    // Fewer than two vertices give no direction; OffsetShapes then passes the shape over.
    if (count < 2)
        return false;
    TCaShapeGraphic* graphic = Shape.GetShapeGraphic();
    // A two-vertex shape has just one segment, so its graphic is not asked. A missing graphic
    // gives -1, which leads to the first-to-last fallback below.
    const int edge = count == 2 ? 0 : (graphic ? graphic->GetCurrentEdge() : -1);
    if (edge >= 0 && edge < count) {
        // The closing edge of an outline runs from its last vertex to its first.
        Segment = {ModelOf(*points->GetPoint(edge)), ModelOf(*points->GetPoint((edge + 1) % count))};
        return true;
    }
    Segment = {ModelOf(*points->GetFirst()), ModelOf(*points->GetLast())};
    return true;
}

} // namespace

void TCaOffsetDistanceCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button != TCaMouseButton::Left)
        return;
    GPointF model;
    // Only the two measuring clicks are snapped, as they fix the distance. The direction point
    // needs no exact position, since its distance from the segment is normalised away.
    if (FMode == kMeasuredMode && GetPoints().GetCount() < 2)
        kvld::SnapPickPoint(FMediator, ImagePoint, model);
    AddPoint(Shift, X, Y, ImagePoint);
    if (TCaBluePrint* sheet = FMediator ? FMediator->GetBluePrint() : nullptr)
        sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, FCurrent.X, FCurrent.Y);
}

void TCaOffsetDistanceCommand::DoPointAdded()
{
    TCaBaseCommand::DoPointAdded();
    TCaBluePrint* sheet = FMediator ? FMediator->GetBluePrint() : nullptr;
    const int count = GetPoints().GetCount();
    // The model coordinates are derived here from the image coordinates of the newest point,
    // because both the distance and the direction are worked out in model units.
    if (sheet && count > 0) {
        TCaCommandPoint* newest = GetPoints().GetPoint(count - 1);
        sheet->ImageToModel(newest->ImageX, newest->ImageY, newest->ModelX, newest->ModelY);
    }
    if (FMode == kTypedMode) {
        if (count > 0 && Execute())
            Finish();
    } else if (count == 3) {
        // The third click settles the side, so the distance is taken from the first two: (0, 0)
        // and (300, 400) give 500.
        const TCaCommandPoint* a = GetPoints().GetPoint(0);
        const TCaCommandPoint* b = GetPoints().GetPoint(1);
        FDistance = GetPointDistance({a->ModelX, a->ModelY}, {b->ModelX, b->ModelY});
        // On failure the command stays open with the measured points still held, and the next
        // click is tried as the direction.
        if (Execute())
            Finish();
    }
    if (FMediator)
        FMediator->ClearSnapPoint();
}

bool TCaOffsetDistanceCommand::DoExecute()
{
    // The direction point is the first one in typed mode and the third, index 2, in measured mode,
    // after the two that span the distance.
    const int index = FMode == kTypedMode ? 0 : 2;
    const TCaCommandPoint* point = GetPoints().GetPoint(index);
    return point && OffsetShapes({point->ModelX, point->ModelY});
}

bool TCaOffsetDistanceCommand::Finish()
{
    const bool finished = TCaBaseCommand::Finish();
    if (FMediator)
        FMediator->ClearSnapPoint();
    return finished;
}

void TCaOffsetDistanceCommand::GetHint(std::string& Hint)
{
    const int count = GetPoints().GetCount();
    if (FMode == kMeasuredMode && count == 0)
        Hint = "请选择线段的第一个点";
    else if (FMode == kMeasuredMode && count == 1)
        Hint = "请选择线段的第二个点";
    else
        Hint = "选择方向";
}

void TCaOffsetDistanceCommand::MouseMove(int, int, int, TCaImagePoint ImagePoint)
{
    // Typed mode draws no measuring line, so there is nothing to follow.
    if (FMode != kMeasuredMode)
        return;
    if (!FMediator || !FMediator->GetBluePrint())
        return;
    GPointF model;
    kvld::SnapPickPoint(FMediator, ImagePoint, model);
    FCurrent = model;
}

void TCaOffsetDistanceCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    TCaBluePrint* sheet = FMediator ? FMediator->GetBluePrint() : nullptr;
    const int count = GetPoints().GetCount();
    if (FMode != kMeasuredMode || !FProxy || !sheet || count < 1)
        return;
    const TCaCommandPoint* first = GetPoints().GetPoint(0);
    double toX = sheet->ModelToImageX(FCurrent.X);
    double toY = sheet->ModelToImageY(FCurrent.Y);
    // While one point is held the line follows FCurrent; from the second point on it stays fixed
    // between the two measured points while the side is chosen.
    if (count >= 2) {
        toX = GetPoints().GetPoint(1)->ImageX;
        toY = GetPoints().GetPoint(1)->ImageY;
    }
    kvld::DrawAlphaLine(Buffer, 1, kMeasureLineColour, 255, FProxy->ImageToScreenXF(first->ImageX),
                        FProxy->ImageToScreenYF(first->ImageY), FProxy->ImageToScreenXF(toX),
                        FProxy->ImageToScreenYF(toY));
}

bool TCaOffsetDistanceCommand::GetOffsetDirection(const GLineSeg& Segment, const GPointF& Point, GPointF& Direction)
{
    // The direction is the unit vector from the foot of the perpendicular to the point. For a
    // segment from (0, 0) to (10, 0) and the point (4, 3), the foot is (4, 0), d is 3 and the
    // direction is (0, 1).
    const GPointF foot = GetPerpendicularFoot(Point, Segment);
    const double d = GetPointDistance(Point, foot);
    // A point on the segment favours neither side, and dividing by a zero distance would give no
    // usable vector.
    if (d == 0)
        return false;
    Direction = {(Point.X - foot.X) / d, (Point.Y - foot.Y) / d};
    return true;
}

void TCaOffsetDistanceCommand::ClearLabelSteel(TCaBluePrintComponent& Component)
{
    kvld::ClearGirderLabelSteel(Component);
}

bool TCaOffsetDistanceCommand::OffsetShapes(const GPointF& DirectionPoint)
{
    TCaBluePrint* sheet = FMediator ? FMediator->GetBluePrint() : nullptr;
    if (!sheet)
        return false;
    FMediator->ClearSnapPoint();
    bool girderEdited = false;
    TCaShapeList* shapes = sheet->GetShapeList();
    for (int i = 0; shapes && i < shapes->GetCount(); ++i) {
        auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
        GLineSeg segment;
        if (!shape || !shape->GetSelected() || !ReferenceSegment(*shape, segment))
            continue;
        GPointF direction;
        if (!GetOffsetDirection(segment, DirectionPoint, direction)) {
            kvld::ShowInformation("请选择偏移的方向（请勿选择图元中心线上的点作为偏移点）");
            // Drops the direction point just added, so the count goes from 3 back to 2 in measured
            // mode, or from 1 to 0 in typed mode, and the next click runs the command again.
            GetPoints().Delete(GetPoints().GetCount() - 1);
            return false;
        }
        TCaBluePrintComponent* component = FMediator->GetComponentOfShape(shape);
        // Asked before the shape moves, and no longer once one shape has needed it; the flag holds
        // for the whole run.
        if (!girderEdited)
            girderEdited = kvld::NeedsHistoryCut(*shape, component);
        // Each shape goes its own way towards the point. With FDistance 2, segments along y = 0
        // and y = 10 and a point at y = 4, the first moves by +2 and the second by -2.
        shape->MoveBy(direction.X * FDistance, direction.Y * FDistance);
        if (component)
            kvld::ClearGirderLabelSteelWithOverlaps(*FMediator, *sheet, *shape, *component);
        SendManagerChangeNotify(shape, cdUpward, 0);
    }
    TCaProject* project = TCaBaseImageMediator::GetProject();
    // With nothing selected there is nothing to refresh, and the command still counts as done.
    if (project && !sheet->GetSelectedShapes().empty()) {
        FMediator->UpdateProjectViews();
        // The history is cut before the observers are told, so they are notified with the
        // transaction already committed.
        if (girderEdited)
            kvld::CommitAndClearHistory();
        project->NotifyObservers(this);
    }
    return true;
}
