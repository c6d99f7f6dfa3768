// Whether plan shapes touch, the centre of an arc line, and the order of their
// geometry kinds.
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/kvldShapeTouchFacts.h"
#include "Platform/Core/kvldFastCast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

namespace {

// Used for the polygon and arc tests; the box test has its own, wider margin of 1.
constexpr double kTouchTol = 0.0001;

bool IsOpening(std::string_view SubClass)
{
    constexpr std::array<std::string_view, 5> openings{"飘窗", "洞", "门", "窗", "连窗门"};
    return std::find(openings.begin(), openings.end(), SubClass) != openings.end();
}

// The polygon of the shape's plan outline (a footing clicked at a point
// covers its section, not its point); nullptr without vertices.
std::unique_ptr<TCaMultiPolygon> OutlinePolygon(TCaDigitizerShape& Shape)
{
    // An empty outline becomes nullptr, which the callers treat as "does not overlap".
    const std::vector<GPointF> outline = Shape.GetPlanOutline();
    if (outline.empty())
        return nullptr;
    auto polygon = std::make_unique<TCaMultiPolygon>();
    for (const GPointF& p : outline)
        polygon->GetOuterLoop().AddPoint(p.X, p.Y);
    return polygon;
}

// The default polygons, unless there are none or the graphic is a point graphic.
const TCaMultiPolygonList* OwnPolygons(TCaDigitizerShape& Shape)
{
    const TCaMultiPolygonList* list = Shape.GetMultiPolygonList();
    // nullptr tells the caller to use the plan outline instead, so a point graphic is compared by
    // its outline even when it has polygons.
    return list && list->GetCount() > 0 && !Shape.GraphicIs("TCaShapePoint") ? list : nullptr;
}

bool AnyMeets(const TCaMultiPolygon& Polygon, const TCaMultiPolygonList& List)
{
    // The first polygon that meets ends the search; an empty list gives false.
    for (int i = 0; i < List.GetCount(); ++i)
        if (Polygon.MayOverlap(List.GetPolygon(i), kTouchTol))
            return true;
    return false;
}

// The bounds of the shape's vertices, of its plan outline for a point shape;
// a spanning bar's reach beyond its slab (its own polygons) as well.
void GetPlanBounds(TCaDigitizerShape& Shape, float& X1, float& Y1, float& X2, float& Y2)
{
    if (Shape.GetPointList()->GetCount() != 1) {
        Shape.GetPointList()->GetBoundsF(X1, Y1, X2, Y2);
        // For other graphics own stays nullptr, and the loop condition then skips the widening.
        const TCaMultiPolygonList* own = Shape.GraphicIs("TCaShapeSpanSteelLine") ? OwnPolygons(Shape) : nullptr;
        for (int i = 0; own && i < own->GetCount(); ++i) {
            const TCaMultiPolygon* polygon = own->GetPolygon(i);
            // A polygon without outer points has no extent and must not widen the box.
            if (!polygon || polygon->GetOuterLoop().Count() == 0)
                continue;
            // The doubles start from the box so far, and the min and max below let a polygon widen
            // the box but not shrink it.
            double left = X1, bottom = Y1, right = X2, top = Y2;
            polygon->GetBounds(left, bottom, right, top);
            X1 = std::min(X1, static_cast<float>(left));
            Y1 = std::min(Y1, static_cast<float>(bottom));
            X2 = std::max(X2, static_cast<float>(right));
            Y2 = std::max(Y2, static_cast<float>(top));
        }
        return;
    }
    const std::vector<GPointF> outline = Shape.GetPlanOutline();
    // The first outline point seeds the box, so a shape with one vertex must have a plan outline
    // with at least one point. Starting from zeros would pull the origin into the box.
    X1 = X2 = static_cast<float>(outline.front().X);
    Y1 = Y2 = static_cast<float>(outline.front().Y);
    for (const GPointF& p : outline) {
        X1 = std::min(X1, static_cast<float>(p.X));
        Y1 = std::min(Y1, static_cast<float>(p.Y));
        X2 = std::max(X2, static_cast<float>(p.X));
        Y2 = std::max(Y2, static_cast<float>(p.Y));
    }
}

bool BoxesMeet(TCaDigitizerShape& A, TCaDigitizerShape& B)
{
    float ax1 = 0, ay1 = 0, ax2 = 0, ay2 = 0, bx1 = 0, by1 = 0, bx2 = 0, by2 = 0;
    GetPlanBounds(A, ax1, ay1, ax2, ay2);
    GetPlanBounds(B, bx1, by1, bx2, by2);
    // Both boxes grow by 1 on all sides, so a gap of up to 2 still counts as meeting. With ax2 =
    // 10 and bx1 = 12 the test is 11 <= 11 and holds; with bx1 = 12.5 it is 11.5 <= 11 and fails.
    return ax1 - 1 <= bx2 + 1 && bx1 - 1 <= ax2 + 1 && ay1 - 1 <= by2 + 1 && by1 - 1 <= ay2 + 1;
}

bool CirclesMeet(TCaDigitizerShape& A, TCaDigitizerShape& B)
{
    // Three points fix a circle, here the vertices 0, 10 and 20. Call this for shapes of outline
    // class 2, whose 144 or more vertices guarantee that these indices exist.
    const auto at = [](TCaDigitizerShape& S, int I) { return S.GetPointList()->GetPoint(I)->GetGPointF(); };
    return GetArcsRelation(at(A, 0), at(A, 10), at(A, 20), at(B, 0), at(B, 10), at(B, 20), kTouchTol) != 0;
}

} // namespace

// Gives 0 for a line area with at least one arc vertex, 2 for an area of 144 vertices or more, and
// 3 for the rest, a null shape or a missing point list included. ShapesTouch picks its test by
// these values.
int GetOutlineClass(TCaDigitizerShape* Shape)
{
    const TCaPointList* points = Shape ? Shape->GetPointList() : nullptr;
    if (!points)
        return 3;
    if (Shape->GraphicIs("TCaShapeLineArea"))
        for (int i = 0; i < points->GetCount(); ++i)
            if (auto* vertex = kvld::FastCast<const TCaDigitizerPoint>(points->GetPoint(i)); vertex && vertex->GetArc())
                return 0;
    if (Shape->GraphicIs("TCaShapeArea") && points->GetCount() >= 144)
        return 2;
    return 3;
}

bool GetArcCentreAndRadius(TCaDigitizerShape* Shape, GPointF& Centre, double& Radius)
{
    // A null shape has class 3, so the condition ends before Shape is dereferenced. The line must
    // have exactly three points.
    if (GetOutlineClass(Shape) != 0 || Shape->GetPointList()->GetCount() != 3)
        return false;
    const auto at = [&](int I) { return Shape->GetPointList()->GetPoint(I)->GetGPointF(); };
    const GPointF a = at(0), b = at(1), c = at(2);
    // Points on one straight line have no circumcentre; the call then fails and Radius is left as
    // it was.
    if (!GetCircumcenter(a.X, a.Y, b.X, b.Y, c.X, c.Y, Centre.X, Centre.Y))
        return false;
    // The centre is equally far from all three points, so the first will do: (0,0), (1,1), (2,0)
    // give the centre (1,0) and the radius 1.
    Radius = std::hypot(a.X - Centre.X, a.Y - Centre.Y);
    return true;
}

bool ShapePolygonsOverlap(TCaDigitizerShape* A, TCaDigitizerShape* B)
{
    if (!A || !B)
        return false;
    const TCaMultiPolygonList* mine = OwnPolygons(*A);
    const TCaMultiPolygonList* theirs = OwnPolygons(*B);
    // Neither shape has polygons of its own, so the two outlines are compared.
    if (!mine && !theirs) {
        const auto a = OutlinePolygon(*A);
        const auto b = OutlinePolygon(*B);
        return a && b && a->MayOverlap(b.get(), kTouchTol);
    }
    if (!mine || !theirs) {
        // The shape without own polygons is the one turned into an outline, then tested against
        // the other's list.
        const auto outline = OutlinePolygon(mine ? *B : *A);
        return outline && AnyMeets(*outline, mine ? *mine : *theirs);
    }
    // Both have lists: polygons are compared pair by pair until one pair meets.
    for (int i = 0; i < mine->GetCount(); ++i)
        if (AnyMeets(*mine->GetPolygon(i), *theirs))
            return true;
    return false;
}

bool ShapesTouch(TCaDigitizerShape* A, TObject* B)
{
    auto* other = kvld::FastCast<TCaDigitizerShape>(B);
    if (!A || !other)
        return false;
    // The facts live for this one call. A caller testing one shape against many can keep its facts
    // and call the kvld version.
    kvld::TShapeTouchFacts a(*A);
    kvld::TShapeTouchFacts b(*other);
    return kvld::ShapesTouch(a, b);
}

namespace kvld {

const std::string& TShapeTouchFacts::SubClass()
{
    // Read at the first request and then kept, so a later change of the shape's subclass is not
    // seen by this object. The reference stays valid as long as the facts do.
    if (!FSubClass)
        FSubClass = FShape->GetCompSubClass();
    return *FSubClass;
}

int TShapeTouchFacts::OutlineClass()
{
    // Kept like the subclass, which spares a repeated scan of the vertices for arcs.
    if (!FOutlineClass)
        FOutlineClass = ::GetOutlineClass(FShape);
    return *FOutlineClass;
}

bool ShapesTouch(TShapeTouchFacts& A, TShapeTouchFacts& B)
{
    TCaDigitizerShape* a = &A.Shape();
    TCaDigitizerShape* b = &B.Shape();
    const std::string& subClassA = A.SubClass();
    const std::string& subClassB = B.SubClass();
    const auto baysOrHoles = [](std::string_view S) { return S == "飘窗" || S == "洞"; };
    // Must come before the host tests: two shapes of these subclasses never touch, even if one is
    // the other's host.
    if (baysOrHoles(subClassA) && baysOrHoles(subClassB))
        return false;
    // An opening touches its host and nothing else, whatever the geometry. When both are openings,
    // A's host alone decides.
    if (::IsOpening(subClassA))
        return a->GetHostShape() == b;
    if (::IsOpening(subClassB))
        return b->GetHostShape() == a;
    const int kindA = A.OutlineClass();
    const int kindB = B.OutlineClass();
    // A cheap rejection for two shapes of class 3. An arc can bulge beyond the box of its
    // vertices, so a pair with a class 0 shape goes on to the polygons.
    if (kindA == 3 && kindB == 3 && !::BoxesMeet(*a, *b))
        return false;
    if (kindA == 2 && kindB == 2)
        return ::CirclesMeet(*a, *b);
    return ::ShapePolygonsOverlap(a, b);
}

} // namespace kvld

int TCaDigitizerShape::GetGeometryKind()
{
    const std::string category = GetCompCategory();
    const std::string subClass = GetCompSubClass();
    constexpr std::array<std::string_view, 7> pointLike{"暗柱", "端柱", "桩承台", "独立基础", "螺旋楼梯", "集水井", "井坑"};
    // Tested before the line graphics, so a shape with a listed category or subclass is kind 0
    // even when it is drawn as a line.
    if (GraphicIs("TCaShapePoint") || category == "柱" || category == "桩与地基工程" ||
        std::find(pointLike.begin(), pointLike.end(), subClass) != pointLike.end())
        return 0;
    if (GraphicIs("TCaShapeLineArea") || GraphicIs("TCaShapeSteelLine"))
        return 1;
    return 2;
}

int CompareGeometryKindWith(TCaDigitizerShape* A, int Kind)
{
    // A missing shape ranks as kind 2, the lowest.
    const int mine = A ? A->GetGeometryKind() : 2;
    if (mine == Kind)
        return 0;
    if (mine == 0)
        return 1;
    if (Kind == 0)
        return -1;
    // Neither side is 0 here. The order from high to low is 0, 1, 2: kind 1 against 2 gives 1, and
    // 2 against 1 gives -1.
    return mine == 1 ? 1 : -1;
}

int CompareGeometryKinds(TCaDigitizerShape* A, TObject* B)
{
    auto* other = dynamic_cast<TCaDigitizerShape*>(B);
    // If B is no digitizer shape, A ranks higher, whatever its kind.
    return other ? CompareGeometryKindWith(A, other->GetGeometryKind()) : 1;
}
