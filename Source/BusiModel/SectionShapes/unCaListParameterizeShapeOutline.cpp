// The outline of a list shape joined with its extend areas into one polygon.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Geometry/unCa2DBoolOperManage.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Params/unCaParamExtendArea.h"
#include "BusiModel/Params/unCaParameterizePoint.h"

using unCaMultiPolygon::TBoLoop;

namespace {

// The evaluated points of List moved by (DX, DY) as a new polygon of Polygons;
// points that do not evaluate are left out.
void AddEvaluatedPolygon(TCaMultiPolygonList& Polygons, const TCaParameterizePointList& List, double DX, double DY)
{
    TBoLoop& loop = Polygons.AddNew().GetOuterLoop();
    for (int i = 0; i < List.Count(); ++i) {
        double x = 0;
        double y = 0;
        if (List.GetPointXY(i, x, y))
            loop.AddPoint(x + DX, y + DY);
    }
}

// One pass: the first polygon takes the union with the first other one, from
// the last, that unites with it into a single polygon. False when none does.
bool MergeIntoFirst(TCaMultiPolygonList& Polygons)
{
    TCa2DBoolOperManage& manager = Get2DBoolOperManage();
    TCaMultiPolygon* first = Polygons.GetPolygon(0);
    for (int i = Polygons.GetCount() - 1; i >= 1; --i) {
        manager.Execute(TCa2DBoolOperManage::opUnion, first, Polygons.GetPolygon(i));
        if (manager.GetResult()->GetCount() != 1)
            continue;
        first->Assign(manager.GetResult()->GetPolygon(0));
        Polygons.Delete(i);
        return true;
    }
    return false;
}

} // namespace

bool TCaListParameterizeShape::GetMergedOutline(TCaPointList& Output)
{
    // Temporary polygons: nothing here belongs to an edit.
    kvld::TUndoSuspendScope suspended;
    TCaShapeBounds bounds;
    GetOutlineBounds(bounds);
    const double shiftX = FBasePointX - (bounds.MinX + bounds.MaxX) / 2.0;
    const double shiftY = FBasePointY - (bounds.MinY + bounds.MaxY) / 2.0;
    TCaMultiPolygonList polygons;
    for (int i = 0; i < FExtendAreaList->GetCount(); ++i) {
        TCaParameterizePointList* corners = FExtendAreaList->GetArea(i)->BuildParamPoints();
        if (corners->Count() > 2)
            AddEvaluatedPolygon(polygons, *corners, -shiftX, -shiftY);
    }
    if (FOutlinePointList->Count() > 2)
        AddEvaluatedPolygon(polygons, *FOutlinePointList, 0, 0);
    while (polygons.GetCount() > 1 && MergeIntoFirst(polygons)) {
    }
    if (polygons.GetCount() != 1)
        return false;
    const TBoLoop& outer = polygons.GetPolygon(0)->GetOuterLoop();
    for (int i = 0; i < outer.Count(); ++i)
        Output.AddXY(nullptr, outer[i].X, outer[i].Y);
    return true;
}
