#include "BusiModel/LineArea/kvldPlanDraw.h"

#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/Shapes/kvldGraphicVertices.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"

namespace kvld {

TArrayGPointF ScreenPoints(TCaShapeGraphic& Graphic, const std::vector<GPointF>& Points, const TViewTransform& View)
{
    TArrayGPointF screen;
    screen.reserve(Points.size());
    for (const GPointF& p : Points) {
        const GPointF s = Graphic.ModelToScreen(p.X, p.Y, View);
        screen.push_back({s.X, s.Y});
    }
    return screen;
}

void DrawEdgeBands(IShapeCanvas& Canvas, const TArrayGPointF& Outline, int Selected, int FillAlpha)
{
    const TColor32 fill = WithAlpha(kOpaqueRed, FillAlpha);
    const std::size_t n = Outline.size();
    for (std::size_t i = 0; n > 1 && i < n; ++i) {
        const TGPointF& a = Outline[i];
        const TGPointF& b = Outline[(i + 1) % n];
        const TColor32 border = static_cast<int>(i) == Selected ? 0xFF0000FF : kOpaqueRed;
        Canvas.DrawLine(border, a.X, a.Y, b.X, b.Y, fill, 4);
        Canvas.DrawDashedLine(border, kOpaqueWhite, a.X, a.Y, b.X, b.Y);
    }
}

void DrawDashedOutline(IShapeCanvas& Canvas, const TArrayGPointF& Outline, TColor32 Color)
{
    const std::size_t n = Outline.size();
    for (std::size_t i = 0; n > 1 && i < n; ++i) {
        const TGPointF& a = Outline[i];
        const TGPointF& b = Outline[(i + 1) % n];
        Canvas.DrawDashedLine(Color, kOpaqueWhite, a.X, a.Y, b.X, b.Y);
    }
}

} // namespace kvld
