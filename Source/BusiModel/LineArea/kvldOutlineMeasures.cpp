#include "BusiModel/LineArea/kvldOutlineMeasures.h"

#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaRecordPoint.h"
#include "BusiModel/Shapes/unCaShapeData.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Graphics/unCaBufferDraw.h"

#include <vector>

namespace kvld {

double RoundedPerimeter(const ::TArrayGPointF& Points, int High, int Digits)
{
    if (High + 1 < 2 || High >= static_cast<int>(Points.size()))
        return 0;
    const auto edge = [&](int I, int J) {
        return RoundToDigit(GetPointDistance(Points[static_cast<std::size_t>(I)], Points[static_cast<std::size_t>(J)]),
                            static_cast<std::int8_t>(Digits));
    };
    if (High == 1)
        return edge(0, 1);
    double sum = 0;
    for (int i = 0; i < High; ++i)
        sum += edge(i, i + 1);
    return sum + edge(High, 0);
}

double ShiftedPolygonArea(const ::TArrayGPointF& Points, int Count, int Digits)
{
    if (Count < 3 || Count > static_cast<int>(Points.size()))
        return 0;
    // Relative to the first point, so that the shoelace sum stays exact far from
    // the origin.
    ::TArrayGPointF shifted(Points.begin(), Points.begin() + Count);
    const ::GPointF first = shifted.front();
    for (::GPointF& p : shifted)
        p = {p.X - first.X, p.Y - first.Y};
    return RoundToDigit(GetPolygonArea(shifted.data(), Count), static_cast<std::int8_t>(Digits));
}

int SheetDigits(ICaBluePrint* Sheet) { return Sheet ? Sheet->GetRoundDigit() : -2; }

double RubberBandLength(TCaShapeGraphic& Graphic)
{
    TCaPointList* points = Graphic.GetPointList();
    TCaRecordPoint* cursor = Graphic.GetRecordPoint();
    if (!points || points->GetCount() == 0 || !Graphic.IsDrawing() || !cursor)
        return 0;
    return points->GetLast()->GetScaledDistance(cursor);
}

::TArrayGPointF LoopPoints(const unCaMultiPolygon::TBoLoop& Loop)
{
    ::TArrayGPointF points;
    points.reserve(static_cast<std::size_t>(Loop.Count()));
    for (int i = 0; i < Loop.Count(); ++i)
        points.push_back({Loop[i].X, Loop[i].Y});
    return points;
}

::TArrayGPointF OffsetOutline(const ::TArrayGPointF& Points, double Distance)
{
    if (Points.empty())
        return {};
    std::vector<TGPointF> in;
    in.reserve(Points.size());
    for (const ::GPointF& p : Points)
        in.push_back({p.X, p.Y});
    const kvld::TArrayGPointF out = TCaOuter::OffsetPolygon(in.data(), static_cast<int>(in.size()), Distance);
    ::TArrayGPointF result;
    result.reserve(out.size());
    for (const TGPointF& p : out)
        result.push_back({p.X, p.Y});
    return result;
}

TCaFloorMultiPolygonList* FilledFloorList(TCaShapeData* Data)
{
    auto* floors = Data ? kvld::FastCast<ICaFloorMultiPolygonList>(Data->GetFloorPolygons()) : nullptr;
    TCaFloorMultiPolygonList* list = floors ? floors->GetFloorList() : nullptr;
    if (!list || (list->GetCount() == 0 && list->GetPolygons()->GetCount() == 0))
        return nullptr;
    return list;
}

} // namespace kvld
