/*
 * Answers whether another shape overlaps a given one, with checkers registered in a factory under
 * a category or sub-class name. The specific checkers compare the components' categories or
 * sub-classes first, then, where it matters, the direction of the first edges. SameFloorAndOverlap
 * comes last, as it has to compare outlines and look up sheets. Check works from its two arguments
 * alone, so a checker carries nothing over from one pair to the next.
 */
#include "BusiModel/Rules/unCaCompOverLapChecker.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/kvldDeductionModelIntf.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "BusiModel/Rules/unCaCompOverLapCheckerFactory.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaCompOverLapChecker, TObject, &kvld::NewOnHeap<TCaCompOverLapChecker>, {})
KVLD_DEFINE_CLASS(TCaPillarCompOverLapChecker, TCaCompOverLapChecker, &kvld::NewOnHeap<TCaPillarCompOverLapChecker>,
                  {})
KVLD_DEFINE_CLASS(TCaGirderCompOverLapChecker, TCaCompOverLapChecker, &kvld::NewOnHeap<TCaGirderCompOverLapChecker>,
                  {})
KVLD_DEFINE_CLASS(TCaBoardCompOverLapChecker, TCaCompOverLapChecker, &kvld::NewOnHeap<TCaBoardCompOverLapChecker>, {})
KVLD_DEFINE_CLASS(TCaWallCompOverLapChecker, TCaCompOverLapChecker, &kvld::NewOnHeap<TCaWallCompOverLapChecker>, {})
KVLD_DEFINE_CLASS(TCaSameKindCompOverLapChecker, TCaCompOverLapChecker,
                  &kvld::NewOnHeap<TCaSameKindCompOverLapChecker>, {})

namespace {

kvld::IDeductionPrjComponent* ComponentOf(TObject* Shape)
{
    // A null shape, a shape of another type and a component of another type all end as null, so
    // callers need test only the one pointer.
    auto* shape = dynamic_cast<kvld::IMediatorShape*>(Shape);
    return shape ? dynamic_cast<kvld::IDeductionPrjComponent*>(shape->GetPrjComponent()) : nullptr;
}

// The segment from vertex 0 to vertex 1; false with fewer than two vertices.
bool FirstEdge(TObject* Shape, GLineSeg& Edge)
{
    auto* shape = dynamic_cast<kvld::IMediatorShape*>(Shape);
    if (!shape || shape->GetVertexCount() < 2)
        return false;
    shape->GetVertex(0, Edge.P0.X, Edge.P0.Y);
    shape->GetVertex(1, Edge.P1.X, Edge.P1.Y);
    return true;
}

// Much finer than the 0.01 IsParallelLine uses for breaks, so the two can disagree about the same
// pair.
constexpr double kParallelTolerance = 1e-6;

bool IsWallLine(TObject* Shape)
{
    auto* shape = dynamic_cast<kvld::IMediatorShape*>(Shape);
    return shape && shape->IsWallLineArea();
}

// The categories whose components the same-kind checker serves.
constexpr const char* kSameKindCategories[] = {"基础工程", "门窗洞口", "零星构件", "楼梯", "屋面"};

} // namespace

// The base checker reports no overlap; derived checkers override this with their own tests.
bool TCaCompOverLapChecker::Check(TObject*, TObject*) { return false; }

bool TCaCompOverLapChecker::SameFloorAndOverlap(TObject* Shape, TObject* OtherShape)
{
    auto* shape = dynamic_cast<kvld::IMediatorShape*>(Shape);
    auto* other = dynamic_cast<kvld::IMediatorShape*>(OtherShape);
    if (!shape || !other)
        return false;
    // The outlines first: two shapes apart answer at their boxes, while the
    // sheets of a floor are looked up through the project.
    const TCaMultiPolygonList* polygons = shape->GetDefaultMPList();
    const TCaMultiPolygonList* otherPolygons = other->GetDefaultMPList();
    if (!polygons || !otherPolygons || !polygons->IsOverlapping(otherPolygons))
        return false;
    // Outlines that overlap in plan may still lie on different floors. One common sheet is enough:
    // sheets {1, 2} and {2, 3} match, while an empty list matches nothing.
    const std::vector<TObject*> sheets = shape->GetSameFloorBluePrints();
    const std::vector<TObject*> otherSheets = other->GetSameFloorBluePrints();
    return std::any_of(sheets.begin(), sheets.end(), [&otherSheets](TObject* sheet) {
        return std::find(otherSheets.begin(), otherSheets.end(), sheet) != otherSheets.end();
    });
}

bool TCaCompOverLapChecker::FirstEdgesParallel(TObject* Shape, TObject* OtherShape)
{
    GLineSeg edge;
    GLineSeg otherEdge;
    // Only the edge from vertex 0 to vertex 1 stands for a shape's direction. A shape with fewer
    // than two vertices is parallel to nothing.
    return FirstEdge(Shape, edge) && FirstEdge(OtherShape, otherEdge)
        && IsSegmentsParallel(edge, otherEdge, kParallelTolerance);
}

bool TCaPillarCompOverLapChecker::Check(TObject* Shape, TObject* OtherShape)
{
    kvld::IDeductionPrjComponent* other = ComponentOf(OtherShape);
    // The shape itself need only have a component; its category is not tested, so the caller has
    // to pick this checker by it. The same holds for girders and slabs.
    return ComponentOf(Shape) && other && other->GetCompCategory() == "柱" && SameFloorAndOverlap(Shape, OtherShape);
}

bool TCaGirderCompOverLapChecker::Check(TObject* Shape, TObject* OtherShape)
{
    kvld::IDeductionPrjComponent* other = ComponentOf(OtherShape);
    // Beams that cross overlap at their joint, so only those running in the same direction go on
    // to the overlap test.
    return ComponentOf(Shape) && other && other->GetCompCategory() == "梁" && FirstEdgesParallel(Shape, OtherShape)
        && SameFloorAndOverlap(Shape, OtherShape);
}

bool TCaBoardCompOverLapChecker::Check(TObject* Shape, TObject* OtherShape)
{
    kvld::IDeductionPrjComponent* other = ComponentOf(OtherShape);
    // Slabs are told by sub-class, not category, so other slab kinds are not matched.
    return ComponentOf(Shape) && other && other->GetCompSubClass() == "现浇板"
        && SameFloorAndOverlap(Shape, OtherShape);
}

bool TCaWallCompOverLapChecker::Check(TObject* Shape, TObject* OtherShape)
{
    kvld::IDeductionPrjComponent* own = ComponentOf(Shape);
    kvld::IDeductionPrjComponent* other = ComponentOf(OtherShape);
    if (!own || !other || other->GetCompCategory() != "墙")
        return false;
    // A wall's pillars sit inside its line by design: only lines meet lines.
    const bool line = IsWallLine(Shape);
    if (line != IsWallLine(OtherShape))
        return false;
    // Two wall lines must be parallel but may differ in sub-class. Two shapes that are not lines
    // must share the sub-class, and their direction is not looked at.
    if (line ? !FirstEdgesParallel(Shape, OtherShape) : own->GetCompSubClass() != other->GetCompSubClass())
        return false;
    return SameFloorAndOverlap(Shape, OtherShape);
}

bool TCaSameKindCompOverLapChecker::Check(TObject* Shape, TObject* OtherShape)
{
    kvld::IDeductionPrjComponent* own = ComponentOf(Shape);
    kvld::IDeductionPrjComponent* other = ComponentOf(OtherShape);
    // One checker serves several categories, so both components are compared with each other
    // instead of with a fixed name. Category, sub-class and direction must all agree.
    return own && other && other->GetCompCategory() == own->GetCompCategory()
        && other->GetCompSubClass() == own->GetCompSubClass() && FirstEdgesParallel(Shape, OtherShape)
        && SameFloorAndOverlap(Shape, OtherShape);
}

namespace kvld {

void RegisterCompOverLapCheckers()
{
    TCaCompOverLapCheckerFactory& factory = GetCompOverLapCheckerFactory();
    factory.RegisterClass(TCaCompOverLapChecker::StaticClassInfo(), "");
    // The keys repeat the texts the Check methods compare with, so a change to one has to be made
    // in the other. "现浇板" is a sub-class, whereas "柱", "梁" and "墙" are categories.
    factory.RegisterClass(TCaPillarCompOverLapChecker::StaticClassInfo(), "柱");
    factory.RegisterClass(TCaGirderCompOverLapChecker::StaticClassInfo(), "梁");
    factory.RegisterClass(TCaBoardCompOverLapChecker::StaticClassInfo(), "现浇板");
    factory.RegisterClass(TCaWallCompOverLapChecker::StaticClassInfo(), "墙");
    // A category added to the list needs no checker class of its own.
    for (const char* category : kSameKindCategories)
        factory.RegisterClass(TCaSameKindCompOverLapChecker::StaticClassInfo(), category);
}

} // namespace kvld
