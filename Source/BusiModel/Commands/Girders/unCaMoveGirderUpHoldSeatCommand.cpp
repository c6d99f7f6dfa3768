/*
 * Moves a girder support to another point on the element that forms it. SetGirder gathers the
 * girder's supports and axis; each mouse move passes through HoverAt, which finds the supporting
 * shape under the pointer, has its candidate points computed and keeps the nearest in FChosen.
 * Paint marks that point, and a left click lets DoExecute write it into the supports concerned and
 * rebuild the spans. A click thus acts on the state left by the last mouse move, not on its own
 * position.
 */
#include "BusiModel/Commands/Girders/unCaMoveGirderUpHoldSeatCommand.h"

#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaAxisType.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Girders/kvldGirderEditing.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/Girders/unCaAddGridUpHoldSeatCommand.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <cmath>
#include <limits>

KVLD_DEFINE_CLASS(TCaMoveGirderUpHoldSeatCommand, TCaBaseDisposeCommand,
                  &kvld::NewCommandObject<TCaMoveGirderUpHoldSeatCommand>, {})

namespace {

constexpr int kSupportMoved = 49;
// In model units, as HoverAt compares it with distances between model points. The comparison is
// strict, so a candidate exactly 400 away is not taken.
constexpr double kCandidateReach = 400;
constexpr std::uint8_t kMovedSupport = 2;
// The candidate symbol: a square of half size 4 pixels and a cross of 10.
constexpr int kSquareHalf = 4;
constexpr int kCrossHalf = 10;

GPointF PointOf(const TCaUpHoldSeat& Seat) { return {Seat.GetPoint()->GetX(), Seat.GetPoint()->GetY()}; }

} // namespace

// Hover and candidates are dropped with the former girder, since they derive from its supports and
// axis. With a null Shape, HoverAt and DoExecute return early.
void TCaMoveGirderUpHoldSeatCommand::SetGirder(TCaDigitizerShape* Shape)
{
    FGirder = Shape;
    FSpans.SetGirder(Shape);
    FSupports.clear();
    FHovered = nullptr;
    FCandidates.clear();
    FChosen.reset();
    TCaFloorMultiPolygonList* floors = Shape ? Shape->GetFloorMultiPolygonList() : nullptr;
    // The order counts: DoExecute takes the first support with the hovered shape's path as its
    // reference.
    for (int i = 0; floors && i < floors->GetCount(); ++i)
        if (TCaFloorMultiPolygonItem* item = floors->GetFloorItem(i))
            for (int s = 0; s < item->GetUpHoldList()->GetCount(); ++s)
                if (TCaUpHoldSeat* seat = item->GetUpHoldList()->GetSeat(s))
                    FSupports.push_back(seat);
    TCaPointList* vertices = Shape ? Shape->GetPointList() : nullptr;
    if (vertices && vertices->GetCount() > 1) {
        const TCaPoint* first = vertices->GetPoint(0);
        const TCaPoint* last = vertices->GetPoint(vertices->GetCount() - 1);
        FAxis = {{first->GetX(), first->GetY()}, {last->GetX(), last->GetY()}};
    }
}

bool TCaMoveGirderUpHoldSeatCommand::DoStart()
{
    const bool started = TCaBaseDisposeCommand::DoStart();
    auto* current = GetMediator() ? dynamic_cast<TCaDigitizerShape*>(GetMediator()->GetCurrentShape()) : nullptr;
    SetGirder(current);
    return started;
}

// Unbounded lines are intersected, not segments, so a crossing may lie beyond the edge itself.
// Example: for an axis along y = 0 and a square from (1000, -200) to (1400, 200), the edges
// parallel to the axis give nothing, the others give x = 1000 and x = 1400, and without a net axis
// the third candidate is 1200. If the square is turned by 30 degrees, all four edge lines cross
// the axis and no third point is added.
void TCaMoveGirderUpHoldSeatCommand::ComputeCandidates(TCaDigitizerShape& Shape)
{
    FCandidates.clear();
    const GLineEquation axis = GetLineEquation(FAxis.P0, FAxis.P1);
    TCaMultiPolygonList* polygons = Shape.GetMultiPolygonList();
    TArrayGPointF outline;
    for (int p = 0; polygons && p < polygons->GetCount(); ++p) {
        const TCaMultiPolygon::TBoLoop& loop = polygons->GetPolygon(p)->GetOuterLoop();
        for (int i = 0; i < loop.Count(); ++i) {
            const GPointF a = loop[i].ToGPointF();
            // The modulo closes the loop by joining the last corner to the first.
            const GPointF b = loop[(i + 1) % loop.Count()].ToGPointF();
            outline.push_back(a);
            GPointF crossing;
            if (GetLinesIntersection(axis, GetLineEquation(a, b), crossing, 0))
                FCandidates.push_back(crossing);
        }
    }
    // AxisNetCrossing reads candidates 0 and 1, so it must not be reached with fewer.
    if (FCandidates.size() != 2)
        return;
    GPointF onAxis;
    if (AxisNetCrossing(outline, onAxis))
        FCandidates.push_back(onAxis);
    else
        FCandidates.push_back({(FCandidates[0].X + FCandidates[1].X) / 2, (FCandidates[0].Y + FCandidates[1].Y) / 2});
}

bool TCaMoveGirderUpHoldSeatCommand::AxisNetCrossing(const TArrayGPointF& Outline, GPointF& Crossing) const
{
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    auto* link = sheet ? dynamic_cast<TCaAxisNetListLink*>(sheet->GetAxisNetListLink()) : nullptr;
    auto* net = link ? dynamic_cast<TCaOrthoAxisNet*>(link->FindAxisNetOfLineArea(FGirder)) : nullptr;
    if (!net)
        return false;
    // The outline is taken whole, whatever its number of corners.
    const GLineEquation across = GetLineEquation(FCandidates[0], FCandidates[1]);
    // The first axis that fits wins, so when several run through the support this order of sides
    // decides the point.
    for (const int side : {atLeft, atRight, atUp, atDown}) {
        TCaAxisList* axes = net->GetAxisList(side);
        for (int i = 0; axes && i < axes->GetCount(); ++i) {
            TCaBaseAxis* line = axes->AxisAt(i);
            if (!line)
                continue;
            const GLineSeg segment{{line->GetBeginPoint()->GetX(), line->GetBeginPoint()->GetY()},
                                   {line->GetEndPoint()->GetX(), line->GetEndPoint()->GetY()}};
            if (IsSegmentEnterPolygon(segment, Outline, 0.01, 0.01) &&
                GetLinesIntersection(GetLineEquation(segment.P0, segment.P1), across, Crossing, 0))
                return true;
        }
    }
    return false;
}

void TCaMoveGirderUpHoldSeatCommand::HoverAt(const GPointF& Point)
{
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    if (!sheet || !FGirder)
        return;
    sheet->UnselectAllShapes();
    FGirder->SetSelected(true);
    TCaDigitizerShape* hovered = nullptr;
    for (TCaDigitizerShape* shape : kvld::PlacedShapesAt(*sheet, Point)) {
        if (!kvld::SheetHolds(*sheet, shape) || !shape->GetVisible())
            continue;
        shape->SetSelected(true);
        // The first shape that hosts a support is taken; later ones are only highlighted. So is a
        // shape with an arc, as ComputeCandidates works with straight edges.
        if (hovered || shape->HasArc())
            continue;
        const std::string path = shape->GetIDPath();
        for (TCaUpHoldSeat* seat : FSupports)
            if (!seat->GetShapeIDPath().empty() && seat->GetShapeIDPath() == path)
                hovered = shape;
    }
    if (!hovered) {
        FHovered = nullptr;
        FChosen.reset();
        return;
    }
    // Candidates depend on the shape and not on the pointer, so they are kept while the same shape
    // stays hovered. Leaving it clears FHovered, and a return computes them again.
    if (hovered != FHovered)
        ComputeCandidates(*hovered);
    FHovered = hovered;
    FChosen.reset();
    // Example: with candidates at x = 1000, 1400 and 1200 and the pointer on the axis at 1290, the
    // distances 290, 110 and 90 each beat the one before, and 1200 is chosen. On a tie the earlier
    // candidate stays.
    double best = kCandidateReach;
    for (const GPointF& candidate : FCandidates)
        if (const double distance = GetPointDistance(candidate, Point); distance < best) {
            best = distance;
            FChosen = candidate;
        }
}

void TCaMoveGirderUpHoldSeatCommand::MouseMove(int, int, int, TCaImagePoint ImagePoint)
{
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    if (!sheet)
        return;
    double x = ImagePoint.X;
    double y = ImagePoint.Y;
    double snappedX = 0;
    double snappedY = 0;
    // Snapping takes and returns image coordinates, so it has to precede the conversion to the
    // model.
    if (GetMediator()->SnapPoint(snappedX, snappedY, x, y)) {
        x = snappedX;
        y = snappedY;
    }
    HoverAt(kvld::ModelPointOf(*sheet, {x, y}));
}

void TCaMoveGirderUpHoldSeatCommand::MouseDown(TCaMouseButton Button, int, int, int, TCaImagePoint)
{
    if (Button != TCaMouseButton::Left)
        return;
    // Without a candidate the command stays active for another try; with one it ends after the
    // click, whatever Execute returns.
    if (!FChosen) {
        kvld::ShowInformation("请选择新的支座点");
        return;
    }
    Execute();
    Finish();
}

void TCaMoveGirderUpHoldSeatCommand::MouseUp(TCaMouseButton Button, int, int, int, TCaImagePoint)
{
    if (Button == TCaMouseButton::Right)
        Finish();
}

bool TCaMoveGirderUpHoldSeatCommand::DoExecute()
{
    TCaBaseDisposeCommand::DoExecute();
    if (FSupports.empty() || !FChosen || !FHovered || !FGirder)
        return false;
    const std::string path = FHovered->GetIDPath();
    TCaUpHoldSeat* reference = nullptr;
    for (TCaUpHoldSeat* seat : FSupports)
        if (seat->GetShapeIDPath() == path) {
            reference = seat;
            break;
        }
    if (!reference)
        return false;
    // The recalculated spans write into the girder's section children, which
    // live outside the undo pages: the history keeps the originals.
    if (auto* component = kvld::ComponentOf(FGirder))
        component->CopySectionsForEdit();
    // Copied before the loop, because the loop moves the reference itself while supports without a
    // path are still compared with its old position.
    const GPointF old = PointOf(*reference);
    bool areasSet = false;
    double left = 0;
    double right = 0;
    for (TCaUpHoldSeat* seat : FSupports) {
        const bool hosted = seat->GetShapeIDPath() == path;
        const GPointF at = PointOf(*seat);
        // Supports without a shape path, such as AddSupport stores on floors the supporting shape
        // does not reach, are recognised by position alone. Example: with the reference at x =
        // 1000, one at 1000.00005 on the same y moves along, one at 1000.001 stays.
        const bool shared = seat->GetShapeIDPath().empty() && std::fabs(at.X - old.X) <= 0.0001 &&
                            std::fabs(at.Y - old.Y) <= 0.0001;
        if (!hosted && !shared)
            continue;
        seat->SetPoint(FChosen->X, FChosen->Y);
        if (shared) {
            FSpans.FlagChangedAndRecalc();
            continue;
        }
        // The hosted supports all move to the same point on the same shape, so the areas are
        // computed once and reused. Supports without a path keep theirs.
        if (!areasSet) {
            kvld::SupportSideAreas(*FGirder, *FHovered, *FChosen, left, right);
            seat->SetEndType(kMovedSupport);
            if (auto* component = kvld::ComponentOf(FGirder))
                component->SetIURE(true);
            areasSet = true;
        }
        seat->SetLeftArea(left);
        seat->SetRightArea(right);
        FSpans.FlagChangedAndRecalc();
    }
    SendManagerChangeNotify(FGirder, cdUpward, kSupportMoved);
    // The calculation comes first, so that observers are notified after the results are renewed.
    if (TCaProject* project = TCaBaseImageMediator::GetProject()) {
        project->Calculate();
        project->NotifyObservers(this);
    }
    return true;
}

bool TCaMoveGirderUpHoldSeatCommand::Finish()
{
    const bool finished = TCaBaseDisposeCommand::Finish();
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    // HoverAt leaves the girder and the shapes under the pointer selected; this clears that
    // highlight.
    for (TCaBluePrint* same : kvld::FloorSheetsOf(sheet))
        same->UnselectAllShapes();
    if (GetMediator())
        GetMediator()->EndDrawMode(false);
    return finished;
}

void TCaMoveGirderUpHoldSeatCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    if (!FChosen || !sheet || !GetProxy())
        return;
    const int x = GetProxy()->ImageToScreenX(sheet->ModelToImageX(FChosen->X));
    const int y = GetProxy()->ImageToScreenY(sheet->ModelToImageY(FChosen->Y));
    // The cross is drawn last and reaches past the square. Example: around x = 100 the square runs
    // from 96 to 104 and the cross from 90 to 110.
    Buffer.FillRectS(x - kSquareHalf, y - kSquareHalf, x + kSquareHalf, y + kSquareHalf, 0xFFFFFFFF);
    Buffer.FrameRectS(x - kSquareHalf, y - kSquareHalf, x + kSquareHalf, y + kSquareHalf, 0xFF000000);
    kvld::DrawAlphaLine(Buffer, 1, 0, 255, x - kCrossHalf, y - kCrossHalf, x + kCrossHalf, y + kCrossHalf);
    kvld::DrawAlphaLine(Buffer, 1, 0, 255, x - kCrossHalf, y + kCrossHalf, x + kCrossHalf, y - kCrossHalf);
}
