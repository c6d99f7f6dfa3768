// What the deduction calculators read of a placed shape: its sheet, its floor
// items and their polygons, the shapes it meets and its extent.
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaIntersectShapeList.h"
#include "Platform/Core/kvldFastCast.h"

// Forwards each question to its holder, fetched anew on each call: the floor polygon list,
// FIntersectShapes or the point list. A missing holder gives a count of 0 or nullptr, so a loop
// bounded by the count simply does not run.
TObject* TCaDigitizerShape::GetBluePrintObject() { return kvld::FastCast<TObject>(GetBluePrint()); }

int TCaDigitizerShape::GetFloorItemCount()
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    return floors ? floors->GetDeductionFloorItemCount() : 0;
}

kvld::IDeductionFloorItem* TCaDigitizerShape::GetFloorItem(int Index)
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    // Index is passed on as it is; the count above gives its upper bound.
    return floors ? floors->GetDeductionFloorItem(Index) : nullptr;
}

TCaMultiPolygonList* TCaDigitizerShape::GetFloorInPolygons(std::string_view FloorNo)
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    return floors ? floors->GetFloorInPolygonsOf(FloorNo) : nullptr;
}

int TCaDigitizerShape::GetIntersectShapeCount() { return FIntersectShapes ? FIntersectShapes->GetCount() : 0; }

TObject* TCaDigitizerShape::GetIntersectShape(int Index)
{
    return FIntersectShapes ? FIntersectShapes->GetShape(Index) : nullptr;
}

void TCaDigitizerShape::GetBounds(double& MinX, double& MinY, double& MaxX, double& MaxY)
{
    // Set first, so a shape without points reports a zero box at the origin.
    MinX = MinY = MaxX = MaxY = 0;
    TCaPointList* points = GetPointList();
    // The list takes the X pair maximum first but the Y pair minimum first; swapping arguments
    // would still compile.
    if (points && points->GetCount() > 0)
        points->GetBounds(MaxX, MinX, true, MinY, MaxY);
}
