/*
 * Answers hit tests, measures lengths and draws for a graphic given as a list of points, keeping
 * no state of its own between calls. The functions that test or draw the line itself first turn
 * the point list into a flat vertex array in which arcs are approximated, so that straight and
 * curved stretches go through the same edge loops. Hit tests and drawing take unscaled vertices,
 * while the drawing length takes sheet-scaled ones. Edge labels and the rubber length work on the
 * points themselves.
 */
#include "BusiModel/Shapes/kvldPolylineGraphic.h"

#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaRecordPoint.h"
#include "BusiModel/Shapes/kvldGraphicVertices.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "Platform/Graphics/kvldShapeCanvas.h"

#include <vector>

namespace kvld {

bool IsNearPolyline(TCaShapeGraphic& Graphic, double X, double Y, double Scale)
{
    TCaPointList* points = Graphic.GetPointList();
    if (!points || points->GetCount() < 2)
        return false;
    // Unscaled vertices, because X and Y are compared with them directly.
    const ::TArrayGPointF array = ExpandVertices(points, false);
    GPointF nearest;
    // The reach shrinks as the view is enlarged: at Scale 2 it is 8 model units, at Scale 0.5 it
    // is 32.
    return GetPointPolylineDistance(array.data(), static_cast<int>(array.size()), {X, Y}, nearest) <= 16 / Scale;
}

int PolylineInsertIndex(TCaShapeGraphic& Graphic, double X, double Y, double Scale)
{
    TCaPointList* points = Graphic.GetPointList();
    if (!points || points->GetCount() < 2)
        return -1;
    std::vector<int> runEnds;
    const ::TArrayGPointF array = ExpandVertices(points, false, &runEnds);
    double best = 1.7e308;
    int bestEdge = 1;
    // Edge j joins entries j - 1 and j. The strict comparison below keeps the earlier edge when
    // two are equally near, as at a shared vertex.
    for (std::size_t j = 1; j < array.size(); ++j) {
        GPointF nearest;
        const double d = GetPointSegmentDistance({X, Y}, {array[j - 1], array[j]}, nearest);
        if (d < best) {
            best = d;
            bestEdge = static_cast<int>(j);
        }
    }
    if (!(best < 16 / Scale))
        return -1;
    const int j = bestEdge;
    // In the first half of the first point's own run the new point goes to the end of the list,
    // past the last point.
    if (j < runEnds[0] / 2.0)
        return points->GetCount();
    if (j <= runEnds[0])
        return 1;
    // An edge in the first half of point k's run inserts before k, one in the second half after
    // it. With run ends 1, 11, 12, edge 3 lies below 1 + 5 and gives 1, while edge 8 gives 2. A
    // straight point has a run of one entry, so with run ends 1, 2, 3 edge 2 gives 2, between the
    // second and third points.
    for (std::size_t k = 1; k < runEnds.size(); ++k) {
        if (j < runEnds[k - 1] + (runEnds[k] - runEnds[k - 1]) / 2.0)
            return static_cast<int>(k);
        if (runEnds[k] >= j)
            return static_cast<int>(k) + 1;
    }
    return points->GetCount();
}

double PolylineDrawingLength(TCaShapeGraphic& Graphic, bool ScaledRecordPoint)
{
    TCaPointList* points = Graphic.GetPointList();
    if (!points)
        return 0;
    ::TArrayGPointF array = ExpandVertices(points, true);
    // With a current point the placed points are measured alone; otherwise the record point closes
    // the path as a provisional last vertex.
    if (points->GetCurrentPoint())
        return points->GetCount() >= 2 ? SumEdgeLengths(array, Graphic.GetLengthDigits()) : 0;
    TCaRecordPoint* record = Graphic.GetRecordPoint();
    if (points->GetCount() < 1 || !record)
        return 0;
    array.push_back(ScaledRecordPoint ? GPointF{record->GetScaledX(), record->GetScaledY()} : record->GetGPointF());
    // Rounding happens per edge, so the sum can differ from the rounded total: 1.26 and 2.26 at
    // one decimal give 3.6, not 3.5.
    return SumEdgeLengths(array, Graphic.GetLengthDigits());
}

double PolylineRubberLength(TCaShapeGraphic& Graphic)
{
    TCaPointList* points = Graphic.GetPointList();
    TCaRecordPoint* record = Graphic.GetRecordPoint();
    if (!Graphic.IsDrawing() || !points || points->GetCount() < 1 || !record)
        return 0;
    return points->GetLast()->GetScaledDistance(record);
}

int PolylineHitTest(TCaShapeGraphic& Graphic, double X, double Y, double Scale)
{
    TCaPointList* points = Graphic.GetPointList();
    // Points are tested before the line, since a hit on a point is normally near the line too and
    // would otherwise answer 2.
    if (points && points->FindPointAt(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Scale)))
        return 1;
    return IsNearPolyline(Graphic, X, Y, Scale) ? 2 : 0;
}

std::uint8_t PolylineVertexHitKind(TCaShapeGraphic& Graphic, double X, double Y, double Scale)
{
    std::uint8_t kind = 0;
    TCaPointList* points = Graphic.GetPointList();
    // Selection and lock are checked first, so SelectPointAt is not called on an unselected or
    // locked graphic; a hit on its point can still answer 2 through the line.
    if (points && Graphic.GetSelected() && !Graphic.GetLockedPoint() &&
        points->SelectPointAt(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Scale)))
        kind = 1;
    if (kind == 0 && IsNearPolyline(Graphic, X, Y, Scale))
        kind = 2;
    return kind;
}

void DrawPolylineEdges(TCaShapeGraphic& Graphic, IShapeCanvas& Canvas, bool Plain, const TViewTransform& View,
                       const TPolylineLook& Look)
{
    TCaPointList* points = Graphic.GetPointList();
    if (!Graphic.GetVisible() || !points || points->GetCount() == 0)
        return;
    ::TArrayGPointF screen = ExpandVertices(points, false);
    for (GPointF& p : screen)
        p = Graphic.ModelToScreen(p.X, p.Y, View);
    const TColor32 color = Graphic.GetColor();
    const TColor32 fill = WithAlpha(color, Look.Alpha);
    const bool marks = !Graphic.IsDrawing() && !Plain;
    const bool selected = Graphic.GetSelected();
    // Selected and highlighted exclude each other: both get the dashes, but the red band sides go
    // to the highlighted graphic alone.
    const bool highlighted = marks && !selected && Graphic.IsOfCurrentComponentSet();
    for (std::size_t i = 1; i < screen.size(); ++i) {
        const GPointF a = screen[i - 1], b = screen[i];
        Canvas.DrawLine(color, a.X, a.Y, b.X, b.Y, fill, Look.LineWidth);
        if (marks && (selected || highlighted))
            Canvas.DrawDashedLine(kOpaqueWhite, color, a.X, a.Y, b.X, b.Y);
        if (highlighted)
            Canvas.DrawBandSides(kOpaqueRed, a.X, a.Y, b.X, b.Y, Look.LineWidth);
    }
    if (Graphic.IsDrawing())
        if (TCaRecordPoint* record = Graphic.GetRecordPoint()) {
            // The early return on an empty list matters here, as back() needs an entry. With a
            // single point the edge loop draws nothing and this line is all that shows.
            const GPointF a = screen.back();
            const GPointF b = Graphic.ModelToScreen(record->GetX(), record->GetY(), View);
            Canvas.DrawLine(color, a.X, a.Y, b.X, b.Y, fill, 2);
        }
    // Grips come last so that the edges don't cover them.
    if (selected && !Plain && !Graphic.GetLockedPoint())
        Graphic.DrawGrips(Canvas, View);
}

::TArrayGPointF ScreenVerticesThrough(TCaShapeGraphic& Graphic, ICaBluePrint& Sheet, const TViewTransform& View)
{
    ::TArrayGPointF screen = ExpandVertices(Graphic.GetPointList(), false);
    // The sheet passed in maps model to image coordinates, then the view maps those to the screen.
    for (GPointF& p : screen)
        p = {WorldToScreenX(Sheet.ModelToImageX(p.X), View), WorldToScreenY(Sheet.ModelToImageY(p.Y), View)};
    return screen;
}

void DrawEdgeLengths(TCaShapeGraphic& Graphic, IShapeCanvas& Canvas, const TViewTransform& View)
{
    TCaPointList* points = Graphic.GetPointList();
    if (!points)
        return;
    const TTextFont font{Graphic.GetFontName(), Graphic.GetFontSize(), Graphic.GetFontColor()};
    // Walks the points, not the expanded vertices, so an arc doesn't get a label for every small
    // piece. Lists of none or one point draw nothing.
    for (int i = 0; i + 1 < points->GetCount(); ++i) {
        const TCaPoint* a = points->GetPoint(i);
        const TCaPoint* b = points->GetPoint(i + 1);
        Graphic.DrawSegmentLength(Canvas, Graphic.ModelToImagePoint(a->GetX(), a->GetY()),
                                  Graphic.ModelToImagePoint(b->GetX(), b->GetY()), font, View);
    }
}

} // namespace kvld
