// Placing the vertices of a plan shape while the user draws, rescaling it to
// new sheet scales, and the axis crossing nearest to it.
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"

#include <cstdint>
#include <numbers>
#include <vector>

namespace {
constexpr std::uint8_t kKindGeometry = 6;
} // namespace

int TCaDigitizerShape::PlaceVertex(double X, double Y, const std::function<void()>& BeforeRebuild,
                                   const std::function<bool()>& Rebuild, const std::function<int()>& Append)
{
    if (!IsValidSubPoint(X, Y))
        return -1;
    int result = 0;
    if (GetPointCount() == 0 && GetBluePrint() && IsAreaGraphic() && GetParamSection()) {
        BeforeRebuild();
        if (!Rebuild())
            result = Append();
    } else {
        result = Append();
    }
    return result;
}

int TCaDigitizerShape::AddPoint(const kvld::TClassInfo* PointClass, double X, double Y)
{
    X = RoundToInt(X);
    Y = RoundToInt(Y);
    const int result = PlaceVertex(
        X, Y, [&] { SetInsertPoint(X, Y); }, [&] { return RebuildPointsFromSection(PointClass, true); },
        [&] { return AppendPoint(PointClass, X, Y); });
    if (result < 0)
        return result;
    UnlockNote();
    RefreshGraphic();
    SendChangeNotify(this, cdUpward, kKindGeometry);
    return result;
}

int TCaDigitizerShape::AddPointFromSection(const kvld::TClassInfo* PointClass, double X, double Y)
{
    const int result = PlaceVertex(
        X, Y, [&] { SetInsertPoint(X, Y); }, [&] { return RebuildAreaFromSectionPoints(PointClass); },
        [&] { return AppendPoint(PointClass, X, Y); });
    if (result < 0)
        return result;
    UnlockNote();
    RefreshGraphic();
    return result;
}

int TCaDigitizerShape::AddPointWithSectionOffset(const kvld::TClassInfo* PointClass, double X, double Y)
{
    const int result = PlaceVertex(
        X, Y,
        [&] {
            ICaShapeParamSection* section = GetParamSection();
            ICaBluePrint* sheet = GetBluePrint();
            SetInsertPoint(X + section->GetSectionOffX() / sheet->GetHorzScale(),
                           Y + section->GetSectionOffY() / sheet->GetVertScale());
        },
        [&] { return RebuildPointsFromSection(PointClass, true); },
        [&] { return TCaDrawingShape::AddPoint(PointClass, X, Y); });
    if (result < 0)
        return result;
    RefreshGraphic();
    NotifyChanged();
    return result;
}

void TCaDigitizerShape::UnlockNote()
{
    if (!GetShapeGraphic()->ClassInfo().InheritsFrom("TCaShapeNote"))
        return;
    SetLockedPoint(false);
    SetLocked(false);
}

int TCaDigitizerShape::AddExtendPoint(const kvld::TClassInfo* PointClass, double X, double Y)
{
    TCaPointList* extended = ExtendPoints();
    if (!extended)
        return -1;
    const int index = extended->AddXY(PointClass, X, Y);
    RebuildPolygons();
    return index;
}

bool TCaDigitizerShape::RebuildAreaFromSectionPoints(const kvld::TClassInfo* PointClass)
{
    ICaShapeParamSection* section = GetBluePrint() && IsAreaGraphic() ? GetParamSection() : nullptr;
    if (!section)
        return false;
    const bool rebuilt = RebuildFromSectionPoints(PointClass, *section, false);
    RebuildPolygons();
    return rebuilt;
}

void TCaDigitizerShape::ScaleToSheet(double NewHorizontal, double NewVertical, double CenterX, double CenterY)
{
    if (NewHorizontal == 0 || NewVertical == 0)
        return;
    const double sx = NewHorizontal / GetHorizontalScale();
    const double sy = NewVertical / GetVerticalScale();
    if (!GetPointList())
        return;
    MultiplyVertices(sx, sy);
    FBPX *= sx;
    FBPY *= sy;
    MoveBy(CenterX - sx * CenterX, CenterY - sy * CenterY);
}

TArrayGPointF TCaDigitizerShape::GetSectionPoints()
{
    ICaShapeParamSection* section = GetBluePrint() && IsAreaGraphic() ? GetParamSection() : nullptr;
    if (!section)
        return {};
    PlaceSection(*section);
    TArrayGPointF points(static_cast<std::size_t>(section->GetSectionPointCount()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        bool arc = false;
        if (!section->GetSectionPoint(static_cast<int>(i), points[i].X, points[i].Y, arc))
            points[i] = {0, 0};
    }
    return points;
}

std::vector<GPointF> TCaDigitizerShape::GetPlanOutline()
{
    std::vector<GPointF> vertices = GetOutlinePoints();
    ICaShapeParamSection* section =
        vertices.size() == 1 && GetBluePrint() && GetShapeGraphic() && GraphicIs("TCaShapePoint") ? GetParamSection() : nullptr;
    if (!section || section->IsRoundSection() || section->GetSectionPointCount() < 3)
        return vertices;
    const GPointF at = vertices.front();
    section->PlaceSectionAt(at.X, at.Y);
    std::vector<GPointF> outline;
    for (int i = 0; i < section->GetSectionPointCount(); ++i) {
        GPointF p;
        bool arc = false;
        if (section->GetSectionPoint(i, p.X, p.Y, arc))
            outline.push_back(p);
    }
    if (outline.size() < 3)
        return vertices;
    const double angle = section->GetSectionAngle() * (-std::numbers::pi / 180) + GetRotationAngle();
    if (angle != 0)
        for (GPointF& p : outline)
            p = RotatePoint(at, p, angle);
    return outline;
}

bool TCaDigitizerShape::CanEditOutline() { return !(GetBluePrint() && IsAreaGraphic() && GetParamSection()); }

bool TCaDigitizerShape::HasArc()
{
    TCaPointList* points = GetPointList();
    if (!points)
        return false;
    if (points->GetCount() == 145 && GetShapeGraphic()->ClassInfo().InheritsFrom("TCaShapeLineArea"))
        return true;
    for (int i = 0; i < points->GetCount(); ++i)
        if (auto* vertex = dynamic_cast<TCaDigitizerPoint*>(points->GetPoint(i)); vertex && vertex->GetArc())
            return true;
    return false;
}

GPointF TCaDigitizerShape::GetBoundsCentre()
{
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    GetShapeGraphic()->GetImageBounds(minX, minY, maxX, maxY);
    const auto single = [](double V) { return static_cast<double>(static_cast<float>(V)); };
    return {(single(minX) + single(maxX)) / 2, (single(minY) + single(maxY)) / 2};
}

bool TCaDigitizerShape::GetNearestAxisPoint(GPointF& Point)
{
    ICaBluePrint* sheet = GetBluePrint();
    return sheet && sheet->FindNearestAxisCrossing(Point.X, Point.Y, FBasePX, FBasePY);
}
