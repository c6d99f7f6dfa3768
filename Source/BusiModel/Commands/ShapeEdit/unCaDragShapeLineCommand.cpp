/*
 * Reshapes the outline of a slab steel area with two left presses: the first grabs a vertex or the
 * middle of an edge, the second fixes where it goes. Mouse moves in between rebuild a candidate
 * outline from the shape's stored points, and painting shows it with the distance moved. A
 * distance typed into the floating box can stand in for the second press. Either way the second
 * picked point runs the command, which checks the candidate against the slabs, writes it into the
 * shape's point list and resets. The sheet comes from the mediator, so without one left presses,
 * moves and painting do nothing.
 */
#include "BusiModel/Commands/ShapeEdit/unCaDragShapeLineCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/ShapeEdit/kvldShapeMoveSupport.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Geometry/kvldPolygonSubtract.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaShapeSteelLine.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Graphics/kvldStyledLines.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

KVLD_DEFINE_CLASS(TCaDragShapeLineCommand, TCaBaseCommand, &kvld::NewCommandObject<TCaDragShapeLineCommand>, {})

namespace {

constexpr std::string_view kSlabSteel[] = {"板受力筋", "跨板受力筋", "板负筋", "筏板负筋", "跨筏板主筋", "筏板主筋"};
// What may be left of an area off the slabs, in mm².
constexpr double kOffSlabArea = 10000;
// Measured on the screen, so a grip is as easy to hit at a low zoom as at a high one; FindGrip
// converts it to model units.
constexpr double kPickPixels = 20;
constexpr int kDeleteKey = 46;
constexpr kvld::TColor32 kOutlineColour = 0xFF0000FF;
// Pure red and pure blue in the platform's $00BBGGRR form.
constexpr int kGuideColour = 0x0000FF;
constexpr int kEdgeColour = 0xFF0000;

bool IsSlabSteel(std::string_view SubClass)
{
    return std::find(std::begin(kSlabSteel), std::end(kSlabSteel), SubClass) != std::end(kSlabSteel);
}

GPointF Mid(const GPointF& A, const GPointF& B) { return {(A.X + B.X) / 2, (A.Y + B.Y) / 2}; }

// The line through P parallel to A -> B.
GLineEquation ParallelThrough(const GPointF& P, const GPointF& A, const GPointF& B)
{
    return GetLineEquation(P, {P.X + B.X - A.X, P.Y + B.Y - A.Y});
}

// P's foot on the line L (the direction of L given by A -> B).
GPointF FootOnLine(const GPointF& P, const GPointF& Through, const GPointF& A, const GPointF& B)
{
    return GetPerpendicularFoot(P, {Through, {Through.X + B.X - A.X, Through.Y + B.Y - A.Y}});
}

bool OnOrInside(const std::vector<GPointF>& Outline, const GPointF& P)
{
    return PointInPolygon(Outline.data(), static_cast<int>(Outline.size()), P) != 2;
}

// An empty list leaves the inverted start values, a box that overlaps nothing. Widen pushes all
// four sides outward.
void Bounds(const std::vector<GPointF>& Points, double Widen, double& MinX, double& MinY, double& MaxX, double& MaxY)
{
    MinX = MinY = 1e300;
    MaxX = MaxY = -1e300;
    for (const GPointF& p : Points) {
        MinX = std::min(MinX, p.X);
        MinY = std::min(MinY, p.Y);
        MaxX = std::max(MaxX, p.X);
        MaxY = std::max(MaxY, p.Y);
    }
    MinX -= Widen;
    MinY -= Widen;
    MaxX += Widen;
    MaxY += Widen;
}

// Three decimals, whatever the locale.
std::string ThreeDecimals(double Value)
{
    // Works on whole thousandths so that rounding carries over correctly: -1234.5678 becomes
    // 1234568, giving "-1234.568". The fraction is padded on the left, so 2.05 gives "2.050", and
    // a value that rounds to zero, such as -0.0004, loses its sign.
    const long long thousandths = std::llround(std::fabs(Value) * 1000);
    std::string fraction = std::to_string(thousandths % 1000);
    fraction.insert(0, 3 - fraction.size(), '0');
    return (Value < 0 && thousandths != 0 ? "-" : "") + std::to_string(thousandths / 1000) + "." + fraction;
}

} // namespace

// ---- The outlines ---------------------------------------------------------------

std::vector<GPointF> TCaDragShapeLineCommand::BuildVertexDragOutline(const std::vector<GPointF>& Outline, int Index,
                                                                     const GPointF& Target)
{
    // The vertex count stays the same, which is why DoExecute resizes the point list for edge
    // drags only. An index out of range gives back an unchanged copy.
    std::vector<GPointF> outline = Outline;
    if (Index >= 0 && Index < static_cast<int>(outline.size()))
        outline[static_cast<std::size_t>(Index)] = Target;
    return outline;
}

// Two cases are told apart by where the neighbour edges, extended as endless lines, meet the moved
// line. If either meeting point lies in or on the old outline the edge went inward and a strip is
// cut off; otherwise the area grows and the two end vertices are replaced.
std::vector<GPointF> TCaDragShapeLineCommand::BuildEdgeDragOutline(const std::vector<GPointF>& Outline, int Start,
                                                                   int End, const GPointF& Target, bool TopBar,
                                                                   GLineSeg& MovedEdge)
{
    const int n = static_cast<int>(Outline.size());
    if (Start < 0 || End < 0 || Start >= n || End >= n)
        return Outline;
    const GPointF s = Outline[static_cast<std::size_t>(Start)];
    const GPointF e = Outline[static_cast<std::size_t>(End)];
    // The ends' feet on the moved line: where the perpendiculars through them meet it.
    const GPointF sFoot = FootOnLine(s, Target, s, e);
    const GPointF eFoot = FootOnLine(e, Target, s, e);
    // A top bar is a line with two ends, not an area, so moving it is just shifting both ends
    // squarely; the result has exactly two points.
    if (TopBar || n < 3) {
        MovedEdge = {sFoot, eFoot};
        return {sFoot, eFoot};
    }
    const GLineEquation moved = ParallelThrough(Target, s, e);
    // Wraps indices both ways round the outline. The extra + n is needed because % keeps the sign
    // in C++: with n = 4, index -1 gives -1, then 3.
    auto at = [&](int Index) { return Outline[static_cast<std::size_t>(((Index % n) + n) % n)]; };
    GPointF a1 = sFoot;
    // Walks backward from Start to the first edge the moved line really crosses, stopping short of
    // the edge that leaves End. The adjacent edge may be too short to reach, so farther ones are
    // tried.
    for (int step = 1; step < n - 1; ++step)
        if (GetLineSegmentIntersection(moved, {at(Start - step), at(Start - step + 1)}, a1))
            break;
    GPointF a2 = eFoot;
    // The mirror walk, forward from End and stopping short of the edge that enters Start. Together
    // a1 and a2 bound the moved edge shown for an inward drag.
    for (int step = 0; step < n - 2; ++step)
        if (GetLineSegmentIntersection(moved, {at(End + step), at(End + step + 1)}, a2))
            break;
    // A neighbour edge parallel to the moved line meets it nowhere: the end's
    // foot stands in.
    GPointF b1 = sFoot;
    GPointF b2 = eFoot;
    GetLinesIntersection(moved, GetLineEquation(at(Start - 1), s), b1);
    GetLinesIntersection(moved, GetLineEquation(e, at(End + 1)), b2);

    // Inward example: in the square (0,0) (10,0) (10,10) (0,10), edge 0 -> 1 dragged through (5,3)
    // gives b1 = (0,3) and b2 = (10,3), both on the outline. The strip between y = 0 and y = 3 is
    // subtracted, leaving the part from y = 3 to y = 10.
    if (OnOrInside(Outline, b1) || OnOrInside(Outline, b2)) {
        MovedEdge = {a1, a2};
        TCaMultiPolygonList region;
        region.AddNew().GetOuterLoop().SetPoints(Outline.data(), n);
        TCaMultiPolygonList strip;
        const GPointF cut[] = {s, e, b2, b1};
        strip.AddNew().GetOuterLoop().SetPoints(cut, 4);
        // Subtracting, rather than moving two vertices, lets the cut pass other corners of the
        // outline, so the result can have more or fewer vertices than before. If nothing is left,
        // the old outline is returned.
        kvld::SubtractPolygons(region, strip);
        if (region.GetCount() == 0)
            return Outline;
        return region.GetPolygon(0)->GetOuterLoop().GetPointArray();
    }
    // Outward example: the same edge dragged through (5,-3) gives b1 = (0,-3) and b2 = (10,-3),
    // which replace vertices 0 and 1 while the others keep their places.
    MovedEdge = {b1, b2};
    std::vector<GPointF> outline;
    for (int i = 0; i < n; ++i) {
        if (i == Start)
            outline.push_back(b1);
        else if (i == End) {
            // Neighbour edges that converge outward can meet on the moved line. With (0,0) (10,0)
            // (20,10) (-10,10) and the edge dragged to y = -5, both points are (5,-5); one is
            // dropped and a triangle remains instead of a zero-length edge.
            if (std::fabs(b2.X - b1.X) > 0.01 || std::fabs(b2.Y - b1.Y) > 0.01)
                outline.push_back(b2);
        } else
            outline.push_back(Outline[static_cast<std::size_t>(i)]);
    }
    return outline;
}

// ---- The grip -------------------------------------------------------------------

TCaBluePrint* TCaDragShapeLineCommand::Sheet() const { return FMediator ? FMediator->GetBluePrint() : nullptr; }

// Null until a grip or bar is grabbed. Outline, SubClass and IsTopBar all go through here, so
// after a reset they yield an empty outline, an empty name and false.
TCaDigitizerShape* TCaDragShapeLineCommand::SteelShape() const
{
    return FGraphic ? FGraphic->GetOwnerShape() : nullptr;
}

std::string TCaDragShapeLineCommand::SubClass() const
{
    TCaDigitizerShape* shape = SteelShape();
    TCaBluePrintComponent* component = shape && FMediator ? FMediator->GetComponentOfShape(shape) : nullptr;
    return component ? component->GetCompSubClass() : std::string();
}

bool TCaDragShapeLineCommand::IsTopBar() const
{
    // These two of the slab steel kinds are drawn as open lines, moved as two-point bars and let
    // off the slab check.
    const std::string subClass = SubClass();
    return subClass == "板负筋" || subClass == "筏板负筋";
}

std::vector<GPointF> TCaDragShapeLineCommand::Outline() const
{
    std::vector<GPointF> outline;
    TCaDigitizerShape* shape = SteelShape();
    TCaPointList* points = shape ? shape->GetPointList() : nullptr;
    for (int i = 0; points && i < points->GetCount(); ++i)
        outline.push_back({points->GetPoint(i)->GetX(), points->GetPoint(i)->GetY()});
    return outline;
}

void TCaDragShapeLineCommand::UnselectSlabSteel()
{
    // The conditional yields a vector of its own, so deselecting shapes inside the loop cannot
    // disturb the iteration. Selected shapes that are not slab steel lines stay selected.
    TCaBluePrint* sheet = Sheet();
    for (TCaDigitizerShape* shape : sheet ? sheet->GetSelectedShapes() : std::vector<TCaDigitizerShape*>{})
        if (TCaBluePrintComponent* component = FMediator->GetComponentOfShape(shape);
            component && IsSlabSteel(component->GetCompSubClass()) &&
            dynamic_cast<TCaShapeSteelLine*>(shape->GetShapeGraphic()))
            shape->SetSelected(false);
}

// The result tells whether the current steel line was hit at all, while FGripFound tells whether a
// draggable grip was. A hit on the bar alone gives true with FMode still kNone: the shape is
// selected, but no point is added and no drag begins.
bool TCaDragShapeLineCommand::FindGrip(const GPointF& Point)
{
    FGraphic = nullptr;
    FMode = kNone;
    FVertexIndex = FEdgeStart = FEdgeEnd = -1;
    FGripFound = false;
    TCaBluePrint* sheet = Sheet();
    if (!sheet)
        return false;
    // Fetched before the deselection below so that clearing the selection cannot influence which
    // shape is examined.
    auto* current = dynamic_cast<TCaDigitizerShape*>(FMediator->GetCurrentShape());
    UnselectSlabSteel();
    TCaBluePrintComponent* component = current ? FMediator->GetComponentOfShape(current) : nullptr;
    auto* graphic = current ? dynamic_cast<TCaShapeSteelLine*>(current->GetShapeGraphic()) : nullptr;
    if (!graphic || !component || !IsSlabSteel(component->GetCompSubClass()))
        return false;
    const double zoom = FProxy && FProxy->GetZoom() > 0 ? FProxy->GetZoom() : 1.0;
    // Screen pixels to image units by the zoom, then to model units by the sheet scale. At zoom 2
    // and scale 100 the reach is 20 / 2 * 100 = 1000.
    const double tolerance = kPickPixels / zoom * sheet->GetHorzScale();
    // Must be set before Outline(), which finds its points through FGraphic.
    FGraphic = graphic;
    const std::vector<GPointF> outline = Outline();
    const int n = static_cast<int>(outline.size());
    // The first hit in index order wins, not the nearest one, and at each index the vertex is
    // tried before the middle of the edge that follows it. The last edge wraps round to vertex 0.
    for (int i = 0; i < n; ++i) {
        const GPointF& vertex = outline[static_cast<std::size_t>(i)];
        const GPointF middle = Mid(vertex, outline[static_cast<std::size_t>((i + 1) % n)]);
        if (GetPointDistance(Point, vertex) <= tolerance) {
            FMode = kVertexDrag;
            FVertexIndex = i;
        } else if (GetPointDistance(Point, middle) <= tolerance) {
            FMode = kEdgeDrag;
            FEdgeStart = i;
            FEdgeEnd = (i + 1) % n;
            FGripPoint = middle;
        } else {
            continue;
        }
        current->SetSelected(true);
        FGripFound = true;
        return true;
    }
    std::vector<GPointF> bar;
    if (TCaDigitizerPointList* barPoints = graphic->GetBarPoints())
        for (int i = 0; i < barPoints->GetCount(); ++i)
            bar.push_back({barPoints->GetPoint(i)->GetX(), barPoints->GetPoint(i)->GetY()});
    GPointF nearest;
    if (!bar.empty() &&
        GetPointPolylineDistance(bar.data(), static_cast<int>(bar.size()), Point, nearest) <= tolerance) {
        current->SetSelected(true);
        FMediator->UpdateProjectViews();
        return true;
    }
    // Nothing was hit, so the graphic is dropped again; MouseDown then ends the command.
    FGraphic = nullptr;
    return false;
}

// ---- Events ---------------------------------------------------------------------

bool TCaDragShapeLineCommand::Start()
{
    const bool started = TCaBaseCommand::Start();
    if (FMediator)
        FMediator->ClearSnapPoint();
    return started;
}

bool TCaDragShapeLineCommand::DoStart()
{
    const bool started = TCaBaseCommand::DoStart();
    if (FMediator)
        FMediator->ClearSnapPoint();
    return started;
}

void TCaDragShapeLineCommand::HideBox()
{
    if (OnHideBox)
        OnHideBox();
}

// Drops the grab and the candidate outline, so Paint and MouseMove stay idle until the next grab.
// FGraphic is a borrowed pointer and is not deleted.
bool TCaDragShapeLineCommand::DoReset()
{
    HideBox();
    FGraphic = nullptr;
    FMode = kNone;
    FVertexIndex = FEdgeStart = FEdgeEnd = -1;
    FNewOutline.clear();
    return TCaBaseCommand::DoReset();
}

bool TCaDragShapeLineCommand::DoFinish()
{
    const bool finished = TCaBaseCommand::DoFinish();
    HideBox();
    if (FMediator)
        UnselectSlabSteel();
    FGraphic = nullptr;
    if (FMediator)
        FMediator->ClearSnapPoint();
    return finished;
}

// Starts from the shape's stored points each time, not from the last preview, so successive mouse
// moves do not add up. FCurrent is kept for Paint and for the direction of a typed distance.
void TCaDragShapeLineCommand::BuildOutline(const GPointF& Target)
{
    FCurrent = Target;
    if (FMode == kVertexDrag)
        FNewOutline = BuildVertexDragOutline(Outline(), FVertexIndex, Target);
    else if (FMode == kEdgeDrag)
        FNewOutline = BuildEdgeDragOutline(Outline(), FEdgeStart, FEdgeEnd, Target, IsTopBar(), FMovedEdge);
}

void TCaDragShapeLineCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    // A right press is only remembered; MouseUp acts if the release comes at the same pixel, so a
    // right-button drag cancels nothing.
    if (Button == TCaMouseButton::Right) {
        FRightPressX = X;
        FRightPressY = Y;
        return;
    }
    TCaBluePrint* sheet = Sheet();
    if (Button != TCaMouseButton::Left || !sheet)
        return;
    FMediator->ClearSnapPoint();
    GPointF model;
    sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, model.X, model.Y);
    // Lets Paint fill the box again after the Delete key has stopped it.
    FRefreshBox = true;
    if (GetPoints().GetCount() == 0) {
        if (!FindGrip(model)) {
            Finish();
            FMediator->EndDrawMode(false);
        } else if (FGripFound) {
            AddPoint(Shift, X, Y, ImagePoint);
        }
        return;
    }
    if (GetPoints().GetCount() == 1 && FGraphic) {
        // The outline has to be ready before AddPoint, because the second point runs the command
        // and DoExecute reads FNewOutline.
        BuildOutline(model);
        AddPoint(Shift, X, Y, ImagePoint);
    }
}

void TCaDragShapeLineCommand::MouseMove(int, int, int, TCaImagePoint ImagePoint)
{
    TCaBluePrint* sheet = Sheet();
    if (!sheet || !FGraphic || GetPoints().GetCount() != 1)
        return;
    GPointF model;
    sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, model.X, model.Y);
    BuildOutline(model);
}

void TCaDragShapeLineCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    if (Button != TCaMouseButton::Right || X != FRightPressX || Y != FRightPressY)
        return;
    // With a steel line grabbed, a right click only drops it and the command goes on; with none
    // grabbed, it ends the command and the draw mode.
    if (FGraphic) {
        Reset();
        if (IImageForm* view = GetImageForm())
            view->RepaintView();
        return;
    }
    Finish();
    if (FMediator)
        FMediator->EndDrawMode(false);
}

void TCaDragShapeLineCommand::DoPointAdded()
{
    TCaBaseCommand::DoPointAdded();
    if (GetPoints().GetCount() == 2)
        Execute();
}

void TCaDragShapeLineCommand::ApplyTypedDistance(double Distance)
{
    if (Distance == 0 || !FGraphic || FMode == kNone) {
        Reset();
        return;
    }
    const std::vector<GPointF> outline = Outline();
    GPointF from;
    GPointF direction;
    if (FMode == kVertexDrag) {
        from = outline[static_cast<std::size_t>(FVertexIndex)];
        direction = {FCurrent.X - from.X, FCurrent.Y - from.Y};
    } else {
        from = FGripPoint;
        const GPointF s = outline[static_cast<std::size_t>(FEdgeStart)];
        const GPointF e = outline[static_cast<std::size_t>(FEdgeEnd)];
        // The edge's normal, turned to the cursor's side. For the edge (0,0) -> (10,0) with the
        // cursor at (4,-3) the normal (0,10) is flipped to (0,-10); a typed 50 then puts the
        // target at (5,-50), and -50 puts it at (5,50).
        direction = {-(e.Y - s.Y), e.X - s.X};
        // Toward the cursor's side of the edge.
        if (direction.X * (FCurrent.X - from.X) + direction.Y * (FCurrent.Y - from.Y) < 0)
            direction = {-direction.X, -direction.Y};
    }
    const double length = std::hypot(direction.X, direction.Y);
    // No direction can be taken when the cursor sits on the vertex or the edge has no length, and
    // dividing by zero must be avoided.
    if (length == 0) {
        Reset();
        return;
    }
    // The point at |D| nearer the cursor for D > 0, the farther one for D < 0.
    const GPointF target{from.X + direction.X / length * Distance, from.Y + direction.Y / length * Distance};
    BuildOutline(target);
    TCaBluePrint* sheet = Sheet();
    // Adding the target as the second point takes the same path as a second press.
    AddPoint(0, 0, 0, {sheet->ModelToImageX(target.X), sheet->ModelToImageY(target.Y)});
}

bool TCaDragShapeLineCommand::IsOnSlabs() const
{
    // Starts with the whole new outline and takes each nearby slab away; what remains lies off the
    // slabs. A strip 1000 mm long may overhang by 10 mm (10000 mm²) but not by 11 mm. The scope
    // object suspends undo until the function returns.
    kvld::TUndoSuspendScope suspended;
    TCaMultiPolygonList rest;
    rest.AddNew().GetOuterLoop().SetPoints(FNewOutline.data(), static_cast<int>(FNewOutline.size()));
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    Bounds(FNewOutline, 1, minX, minY, maxX, maxY);
    TCaShapeList* shapes = Sheet()->GetShapeList();
    for (int i = 0; shapes && i < shapes->GetCount(); ++i) {
        auto* slab = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
        TCaBluePrintComponent* component = slab ? FMediator->GetComponentOfShape(slab) : nullptr;
        const std::string subClass = component ? component->GetCompSubClass() : std::string();
        TCaMultiPolygonList* polygons = slab ? slab->GetMultiPolygonList() : nullptr;
        if ((subClass != "筏板" && subClass != "现浇板") || !polygons || polygons->GetCount() == 0)
            continue;
        float sx0 = 0, sy0 = 0, sx1 = 0, sy1 = 0;
        polygons->GetBoundsF(sx0, sy0, sx1, sy1);
        // A cheap box test that skips slabs out of reach; the margin of 1 on both boxes keeps
        // slabs that merely touch.
        if (sx0 - 1 > maxX || sx1 + 1 < minX || sy0 - 1 > maxY || sy1 + 1 < minY)
            continue;
        kvld::SubtractPolygons(rest, *polygons);
    }
    return rest.GetArea() <= kOffSlabArea;
}

bool TCaDragShapeLineCommand::DoExecute()
{
    TCaDigitizerShape* shape = SteelShape();
    TCaPointList* points = shape ? shape->GetPointList() : nullptr;
    if (!points || FNewOutline.empty()) {
        Reset();
        return true;
    }
    // The message needs SubClass(), which depends on FGraphic, so it is built before Reset()
    // clears the grab. The shape's points have not been touched yet at this stage.
    if (!IsTopBar() && !IsOnSlabs()) {
        kvld::ShowInformation(SubClass() + "必须布置在板上！");
        kvld::RollbackOpenTransaction();
        Reset();
        return true;
    }
    if (FMode == kEdgeDrag) {
        // Which points are deleted or added does not matter, since the loop below overwrites the
        // coordinates of all that remain; only the count has to match.
        while (points->GetCount() > static_cast<int>(FNewOutline.size()))
            points->Delete(0);
        while (points->GetCount() < static_cast<int>(FNewOutline.size()))
            points->AddXY(nullptr, 0, 0);
    }
    for (int i = 0; i < points->GetCount() && i < static_cast<int>(FNewOutline.size()); ++i)
        points->GetPoint(i)->SetXY(FNewOutline[static_cast<std::size_t>(i)].X,
                                   FNewOutline[static_cast<std::size_t>(i)].Y);
    shape->RefreshGraphic();
    shape->NotifyChanged();
    if (TCaProject* project = TCaBaseImageMediator::GetProject())
        project->Calculate();
    Reset();
    return true;
}

// ---- Preview and keys -----------------------------------------------------------

void TCaDragShapeLineCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    TCaBluePrint* sheet = Sheet();
    if (!sheet || !FProxy || !FGraphic || GetPoints().GetCount() != 1 || FNewOutline.size() < 2)
        return;
    auto sx = [&](const GPointF& P) { return FProxy->ImageToScreenXF(sheet->ModelToImageX(P.X)); };
    auto sy = [&](const GPointF& P) { return FProxy->ImageToScreenYF(sheet->ModelToImageY(P.Y)); };
    const std::size_t n = FNewOutline.size();
    // A top bar is left open; other outlines get a closing edge from the last point to the first.
    const std::size_t edges = IsTopBar() ? n - 1 : n;
    for (std::size_t i = 0; i < edges; ++i) {
        const GPointF& a = FNewOutline[i];
        const GPointF& b = FNewOutline[(i + 1) % n];
        kvld::DrawStyledLine(Buffer, kOutlineColour, "虚线", sx(a), sy(a), sx(b), sy(b));
    }
    const std::vector<GPointF> outline = Outline();
    GPointF from;
    double distance = 0;
    if (FMode == kVertexDrag) {
        from = outline[static_cast<std::size_t>(FVertexIndex)];
        distance = GetPointDistance(from, FCurrent);
        kvld::DrawAlphaLine(Buffer, 1, kGuideColour, 200, sx(from), sy(from), sx(FCurrent), sy(FCurrent));
    } else {
        const GPointF s = outline[static_cast<std::size_t>(FEdgeStart)];
        const GPointF e = outline[static_cast<std::size_t>(FEdgeEnd)];
        kvld::DrawAlphaLine(Buffer, 2, kEdgeColour, 200, sx(s), sy(s), sx(e), sy(e));
        from = GetPerpendicularFoot(FCurrent, {s, e});
        kvld::DrawAlphaLine(Buffer, 1, kGuideColour, 200, sx(FCurrent), sy(FCurrent), sx(from), sy(from));
        // Measured from the grip straight to the moved edge, the same measure a typed distance
        // uses, so the cursor's slide along the edge does not count. A grip at (5,0) and an edge
        // moved to y = 3 show "3.000".
        distance = GetPointDistance(FGripPoint, GetPerpendicularFoot(FGripPoint, FMovedEdge));
    }
    if (OnShowBox && FRefreshBox)
        OnShowBox(sheet->ModelToImageX(FCurrent.X) + 10, sheet->ModelToImageY(FCurrent.Y) - 10,
                  ThreeDecimals(distance));
}

void TCaDragShapeLineCommand::KeyPress(char32_t Key)
{
    // Key 27 is Escape. Letters pass as well as digits, so making sense of the text is left to the
    // box.
    const bool passes = Key == U'\b' || Key == U'\r' || Key == 27 || Key == U'-' || Key == U'.' ||
                        (Key >= U'0' && Key <= U'9') || (Key >= U'a' && Key <= U'z') || (Key >= U'A' && Key <= U'Z');
    if (passes && OnBoxKey)
        OnBoxKey(Key);
}

void TCaDragShapeLineCommand::KeyDown(int Key)
{
    if (Key != kDeleteKey)
        return;
    if (OnBoxKey)
        OnBoxKey(0x7F);
    // From here Paint stops overwriting the box, so the text being typed survives until the next
    // left press or SetRefreshBox(true).
    FRefreshBox = false;
}
