// How the area graphic paints itself: its floor polygons (with the cushion of
// pile caps, footings and rafts) once they are built, else its digitized
// outline (with the rubber-band point while drawn), the highlighted edges and
// grips of a selected shape, and the grey fill on other sheets of its floor.
#include "BusiModel/LineArea/unCaShapeArea.h"

#include "BusiModel/BluePrint/unCaBluePrintCompCalcIntf.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaRecordPoint.h"
#include "BusiModel/LineArea/kvldOutlineMeasures.h"
#include "BusiModel/LineArea/kvldPlanDraw.h"
#include "BusiModel/Shapes/kvldGraphicVertices.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <algorithm>

namespace {

constexpr kvld::TColor32 kOtherSheetOutline = 0xFF4E4E4E;
// The cushion's platform colour $6BB7BD, made opaque with red and blue swapped.
constexpr kvld::TColor32 kCushion = 0xFFBDB76B;

// Read from the settings on each call, so a changed setting shows at the next painting. Values
// outside a byte are cut to its ends: 300 gives 255, -5 gives 0.
int FillAlpha() { return std::clamp<int>(kvld::ShapeDrawSettings().AreaTransparency, 0, 255); }

} // namespace

void TCaShapeArea::Draw(kvld::TBitmap32& Bitmap, bool Plain, const kvld::TViewTransform& View)
{
    DrawOnBitmap(Bitmap, Plain, View);
}

// A single vertex is drawable only while the shape is being drawn; afterwards it takes two. True
// also guarantees at least one vertex, on which DrawAnnotations relies when it takes the first
// point of its path.
bool TCaShapeArea::IsDrawable() { return GetVisible() && VertexCount() >= 1 && (VertexCount() > 1 || IsDrawing()); }

// Works in two stages. An added shape with polygons on the current floor paints those first and
// returns if its component is calculated; otherwise control runs on and the digitized outline is
// painted as well. A shape being drawn goes straight to the outline. Within a stage the order is
// the stacking: fills first, then edge bands, grips, and last the hints and labels.
void TCaShapeArea::DrawOn(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View)
{
    if (!IsDrawable())
        return;
    auto* shape = dynamic_cast<TCaDigitizerShape*>(GetOwner());
    const bool selected = shape && shape->GetSelected();
    const kvld::TColor32 fill = kvld::WithAlpha(GetColor(), FillAlpha());
    TCaFloorMultiPolygonList* list = GetFloorList();
    TCaMultiPolygonList* current = list ? list->GetCurrentPolygons() : nullptr;
    // The list may exist while the current floor has no polygons in it; the outline stage then
    // serves as the fallback.
    if (current && current->GetCount() > 0 && !IsDrawing() && shape && shape->GetIsAdded()) {
        const std::string subClass = shape->GetCompSubClass();
        // The cushion comes before the polygons so that they lie on top of it; drawn later, it
        // would cover them.
        if (subClass == "桩承台" || subClass == "独立基础" || subClass == "筏板") {
            TArrayGPointF cushion;
            BuildCushionOutline(cushion);
            if (!cushion.empty())
                Canvas.DrawPolygon(kvld::ScreenPoints(*this, cushion, View), kvld::kOpaqueBlack, kCushion);
        }
        if (TCaFloorMultiPolygonItem* item = list->GetCurrentItem())
            for (int i = 0; i < item->GetInMPList()->GetCount(); ++i)
                kvld::DrawDashedOutline(
                    Canvas, kvld::ScreenPoints(*this, kvld::LoopPoints(item->GetInMPList()->GetPolygon(i)->GetOuterLoop()), View),
                    kvld::kOpaqueBlack);
        for (int i = 0; i < current->GetCount(); ++i) {
            const kvld::TArrayGPointF outline =
                kvld::ScreenPoints(*this, kvld::LoopPoints(current->GetPolygon(i)->GetOuterLoop()), View);
            Canvas.DrawPolygon(outline, kvld::kOpaqueBlack, fill);
            // The bands run along the floor polygon's own edges, which need not match the
            // digitized vertices, so -1 is passed in place of a selected edge.
            if (selected && !Plain)
                kvld::DrawEdgeBands(Canvas, outline, -1, FillAlpha());
        }
        if (selected && !Plain && !GetLocked())
            DrawGrips(Canvas, View);
        DrawPXHint(Canvas, Plain, View);
        DrawLabels(Canvas, Plain, View);
        DrawSectionPoints(Canvas, Plain, View);
        DrawSlopeLines(Canvas, View);
        // Until the component is calculated its digitized outline is drawn on top.
        auto* calc = dynamic_cast<ICaBluePrintCompCalc*>(shape->GetPrjComponent());
        // A missing component, or one without the calculation interface, gives null and is treated
        // like an uncalculated one.
        if (calc && calc->GetComponentCalculated())
            return;
    }
    TArrayGPointF outline = GetOutlinePoints(false);
    // The cursor acts as a provisional last vertex: with straight vertices at (0, 0) and (4, 0)
    // and the cursor at (4, 3), a triangle is painted before the third click.
    if (IsDrawing())
        if (TCaRecordPoint* cursor = GetRecordPoint())
            outline.push_back({cursor->GetX(), cursor->GetY()});
    const kvld::TArrayGPointF screen = kvld::ScreenPoints(*this, outline, View);
    Canvas.DrawPolygon(screen, kvld::kOpaqueBlack, fill);
    if (!IsDrawing() && !Plain) {
        // Only the first index goes on to the bands; it starts at -1, the value the floor polygons
        // pass.
        int first = -1;
        int second = -1;
        if (selected) {
            GetSelectedEdge(first, second);
            kvld::DrawEdgeBands(Canvas, screen, first, FillAlpha());
        } else if (IsOfCurrentComponentSet()) {
            kvld::DrawDashedOutline(Canvas, screen, kvld::kOpaqueRed);
        }
    }
    if (!IsDrawing() && selected && !Plain && !GetLocked())
        DrawGrips(Canvas, View);
    DrawPXHint(Canvas, Plain, View);
    DrawLabels(Canvas, Plain, View);
    DrawSectionPoints(Canvas, Plain, View);
}

// The path is built from the digitized vertices, not from the expanded outline. A finished shape
// repeats its first point to measure the closing edge: A, B, C becomes A, B, C, A with three
// lengths. While drawing, the cursor ends the path instead, so A, B and the cursor give two
// lengths and no closing one.
void TCaShapeArea::DrawAnnotations(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View)
{
    TCaPointList* points = GetPointList();
    if (Plain || !IsDrawable() || !points)
        return;
    std::vector<GPointF> path;
    for (int i = 0; i < points->GetCount(); ++i)
        path.push_back({points->GetPoint(i)->GetX(), points->GetPoint(i)->GetY()});
    if (!IsDrawing())
        path.push_back(path.front());
    else if (TCaRecordPoint* cursor = GetRecordPoint())
        path.push_back({cursor->GetX(), cursor->GetY()});
    kvld::DrawPointLengths(*this, Canvas, path, GetFontSize(), View);
}

// Paints the shape on a sheet that need not be its own. The floor number of that sheet selects the
// polygons, and a sheet without a floor shows nothing.
void TCaShapeArea::DrawOnSheet(ICaBluePrint* Sheet, kvld::IShapeCanvas& Canvas, bool, const kvld::TViewTransform& View)
{
    if (!Sheet || !IsDrawable())
        return;
    auto* floor = dynamic_cast<TCaBaseFloor*>(Sheet->GetFloor());
    if (!floor)
        return;
    auto* shape = dynamic_cast<TCaDigitizerShape*>(GetOwner());
    const bool selected = shape && shape->GetSelected();
    // Model points go through the given Sheet and not through the graphic's own one, as
    // ScreenPoints would be handed; otherwise the shape would be placed by the wrong sheet's scale
    // and origin.
    const auto through = [&](const TArrayGPointF& Points) {
        kvld::TArrayGPointF screen;
        for (const GPointF& p : Points) {
            const GPointF image = Sheet->ModelToImage(p);
            screen.push_back({kvld::WorldToScreenX(image.X, View), kvld::WorldToScreenY(image.Y, View)});
        }
        return screen;
    };
    const kvld::TColor32 grey = kvld::WithAlpha(kvld::GreyOf(GetColor()), FillAlpha());
    TCaFloorMultiPolygonList* list = GetFloorList();
    TCaMultiPolygonList* polygons = list ? list->GetFloorPolygons(floor->GetFloorNo()) : nullptr;
    if (polygons && polygons->GetCount() > 0 && !IsDrawing()) {
        // Selection changes the colours of floor polygons only; the outline fallback below stays
        // grey even for a selected shape.
        const kvld::TColor32 fill = selected ? kvld::WithAlpha(kvld::kOpaqueRed, FillAlpha()) : grey;
        for (int i = 0; i < polygons->GetCount(); ++i)
            Canvas.DrawPolygon(through(kvld::LoopPoints(polygons->GetPolygon(i)->GetOuterLoop())),
                               selected ? kvld::kOpaqueBlack : kOtherSheetOutline, fill);
        // Ends here so that the grey outline is not painted over the floor's polygons.
        return;
    }
    // Reached when the floor has no polygons of this shape or the shape is still being drawn; the
    // outline then holds the placed vertices without the cursor point.
    if (GetBluePrint())
        Canvas.DrawPolygon(through(GetOutlinePoints(false)), kOtherSheetOutline, grey);
}
