/*
 * Keeps the zoom and offsets that map between image coordinates and view pixels. Changes of
 * position end in SetOffset, which clamps them to a canvas larger than the image, with the margins
 * placing the image in its middle. Offsets are stored in image units and handed out in pixels, so
 * methods that change the zoom set it first and then the offset.
 */
#include "Forms/SheetSplitter/kvldSpliterView.h"

#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kvld {

namespace {

// The offset of one axis kept on the canvas, or the canvas centred in a view
// larger than it; the bounds in single precision.
double ClampOffset(double Offset, double Canvas, int View, double Zoom)
{
    // Works in image units. With a canvas of 2000 and a view of 500 pixels, zoom 0.5 shows 1000
    // units, so the offset stays within -1000 to 0; zoom 0.2 shows 2500, and both bounds become
    // 250, which centres the canvas.
    const auto viewUnits = static_cast<float>(View / Zoom);
    float upper = 0;
    float lower = 0;
    if (Canvas > viewUnits) {
        lower = static_cast<float>(-(Canvas - viewUnits));
    } else {
        upper = static_cast<float>((viewUnits - Canvas) / 2);
        lower = upper;
    }
    if (Offset > upper)
        return upper;
    if (Offset < lower)
        return lower;
    return Offset;
}

} // namespace

void TSpliterView::SetImage(double Width, double Height, double MaxZoom)
{
    FHasImage = true;
    FImageWidth = Width;
    FImageHeight = Height;
    FMaxZoom = MaxZoom;
    // An image 1000 wide on a canvas of 2000 gets a margin of 500 on either side.
    FMarginX = static_cast<int>(Round((kCanvasFactor - 1) * Width * 0.5));
    FMarginY = static_cast<int>(Round((kCanvasFactor - 1) * Height * 0.5));
    FOffsetX = FOffsetY = 0;
    UpdateScaleLimits();
}

void TSpliterView::Clear()
{
    FHasImage = false;
    FImageWidth = FImageHeight = 0;
    FZoom = 1;
    FOffsetX = FOffsetY = 0;
    FMarginX = FMarginY = 0;
    UpdateScaleLimits();
}

void TSpliterView::SetViewSize(int Width, int Height)
{
    FViewWidth = Width;
    FViewHeight = Height;
    UpdateScaleLimits();
}

void TSpliterView::UpdateScaleLimits()
{
    FMaxScale = kMaxScale;
    if (!FHasImage) {
        FMinScale = kMinScale;
        return;
    }
    if (FImageWidth <= 0 || FImageHeight <= 0) {
        FMinScale = kMinScale;
        return;
    }
    const double fit = std::min(FViewWidth / FImageWidth, FViewHeight / FImageHeight);
    // For an image of 1000 by 1000 in a view of 800 by 600 the fit is 0.6 and the minimum 0.3. The
    // cap keeps the minimum from exceeding the largest zoom.
    FMinScale = std::min(fit / 2, GetMaxZoom());
}

void TSpliterView::CentreOn(cad::TCadPoint Point)
{
    // Solves the image-to-screen formula for the offset that puts the point in the middle; near
    // the canvas edge the clamp may leave it off centre.
    SetOffset(FViewWidth / 2.0 - FZoom * (Point.X + FMarginX), FViewHeight / 2.0 - FZoom * (Point.Y + FMarginY));
}

void TSpliterView::ZoomToFit()
{
    if (!FHasImage || FImageWidth <= 0 || FImageHeight <= 0)
        return;
    const double fit = std::min(FViewWidth / FImageWidth, FViewHeight / FImageHeight);
    FZoom = std::min(fit, GetMaxZoom());
    CentreOn({FImageWidth / 2, FImageHeight / 2});
}

void TSpliterView::Wheel(bool Forward, int X, int Y, double SpeedPercent)
{
    const double factor = SpeedPercent / 100;
    // Zero would divide by zero on a backward step, and a negative factor would turn the zoom
    // negative.
    if (factor <= 0)
        return;
    // Must be read before FZoom changes, since the conversion uses the current zoom.
    const cad::TCadPoint under = ScreenToImage(X, Y);
    const double zoom = static_cast<double>(Round((Forward ? FZoom * factor : FZoom / factor) * 1e6)) / 1e6;
    // std::clamp needs a lower bound no greater than the upper one, which the fallback minimum
    // alone does not ensure.
    FZoom = std::clamp(zoom, std::min(FMinScale, GetMaxZoom()), GetMaxZoom());
    SetOffset(X - FZoom * (under.X + FMarginX), Y - FZoom * (under.Y + FMarginY));
}

void TSpliterView::ZoomToRect(int X1, int Y1, int X2, int Y2)
{
    const int width = std::abs(X2 - X1);
    const int height = std::abs(Y2 - Y1);
    if (width == 0 || height == 0)
        return;
    const cad::TCadPoint centre = ScreenToImage((X1 + X2) / 2.0, (Y1 + Y2) / 2.0);
    // The tighter axis decides: a 200 by 100 rectangle in an 800 by 600 view allows factors 4 and
    // 6, so the zoom grows by 4.
    FZoom = std::min(GetMaxZoom(), FZoom * std::min(static_cast<double>(FViewWidth) / width,
                                                    static_cast<double>(FViewHeight) / height));
    CentreOn(centre);
}

void TSpliterView::ScrollBy(double DX, double DY) { SetOffset(GetOffsetX() - DX, GetOffsetY() - DY); }

void TSpliterView::SetOffset(double X, double Y)
{
    FOffsetX = ClampOffset(X / FZoom, kCanvasFactor * FImageWidth, FViewWidth, FZoom);
    FOffsetY = ClampOffset(Y / FZoom, kCanvasFactor * FImageHeight, FViewHeight, FZoom);
}

cad::TCadPoint TSpliterView::ScreenToImage(double X, double Y) const
{
    return {(X - GetOffsetX() - FZoom * FMarginX) / FZoom, (Y - GetOffsetY() - FZoom * FMarginY) / FZoom};
}

int TSpliterView::ImageToScreenX(double X) const
{
    return static_cast<int>(Round(FZoom * X + GetOffsetX() + FZoom * FMarginX));
}

int TSpliterView::ImageToScreenY(double Y) const
{
    return static_cast<int>(Round(FZoom * Y + GetOffsetY() + FZoom * FMarginY));
}

int TSpliterView::GetScrollRangeX() const
{
    // Zero once the whole canvas fits: 2000 units at zoom 0.5 in a view of 600 leave 400 pixels to
    // scroll.
    return std::max(0, static_cast<int>(Round(kCanvasFactor * FImageWidth * FZoom)) - FViewWidth);
}

int TSpliterView::GetScrollRangeY() const
{
    return std::max(0, static_cast<int>(Round(kCanvasFactor * FImageHeight * FZoom)) - FViewHeight);
}

int TSpliterView::GetScrollPosX() const { return static_cast<int>(Round(-GetOffsetX())); }
int TSpliterView::GetScrollPosY() const { return static_cast<int>(Round(-GetOffsetY())); }

} // namespace kvld
