/*
 * Turns the centre lines of shapes into closed loops, and a list of points into a drawn slab.
 * BuildLoops runs the first path: straight line areas become segments, SplitAtJunctions cuts them
 * where they cross or where connected shapes' lines would meet, shapes with arcs are merged in
 * uncut, and the classifier sorts the pieces into loops. CreateBoard is a separate step that draws
 * one slab through the mediator. Project and mediator are plain pointers that this class does not
 * own; without a mediator both steps return empty-handed.
 */
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardBaseWay.h"

#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/kvldCompLineSegs.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaIntersectShapeList.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string_view>

namespace {

constexpr std::uint8_t kGeometryChanged = 6;
constexpr double kJunctionTol = 0.0001;

bool IsOneOf(std::string_view Text, std::initializer_list<std::string_view> Texts)
{
    return std::find(Texts.begin(), Texts.end(), Text) != Texts.end();
}

TCaShapeLineArea* LineAreaOf(TCaDigitizerShape& Shape)
{
    return dynamic_cast<TCaShapeLineArea*>(Shape.GetShapeGraphic());
}

// One segment per pair of consecutive centre-line points.
TGCompLineSegList CentreLineSegments(TCaDigitizerShape& Shape)
{
    TGCompLineSegList segments;
    // The graphic is used without a test, so callers pass only shapes for which LineAreaOf is not
    // null; BuildLoops checks that first.
    const TArrayGPointF points = LineAreaOf(Shape)->BuildCentreLine();
    // Every piece carries its shape's ID path, since SplitAtJunctions later finds the shape again
    // by that path alone.
    const std::string path = Shape.GetIDPath();
    // Writing i + 1 < size() instead of size() - 1 keeps the unsigned count from wrapping on an
    // empty list. No point or one point gives no segment, four points give three.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        segments.push_back({points[i].X, points[i].Y, points[i + 1].X, points[i + 1].Y, path});
    return segments;
}

std::vector<TCaDigitizerShape*> IntersectingShapes(TCaDigitizerShape& Shape)
{
    std::vector<TCaDigitizerShape*> shapes;
    TCaIntersectShapeList* list = Shape.GetIntersectShapes();
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (TCaDigitizerShape* other = list->GetShape(i))
            shapes.push_back(other);
    return shapes;
}

// The point where the lines of the two segments meet counts as a junction of
// D when it lies on either segment or the two starts lie apart from it.
bool LinesMeetAt(const TGCompLineSeg& D, const TGCompLineSeg& L, GPointF& P)
{
    // Parallel lines have no single meeting point, so they are sorted out before the intersection
    // is computed.
    if (IsSegmentsParallel(D.Line(), L.Line(), kJunctionTol))
        return false;
    if (!GetLinesIntersection(GetLineEquation(D.Start(), D.End()), GetLineEquation(L.Start(), L.End()), P))
        return false;
    // The last test is one degree, seen from P. With D from (0,0) to (4,0) and L from (5,1) to
    // (5,4), the lines meet at (5,0), on neither segment; the two starts are seen 90 degrees
    // apart, so the point counts.
    return IsPointOnSegment(D.Line(), P, kJunctionTol, kJunctionTol)
           || IsPointOnSegment(L.Line(), P, kJunctionTol, kJunctionTol)
           || std::fabs(GetVectorAngleAt(P, D.Start(), L.Start(), kJunctionTol)) > std::numbers::pi / 180;
}

} // namespace

TCaAutoGenBoardBaseWay::TCaAutoGenBoardBaseWay(TCaProject* Project) : FProject(Project) {}

TCaDigitizerShape* TCaAutoGenBoardBaseWay::FindShape(const std::string& IDPath)
{
    return FProject ? dynamic_cast<TCaDigitizerShape*>(FProject->FindByIDPath(IDPath)) : nullptr;
}

bool TCaAutoGenBoardBaseWay::IsConnected(const std::string& First, const std::string& Second)
{
    TCaDigitizerShape* first = FindShape(First);
    TCaDigitizerShape* second = FindShape(Second);
    if (!first || !second)
        return false;
    // A direct meeting is looked up in the first shape's list only. SplitAtJunctions compares each
    // segment with all others, so it asks about a pair in both orders.
    const std::vector<TCaDigitizerShape*> firstMeets = IntersectingShapes(*first);
    if (std::any_of(firstMeets.begin(), firstMeets.end(),
                    [&](TCaDigitizerShape* shape) { return shape->GetIDPath() == Second; }))
        return true;
    const std::string category = first->GetCompCategory();
    const std::vector<TCaDigitizerShape*> secondMeets = IntersectingShapes(*second);
    // Otherwise an area shape found in both lists can connect the two, for example a 砼柱 at which
    // two beams end without touching each other. Which sub-classes count depends on the category
    // of the first shape alone.
    for (TCaDigitizerShape* area : firstMeets) {
        if (!dynamic_cast<TCaShapeArea*>(area->GetShapeGraphic())
            || std::find(secondMeets.begin(), secondMeets.end(), area) == secondMeets.end())
            continue;
        const std::string subClass = area->GetCompSubClass();
        if ((category == "梁" && IsOneOf(subClass, {"砼柱", "砖柱", "石柱"}))
            || (category == "基础工程" && IsOneOf(subClass, {"桩承台", "独立基础"})))
            return true;
    }
    return false;
}

TGCompLineSegList TCaAutoGenBoardBaseWay::SplitAtJunctions(const TGCompLineSegList& Segments)
{
    TGCompLineSegList merged;
    if (!FProject || !FMediator || !FMediator->GetBluePrint())
        return merged;
    for (std::size_t d = 0; d < Segments.size(); ++d) {
        const TGCompLineSeg& segment = Segments[d];
        // A segment without an ID path is left out of the result and cuts no other segment.
        if (segment.IDPath.empty())
            continue;
        TArrayGPointF junctions;
        for (std::size_t l = 0; l < Segments.size(); ++l) {
            const TGCompLineSeg& other = Segments[l];
            if (l == d || other.IDPath.empty())
                continue;
            GPointF p;
            // A real crossing counts whether or not the shapes are connected. Only when there is
            // none must they be connected, and then the junction may lie beyond the segment's end,
            // as with beams that stop short of a common corner.
            if (GetSegmentsCrossPoint(segment.Line(), other.Line(), p))
                junctions.push_back(p);
            else if (IsConnected(segment.IDPath, other.IDPath) && LinesMeetAt(segment, other, p))
                junctions.push_back(p);
        }
        kvld::SplitSegment(merged, segment, std::move(junctions));
    }
    return merged;
}

TGCompLoopList TCaAutoGenBoardBaseWay::BuildLoops(const std::vector<TCaDigitizerShape*>& Shapes)
{
    TGCompLoopList loops;
    if (!FProject || !FMediator || !FMediator->GetBluePrint())
        return loops;
    TGCompLineSegList straight;
    // Only straight shapes whose graphic class equals that of TCaShapeLineArea go through the
    // splitting.
    for (TCaDigitizerShape* shape : Shapes) {
        TCaShapeLineArea* graphic = shape ? LineAreaOf(*shape) : nullptr;
        if (graphic && graphic->GetGraphicClass() == kvld::GraphicClassOf<TCaShapeLineArea>() && !shape->HasArc()) {
            const TGCompLineSegList pieces = CentreLineSegments(*shape);
            straight.insert(straight.end(), pieces.begin(), pieces.end());
        }
    }
    TGCompLineSegList merged = SplitAtJunctions(straight);
    // Shapes with arcs join after the splitting, so their pieces are neither cut nor do they cut
    // the straight ones.
    for (TCaDigitizerShape* shape : Shapes)
        if (shape && LineAreaOf(*shape) && shape->HasArc())
            for (const TGCompLineSeg& piece : CentreLineSegments(*shape))
                kvld::AddMerged(merged, piece);
    FClassifier.Classify(std::move(merged), loops);
    for (TGCompLineSegList& loop : loops) {
        // Tiny pieces go first, so that collinear neighbours they kept apart stand next to each
        // other when the merge runs.
        kvld::DropTinySegments(loop);
        kvld::MergeCollinear(loop);
    }
    // Draw mode ends here even if no loop was found, but not on the early return above.
    EndDrawMode();
    return loops;
}

bool TCaAutoGenBoardBaseWay::CreateBoard(const TArrayGPointF& Points)
{
    if (!FMediator || !StartDrawComponent())
        return false;
    auto* board = dynamic_cast<TCaDigitizerShape*>(FMediator->GetCurrentShape());
    if (!board)
        return false;
    TCaLinesClassifier::AddPointsToShape(Points, static_cast<int>(Points.size()) - 1, *board);
    // The notification follows the points, so that whoever receives it finds the finished outline.
    SendManagerChangeNotify(board, cdUpward, kGeometryChanged);
    return true;
}

void TCaAutoGenBoardBaseWay::ClearPicks(std::vector<TCaDigitizerShape*>& List)
{
    // Null entries are skipped. The shapes are only unselected, not deleted, and this must happen
    // before the list forgets them.
    for (TCaDigitizerShape* shape : List)
        if (shape && shape->GetSelected())
            shape->SetSelected(false);
    List.clear();
}

bool TCaAutoGenBoardBaseWay::StartDrawComponent() { return FMediator && FMediator->StartDrawComponent(); }

void TCaAutoGenBoardBaseWay::EndDrawMode()
{
    if (FMediator)
        FMediator->EndDrawMode(false);
}
