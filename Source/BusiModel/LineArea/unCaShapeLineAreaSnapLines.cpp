// The snap lines of a line-area graphic: the edges of its calculated floor
// polygons and of its drawn line.
#include "BusiModel/LineArea/unCaShapeLineArea.h"

#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaSnapLine.h"

void TCaShapeLineArea::RebuildSnapLines()
{
    std::unique_ptr<TCaSnapLinesList>& owned = ClearedSnapLines();
    if (!GetBluePrint())
        return;
    if (TCaMultiPolygonList* current = GetCurrentPolygonList())
        current->AddSnapLines(owned);
    const TCaPointList* points = GetPointList();
    const int count = points && points->GetCount() > 1 ? points->GetCount() : 0;
    for (int i = 0; i < count; ++i)
        owned->AddLine(points->GetPoint(i == 0 ? count - 1 : i - 1)->GetGPointF(), points->GetPoint(i)->GetGPointF());
}
