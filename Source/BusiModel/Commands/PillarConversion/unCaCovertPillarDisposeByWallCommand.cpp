/*
 * Lets the user draw a pillar along concrete walls, segment by segment. One left click in
 * MouseDown fixes the start point; the next goes to PickEndPoint, which finds the wall and asks
 * for a length, after which DoPointAdded has AddWallSegment join the segment to the outline.
 * FWallSegLines holds the finished segments and the point list just the one being picked, so
 * either can be emptied without the other. A right click works back through that state: it drops
 * the segment being picked, else converts the outline, else ends the command.
 */
#include "BusiModel/Commands/PillarConversion/unCaCovertPillarDisposeByWallCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PillarConversion/kvldPillarConversionProgress.h"
#include "BusiModel/Commands/PillarConversion/unCaWallSegLineList.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/Slabs/kvldSlabPlacement.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

KVLD_DEFINE_CLASS(TCaCovertPillarDisposeByWallCommand, TCaCovertPillarDisposeBaseCommand,
                  &kvld::NewCommandObject<TCaCovertPillarDisposeByWallCommand>, {})

namespace {

// Image pixels a start point may lie off a wall vertex, and off an axis
// crossing, each divided by the sheet's scale.
constexpr double kVertexReach = 20;
// At a horizontal scale of 0.5 this gives a reach of 50 / 0.5 = 100 image units, at a scale of 2
// one of 25.
constexpr double kCrossingReach = 50;
// How far off a wall a point still lies on it (model).
constexpr double kOnWall = 1;
// Both limits are themselves excluded: 25 and 50000 are refused, 25.5 and 49999 are accepted.
constexpr double kShortestLength = 25;
constexpr double kLongestLength = 50000;
constexpr kvld::TColor32 kPolygonFill = 0xFFFF0000;
constexpr kvld::TColor32 kPolygonOutline = 0xFF000000;
constexpr kvld::TColor kRubberBand = 0x000000;
constexpr int kRubberBandAlpha = 200;

// A function-local static is built on the first call, so the dialog can be installed even during
// static initialisation. Until then the function is empty and tests false, which PickEndPoint
// treats like a cancelled box.
kvld::TPillarDistanceDialog& PillarDistanceDialog()
{
    static kvld::TPillarDistanceDialog dialog;
    return dialog;
}

// A shape without a point list gives an empty vector, which LiesOnWall and StraightAxis both turn
// into false.
std::vector<GPointF> VerticesOf(TCaDigitizerShape& Shape)
{
    std::vector<GPointF> vertices;
    TCaPointList* points = Shape.GetPointList();
    for (int i = 0; points && i < points->GetCount(); ++i)
        vertices.push_back({points->GetPoint(i)->GetX(), points->GetPoint(i)->GetY()});
    return vertices;
}

// Within the wall's band, as wide as the wall, round its axis line.
bool LiesOnWall(TCaDigitizerShape& Wall, const GPointF& P)
{
    const std::vector<GPointF> axis = VerticesOf(Wall);
    // A wall 200 wide gives 100 + 1 = 101, so a point exactly on the wall's face passes with 1 to
    // spare for rounding.
    const double reach = Wall.GetLineWidth() / 2 + kOnWall;
    // Each pass tests the edge ending at vertex i, so a bent wall is followed edge by edge and a
    // wall with fewer than two vertices never matches.
    for (std::size_t i = 1; i < axis.size(); ++i) {
        GPointF nearest;
        if (GetPointSegmentDistance(P, {axis[i - 1], axis[i]}, nearest) <= reach)
            return true;
    }
    return false;
}

// The straight axis of a two-point wall.
bool StraightAxis(TCaDigitizerShape& Wall, GLineSeg& Axis)
{
    const std::vector<GPointF> axis = VerticesOf(Wall);
    if (axis.size() != 2)
        return false;
    Axis = {axis[0], axis[1]};
    return true;
}

// The sheets of the current sheet's floor (the current one alone when it
// names no floor).
std::vector<TCaBluePrint*> FloorSheetsOf(TCaBluePrint& Current)
{
    std::vector<TCaBluePrint*> sheets;
    Current.GetSameFloorBluePrints(sheets);
    if (sheets.empty())
        sheets.push_back(&Current);
    return sheets;
}

// What makes a wall concrete is the sub-class of its component, not the shape itself, so a shape
// that has no component is left out.
std::vector<TCaDigitizerShape*> ConcreteWallsOf(TCaImageMediator& Mediator, TCaBluePrint& Sheet)
{
    std::vector<TCaDigitizerShape*> walls;
    TCaShapeList* shapes = Sheet.GetShapeList();
    for (int i = 0; shapes && i < shapes->GetCount(); ++i) {
        auto* wall = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
        TCaBluePrintComponent* component = wall ? Mediator.GetComponentOfShape(wall) : nullptr;
        if (component && component->GetCompSubClass() == "砼墙")
            walls.push_back(wall);
    }
    return walls;
}

} // namespace

void kvld::SetPillarDistanceDialog(TPillarDistanceDialog Dialog) { PillarDistanceDialog() = std::move(Dialog); }

TCaCovertPillarDisposeByWallCommand::TCaCovertPillarDisposeByWallCommand()
    : FWallSegLines(std::make_unique<TCaWallSegLineList>())
{
}

// Defined here because the header only forward-declares TCaWallSegLineList, and the unique_ptr
// needs the complete type to delete it.
TCaCovertPillarDisposeByWallCommand::~TCaCovertPillarDisposeByWallCommand() = default;

// Without a sheet the image coordinates come back unchanged, so the callers make sure of the sheet
// before they rely on model values.
GPointF TCaCovertPillarDisposeByWallCommand::ModelOf(TCaImagePoint ImagePoint) const
{
    GPointF p{ImagePoint.X, ImagePoint.Y};
    if (TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr)
        sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, p.X, p.Y);
    return p;
}

bool TCaCovertPillarDisposeByWallCommand::DoStart()
{
    const bool started = TCaCovertPillarDisposeBaseCommand::DoStart();
    // FPlaced speaks for the current run only; DoExecute sets it once a conversion has succeeded.
    FPlaced = false;
    return started;
}

bool TCaCovertPillarDisposeByWallCommand::DoReset()
{
    FWallSegLines->Clear();
    return TCaCovertPillarDisposeBaseCommand::DoReset();
}

bool TCaCovertPillarDisposeByWallCommand::DoFinish()
{
    const bool finished = TCaCovertPillarDisposeBaseCommand::DoFinish();
    if (TCaImageMediator* mediator = GetMediator())
        mediator->ClearSnapPoint();
    // Segments not yet made into a pillar go with the command.
    FWallSegLines->Clear();
    return finished;
}

void TCaCovertPillarDisposeByWallCommand::GetHint(std::string& Hint)
{
    Hint = GetPoints().GetCount() == 0 ? "按鼠标左键选择柱段起点，或开启顶点定位进行偏移输入，按右键生成柱，或ESC取消"
                                       : "按鼠标左键选择柱段方向，按右键生成构件，或ESC取消";
}

// Sheets are tried in order, and on each the wall vertices come before the axis crossing. A
// crossing on an earlier sheet therefore wins over a vertex on a later one. Point is written only
// when something was found.
bool TCaCovertPillarDisposeByWallCommand::CheckStartPoint(TCaImagePoint& Point)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* current = mediator ? mediator->GetBluePrint() : nullptr;
    if (!current)
        return false;
    const GPointF model = ModelOf(Point);
    for (TCaBluePrint* sheet : FloorSheetsOf(*current)) {
        // Distances are measured in the image coordinates of the sheet being searched, with its
        // own scale. A hit goes back through the model to the current sheet, whose coordinates
        // Point uses.
        const GPointF image = sheet->ModelToImage(model);
        const double reachX = kVertexReach / sheet->GetHorzScale();
        const double reachY = kVertexReach / sheet->GetVertScale();
        const std::vector<TCaDigitizerShape*> walls = ConcreteWallsOf(*mediator, *sheet);
        for (TCaDigitizerShape* wall : walls)
            for (const GPointF& vertex : VerticesOf(*wall)) {
                const GPointF at = sheet->ModelToImage(vertex);
                // The reach is a box, not a circle: at a scale of 1, offsets of 20 in x and 20 in
                // y still pass although the vertex is about 28 away.
                if (std::fabs(at.X - image.X) <= reachX && std::fabs(at.Y - image.Y) <= reachY) {
                    const GPointF back = current->ModelToImage(vertex);
                    Point = {back.X, back.Y};
                    return true;
                }
            }
        GPointF crossing;
        if (sheet->FindNearestAxisCrossing(crossing.X, crossing.Y, model.X, model.Y)) {
            const GPointF at = sheet->ModelToImage(crossing);
            const bool near = std::hypot(at.X - image.X, at.Y - image.Y) <= kCrossingReach / sheet->GetHorzScale();
            // The wall has to be on the same sheet as the crossing; a crossing within reach but
            // off these walls leaves the search to the next sheet.
            const bool onWall = std::any_of(walls.begin(), walls.end(),
                                            [&](TCaDigitizerShape* Wall) { return LiesOnWall(*Wall, crossing); });
            if (near && onWall) {
                const GPointF back = current->ModelToImage(crossing);
                Point = {back.X, back.Y};
                return true;
            }
        }
    }
    return false;
}

TCaDigitizerShape* TCaCovertPillarDisposeByWallCommand::FindWallThrough(const GPointF& Start, const GPointF& End)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* current = mediator ? mediator->GetBluePrint() : nullptr;
    if (!current)
        return nullptr;
    for (TCaBluePrint* sheet : FloorSheetsOf(*current))
        for (TCaDigitizerShape* wall : ConcreteWallsOf(*mediator, *sheet))
            if (LiesOnWall(*wall, Start) && LiesOnWall(*wall, End))
                return wall;
    return nullptr;
}

bool TCaCovertPillarDisposeByWallCommand::EnterVertexOffset(int X, int Y, TCaImagePoint& Point)
{
    TCaImageMediator* mediator = GetMediator();
    return kvld::VerifiesPoints(mediator) && kvld::PositionPickedVertex(mediator, X, Y, Point);
}

void TCaCovertPillarDisposeByWallCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                                    TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Right) {
        // A right press only notes its place; MouseUp decides what it does.
        FRightX = X;
        FRightY = Y;
        return;
    }
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    if (Button != TCaMouseButton::Left || !sheet)
        return;
    if (GetPoints().GetCount() > 0) {
        PickEndPoint(X, Y, ImagePoint);
        return;
    }
    const GPointF model = ModelOf(ImagePoint);
    GPointF snapped;
    // The start has to be a snapped point. PickEndPoint is more lenient and falls back to the raw
    // click.
    if (!mediator->SnapPoint(snapped.X, snapped.Y, model.X, model.Y)) {
        kvld::ShowInformation("基点必须为可捕捉吸附的点！");
        return;
    }
    const GPointF image = sheet->ModelToImage(snapped);
    TCaImagePoint start{image.X, image.Y};
    // A typed offset skips CheckStartPoint, as it may lie away from all vertices and crossings;
    // FindWallThrough still requires it to lie on a wall once the end is picked. Without a
    // confirmed offset the start goes through the normal check.
    if (EnterVertexOffset(X, Y, start)) {
        AddPoint(Shift, X, Y, start);
        return;
    }
    if (!CheckStartPoint(start)) {
        kvld::ShowInformation("请拾取砼墙构件端点或墙身上的轴网交点！");
        return;
    }
    AddPoint(Shift, X, Y, start);
}

// Needs a held start point and a mediator with a sheet, both checked by MouseDown. Each refusal
// returns before anything is changed, so the start stays held and another end point can be picked.
void TCaCovertPillarDisposeByWallCommand::PickEndPoint(int X, int Y, TCaImagePoint ImagePoint)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator->GetBluePrint();
    TCaCommandPoint& start = *GetPoints().GetPoint(0);
    GPointF end = ModelOf(ImagePoint);
    GPointF snapped;
    if (mediator->SnapPoint(snapped.X, snapped.Y, end.X, end.Y))
        end = snapped;
    const GPointF from{start.ModelX, start.ModelY};
    TCaDigitizerShape* wall = FindWallThrough(from, end);
    GLineSeg axis;
    // A bent wall is refused with the same message, because the direction is taken from one
    // straight axis.
    if (!wall || !StraightAxis(*wall, axis)) {
        kvld::ShowInformation("起点和终点需要在同一根砼墙上面!");
        return;
    }
    GPointF onAxis;
    GetPointSegmentDistance(end, axis, onAxis);
    std::string text = "1000";
    const kvld::TPillarDistanceDialog& ask = PillarDistanceDialog();
    if (!ask || !ask(text))
        return;
    double length = 0;
    if (!kvld::TryStrToFloat(text, length))
        return;
    if (length <= kShortestLength || length >= kLongestLength) {
        kvld::ShowInformation("请输入1/10墙厚和50000之间的整数!");
        return;
    }
    // The start moves onto the wall's axis, in model and image form alike, so that the segment
    // runs along the middle of the wall. With an axis from (0, 0) to (5000, 0), a start at (300,
    // 80) becomes (300, 0).
    const GPointF foot = GetPerpendicularFoot(from, axis);
    const GPointF footImage = sheet->ModelToImage(foot);
    start.ModelX = foot.X;
    start.ModelY = foot.Y;
    start.ImageX = footImage.X;
    start.ImageY = footImage.Y;
    // Length and wall must be stored before the second point is added, because AddWallSegment
    // reads both when DoPointAdded finds two points.
    FSegmentLength = length;
    FWall = wall;
    const GPointF endImage = sheet->ModelToImage(onAxis);
    AddPoint(0, X, Y, {endImage.X, endImage.Y});
}

void TCaCovertPillarDisposeByWallCommand::DoPointAdded()
{
    TCaCovertPillarDisposeBaseCommand::DoPointAdded();
    if (GetPoints().GetCount() < 2)
        return;
    if (!AddWallSegment())
        kvld::ShowInformation("绘制的柱合并到柱多边形失败，请重新选择！");
    // With the list empty, MouseDown takes the next left click as a new start point.
    GetPoints().Clear();
}

bool TCaCovertPillarDisposeByWallCommand::AddWallSegment()
{
    TCaCommandPoint* start = GetPoints().GetPoint(0);
    TCaCommandPoint* end = GetPoints().GetPoint(1);
    if (!start || !end || !FWall)
        return false;
    GPointF from{start->ModelX, start->ModelY};
    GPointF to{end->ModelX, end->ModelY};
    GLineSeg axis;
    if (StraightAxis(*FWall, axis)) {
        // The nearest point is written into the last argument, so the first one gets a copy;
        // otherwise input and output would be the same variable.
        GetPointSegmentDistance(GPointF(from), axis, from);
        GetPointSegmentDistance(GPointF(to), axis, to);
    }
    // The points may be 3000 apart while the typed length is 1000, so the length is passed
    // separately.
    FWallSegLines->AddSegLine(from, to, FWall->GetLineWidth(), FSegmentLength);
    // The segment is added first and judged afterwards, since only the merged outline shows
    // whether it joins the others. Fewer than four vertices counts as a failed merge, and the
    // segment just added is taken off again.
    if (FWallSegLines->GetOutline().size() >= 4)
        return true;
    FWallSegLines->RemoveLast();
    return false;
}

bool TCaCovertPillarDisposeByWallCommand::DoExecute()
{
    // When the base refuses, Reset is not reached and the drawn segments stay for another try.
    if (!TCaCovertPillarDisposeBaseCommand::DoExecute())
        return false;
    {
        kvld::TPillarConversionProgress progress;
        if (ConvertWallSegOutline(*FWallSegLines)) {
            FPlaced = true;
            // Calculated inside the placement's step: "撤消" then takes the
            // pillars and their quantities back together.
            if (TCaImageMediator* mediator = GetMediator())
                mediator->UpdateProjectViews();
        }
        Reset();
    }
    return true;
}

void TCaCovertPillarDisposeByWallCommand::MouseMove(int, int, int, TCaImagePoint ImagePoint)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    if (!sheet)
        return;
    GPointF image{ImagePoint.X, ImagePoint.Y};
    const GPointF model = ModelOf(ImagePoint);
    GPointF snapped;
    if (mediator->SnapPoint(snapped.X, snapped.Y, model.X, model.Y))
        image = sheet->ModelToImage(snapped);
    // With a start held, the angle snap works on the point already snapped above. The result
    // begins as that point, so it stays in force if SnapAngle writes nothing.
    if (const TCaCommandPoint* start = GetPoints().GetPoint(0)) {
        GPointF constrained = image;
        mediator->SnapAngle(constrained, {start->ImageX, start->ImageY}, image);
        image = constrained;
    }
    FCursor = image;
}

void TCaCovertPillarDisposeByWallCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    // The release must be on the very pixel of the press, so dragging with the right button
    // triggers nothing.
    if (Button != TCaMouseButton::Right || X != FRightX || Y != FRightY)
        return;
    if (GetPoints().GetCount() > 0) {
        // Only the segment being picked is dropped.
        GetPoints().Clear();
    } else if (FWallSegLines->GetCount() > 0) {
        Execute();
    } else {
        Finish();
        if (TCaImageMediator* mediator = GetMediator())
            mediator->EndDrawMode(false);
    }
}

void TCaCovertPillarDisposeByWallCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    TCaImageProxy* proxy = mediator ? mediator->GetImageProxy() : nullptr;
    if (!sheet || !proxy)
        return;
    // Takes image coordinates, so the outline's model vertices go through the sheet first, while
    // held points and FCursor can be passed as they are.
    const auto screenOf = [&](const GPointF& Image) {
        return GPointF{static_cast<double>(proxy->ImageToScreenX(Image.X)), static_cast<double>(proxy->ImageToScreenY(Image.Y))};
    };
    if (FWallSegLines->GetCount() > 0) {
        std::vector<kvld::TFixedPoint> polygon;
        for (const GPointF& vertex : FWallSegLines->GetOutline()) {
            const GPointF at = screenOf(sheet->ModelToImage(vertex));
            polygon.push_back(kvld::FixedPoint(at.X, at.Y));
        }
        if (!polygon.empty())
            kvld::DrawPolygon(Buffer, polygon, kPolygonFill, kPolygonOutline);
    }
    const TCaCommandPoint* start = GetPoints().GetPoint(0);
    if (!start)
        return;
    const TCaCommandPoint* end = GetPoints().GetPoint(1);
    const GPointF from = screenOf({start->ImageX, start->ImageY});
    // Until a second point is held, the line runs to FCursor, which MouseMove has already snapped.
    const GPointF to = end ? screenOf({end->ImageX, end->ImageY}) : screenOf(FCursor);
    kvld::DrawAlphaLine(Buffer, 1, kRubberBand, kRubberBandAlpha, from.X, from.Y, to.X, to.Y);
}
