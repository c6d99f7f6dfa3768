// How the line-area graphic paints itself: the band of an uncalculated shape,
// or its calculated floor polygons (with the cushion of foundation works), the
// drawn segments of a selected shape, the rubber band and pending band while it
// is drawn, and its grips.
#include "BusiModel/LineArea/unCaShapeLineArea.h"

#include "BusiModel/Components/unCaShapeComponentAccess.h"
#include "BusiModel/LineArea/kvldOutlineMeasures.h"
#include "BusiModel/LineArea/kvldPlanDraw.h"

#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaMarkRect.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaRecordPoint.h"
#include "BusiModel/Shapes/kvldGraphicVertices.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Graphics/kvldShapeCanvas.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr kvld::TColor32 kRubberBand = 0xFFBFBFBF;
constexpr kvld::TColor32 kPendingFirstSide = 0xFFFF00FF;
// The leading byte is the alpha, as in the opaque cushion colour below: 0x7F is 127 of 255, so the
// second side of the pending band is painted at about half strength while the first side is
// opaque.
constexpr kvld::TColor32 kPendingSecondSide = 0x7F00FF00;
constexpr kvld::TColor32 kOtherSheetOutline = 0xFF4E4E4E;
// The cushion's platform colour $6BB7BD, made opaque with red and blue swapped.
constexpr kvld::TColor32 kCushion = 0xFFBDB76B;
constexpr int kSegmentTextSize = 10;

} // namespace

// Puts the AreaTransparency setting in place of the alpha of the shape's own colour. The setting
// is read at the time of the call, so a change shows at the next repaint. DrawOn uses the result
// both for the calculated floor polygons and for the uncalculated band.
kvld::TColor32 TCaShapeLineArea::GetFillColor()
{
    return kvld::WithAlpha(GetColor(), kvld::ShapeDrawSettings().AreaTransparency);
}


// Joins the points of the vertex array on screen and leaves the line open. Grip is a zero-based
// segment number, segment 0 lying between points 0 and 1; the -1 that HitTestVertex sets as
// current edge matches no segment.
void TCaShapeLineArea::DrawDrawnSegments(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View, int Grip)
{
    const kvld::TArrayGPointF screen = kvld::ScreenPoints(*this, GetVertexArray(false), View);
    // Starting at 1 pairs a point with the one before it and draws nothing for an empty or
    // one-point array. With four points i runs 1, 2, 3 for segments 0, 1, 2.
    for (std::size_t i = 1; i < screen.size(); ++i) {
        const kvld::TGPointF& a = screen[i - 1];
        const kvld::TGPointF& b = screen[i];
        if (static_cast<int>(i) - 1 == Grip) {
            // The segment of the grip: a blue band 3 wide under a thin red line.
            Canvas.DrawLine(kvld::kOpaqueBlue, a.X, a.Y, b.X, b.Y, kvld::kOpaqueBlue, 3);
            // The red line must come after the blue one, or the wider blue band would cover it.
            Canvas.DrawLine(kvld::kOpaqueRed, a.X, a.Y, b.X, b.Y, kvld::kOpaqueRed, 0);
        } else {
            Canvas.DrawLine(GetColor(), a.X, a.Y, b.X, b.Y, GetColor(), 0);
        }
    }
}

void TCaShapeLineArea::DrawMarkedEdges(kvld::IShapeCanvas& Canvas, const TCaMultiPolygon& Polygon,
                                       const kvld::TViewTransform& View)
{
    const kvld::TArrayGPointF loop = kvld::ScreenPoints(*this, kvld::LoopPoints(Polygon.GetOuterLoop()), View);
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const kvld::TGPointF& a = loop[i];
        // The modulo leads the last edge back to the first point: with 4 points, i = 3 joins point
        // 3 to point 0. An empty loop does not enter the body, so there is no modulo by zero.
        const kvld::TGPointF& b = loop[(i + 1) % loop.size()];
        const kvld::TColor32 color = static_cast<int>(i) == Polygon.GetHitEdge() ? kvld::kOpaqueBlue : kvld::kOpaqueRed;
        Canvas.DrawLine(color, a.X, a.Y, b.X, b.Y, color, 4);
    }
}

// Paints from back to front, so the order of the calls decides what covers what: fills first, then
// edges and segments, span labels, grips, texts and last the supports. Plain leaves out the marked
// edges, the drawn segments, the red ring, the grips and the supports.
void TCaShapeLineArea::DrawOn(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View)
{
    // The sheet is tested here because the span check further down reads its floor without asking
    // again.
    if (!GetVisible() || VertexCount() == 0 || !GetBluePrint())
        return;
    TCaDigitizerShape* shape = GetDigitizerShape();
    const bool selected = shape && shape->GetSelected();
    // Null also stands for a list without polygons, so a shape whose list is empty is painted as a
    // band. A shape still being drawn takes that branch even if it has polygons.
    TCaMultiPolygonList* current = GetCurrentPolygonList();
    if (current && !IsDrawing()) {
        // The cushions come before the floor polygons, which are then painted over them.
        if (shape && shape->GetCompCategory() == "基础工程")
            for (const TArrayGPointF& cushion : BuildCushionOutlines())
                Canvas.DrawPolygon(kvld::ScreenPoints(*this, cushion, View), kvld::kOpaqueBlack, kCushion);
        // A girder whose spans disagree with its "跨数量" is filled red.
        auto* component = GetPrjComponentIntf(shape);
        // A shape without a component interface counts as matching and keeps its own fill.
        const bool matches = !component || component->SpanCountMatches(GetBluePrint()->GetFloor());
        const kvld::TColor32 fill =
            matches ? GetFillColor() : kvld::WithAlpha(kvld::kOpaqueRed, kvld::ShapeDrawSettings().AreaTransparency);
        // Drawn ahead of the polygons, so that the fills lie over these outlines.
        DrawCutParts(Canvas, View);
        for (int i = 0; i < current->GetCount(); ++i) {
            const TCaMultiPolygon& polygon = *current->GetPolygon(i);
            Canvas.DrawPolygon(kvld::ScreenPoints(*this, kvld::LoopPoints(polygon.GetOuterLoop()), View),
                               kvld::kOpaqueBlack, fill);
            if (selected && !Plain && polygon.GetMarked())
                DrawMarkedEdges(Canvas, polygon, View);
        }
        if (selected && !Plain)
            DrawDrawnSegments(Canvas, View, GetCurrentEdge());
        // Plain is not asked here, unlike for the segments above: a selected shape shows its span
        // labels in a plain drawing too.
        if (selected)
            DrawSpanMarks(Canvas, View);
    } else {
        const TArrayGPointF outline = BuildOutlinePolygon();
        if (!outline.empty())
            Canvas.DrawPolygon(kvld::ScreenPoints(*this, outline, View), kvld::kOpaqueBlack, GetFillColor());
        // A selected shape shows its drawn segments, an unselected one of the current component
        // set a red ring round its band. Neither appears while the shape is being drawn.
        if (selected && !IsDrawing() && !Plain)
            DrawDrawnSegments(Canvas, View);
        else if (!selected && !IsDrawing() && !Plain && !outline.empty() && IsOfCurrentComponentSet())
            kvld::DrawClosedOutline(Canvas, kvld::ScreenPoints(*this, outline, View), kvld::kOpaqueRed);
        TCaRecordPoint* cursor = GetRecordPoint();
        TCaPointList* points = GetPointList();
        if (IsDrawing() && cursor && points && points->GetCount() > 0) {
            const GPointF last = points->GetLast()->GetGPointF();
            const GPointF a = ModelToScreen(last.X, last.Y, View);
            const GPointF b = ModelToScreen(cursor->GetX(), cursor->GetY(), View);
            Canvas.DrawLine(kRubberBand, a.X, a.Y, b.X, b.Y, kRubberBand, 0.5);
            TArrayGPointF band;
            const double w = GetLineWidth();
            // BuildOutline gives four corners for any base line type, so the fixed indices below
            // are valid: 0 and 3 are the first side, 1 and 2 the second. The two long sides are
            // drawn and the short ends stay open.
            BuildOutline(GetBaseLineType(), band, last.X, last.Y, cursor->GetX(), cursor->GetY(), w, w / 2);
            const kvld::TArrayGPointF s = kvld::ScreenPoints(*this, band, View);
            Canvas.DrawLine(kPendingFirstSide, s[0].X, s[0].Y, s[3].X, s[3].Y, kPendingFirstSide, 0.5);
            Canvas.DrawLine(kPendingSecondSide, s[1].X, s[1].Y, s[2].X, s[2].Y, kPendingSecondSide, 0.5);
        }
    }
    if (selected && !Plain && !GetLocked() && !IsDrawing())
        DrawGrips(Canvas, View);
    DrawPXHint(Canvas, Plain, View);
    DrawLabels(Canvas, Plain, View);
    if (current && !IsDrawing())
        DrawPieceLengths(Canvas, Plain, View);
    // DrawSupports tests the selection itself, so it can be called for any shape here.
    if (!Plain)
        DrawSupports(Canvas, View);
}

void TCaShapeLineArea::DrawCutParts(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View)
{
    TCaFloorMultiPolygonList* list = GetFloorList();
    TCaFloorMultiPolygonItem* item = list ? list->GetCurrentItem() : nullptr;
    TCaMultiPolygonList* cut = item ? item->GetCutList() : nullptr;
    // A missing floor list, current item or cut list leaves cut null, and the loop then does not
    // run. The parts get an outline without a fill.
    for (int i = 0; cut && i < cut->GetCount(); ++i)
        kvld::DrawClosedOutline(Canvas, kvld::ScreenPoints(*this, kvld::LoopPoints(cut->GetPolygon(i)->GetOuterLoop()), View),
                                kvld::kOpaqueBlack);
}

void TCaShapeLineArea::DrawSpanMarks(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View)
{
    TCaDigitizerShape* shape = GetDigitizerShape();
    TCaFloorMultiPolygonList* list = GetFloorList();
    TCaFloorMultiPolygonItem* item = list ? list->GetCurrentItem() : nullptr;
    TCaMultiPolygonList* polygons = item ? item->GetMPList() : nullptr;
    if (!shape || !shape->GetSelected() || !polygons)
        return;
    TCaMultiPolygon* marked = nullptr;
    // The search ends at the first marked polygon; further marked ones get no labels.
    for (int i = 0; i < polygons->GetCount() && !marked; ++i)
        if (TCaMultiPolygon* polygon = polygons->GetPolygon(i); polygon->GetMarked())
            marked = polygon;
    // Spans are looked up by the polygon's ID as decimal text: ID 12 is searched for as "12".
    TCaPrjCompSpan* span = marked ? item->FindSpanByPolygonID(std::to_string(marked->GetID())) : nullptr;
    if (!span)
        return;
    const kvld::TTextFont font{GetFontName(), GetFontSize(), GetFontColor()};
    const auto f = [](double Value) { return static_cast<float>(Value); };
    for (const auto& rect : span->BuildLabelRects(font, shape->GetCompSubClass(), f(View.OffsetX), f(View.OffsetY),
                                                  f(View.OriginX), f(View.OriginY), f(View.Scale))) {
        if (rect->Text.empty())
            continue;
        // Corners 0 and 2 serve as opposite corners, and min and max put them in order whichever
        // way round they lie. With a = (120.4, 80.6) and b = (60.5, 100.2) the box is 61, 81, 120,
        // 100, as lround takes a half away from zero.
        const GPointF& a = rect->Corners[0];
        const GPointF& b = rect->Corners[2];
        const auto at = [](double Value) { return static_cast<int>(std::lround(Value)); };
        const kvld::TRect box{at(std::min(a.X, b.X)), at(std::min(a.Y, b.Y)), at(std::max(a.X, b.X)),
                              at(std::max(a.Y, b.Y))};
        Canvas.DrawTextInRect(box, rect->Text, font, 0);
    }
}

void TCaShapeLineArea::DrawSupports(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View)
{
    TCaDigitizerShape* shape = GetDigitizerShape();
    ICaBluePrint* sheet = GetBluePrint();
    TCaFloorMultiPolygonList* list = GetFloorList();
    if (!shape || !shape->GetSelected() || !sheet || !sheet->GetFloor() || !list)
        return;
    TCaFloorMultiPolygonItem* item = list->GetCurrentItem();
    TCaUpHoldSeatList* supports = item ? item->GetUpHoldList() : nullptr;
    // Seats that are no support or have no point are skipped. The seat's own selection, not the
    // shape's, is handed to the grip.
    for (int i = 0; supports && i < supports->GetCount(); ++i)
        if (TCaUpHoldSeat* seat = supports->GetSeat(i); seat && seat->IsSupport() && seat->GetPoint()) {
            const GPointF at = ModelToScreen(seat->GetPoint()->GetX(), seat->GetPoint()->GetY(), View);
            DrawCrossGrip(Canvas, at.X, at.Y, kvld::kOpaqueBlack, kvld::kOpaqueWhite, seat->GetSelected());
        }
}

void TCaShapeLineArea::DrawAnnotations(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View)
{
    TCaPointList* points = GetPointList();
    if (Plain || !GetVisible() || !GetBluePrint() || !points || points->GetCount() == 0)
        return;
    // The lengths are taken along the points of the point list, not along the corners of the band.
    std::vector<GPointF> path;
    for (int i = 0; i < points->GetCount(); ++i)
        path.push_back({points->GetPoint(i)->GetX(), points->GetPoint(i)->GetY()});
    kvld::DrawPointLengths(*this, Canvas, path, kSegmentTextSize, View);
}

void TCaShapeLineArea::DrawOnSheet(ICaBluePrint* Sheet, kvld::IShapeCanvas& Canvas, bool,
                                   const kvld::TViewTransform& View)
{
    // Two vertices are needed here, while DrawOn starts at one: this method has no rubber band to
    // show for a single point.
    if (!Sheet || !GetVisible() || VertexCount() < 2)
        return;
    TCaDigitizerShape* shape = GetDigitizerShape();
    const bool selected = shape && shape->GetSelected();
    // Goes from model to image with the sheet passed in, not the shape's own, and then from image
    // to screen, so the result follows the sheet being painted.
    const auto through = [&](const TArrayGPointF& Points) {
        kvld::TArrayGPointF screen;
        for (const GPointF& p : Points) {
            const GPointF image = Sheet->ModelToImage(p);
            screen.push_back({kvld::WorldToScreenX(image.X, View), kvld::WorldToScreenY(image.Y, View)});
        }
        return screen;
    };
    const kvld::TColor32 grey = kvld::WithAlpha(kvld::GreyOf(GetColor()), kvld::ShapeDrawSettings().AreaTransparency);
    TCaMultiPolygonList* current = GetCurrentPolygonList();
    if (current && !IsDrawing()) {
        // The selection shows just in this branch; the band of an uncalculated shape below is grey
        // with a black outline, selected or not.
        const kvld::TColor32 fill = selected ? kvld::WithAlpha(kvld::kOpaqueRed, kvld::ShapeDrawSettings().AreaTransparency)
                                             : grey;
        for (int i = 0; i < current->GetCount(); ++i)
            Canvas.DrawPolygon(through(kvld::LoopPoints(current->GetPolygon(i)->GetOuterLoop())),
                               selected ? kvld::kOpaqueBlack : kOtherSheetOutline, fill);
        // Without this return the band would be painted over the floor polygons.
        return;
    }
    const TArrayGPointF outline = BuildOutlinePolygon();
    if (!outline.empty())
        Canvas.DrawPolygon(through(outline), kvld::kOpaqueBlack, grey);
}
