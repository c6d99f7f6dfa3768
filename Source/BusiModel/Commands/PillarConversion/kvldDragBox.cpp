/*
 * Paints the box between two picked corners, converting them from image to screen coordinates
 * first. A fixed box is one solid frame, while a box still being dragged is drawn as four separate
 * dashed edges.
 */
#include "BusiModel/Commands/PillarConversion/kvldDragBox.h"

#include "BusiModel/Render/unCaImageProxy.h"
#include "Platform/Graphics/kvldShapeCanvas.h"

namespace kvld {

namespace {

constexpr TColor32 kOpaqueBlue = 0xFF0000FF;
constexpr TColor32 kOpaqueYellow = 0xFFFFFF00;
constexpr TColor32 kClear = 0x00000000;

} // namespace

void PaintDragBox(TBitmap32& Buffer, TCaImageProxy& Proxy, const GPointF& First, const GPointF& Other, bool Fixed)
{
    const int ax = Proxy.ImageToScreenX(First.X);
    const int ay = Proxy.ImageToScreenY(First.Y);
    const int bx = Proxy.ImageToScreenX(Other.X);
    const int by = Proxy.ImageToScreenY(Other.Y);
    TBitmapShapeCanvas canvas(Buffer);
    // Sorted per axis, so the drag direction does not matter: corners (50, 80) and (20, 10) give
    // left 20, top 10, right 50, bottom 80.
    const TRect box{std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)};
    if (Fixed) {
        canvas.FrameRect(box, kOpaqueYellow);
        return;
    }
    const double corners[][2] = {{1.0 * box.Left, 1.0 * box.Top},
                                 {1.0 * box.Right, 1.0 * box.Top},
                                 {1.0 * box.Right, 1.0 * box.Bottom},
                                 {1.0 * box.Left, 1.0 * box.Bottom}};
    for (std::size_t i = 0; i < 4; ++i) {
        const double* a = corners[i];
        // The modulo closes the outline: the edge from corner 3 ends at corner 0.
        const double* b = corners[(i + 1) % 4];
        canvas.DrawDashedLine(kOpaqueBlue, kClear, a[0], a[1], b[0], b[1]);
    }
}

} // namespace kvld
