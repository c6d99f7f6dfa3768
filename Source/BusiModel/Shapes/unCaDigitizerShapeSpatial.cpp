// Where a plan shape stands against points and other shapes, and the
// intersection points of walls and beams.
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaIntersectPointInfo.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaMultiPolygonLine.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaShapeLineAreaIntf.h"
#include "BusiModel/Shapes/kvldShapesState.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaIntersectShapeList.h"
#include "BusiModel/Shapes/unCaShapeData.h"
#include "BusiModel/Shapes/unCaShapeComponentIntf.h"
#include "BusiModel/Shapes/unCaShapeRecalcIntf.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kSlabMargin = 800;
// Applied to both boxes in BoundsMayOverlap, so the gap it bridges is twice this value.
constexpr double kShapeMargin = 1;
constexpr double kCrossTol = 1e-6;

struct TBox {
    double MinX = 0;
    double MinY = 0;
    double MaxX = 0;
    double MaxY = 0;
};

TBox BoxOf(const std::vector<GPointF>& Points)
{
    TBox box;
    // No points gives a zero box at the origin, which a caller cannot tell from a real point
    // there.
    if (Points.empty())
        return box;
    box = {Points[0].X, Points[0].Y, Points[0].X, Points[0].Y};
    for (const GPointF& p : Points) {
        box.MinX = std::min(box.MinX, p.X);
        box.MinY = std::min(box.MinY, p.Y);
        box.MaxX = std::max(box.MaxX, p.X);
        box.MaxY = std::max(box.MaxY, p.Y);
    }
    return box;
}

bool InsideOrOn(const std::vector<GPointF>& Polygon, const GPointF& P, double Tol = 0)
{
    // PointInPolygon's code 2 is read as outside and every other code as a hit, so the border
    // counts. The empty check comes first because data() of an empty vector points to no vertices.
    return !Polygon.empty() && PointInPolygon(Polygon.data(), static_cast<int>(Polygon.size()), P, Tol) != 2;
}

bool AnyInside(const std::vector<GPointF>& Points, const std::vector<GPointF>& Polygon)
{
    return std::any_of(Points.begin(), Points.end(), [&](const GPointF& P) { return InsideOrOn(Polygon, P); });
}

// The closed edges of an outline.
std::vector<GLineSeg> ClosedEdges(const std::vector<GPointF>& Points)
{
    // Two points give the same edge twice, once in each direction, and a single point gives an
    // edge of zero length.
    std::vector<GLineSeg> edges;
    for (std::size_t i = 0; i < Points.size(); ++i)
        edges.push_back({Points[i], Points[(i + 1) % Points.size()]});
    return edges;
}

bool EdgesMeet(const std::vector<GPointF>& A, const std::vector<GPointF>& B)
{
    // Compares every edge of one outline with every edge of the other at tolerance 0 and stops at
    // the first hit. The crossing point itself is thrown away.
    GPointF cross;
    for (const GLineSeg& a : ClosedEdges(A))
        for (const GLineSeg& b : ClosedEdges(B))
            if (GetSegmentsCrossPoint(a, b, cross, 0))
                return true;
    return false;
}

// The outer loop of the first default polygon; empty without one.
std::vector<GPointF> FirstPolygonLoop(TCaDigitizerShape& Shape)
{
    std::vector<GPointF> points;
    TCaMultiPolygonList* list = Shape.GetMultiPolygonList();
    const TCaMultiPolygon* polygon = list && list->GetCount() > 0 ? list->GetPolygon(0) : nullptr;
    if (!polygon)
        return points;
    // Inner loops are not read, so a point in a hole of the polygon still counts as inside for
    // callers.
    const auto& loop = polygon->GetOuterLoop();
    for (int i = 0; i < loop.Count(); ++i)
        points.push_back(loop[i].ToGPointF());
    return points;
}

GPointF ToModel(ICaBluePrint* Sheet, const GPointF& P)
{
    // Without a sheet the point comes back unconverted, so callers that must have model
    // coordinates check the sheet themselves.
    return Sheet ? GPointF{Sheet->ImageToModelX(P.X), Sheet->ImageToModelY(P.Y)} : P;
}

bool HasAxisNet(TCaDigitizerShape& Shape)
{
    // A missing sheet, or one that is not an ICaRecalcSheet, counts as having no axis net.
    auto* sheet = kvld::FastCast<ICaRecalcSheet>(Shape.GetBluePrint());
    return sheet && sheet->HasAxisNet();
}

bool SamePlace(const GPointF& A, const GPointF& B)
{
    // Compares the distance rounded to digit 0, not the coordinates, so points 0.3 apart are one
    // place and points 3 apart are not.
    return RoundToDigit(std::hypot(A.X - B.X, A.Y - B.Y), 0) == 0;
}

TCaIntersectPointInfo* InfoAt(TCaIntersectPointInfoList& List, int Index)
{
    return dynamic_cast<TCaIntersectPointInfo*>(List.GetPoint(Index));
}

GPointF PlaceOf(TCaIntersectPointInfoList& List, int Index)
{
    const TCaPoint* p = List.GetPoint(Index);
    return {p->GetX(), p->GetY()};
}

std::string TagOf(TCaIntersectPointInfoList& List, int Index)
{
    // A point of another class reads as an empty tag, the same as an untagged point.
    const TCaIntersectPointInfo* info = InfoAt(List, Index);
    return info ? info->GetKey() : std::string();
}

void AppendTagged(TCaIntersectPointInfoList& List, const GPointF& P, std::string_view Tag)
{
    List.AddXY(&TCaIntersectPointInfo::StaticClassInfo(), P.X, P.Y);
    // Relies on AddXY having put the new point last; the tag is set on whatever stands at that
    // index.
    InfoAt(List, List.GetCount() - 1)->SetKey(Tag);
}

void InsertFront(TCaIntersectPointInfoList& List, const GPointF& P)
{
    // The point is appended first and then moved to index 0, which shifts the others up by one and
    // keeps their order.
    AppendTagged(List, P, "");
    List.MovePoint(List.GetCount() - 1, 0);
}

// The neighbours whose crossings a wall or beam of that sub-class collects.
std::vector<TCaDigitizerShape*> IntersectNeighbours(TCaDigitizerShape& Shape, const std::vector<TCaDigitizerShape*>& All,
                                                    const std::string& Own)
{
    // Pillars of these three kinds (concrete, end and hidden columns) are taken for every
    // sub-class. Other shapes of the caller's own sub-class are taken too, but never the shape
    // itself.
    const auto isPillar = [](const std::string& S) { return S == "砼柱" || S == "端柱" || S == "暗柱"; };
    std::vector<GPointF> mine = Shape.GetOutlinePoints();
    const GLineSeg ownLine = mine.empty() ? GLineSeg{} : GLineSeg{mine.front(), mine.back()};
    std::vector<TCaDigitizerShape*> list;
    for (TCaDigitizerShape* other : All) {
        const std::string kind = other->GetCompSubClass();
        bool take = isPillar(kind) || (other != &Shape && kind == Own);
        // A coupling beam (连梁) also collects every concrete wall (砼墙), whatever its direction.
        if (Own == "连梁" && kind == "砼墙")
            take = true;
        if (Own == "暗梁" && kind == "砼墙" && !mine.empty()) {
            std::vector<GPointF> wall = other->GetOutlinePoints();
            // A concealed beam (暗梁) collects only a wall that holds one of the beam's two ends and
            // does not run parallel to it. A wall running along the beam would otherwise cut it
            // where it merely coincides.
            take = !wall.empty() && !IsSegmentsParallel(GLineSeg{wall.front(), wall.back()}, ownLine)
                   && (other->ContainsPoint(ownLine.P0.X, ownLine.P0.Y)
                       || other->ContainsPoint(ownLine.P1.X, ownLine.P1.Y));
        }
        if (take)
            list.push_back(other);
    }
    return list;
}

} // namespace

std::vector<GPointF> TCaDigitizerShape::GetOutlinePoints()
{
    // The result is a fresh copy in the coordinates the points are stored in, so callers may
    // convert it in place without touching the shape. A missing list gives an empty result.
    std::vector<GPointF> points;
    const TCaPointList* list = GetPointList();
    for (int i = 0; list && i < list->GetCount(); ++i)
        points.push_back({list->GetPoint(i)->GetX(), list->GetPoint(i)->GetY()});
    return points;
}

std::vector<GPointF> TCaDigitizerShape::GetGraphicOutline()
{
    // A graphic with line area support is described by its outline polygon; other graphics fall
    // back to the drawn points.
    return AsIntf<ICaShapeLineArea>(GetShapeGraphic()) ? GetOutlinePolygon() : GetOutlinePoints();
}

bool TCaDigitizerShape::GraphicIs(std::string_view ClassName)
{
    // Classes derived from ClassName match as well. The graphic must exist, as it is used without
    // a check.
    return GetShapeGraphic()->ClassInfo().InheritsFrom(ClassName);
}

bool TCaDigitizerShape::ContainsPoint(double X, double Y) { return InsideOrOn(GetOutlinePoints(), {X, Y}); }

// X and Y must already be in model coordinates, since only the outline is converted. Only code 0
// counts here, which makes the test stricter than ContainsPoint: a point on the border is not
// contained.
bool TCaDigitizerShape::ContainsPointInModel(double X, double Y)
{
    std::vector<GPointF> outline = GetOutlinePoints();
    ICaBluePrint* sheet = GetBluePrint();
    for (GPointF& p : outline)
        p = ToModel(sheet, p);
    return !outline.empty() && PointInPolygon(outline.data(), static_cast<int>(outline.size()), {X, Y}, 0) == 0;
}

bool TCaDigitizerShape::TouchesShape(TCaDigitizerShape* Other)
{
    if (!Other)
        return false;
    // A hosted shape is decided by its host alone, without geometry: it touches its host and no
    // other shape.
    if (TCaDigitizerShape* host = Other->GetHostShape())
        return host == this;
    if (!Other->GetPrjComponent())
        return false;
    const std::vector<GPointF> a = FirstPolygonLoop(*this);
    const std::vector<GPointF> b = FirstPolygonLoop(*Other);
    if (a.empty() || b.empty())
        return false;
    // Both directions are needed. When a small polygon lies wholly within a large one, none of the
    // large one's corners is inside the small one.
    return AnyInside(a, b) || AnyInside(b, a);
}

bool TCaDigitizerShape::BoundsMayOverlap(TCaDigitizerShape* Other)
{
    if (!Other)
        return false;
    const bool slabs = GetCompSubClass() == "现浇板" && Other->GetCompSubClass() == "现浇板";
    const double margin = slabs ? kSlabMargin : kShapeMargin;
    const TBox a = BoxOf(GetOutlinePoints());
    const TBox b = BoxOf(Other->GetOutlinePoints());
    // The margin widens both boxes, so the permitted gap is twice as large: 2 for ordinary shapes,
    // 1600 between two cast-in-place slabs (现浇板). With ordinary shapes, a box ending at X = 1000
    // may overlap one starting at 1002 (1001 >= 1001), but not one starting at 1003 (1001 < 1002).
    return std::min(a.MaxX, b.MaxX) + margin >= std::max(a.MinX, b.MinX) - margin
           && std::min(a.MaxY, b.MaxY) + margin >= std::max(a.MinY, b.MinY) - margin;
}

bool TCaDigitizerShape::OverlapsShape(TCaDigitizerShape* Other)
{
    // The cheap box test comes first to spare the polygon work for distant shapes.
    if (!Other || !BoundsMayOverlap(Other))
        return false;
    // Both shapes need a sheet with an axis net; without one the answer is false, however they
    // lie.
    if (!HasAxisNet(*this) || !HasAxisNet(*Other))
        return false;
    // The two drawn points of a line never overlap another line: a wall
    // found no wall or strip footing under it.
    const std::vector<GPointF> a = GetGraphicOutline();
    const std::vector<GPointF> b =
        Other->GetCompSubClass() == "板负筋" ? FirstPolygonLoop(*Other) : Other->GetGraphicOutline();
    // Only Other's outline is measured, so this shape may itself be a two-point line lying over an
    // area. An empty loop of a 板负筋 shape ends here too.
    if (b.size() <= 2)
        return false;
    // The edge test catches shapes that cross like a plus sign: a bar from (0, 4) to (10, 6) and
    // another from (4, 0) to (6, 10) overlap although neither has a corner in the other.
    return AnyInside(a, b) || AnyInside(b, a) || EdgesMeet(a, b);
}

bool TCaDigitizerShape::CentreInsideShape(TCaDigitizerShape* Other)
{
    const TBox box = BoxOf(GetOutlinePoints());
    // This is the middle of the bounding box, not a centroid, so for an L-shaped outline it can
    // fall outside the shape.
    const GPointF centre = ToModel(GetBluePrint(), {(box.MinX + box.MaxX) / 2, (box.MinY + box.MaxY) / 2});
    // Also serves as the null check for Other, so it has to stay ahead of the first use of Other
    // below.
    if (!BoundsMayOverlap(Other))
        return false;
    ICaBluePrint* sheet = Other->GetBluePrint();
    if (!sheet)
        return false;
    std::vector<GPointF> outline = Other->GetOutlinePoints();
    // Each shape may sit on its own sheet, so the outline and the centre are both brought to model
    // coordinates before they are compared.
    for (GPointF& p : outline)
        p = ToModel(sheet, p);
    return InsideOrOn(outline, centre);
}

namespace {

bool PolygonsHold(const TCaMultiPolygonList* List, const GPointF& P)
{
    for (int i = 0; List && i < List->GetCount(); ++i) {
        int code = 0;
        List->GetPolygon(i)->ClassifyPoint(P, code);
        // ClassifyPoint reports a held point as 2, whereas the PointInPolygon tests in this code
        // treat 2 as outside. The two codes must not be interchanged.
        if (code == 2)
            return true;
    }
    return false;
}

} // namespace

bool TCaDigitizerShape::FloorPolygonsContain(double X, double Y)
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    if (!floors)
        return false;
    const GPointF p{X, Y};
    TCaMultiPolygonList* current = floors->GetCurrentFloorPolygons();
    if (PolygonsHold(current, p))
        return true;
    // When the current floor's list is the general list itself, it has just been searched and the
    // answer is final. Otherwise the extra polygons and then the general list are tried.
    if (current == floors->GetPolygons())
        return false;
    return PolygonsHold(floors->GetCurrentFloorExtraPolygons(), p) || PolygonsHold(floors->GetPolygons(), p);
}

bool TCaDigitizerShape::CentreInsideFloorPolygon(std::string_view Floor, std::int32_t PolygonID,
                                                 TCaDigitizerShape* Other)
{
    ICaFloorMultiPolygonList* floors = Other ? Other->GetFloorPolygons() : nullptr;
    TCaMultiPolygonList* polygons = floors ? floors->GetFloorInPolygonsOf(Floor) : nullptr;
    TArrayGPointF outline;
    // The outline is filled by this call, so it may be read only after the call succeeds. An
    // unknown floor or polygon ID gives false.
    if (!polygons || !polygons->GetPolygonPointsByID(PolygonID, outline))
        return false;
    const TBox box = BoxOf(GetOutlinePoints());
    const GPointF centre = ToModel(GetBluePrint(), {(box.MinX + box.MaxX) / 2, (box.MinY + box.MaxY) / 2});
    // The tolerance of 0.01 also accepts a centre lying a hair outside the border.
    return !outline.empty()
           && PointInPolygon(outline.data(), static_cast<int>(outline.size()), centre, 0.01) != 2;
}

bool TCaDigitizerShape::PointInIntersectingConcreteWall(const GPointF& Point)
{
    ICaBluePrint* sheet = GetBluePrint();
    if (!sheet)
        return false;
    // The point is converted once, with this shape's sheet, and then tested against the floor
    // polygons of each intersecting concrete wall.
    const GPointF p = ToModel(sheet, Point);
    for (int i = 0; i < FIntersectShapes->GetCount(); ++i) {
        TCaDigitizerShape* other = FIntersectShapes->GetShape(i);
        if (other && other->GetCompCategory() == "墙" && other->GetCompSubClass() == "砼墙"
            && other->FloorPolygonsContain(p.X, p.Y))
            return true;
    }
    return false;
}

bool TCaDigitizerShape::FindSharedPillar(TCaDigitizerShape* Other, double& Width)
{
    // Set before the null check, so Width is 0 whenever no pillar is found. It also stays 0 when
    // the shared pillars have no section.
    Width = 0;
    bool found = false;
    if (!Other)
        return false;
    TCaIntersectShapeList* theirs = Other->GetIntersectShapes();
    // Both loops run backwards because they delete empty entries on the way; a forward loop would
    // skip the entry after each deletion. The query therefore tidies the intersect lists of both
    // shapes.
    for (int i = FIntersectShapes->GetCount() - 1; i >= 0; --i) {
        TCaDigitizerShape* pillar = FIntersectShapes->GetShape(i);
        if (!pillar) {
            FIntersectShapes->Delete(i);
            continue;
        }
        if (!kvld::SameText(pillar->GetCompCategory(), "柱"))
            continue;
        for (int j = theirs->GetCount() - 1; j >= 0; --j) {
            TCaDigitizerShape* shape = theirs->GetShape(j);
            if (!shape) {
                theirs->Delete(j);
                continue;
            }
            if (shape != pillar)
                continue;
            found = true;
            // The longer side is used, so a 400 by 600 pillar gives 600. The outer loop carries on
            // after a match, so with several shared pillars the one with the lowest index that has
            // a section sets Width.
            if (ICaShapeParamSection* section = pillar->GetParamSection())
                Width = std::max(section->GetSectionWidth(), section->GetSectionHeight());
            break;
        }
    }
    return found;
}

bool TCaDigitizerShape::IsInsideOwnLine(const GPointF& P, double D)
{
    const std::vector<GPointF> outline = GetOutlinePoints();
    if (outline.empty())
        return false;
    // The line runs from the first to the last outline point, and any vertices between them are
    // ignored.
    const bool inside = IsPointInsideSegment({outline.front(), outline.back()}, P, 1e-6);
    const TCaPointList* fillUp = FillUpPoints();
    // Without fill-up points there are no ends to keep clear of, so the plain segment test
    // decides.
    if (!inside || !fillUp || fillUp->GetCount() == 0)
        return inside;
    const TCaPoint* first = fillUp->GetFirst();
    const TCaPoint* last = fillUp->GetLast();
    if (!GetBluePrint())
        return inside;
    const double d1 = std::hypot(first->GetX() - P.X, first->GetY() - P.Y);
    const double d2 = std::hypot(last->GetX() - P.X, last->GetY() - P.Y);
    // P must be more than half of D away from both the first and the last fill-up point. With D =
    // 200, a point 100 away is refused and one 101 away is accepted.
    return d1 > D / 2 && d2 > D / 2;
}

bool TCaDigitizerShape::GetPolygonLineEnds(std::string_view Floor, GPointF& First, GPointF& Last)
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    TCaMultiPolygonList* polygons = floors ? floors->GetFloorPolygonsOf(Floor) : nullptr;
    if (!polygons)
        return false;
    // Ends are gathered from every polygon of the floor that has a line, so the result spans all
    // stretches, including any gaps between them.
    std::vector<GPointF> ends;
    for (int i = 0; i < polygons->GetCount(); ++i) {
        const TCaMultiPolygonLine* stretch = polygons->GetPolygon(i)->FindLine();
        if (!stretch)
            continue;
        const TCaMultiPolygonLine& line = *stretch;
        // A line without points whose start equals its end has no extent, and its coordinates
        // would distort the sorted ends.
        if (line.GetPointCount() == 0 && line.StartX == line.EndX && line.StartY == line.EndY)
            continue;
        ends.push_back({line.StartX, line.StartY});
        ends.push_back({line.EndX, line.EndY});
    }
    // Ends are added in pairs, so this means no usable line was found. First and Last then keep
    // the caller's values.
    if (ends.size() < 2)
        return false;
    // Leftmost comes first and, at equal X, the larger Y: (10, 0), (0, 0), (0, 5) sort to (0, 5),
    // (0, 0), (10, 0). First and Last therefore follow position, not the direction in which a line
    // was drawn. BuildIntersectPoints orders its vertices the same way.
    std::stable_sort(ends.begin(), ends.end(), [](const GPointF& A, const GPointF& B) {
        return A.X != B.X ? A.X < B.X : A.Y > B.Y;
    });
    First = ends.front();
    Last = ends.back();
    return true;
}

void TCaDigitizerShape::CheckEndsInHiddenPillars(std::string_view Floor, bool& StartInside, bool& EndInside)
{
    // Cleared before anything can return, so a missing line or sheet reports both ends as outside.
    StartInside = false;
    EndInside = false;
    GPointF start;
    GPointF end;
    ICaBluePrint* sheet = GetBluePrint();
    if (!GetPolygonLineEnds(Floor, start, end) || !sheet)
        return;
    start = ToModel(sheet, start);
    end = ToModel(sheet, end);
    for (int i = 0; i < FIntersectShapes->GetCount() && !(StartInside && EndInside); ++i) {
        TCaDigitizerShape* other = FIntersectShapes->GetShape(i);
        if (!other || other->GetCompSubClass() != "暗柱")
            continue;
        if (!StartInside && other->ContainsPoint(start.X, start.Y))
            StartInside = true;
        else if (!EndInside && other->ContainsPoint(end.X, end.Y))
            EndInside = true;
    }
}

void TCaDigitizerShape::ExtendTowards(TCaDigitizerShape* Other, double Distance)
{
    TCaMultiPolygonList* mine = GetMultiPolygonList();
    TCaMultiPolygonList* theirs = Other ? Other->GetMultiPolygonList() : nullptr;
    TCaMultiPolygon* own = mine ? mine->GetPolygon(0) : nullptr;
    TCaMultiPolygon* other = theirs ? theirs->GetPolygon(0) : nullptr;
    // Works on the first polygon of each shape only, and does nothing when either is missing.
    if (own && other)
        own->FillUpTJoint(other, Distance);
}

bool TCaDigitizerShape::GetEndsTagged(bool& FirstTagged, bool& LastTagged)
{
    TCaIntersectPointInfoList& points = *GetIntersectPoints();
    const int count = points.GetCount();
    // BuildIntersectPoints tags a crossing with the neighbour's ID path and leaves the shape's own
    // ends untagged, so a tag here means the stretch stops at a neighbour. The list is read as it
    // stands and not rebuilt; an empty one gives false for both ends.
    FirstTagged = count > 0 && !TagOf(points, 0).empty();
    LastTagged = count > 0 && !TagOf(points, count - 1).empty();
    return LastTagged;
}

void TCaDigitizerShape::CollectIntersectsBySubClass(std::string_view A, std::string_view B,
                                                    std::vector<TCaDigitizerShape*>& List)
{
    // Earlier contents of List are dropped. Matches keep the order of the intersect list, and the
    // pointers remain owned elsewhere.
    List.clear();
    for (int i = 0; i < FIntersectShapes->GetCount(); ++i)
        if (TCaDigitizerShape* other = FIntersectShapes->GetShape(i)) {
            const std::string kind = other->GetCompSubClass();
            if (kind == A || kind == B)
                List.push_back(other);
        }
}

bool TCaDigitizerShape::PerpendicularToOwnLine(const GPointF& P, GLineSeg& Segment)
{
    const std::vector<GPointF> outline = GetOutlinePoints();
    if (outline.size() < 2)
        return false;
    const GPointF a{outline.front().X + 1000, outline.front().Y + 1000};
    const GPointF b{outline.back().X + 1000, outline.back().Y + 1000};
    Segment = {P, GetPerpendicularFoot(P, {a, b})};
    return false;
}

void TCaDigitizerShape::GetFreeLengthTexts(bool Total, TStrings* Texts)
{
    if (!Texts)
        return;
    Texts->Clear();
    TCaIntersectPointInfoList& points = *GetIntersectPoints();
    if (!Total) {
        points.ListSegmentLengths(Texts);
        return;
    }
    // A net length of zero or less adds no text, leaving Texts empty rather than showing a 0.
    if (const double length = points.GetNetLength(); length > 0)
        Texts->Add(kvld::FloatToStr(length));
}

TCaIntersectPointInfoList* TCaDigitizerShape::GetIntersectPoints()
{
    // The lists are kept in shared state under the shape's address and created on first use. The
    // store keeps ownership, so callers must not free the returned pointer.
    auto& store = kvld::ShapesState().FIntersectPoints;
    auto& list = store[this];
    if (!list) {
        list = kvld::MakeObject<TCaIntersectPointInfoList>();
        // Records that a list exists, letting DropIntersectPointsOnNeighbours pass over shapes
        // without one.
        FHasIntersectPoints = true;
    }
    return list.get();
}

void TCaDigitizerShape::DropIntersectPointsOnNeighbours()
{
    // Points are matched by the ID path BuildIntersectPoints stored as their tag, so this has to
    // run while the path is unchanged and LiveIntersecting still lists the neighbours.
    const std::string own = GetIDPath();
    for (TCaDigitizerShape* neighbour : LiveIntersecting()) {
        // Checked before GetIntersectPoints, which would otherwise create an empty list for every
        // neighbour.
        if (!neighbour->FHasIntersectPoints)
            continue;
        TCaIntersectPointInfoList& points = *neighbour->GetIntersectPoints();
        for (int i = points.GetCount() - 1; i >= 0; --i)
            if (auto* point = dynamic_cast<TCaIntersectPointInfo*>(points.GetPoint(i)); point && point->GetKey() == own)
                points.Delete(i);
    }
}

void TCaDigitizerShape::BuildIntersectPoints()
{
    const std::string own = GetCompSubClass();
    // Other sub-classes leave at once and their lists are not touched.
    if (own != "连梁" && own != "砼墙" && own != "暗梁")
        return;
    TCaIntersectPointInfoList& points = *GetIntersectPoints();
    // Cleared before the next check, so a shape without a sheet or points ends with an empty list
    // instead of stale crossings. That check also guarantees that front() and back() below have a
    // vertex to return.
    points.Clear();
    if (!GetBluePrint() || GetPointCount() == 0)
        return;
    const std::vector<TCaDigitizerShape*> neighbours = IntersectNeighbours(*this, LiveIntersecting(), own);

    // S runs from the leftmost (then uppermost) vertex to the rightmost.
    std::vector<GPointF> sorted = GetOutlinePoints();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const GPointF& A, const GPointF& B) { return A.X < B.X || (A.X == B.X && A.Y > B.Y); });
    const GLineSeg s{sorted.front(), sorted.back()};

    for (TCaDigitizerShape* other : neighbours) {
        const std::vector<GPointF> p = other->GetOutlinePoints();
        if (p.empty())
            continue;
        const std::string tag = other->GetIDPath();
        GPointF cross;
        // This edge closes the neighbour's outline and the loop below adds the rest. For a
        // two-point neighbour both are the same segment, so its crossing is stored twice under one
        // tag.
        if (GetSegmentsCrossPoint(s, {p.front(), p.back()}, cross, kCrossTol))
            AppendTagged(points, cross, tag);
        for (std::size_t i = 1; i < p.size(); ++i)
            if (GetSegmentsCrossPoint(s, {p[i], p[i - 1]}, cross, kCrossTol))
                AppendTagged(points, cross, tag);
    }
    // The steps below take the first and last entries as those nearest to P0 and P1, which holds
    // only after this sort.
    points.SortByXAscYDesc();

    if (points.GetCount() > 0) {
        // Crossings that coincide with the line's own ends are removed; the cases below put an end
        // back, untagged, where it is free.
        while (points.GetCount() > 0 && SamePlace(PlaceOf(points, 0), s.P0))
            points.Delete(0);
        while (points.GetCount() > 0 && SamePlace(PlaceOf(points, points.GetCount() - 1), s.P1))
            points.Delete(points.GetCount() - 1);
        // Counts down so that a deletion does not shift the entries still to be examined.
        for (int i = points.GetCount() - 1; i >= 0; --i) {
            const GPointF at = PlaceOf(points, i);
            if (std::any_of(neighbours.begin(), neighbours.end(),
                            [&](TCaDigitizerShape* N) { return N->ContainsPointInModel(at.X, at.Y); }))
                points.Delete(i);
        }
    }

    const auto containedBySome = [&](const GPointF& P) {
        return std::any_of(neighbours.begin(), neighbours.end(),
                           [&](TCaDigitizerShape* N) { return N->ContainsPoint(P.X, P.Y); });
    };
    const int count = points.GetCount();
    if (count == 0) {
        // Nothing cuts the line, so its whole length is the one stretch.
        AppendTagged(points, s.P0, "");
        AppendTagged(points, s.P1, "");
    } else if (count == 1) {
        const std::string tag = TagOf(points, 0);
        const auto found = std::find_if(neighbours.begin(), neighbours.end(),
                                        [&](TCaDigitizerShape* N) { return N->GetIDPath() == tag; });
        if (found != neighbours.end()) {
            // The single crossing belongs to a neighbour covering one end, and the stretch runs to
            // the other end. On a line from 0 to 1000 with a pillar over the first 200, the
            // crossing at 200 is joined by 1000.
            if ((*found)->ContainsPoint(s.P0.X, s.P0.Y))
                AppendTagged(points, s.P1, "");
            else
                InsertFront(points, s.P0);
        }
    } else {
        // Two leading crossings with one tag mean the line enters and leaves that neighbour, so a
        // free stretch lies before it. On a line from 0 to 1000, a pillar from 400 to 600 gives
        // 400, 600; this step and the next make it 0, 400, 600, 1000.
        if (TagOf(points, 0) == TagOf(points, 1))
            InsertFront(points, s.P0);
        if (TagOf(points, points.GetCount() - 1) == TagOf(points, points.GetCount() - 2))
            AppendTagged(points, s.P1, "");
        // Adds an end that no neighbour covers, unless the step above has already put it there.
        // With pillars over both ends, crossings at 200 and 800 stay as they are.
        if (!containedBySome(s.P0) && !SamePlace(PlaceOf(points, 0), s.P0))
            InsertFront(points, s.P0);
        if (!containedBySome(s.P1) && !SamePlace(PlaceOf(points, points.GetCount() - 1), s.P1))
            AppendTagged(points, s.P1, "");
    }

    // Coincident points of one neighbour stand together.
    const int total = points.GetCount();
    // Looks at three neighbouring entries at a time. Tags A, B, A with the first two at one place
    // become B, A, A; with the last two at one place they become A, A, B. Moving does not change
    // the count, so total stays valid, and lists of fewer than three points are left alone.
    for (int b = 1; b <= total - 2; ++b) {
        const GPointF p0 = PlaceOf(points, b - 1);
        const GPointF p1 = PlaceOf(points, b);
        const GPointF p2 = PlaceOf(points, b + 1);
        const bool sameTag = TagOf(points, b - 1) == TagOf(points, b + 1);
        if (SamePlace(p0, p1) && sameTag)
            points.MovePoint(b - 1, b);
        if (SamePlace(p1, p2) && sameTag)
            points.MovePoint(b + 1, b);
    }
}
