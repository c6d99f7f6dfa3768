/*
 * Keeps the scroll offset in drawing units and multiplies it by the scale when screen pixels are
 * wanted. Scrolling, fitting and zooming all end in SetOffset, which clamps the offset and raises
 * OnChange. SetScale and SetPaperSize do neither, so the old offset stays until the next
 * SetOffset. Painting and the coordinate conversions add the margins that surround the paper
 * inside the extent.
 */
#include "BusiModel/Commands/SteelFigures/unCaSteelImageProxy.h"

#include "Platform/Graphics/kvldBitmap32.h"

#include <algorithm>
#include <cmath>

namespace {

int Trunc(double Value) { return static_cast<int>(std::trunc(Value)); }

double Round6(double Value) { return std::round(Value * 1e6) / 1e6; }

// The offset in drawing units for a screen offset, clamped into the extent.
float ClampedOffset(double Screen, double Scale, int Paper, int Factor, int View)
{
    // For paper 1000, factor 2 and view 800, scale 1 allows offsets from -1200 to 0. At scale 0.25
    // the view spans 3200, so Screen is ignored and the result is 600.
    const double extent = static_cast<double>(Paper) * Factor;
    const double visible = View / Scale;
    if (extent > visible)
        return static_cast<float>(std::clamp(Screen / Scale, -(extent - visible), 0.0));
    return static_cast<float>((visible - extent) / 2);
}

} // namespace

void TCaBitmapDraw::Draw(kvld::TBitmap32& Target, double X, double Y, double Scale)
{
    const int left = Trunc(-X);
    const int top = Trunc(-Y);
    const int right = Trunc(left + Width * Scale);
    const int bottom = Trunc(top + Height * Scale);
    // A plain sheet stretched is the filled rectangle.
    Target.FillRectS(left, top, right, bottom, Color);
}

void TCaSteelImageProxy::SetPaperSize(int W, int H)
{
    FPaperWidth = W;
    FPaperHeight = H;
    FMarginX = (ExtentFactor - 1) * FPaperWidth / 2;
    FMarginY = (ExtentFactor - 1) * FPaperHeight / 2;
}

void TCaSteelImageProxy::SetOffset(double X, double Y)
{
    FOffsetX = ClampedOffset(X, FScale, FPaperWidth, ExtentFactor, ViewWidth);
    FOffsetY = ClampedOffset(Y, FScale, FPaperHeight, ExtentFactor, ViewHeight);
    if (OnChange)
        OnChange();
}

void TCaSteelImageProxy::ScrollBy(double DX, double DY) { SetOffset(ScreenOffsetX() - DX, ScreenOffsetY() - DY); }

void TCaSteelImageProxy::ShowAll(int W, int H)
{
    // Without a paper side there is nothing to fit: the scale stays.
    if (FPaperWidth > 0 && FPaperHeight > 0)
        SetScale(std::min(std::min(static_cast<double>(H) / FPaperHeight, static_cast<double>(W) / FPaperWidth),
                          MaxScale));
    const double s = FScale;
    // Paper 1000 x 500 in an 800 x 600 view gets scale 0.8 and is scrolled by 400 and 100, which
    // centres the extent.
    const int dx = Trunc(((2.0 * FMarginX + FPaperWidth) * s - W) / 2);
    const int dy = Trunc(((2.0 * FMarginY + FPaperHeight) * s - H) / 2);
    ScrollBy(dx - Trunc(-ScreenOffsetX()), dy - Trunc(-ScreenOffsetY()));
}

bool TCaSteelImageProxy::Zoom(bool In, double CX, double CY)
{
    const double s = FScale;
    const double next = In ? std::min(Round6(s * 1.1), MaxScale) : std::max(Round6(s / 1.1), MinScale);
    if (next == s)
        return false;
    const double r = next / s;
    // Read before SetScale, because the screen offset changes with the scale.
    const double sx = ScreenOffsetX();
    const double sy = ScreenOffsetY();
    SetScale(next);
    // Keeps the drawing point under the cursor in place, unless the clamp intervenes. From scale 1
    // to 1.1 with CX 300 and offset -100 the target is -140: 400 / 1 and 440 / 1.1 are both 400.
    const double targetX = sx - (CX - sx) * (r - 1);
    const double targetY = sy - (CY - sy) * (r - 1);
    ScrollBy(ScreenOffsetX() - targetX, ScreenOffsetY() - targetY);
    return true;
}

int TCaSteelImageProxy::ToScreenX(double X) const { return Trunc(FScale * (X + FMarginX) + FOffsetX * FScale); }
int TCaSteelImageProxy::ToScreenY(double Y) const { return Trunc(FScale * (Y + FMarginY) + FOffsetY * FScale); }
double TCaSteelImageProxy::ToDrawingX(double SX) const
{
    return (SX - FOffsetX * FScale - FMarginX * FScale) / FScale;
}
double TCaSteelImageProxy::ToDrawingY(double SY) const
{
    return (SY - FOffsetY * FScale - FMarginY * FScale) / FScale;
}

void TCaSteelImageProxy::PaintPaper(kvld::TBitmap32& Bitmap)
{
    FPaperDraw = std::make_unique<TCaBitmapDraw>();
    FPaperDraw->Width = FPaperWidth;
    FPaperDraw->Height = FPaperHeight;
    FPaperDraw->Color = BackColor;
    // Draw takes the negated screen position and negates it back.
    FPaperDraw->Draw(Bitmap, -Trunc(ScreenOffsetX() + FMarginX * FScale), -Trunc(ScreenOffsetY() + FMarginY * FScale),
                     FScale);
}
