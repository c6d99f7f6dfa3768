/*
 * Computes the zoom and offsets of a view. Fit and ZoomToRect both end in FitBox, ZoomAt rescales
 * about one point and PanBy only shifts the offsets. Both places that set the zoom clamp it above
 * 0, so ViewToImage can divide by it.
 */
#include "BusiModel/Cad/kvldCadView.h"

#include <algorithm>
#include <cmath>

namespace kvld::cad {

void TCadView::FitBox(double Left, double Top, double Right, double Bottom, int ViewWidth, int ViewHeight)
{
    // The last pixel's position: a drawing's border on its far edge stays visible.
    const double spanX = std::max(ViewWidth - 1, 0);
    const double spanY = std::max(ViewHeight - 1, 0);
    const double width = Right - Left;
    const double height = Bottom - Top;
    // A 100 × 50 box in a 201 × 201 view gives 200 / 100 = 2 and 200 / 50 = 4, and the smaller, 2,
    // shows it whole; a side without length is left out.
    double zoom = 0;
    if (width > 0)
        zoom = spanX / width;
    if (height > 0)
        zoom = zoom > 0 ? std::min(zoom, spanY / height) : spanY / height;
    if (zoom > 0 && std::isfinite(zoom))
        FZoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    FOffsetX = (Left + Right) / 2 * FZoom - spanX / 2;
    FOffsetY = (Top + Bottom) / 2 * FZoom - spanY / 2;
}

void TCadView::Fit(double Width, double Height, int ViewWidth, int ViewHeight)
{
    FitBox(0, 0, std::max(Width, 0.0), std::max(Height, 0.0), ViewWidth, ViewHeight);
}

void TCadView::ZoomToRect(double X1, double Y1, double X2, double Y2, int ViewWidth, int ViewHeight)
{
    if (std::abs(X2 - X1) < kMinRectPixels || std::abs(Y2 - Y1) < kMinRectPixels)
        return;
    const TCadPoint a = ViewToImage(std::min(X1, X2), std::min(Y1, Y2));
    const TCadPoint b = ViewToImage(std::max(X1, X2), std::max(Y1, Y2));
    FitBox(a.X, a.Y, b.X, b.Y, ViewWidth, ViewHeight);
}

void TCadView::ZoomAt(double Factor, double X, double Y)
{
    if (!(Factor > 0) || !std::isfinite(Factor))
        return;
    const TCadPoint under = ViewToImage(X, Y);
    // Clamped before the offsets are derived, so the point stays put at the zoom limits too.
    FZoom = std::clamp(FZoom * Factor, kMinZoom, kMaxZoom);
    FOffsetX = under.X * FZoom - X;
    FOffsetY = under.Y * FZoom - Y;
}

void TCadView::PanBy(double DX, double DY)
{
    FOffsetX -= DX;
    FOffsetY -= DY;
}

} // namespace kvld::cad
