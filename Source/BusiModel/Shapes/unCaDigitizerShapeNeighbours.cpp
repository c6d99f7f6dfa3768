// The neighbours of a plan shape that commands and calculators ask for, found
// through its intersecting shapes.
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaIntersectShapeList.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

namespace {

template <class T> void AddOnce(std::vector<T*>& List, T* Item)
{
    if (Item && std::find(List.begin(), List.end(), Item) == List.end())
        List.push_back(Item);
}

bool IsWallLine(TCaDigitizerShape& Shape)
{
    if (!kvld::SameText(Shape.GetCompCategory(), "墙"))
        return false;
    const std::string subClass = Shape.GetCompSubClass();
    return (kvld::SameText(subClass, "砼墙") || kvld::SameText(subClass, "填充墙") || kvld::SameText(subClass, "砖墙")) &&
           Shape.GetShapeGraphic()->ClassInfo().InheritsFrom("TCaShapeLineArea");
}

// The first-to-last segments of two shapes; false when either has fewer than
// two vertices.
bool FirstLastSegments(TCaDigitizerShape& A, TCaDigitizerShape& B, GLineSeg& SegA, GLineSeg& SegB)
{
    const TCaPointList* a = A.GetPointList();
    const TCaPointList* b = B.GetPointList();
    if (!a || !b || a->GetCount() < 2 || b->GetCount() < 2)
        return false;
    a->GetFirstLastSegment(SegA);
    b->GetFirstLastSegment(SegB);
    return true;
}

bool FirstLastParallel(TCaDigitizerShape& A, TCaDigitizerShape& B)
{
    GLineSeg a;
    GLineSeg b;
    return FirstLastSegments(A, B, a, b) && IsSegmentsParallel(a, b);
}

} // namespace

std::vector<TCaDigitizerShape*> TCaDigitizerShape::LiveIntersecting()
{
    std::vector<TCaDigitizerShape*> shapes;
    for (int i = FIntersectShapes->GetCount() - 1; i >= 0; --i) {
        if (TCaDigitizerShape* shape = FIntersectShapes->GetShape(i))
            shapes.push_back(shape);
        else
            FIntersectShapes->Delete(i);
    }
    return shapes;
}

void TCaDigitizerShape::CollectSameFloorIntersecting(std::vector<TCaDigitizerShape*>& List)
{
    for (TCaDigitizerShape* shape : LiveIntersecting())
        if (SharesFloorWith(shape))
            AddOnce(List, shape);
}

void TCaDigitizerShape::CollectConnectedWalls(std::vector<TCaDigitizerShape*>& List)
{
    std::vector<TCaDigitizerShape*> sameFloor;
    CollectSameFloorIntersecting(sameFloor);
    for (TCaDigitizerShape* shape : sameFloor) {
        if (IsWallLine(*shape))
            AddOnce(List, shape);
        if (!kvld::SameText(shape->GetCompCategory(), "柱"))
            continue;
        for (TCaDigitizerShape* wall : shape->LiveIntersecting())
            if (wall != this && IsWallLine(*wall) && SharesFloorWith(wall))
                AddOnce(List, wall);
    }
}

void TCaDigitizerShape::CollectSecondaryBeams(std::vector<TCaDigitizerShape*>& List)
{
    std::vector<TCaDigitizerShape*> sameFloor;
    CollectSameFloorIntersecting(sameFloor);
    for (TCaDigitizerShape* candidate : sameFloor) {
        if (candidate->GetCompCategory() != "梁" || candidate->GetCompSubClass() != "非框架梁" ||
            std::find(List.begin(), List.end(), candidate) != List.end())
            continue;
        const auto twin = std::find_if(List.begin(), List.end(), [candidate](TCaDigitizerShape* Kept) {
            return candidate->GetIntersectShapes()->IndexOfShape(Kept) >= 0 && FirstLastParallel(*candidate, *Kept);
        });
        if (twin == List.end())
            List.push_back(candidate);
        else if (candidate->GetLineWidth() > (*twin)->GetLineWidth())
            *twin = candidate;
    }
}

void TCaDigitizerShape::CollectIntersectingSlabs(std::vector<TCaDigitizerShape*>& List)
{
    for (TCaDigitizerShape* shape : LiveIntersecting())
        if (kvld::SameText(shape->GetCompSubClass(), "现浇板"))
            AddOnce(List, shape);
}

void TCaDigitizerShape::CollectIntersectingComponents(std::vector<TObject*>& List)
{
    for (TCaDigitizerShape* shape : LiveIntersecting())
        if (TObject* component = shape->GetPrjComponent())
            List.push_back(component);
}

bool TCaDigitizerShape::HasEndPillar()
{
    if (GetCompSubClass() != "砼墙")
        return false;
    const std::vector<TCaDigitizerShape*> shapes = LiveIntersecting();
    return std::any_of(shapes.begin(), shapes.end(),
                       [](TCaDigitizerShape* Shape) { return Shape->GetCompSubClass() == "端柱"; });
}

bool TCaDigitizerShape::HasPillarAtPoint(double X, double Y, double Scale)
{
    const std::vector<TCaDigitizerShape*> shapes = LiveIntersecting();
    return std::any_of(shapes.begin(), shapes.end(), [&](TCaDigitizerShape* Shape) {
        return kvld::SameText(Shape->GetCompCategory(), "柱") && Shape->HitTest(X, Y, Scale) != 0;
    });
}

// Area and line-area graphics fill their outline, so holding the point is a
// question of the outline, at any scale.
bool TCaDigitizerShape::CollectShapesContainingPoint(double X, double Y, double, std::vector<TCaDigitizerShape*>& List)
{
    bool found = false;
    for (TCaDigitizerShape* shape : LiveIntersecting())
        if ((shape->GraphicIs("TCaShapeLineArea") || shape->GraphicIs("TCaShapeArea")) && shape->ContainsPoint(X, Y)) {
            AddOnce(List, shape);
            found = true;
        }
    return found;
}

int TCaDigitizerShape::GetIndexInList() { return kvld::IndexInOwningList(this); }

void TCaDigitizerShape::SortIntersectShapes() { FIntersectShapes->Sort(); }

TCaDigitizerShape* TCaDigitizerShape::SelfIfLabel(std::string_view LabelIdPath)
{
    return FLabelIdPath.view() == LabelIdPath ? this : nullptr;
}

double TCaDigitizerShape::GetSlope()
{
    const TCaPointList* points = GetPointList();
    return points && points->GetCount() > 0 ? points->GetSlope() : 1.7e308;
}

void TCaDigitizerShape::GetBasePoint(double& X, double& Y)
{
    if (GetParamSection()) {
        X = FBasePX;
        Y = FBasePY;
    } else {
        GetCenter(X, Y);
    }
}

bool TCaDigitizerShape::GetCrossPointWith(TCaDigitizerShape* Other, GPointF& Point)
{
    GLineSeg a;
    GLineSeg b;
    return Other && FirstLastSegments(*this, *Other, a, b) && GetSegmentsCrossPoint(a, b, Point, 1e-6);
}
