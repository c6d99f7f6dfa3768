/*
 * Places pillars at nodes of concrete walls that the user clicks or frames on the sheet: wall
 * crossings, wall ends and points where an axis crosses a wall. A press that finds a snap point
 * searches a small box and executes at once; otherwise dragging rebuilds the node list on mouse
 * moves, Paint marks the nodes, and the release executes, asking first which kinds to keep when
 * there are several. DoExecute turns each node into wall arms and hands them to the base class,
 * which makes the pillar. FNodes carries the search result into the execution, so it must be
 * filled before Execute. FConverted remembers a success until DoFinish refreshes the views.
 */
#include "BusiModel/Commands/PillarConversion/unCaCovertPillarDisposeByAutoAdapterCommand.h"

#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaAxisPoint.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/AxisNet/unCaBaseAxisNet.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/PillarConversion/kvldPillarConversionProgress.h"
#include "BusiModel/Commands/PillarConversion/unCaWallSegLineList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <algorithm>
#include <cmath>
#include <utility>

KVLD_DEFINE_CLASS(TCaCovertPillarDisposeByAutoAdapterCommand, TCaCovertPillarDisposeBaseCommand,
                  &kvld::NewCommandObject<TCaCovertPillarDisposeByAutoAdapterCommand>, {})

namespace {

// The values double as priorities: AddWallNode lets the lower number win a merge, so a wall
// crossing displaces a wall end, and both displace an axis crossing. Renumbering them changes
// which kind survives.
constexpr std::uint8_t kWallCrossing = 1;
constexpr std::uint8_t kWallEnd = 2;
constexpr std::uint8_t kAxisCrossing = 3;
// Half the side of the box round a snapped click, in mm.
constexpr double kClickBox = 150;
// Compared with the X and Y differences separately, so nodes 49 mm apart in both directions still
// merge, although about 69 mm lie between them.
constexpr double kMergeDistance = 50;
constexpr double kSame = 0.01;
constexpr kvld::TColor kVclBlue = 0xFF0000;

kvld::TAutoAdapDialog& AutoAdapDialog()
{
    // Constructed on first use, so a dialog may be installed even while other units are still
    // initialising their statics.
    static kvld::TAutoAdapDialog dialog;
    return dialog;
}

// The corners may come in any order, which lets the user drag the frame in any direction. Points
// on the border count as inside.
bool InBox(const GPointF& P, double X1, double Y1, double X2, double Y2)
{
    return P.X >= std::min(X1, X2) && P.X <= std::max(X1, X2) && P.Y >= std::min(Y1, Y2) && P.Y <= std::max(Y1, Y2);
}

// The wall as the straight segment from its first to its last vertex.
bool WallSegment(TCaDigitizerShape* Wall, GLineSeg& Segment)
{
    TCaPointList* points = Wall ? Wall->GetPointList() : nullptr;
    // Segment stays unset on failure, so callers test the result before using it.
    if (!points || points->GetCount() < 2)
        return false;
    const TCaPoint* first = points->GetPoint(0);
    const TCaPoint* last = points->GetPoint(points->GetCount() - 1);
    Segment = {{first->GetX(), first->GetY()}, {last->GetX(), last->GetY()}};
    return true;
}

bool Same(const GPointF& A, const GPointF& B) { return std::fabs(A.X - B.X) <= kSame && std::fabs(A.Y - B.Y) <= kSame; }

double Distance(const GPointF& A, const GPointF& B) { return std::hypot(A.X - B.X, A.Y - B.Y); }

} // namespace

// An empty function removes the dialog; MouseUp then treats a choice among several nodes as
// cancelled.
void kvld::SetAutoAdapDialog(TAutoAdapDialog Dialog) { AutoAdapDialog() = std::move(Dialog); }

// Appends the arms that leave this node along its walls, each starting at the node and carrying
// the wall's width. The list is not cleared here, so a caller reusing it for another node must
// clear it first.
TCaWallSegLineList& TCaWallIntersectPoint::BuildWallSegLines(TCaWallSegLineList& List) const
{
    const GPointF node{X, Y};
    for (TCaDigitizerShape* wall : Walls) {
        GLineSeg segment;
        if (!WallSegment(wall, segment))
            continue;
        const GPointF a = segment.P0, b = segment.P1;
        const double width = wall->GetLineWidth();
        const double half = width / 2;
        // A wall end is taken from the wall's own vertex, so the exact comparison is enough to
        // find the opposite end; no allowance for the wall width is needed.
        if (Kind == kWallEnd) {
            List.AddSegLine(node, Same(node, a) ? b : a, width, 1000);
        } else if (Same(node, a)) {
            List.AddSegLine(node, b, width, 1000);
        } else if (Same(node, b)) {
            List.AddSegLine(node, a, width, 1000);
        } else {
            const double da = Distance(node, a), db = Distance(node, b);
            // A node within half a wall width of an end counts as lying at that end, so no stub
            // arm is made towards it. With a width of 200, a node 80 from a and 3000 from b gives
            // one arm, to b.
            if (da <= half + kSame || db <= half + kSame) {
                List.AddSegLine(node, da > half + kSame ? a : b, width, 1000);
            } else {
                // Inside the wall: both ways.
                List.AddSegLine(node, a, width, 500);
                // The two opposite arms pass 500 each, where a single arm passes 1000.
                List.AddSegLine(node, b, width, 500);
            }
        }
    }
    return List;
}

// Without a current sheet the image coordinates come back unconverted.
GPointF TCaCovertPillarDisposeByAutoAdapterCommand::ModelOf(TCaImagePoint ImagePoint) const
{
    GPointF p{ImagePoint.X, ImagePoint.Y};
    if (TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr)
        sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, p.X, p.Y);
    return p;
}

// Keeps one node per spot. On a merge the existing node keeps its position and takes over the kind
// and walls of a higher-priority newcomer: an end at (1000, 0) followed by a crossing at (1030, 0)
// stays at (1000, 0) but becomes a crossing with both walls. The result is false for any merge,
// even one that changed the existing node.
bool TCaCovertPillarDisposeByAutoAdapterCommand::AddWallNode(TCaWallIntersectPointList& Nodes,
                                                            const TCaWallIntersectPoint& Node)
{
    for (TCaWallIntersectPoint& existing : Nodes.GetPoints())
        if (std::fabs(existing.X - Node.X) < kMergeDistance && std::fabs(existing.Y - Node.Y) < kMergeDistance) {
            if (Node.Kind < existing.Kind) {
                existing.Kind = Node.Kind;
                existing.Walls = Node.Walls;
            }
            return false;
        }
    return Nodes.Add(Node);
}

// Rebuilds walls and nodes from nothing on each call, so a moving frame drops nodes it no longer
// covers. Without a sheet both lists end empty.
void TCaCovertPillarDisposeByAutoAdapterCommand::CollectWallNodes(double X1, double Y1, double X2, double Y2)
{
    FConcreteWalls.clear();
    FNodes.GetPoints().clear();
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* current = mediator ? mediator->GetBluePrint() : nullptr;
    if (!current)
        return;
    std::vector<TCaBluePrint*> sheets;
    // Walls on the other sheets of the floor take part too, so a node can join walls drawn on
    // different sheets.
    current->GetSameFloorBluePrints(sheets);
    for (TCaBluePrint* sheet : sheets) {
        TCaShapeList* shapes = sheet->GetShapeList();
        for (int i = 0; shapes && i < shapes->GetCount(); ++i) {
            auto* wall = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
            if (!wall || !dynamic_cast<TCaShapeLineArea*>(wall->GetShapeGraphic()))
                continue;
            TCaBluePrintComponent* component = mediator->GetComponentOfShape(wall);
            if (!component || component->GetCompCategory() != "墙" || component->GetCompSubClass() != "砼墙")
                continue;
            // Recorded before any box test, because two walls can cross inside the box while all
            // their vertices lie outside it.
            FConcreteWalls.push_back(wall);
            TCaPointList* points = wall->GetPointList();
            for (int k = 0; points && k < points->GetCount(); ++k) {
                const TCaPoint* p = points->GetPoint(k);
                if (InBox({p->GetX(), p->GetY()}, X1, Y1, X2, Y2))
                    AddWallNode(FNodes, {p->GetX(), p->GetY(), kWallEnd, 0, 0, 0, {wall}});
            }
            // The axes come from the sheet that holds the wall, not from the current one.
            auto* link = dynamic_cast<TCaAxisNetListLink*>(sheet->GetAxisNetListLink());
            TCaAxisNetList* nets = link ? link->GetAxisNetList() : nullptr;
            for (int n = 0; nets && n < nets->GetCount(); ++n)
                if (TCaBaseAxisNet* net = nets->EntryAt(n))
                    for (int side = 0; side < 4; ++side)
                        if (TCaAxisList* axes = net->GetAxisList(side))
                            CollectAxisCrossings(*axes, wall, X1, Y1, X2, Y2);
        }
    }
    // Has to come after the loops, since it pairs walls from the complete list. Its nodes still
    // prevail over ends and axis crossings found earlier, through their lower kind.
    CollectWallCrossings(X1, Y1, X2, Y2);
}

void TCaCovertPillarDisposeByAutoAdapterCommand::CollectAxisCrossings(TCaAxisList& Axes, TCaDigitizerShape* Wall,
                                                                      double X1, double Y1, double X2, double Y2)
{
    GLineSeg wall;
    if (!WallSegment(Wall, wall))
        return;
    for (int i = 0; i < Axes.GetCount(); ++i) {
        auto* axis = dynamic_cast<TCaBaseAxis*>(Axes.GetItem(i));
        if (!axis)
            continue;
        const GLineSeg line{{axis->GetBeginPoint()->GetX(), axis->GetBeginPoint()->GetY()},
                            {axis->GetEndPoint()->GetX(), axis->GetEndPoint()->GetY()}};
        GPointF crossing;
        // The node holds this one wall; the axis merely fixes the position and contributes no arm.
        if (GetSegmentsCrossPoint(wall, line, crossing) && InBox(crossing, X1, Y1, X2, Y2))
            AddWallNode(FNodes, {crossing.X, crossing.Y, kAxisCrossing, 0, 0, 0, {Wall}});
    }
}

void TCaCovertPillarDisposeByAutoAdapterCommand::CollectWallCrossings(double X1, double Y1, double X2, double Y2)
{
    // Starting j behind i tests each pair once and never a wall against itself: 4 walls give 6
    // tests.
    for (std::size_t i = 0; i < FConcreteWalls.size(); ++i)
        for (std::size_t j = i + 1; j < FConcreteWalls.size(); ++j) {
            GLineSeg first, second;
            GPointF crossing;
            if (WallSegment(FConcreteWalls[i], first) && WallSegment(FConcreteWalls[j], second) &&
                GetSegmentsCrossPoint(first, second, crossing) && InBox(crossing, X1, Y1, X2, Y2))
                AddWallNode(FNodes,
                            {crossing.X, crossing.Y, kWallCrossing, 0, 0, 0, {FConcreteWalls[i], FConcreteWalls[j]}});
        }
}

// Can leave the list empty when the kinds present are all switched off; DoExecute answers that
// with false.
void TCaCovertPillarDisposeByAutoAdapterCommand::KeepKinds(const kvld::TAutoAdapKinds& Kinds)
{
    std::erase_if(FNodes.GetPoints(), [&Kinds](const TCaWallIntersectPoint& Node) {
        return (Node.Kind == kWallCrossing && !Kinds.WallCrossings) || (Node.Kind == kWallEnd && !Kinds.WallEnds) ||
               (Node.Kind == kAxisCrossing && !Kinds.AxisCrossings);
    });
}

bool TCaCovertPillarDisposeByAutoAdapterCommand::DoExecute()
{
    // Checked before the base step, so the user is not asked for a pillar kind when there is
    // nothing to convert.
    if (FNodes.GetCount() == 0)
        return false;
    // One answer about the pillar sub class serves all nodes of this run.
    const bool suited = TCaCovertPillarDisposeBaseCommand::DoExecute();
    if (suited) {
        kvld::TPillarConversionProgress progress;
        TCaWallSegLineList arms;
        for (const TCaWallIntersectPoint& node : FNodes.GetPoints()) {
            node.BuildWallSegLines(arms);
            // A node that yields no pillar does not stop the rest, and one success is enough to
            // set the flag.
            if (ConvertWallSegOutline(arms))
                FConverted = true;
            // BuildWallSegLines appends, so without this the next outline would include the arms
            // of this node.
            arms.Clear();
        }
    }
    // Runs after a refused sub class as well, so the command is ready for another selection either
    // way.
    Reset();
    return suited;
}

bool TCaCovertPillarDisposeByAutoAdapterCommand::DoStart()
{
    const bool started = TCaCovertPillarDisposeBaseCommand::DoStart();
    FDragging = false;
    FNodes.GetPoints().clear();
    // Cleared per start, so that DoFinish refreshes the views for pillars of this run and not of
    // an earlier one.
    FConverted = false;
    return started;
}

bool TCaCovertPillarDisposeByAutoAdapterCommand::DoFinish()
{
    const bool finished = TCaCovertPillarDisposeBaseCommand::DoFinish();
    TCaImageMediator* mediator = GetMediator();
    // The project views are refreshed once here instead of after each pillar, and not at all when
    // nothing was converted.
    if (mediator && FConverted)
        mediator->UpdateProjectViews();
    if (mediator && mediator->GetBluePrint()) {
        mediator->ClearSnapPoint();
        mediator->EndDrawMode(false);
    }
    return finished;
}

bool TCaCovertPillarDisposeByAutoAdapterCommand::DoReset()
{
    const bool reset = TCaCovertPillarDisposeBaseCommand::DoReset();
    FDragging = false;
    return reset;
}

void TCaCovertPillarDisposeByAutoAdapterCommand::GetHint(std::string& Hint)
{
    // MouseDown adds a point when a drag begins, which switches the text from selecting to
    // confirming.
    Hint = GetPoints().GetCount() == 0 ? "按鼠标左键点选或框选墙交点或墙端点，按右键或ESC结束"
                                       : "按鼠标左键确定选中范围，按右键中止或ESC取消";
}

void TCaCovertPillarDisposeByAutoAdapterCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                                           TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Right) {
        // Remembered so that MouseUp can tell a right click from a right drag.
        FRightX = X;
        FRightY = Y;
        return;
    }
    if (Button != TCaMouseButton::Left)
        return;
    FAnchor = ModelOf(ImagePoint);
    double snappedX = 0, snappedY = 0;
    TCaImageMediator* mediator = GetMediator();
    // The snapped coordinates serve no further purpose; success alone selects the click path. A
    // press at (1000, 2000) then searches 850 to 1150 by 1850 to 2150.
    if (mediator && mediator->SnapPoint(snappedX, snappedY, FAnchor.X, FAnchor.Y)) {
        // The box stays centred on the press, not on the snapped point.
        CollectWallNodes(FAnchor.X - kClickBox, FAnchor.Y - kClickBox, FAnchor.X + kClickBox, FAnchor.Y + kClickBox);
        // This path shows no dialog for node kinds, even with several nodes in the box. It does
        // not begin a drag either, so the release that follows has nothing to do.
        Execute();
        return;
    }
    if (!FDragging) {
        FDragging = true;
        // Kept in view coordinates for the rectangle in Paint, while the search box uses FAnchor
        // in model coordinates.
        FDragStartX = X;
        FDragStartY = Y;
    }
    AddPoint(Shift, X, Y, ImagePoint);
}

void TCaCovertPillarDisposeByAutoAdapterCommand::MouseMove(int, int X, int Y, TCaImagePoint ImagePoint)
{
    // Stored even outside a drag, so the rectangle has a current corner as soon as one begins.
    FMouseX = X;
    FMouseY = Y;
    if (!FDragging)
        return;
    const GPointF current = ModelOf(ImagePoint);
    CollectWallNodes(FAnchor.X, FAnchor.Y, current.X, current.Y);
}

void TCaCovertPillarDisposeByAutoAdapterCommand::MouseUp(TCaMouseButton Button, int, int X, int Y,
                                                         TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Right) {
        // The command ends when the button is released on the very pixel where it was pressed; a
        // right drag leaves it running.
        if (X == FRightX && Y == FRightY)
            Finish();
        return;
    }
    if (Button != TCaMouseButton::Left || !FDragging)
        return;
    FCorner = ModelOf(ImagePoint);
    // Works on the nodes MouseMove last collected. A single node needs no question about kinds and
    // is converted directly.
    if (FNodes.GetCount() > 1) {
        kvld::TAutoAdapKinds kinds;
        const kvld::TAutoAdapDialog& dialog = AutoAdapDialog();
        if (dialog && dialog(kinds)) {
            KeepKinds(kinds);
            Execute();
        } else {
            Reset();
        }
    } else if (FNodes.GetCount() == 1) {
        Execute();
    }
    // When no node was found nothing else runs, and this line alone ends the drag.
    FDragging = false;
}

// Draws from the stored state and collects nothing itself, so it can be called at any time, and
// shows something just while a drag is on.
void TCaCovertPillarDisposeByAutoAdapterCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    TCaImageProxy* proxy = mediator ? mediator->GetImageProxy() : nullptr;
    if (!FDragging || !sheet || !proxy)
        return;
    const double left = FDragStartX, top = FDragStartY, right = FMouseX, bottom = FMouseY;
    kvld::DrawPolygon(Buffer,
                      {kvld::FixedPoint(left, top), kvld::FixedPoint(right, top), kvld::FixedPoint(right, bottom),
                       kvld::FixedPoint(left, bottom)},
                      0x807F7F7F, 0xFF000000);
    for (const TCaWallIntersectPoint& node : FNodes.GetPoints()) {
        // Nodes are in model millimetres and go through image to screen coordinates first; the 10
        // units are added afterwards, so the crosses keep their size at any zoom.
        const GPointF image = sheet->ModelToImage(GPointF{node.X, node.Y});
        const double x = proxy->ImageToScreenX(image.X), y = proxy->ImageToScreenY(image.Y);
        kvld::DrawAlphaLine(Buffer, 1, kVclBlue, 200, x - 10, y - 10, x + 10, y + 10);
        kvld::DrawAlphaLine(Buffer, 1, kVclBlue, 200, x - 10, y + 10, x + 10, y - 10);
    }
}
