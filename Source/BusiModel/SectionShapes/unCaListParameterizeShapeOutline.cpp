// The outline of a list shape joined with its extend areas into one polygon,
// and that polygon placed on a sheet and filled.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCa2DBoolOperManage.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Params/unCaParamExtendArea.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Graphics/unCaBufferDraw.h"

using unCaMultiPolygon::TBoLoop;

namespace {

// The evaluated points of List moved by Shift; points that do not evaluate
// are left out.
TArrayGPointF EvaluatedPoints(const TCaParameterizePointList& List, const GPointF& Shift)
{
    TArrayGPointF points;
    for (int i = 0; i < List.Count(); ++i) {
        double x = 0;
        double y = 0;
        if (List.GetPointXY(i, x, y))
            points.push_back({x + Shift.X, y + Shift.Y});
    }
    return points;
}

// Those points as a new polygon of Polygons.
void AddEvaluatedPolygon(TCaMultiPolygonList& Polygons, const TCaParameterizePointList& List, const GPointF& Shift)
{
    TBoLoop& loop = Polygons.AddNew().GetOuterLoop();
    for (const GPointF& p : EvaluatedPoints(List, Shift))
        loop.AddPoint(p.X, p.Y);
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

GPointF TCaListParameterizeShape::ExtendAreaShift()
{
    // The corners of an extend area stand about the outline's centre.
    TCaShapeBounds bounds;
    GetOutlineBounds(bounds);
    return {(bounds.MinX + bounds.MaxX) / 2.0 - FBasePointX, (bounds.MinY + bounds.MaxY) / 2.0 - FBasePointY};
}

int TCaListParameterizeShape::GetSectionExtendAreaCount() { return FExtendAreaList->GetCount(); }

bool TCaListParameterizeShape::GetSectionExtendArea(int Index, TArrayGPointF& Points, double& EL)
{
    if (Index < 0 || Index >= FExtendAreaList->GetCount())
        return false;
    // The corners are worked out on points that belong to no edit.
    kvld::TUndoSuspendScope suspended;
    TCaParamExtendArea* area = FExtendAreaList->GetArea(Index);
    Points = EvaluatedPoints(*area->BuildParamPoints(), ExtendAreaShift());
    EL = area->GetExtendLength();
    return true;
}

bool TCaListParameterizeShape::GetMergedOutline(TCaPointList& Output)
{
    // Temporary polygons: nothing here belongs to an edit.
    kvld::TUndoSuspendScope suspended;
    const GPointF shift = ExtendAreaShift();
    TCaMultiPolygonList polygons;
    for (int i = 0; i < FExtendAreaList->GetCount(); ++i) {
        TCaParameterizePointList* corners = FExtendAreaList->GetArea(i)->BuildParamPoints();
        if (corners->Count() > 2)
            AddEvaluatedPolygon(polygons, *corners, shift);
    }
    if (FOutlinePointList->Count() > 2)
        AddEvaluatedPolygon(polygons, *FOutlinePointList, {0, 0});
    while (polygons.GetCount() > 1 && MergeIntoFirst(polygons)) {
    }
    if (polygons.GetCount() != 1)
        return false;
    const TBoLoop& outer = polygons.GetPolygon(0)->GetOuterLoop();
    for (int i = 0; i < outer.Count(); ++i)
        Output.AddXY(nullptr, outer[i].X, outer[i].Y);
    return true;
}

bool TCaListParameterizeShape::GetSectionMergedOutline(TArrayGPointF& Points)
{
    kvld::TUndoSuspendScope suspended;
    TCaPointList merged;
    if (!GetMergedOutline(merged))
        return false;
    Points.clear();
    for (int i = 0; i < merged.GetCount(); ++i)
        Points.push_back(merged.GetPoint(i)->GetGPointF());
    return true;
}

void TCaListParameterizeShape::BuildPlacedOutline(ICaBluePrint* ScaleSource, TCaPointList& Output, double X, double Y)
{
    // The outline is evaluated with the base point at the insertion point and
    // evaluated again where it was, so the shape reads as before.
    const double baseX = FBasePointX;
    const double baseY = FBasePointY;
    PlaceSectionAt(X, Y);
    {
        kvld::TUndoSuspendScope suspended;
        TCaPointList merged;
        GetMergedOutline(merged);
        const double h = kvld::HorzScaleOf(ScaleSource);
        const double v = kvld::VertScaleOf(ScaleSource);
        const int first = Output.GetCount();
        for (int i = 0; i < merged.GetCount(); ++i) {
            const TCaPoint* p = merged.GetPoint(i);
            Output.AddXY(nullptr, X + (p->GetX() - X) / h, Y + (p->GetY() - Y) / v);
        }
        if (FAngle != 0) {
            constexpr double kPi = 3.1415926535897932385;
            for (int i = first; i < Output.GetCount(); ++i)
                Output.GetPoint(i)->RotateAndOffset(X, Y, -FAngle * kPi / 180.0, 0, 0);
        }
    }
    PlaceSectionAt(baseX, baseY);
}

bool TCaListParameterizeShape::DrawOutline(kvld::TBitmap32& Bitmap, ICaBluePrint* ScaleSource,
                                           const kvld::TViewTransform& View, double X, double Y, kvld::TColor Color)
{
    kvld::TArrayGPointF screen;
    {
        kvld::TUndoSuspendScope suspended;
        TCaPointList placed;
        BuildPlacedOutline(ScaleSource, placed, X, Y);
        screen.reserve(static_cast<std::size_t>(placed.GetCount()));
        for (int i = 0; i < placed.GetCount(); ++i) {
            const TCaPoint* p = placed.GetPoint(i);
            screen.push_back({kvld::WorldToScreenX(p->GetX(), View), kvld::WorldToScreenY(p->GetY(), View)});
        }
    }
    FillOutlinePolygon(Bitmap, screen, Color);
    return true;
}

void TCaListParameterizeShape::FillOutlinePolygon(kvld::TBitmap32& Bitmap, const std::vector<kvld::TGPointF>& Points,
                                                  kvld::TColor Color)
{
    TCaBufferDraw buffer;
    buffer.SetCheckVisible(true);
    buffer.SetCheckOverflow(true);
    buffer.FillPolygon(Bitmap, Points.data(), static_cast<int>(Points.size()), kvld::Color32(Color));
}
