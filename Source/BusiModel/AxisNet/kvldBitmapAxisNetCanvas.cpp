/*
 * Lets axis nets draw on a bitmap: each canvas method passes its arguments on to a drawing routine
 * of the graphics layer, with the bitmap added. DrawAxisNetsInView ties this together, working out
 * which part of the drawing the view shows and having the link draw its nets through such a
 * canvas.
 */
#include "BusiModel/AxisNet/kvldBitmapAxisNetCanvas.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"

#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Graphics/kvldColorConvert.h"
#include "Platform/Graphics/kvldSegmentTexts.h"
#include "Platform/Graphics/kvldStyledLines.h"

#include <string>

namespace kvld {

namespace {

constexpr int kCentredOnSegment = 2;

} // namespace

void TBitmapAxisNetCanvas::DrawStyledLine(TColor32 Color, std::string_view Style, double X1, double Y1, double X2,
                                          double Y2)
{
    // The qualifier is needed: unqualified, the name would find this method, which takes no
    // bitmap.
    kvld::DrawStyledLine(FBitmap, Color, Style, X1, Y1, X2, Y2);
}

void TBitmapAxisNetCanvas::DrawDashedLine(TColor32 Color1, TColor32 Color2, double X1, double Y1, double X2, double Y2)
{
    kvld::DrawDashedLine(FBitmap, Color1, Color2, X1, Y1, X2, Y2);
}

void TBitmapAxisNetCanvas::DrawCircle(TColor32 Color, int Radius, int CX, int CY)
{
    // The routine takes the centre before the radius, the reverse of this method's order.
    DrawCircleOnCanvas(FBitmap, Color, CX, CY, Radius);
}

void TBitmapAxisNetCanvas::DrawArc(int StartDegree, int EndDegree, TColor32 Color, int Radius, int CX, int CY)
{
    DrawArcOnCanvas(FBitmap, StartDegree, EndDegree, CX, CY, Radius, Color);
}

void TBitmapAxisNetCanvas::DrawTextCentered(std::string_view Text, TColor32 Color, std::string_view FontName,
                                            int Size, int CX, int CY)
{
    DrawCenteredText(FBitmap, Text, Color, FontName, Size, CX, CY);
}

void TBitmapAxisNetCanvas::DrawTextAlongSegment(double X1, double Y1, double X2, double Y2,
                                                std::string_view FontName, TColor32 Color, int Size,
                                                std::string_view Text)
{
    const TTextFont font{std::string(FontName), Size, WinColor(Color)};
    kvld::DrawTextAlongSegment(FBitmap, {X1, Y1}, {X2, Y2}, 0, 0, 0, 0, 1, Text, font, kCentredOnSegment, 0, 0);
}

void DrawAxisNetsInView(TCaAxisNetListLink& Link, TBitmap32& Bitmap, const TViewTransform& View)
{
    // The scale is a divisor below, so a view without one draws nothing.
    if (View.Scale == 0)
        return;
    // The view's corners in image units.
    const auto imageX = [&View](double X) {
        // With OffsetX 100, Scale 2, OriginX 10 and DirectionX 1, pixel 0 becomes 40 and pixel 800
        // becomes 440; a DirectionX of -1 would give -40 and -440.
        return ((X + View.OffsetX) / View.Scale - View.OriginX) * View.DirectionX;
    };
    const auto imageY = [&View](double Y) {
        return ((Y + View.OffsetY) / View.Scale - View.OriginY) * View.DirectionY;
    };
    const double w = Bitmap.Width(), h = Bitmap.Height();
    // The corners go round the bitmap in order, starting at pixel (0, 0), so they form a closed
    // outline without crossing sides.
    const ::TArrayGPointF corners{{imageX(0), imageY(0)}, {imageX(w), imageY(0)}, {imageX(w), imageY(h)},
                                  {imageX(0), imageY(h)}};
    TBitmapAxisNetCanvas canvas(Bitmap);
    Link.DrawOnBitmap(canvas, false, corners, false, false, true, View);
}

} // namespace kvld
