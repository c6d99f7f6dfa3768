/*
 * Draws the temporary figures of a pick straight onto the bitmap it is given, in pixels, and keeps
 * nothing between calls. The bands, the circle and the box go to drawing helpers with fixed
 * styles; the arc is worked out here and sent as short chords through DrawDashedSteelBand.
 */
#include "BusiModel/Commands/SectionSteel/kvldSteelRubberBands.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Graphics/kvldStyledLines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kvld {

namespace {

// Platform colour $00BBGGRR.
constexpr TColor kBandBlue = 0xFF0000;
constexpr int kBandAlpha = 200;
// These colours hold alpha, red, green and blue from the top byte down, whereas kBandBlue has blue
// above red and no alpha.
constexpr TColor32 kSelectionFill = 0x807F7F7F;
constexpr TColor32 kSelectionFrame = 0xFF000000;
constexpr int kArcSegments = 50;

// The direction of (DX, DY) on the screen with Y pointing up, in [0, 2 pi).
double ScreenAngle(double DX, double DY)
{
    // Pixel Y grows downwards, hence the minus: an offset of (0, -10), straight above, gives pi/2.
    const double a = std::atan2(-DY, DX);
    return a < 0 ? a + 2 * std::numbers::pi : a;
}

// The counter-clockwise angle from From to To. Both lie in [0, 2 pi), so adding one full turn is
// enough: from 3 pi/2 to pi/2 is pi.
double Turn(double From, double To)
{
    const double a = To - From;
    return a < 0 ? a + 2 * std::numbers::pi : a;
}

} // namespace

void DrawSteelBand(TBitmap32& Bitmap, double X1, double Y1, double X2, double Y2, int Width)
{
    DrawAlphaLine(Bitmap, Width, kBandBlue, kBandAlpha, X1, Y1, X2, Y2);
}

void DrawDashedSteelBand(TBitmap32& Bitmap, double X1, double Y1, double X2, double Y2, TColor32 Color)
{
    DrawStyledLine(Bitmap, Color, "虚线", X1, Y1, X2, Y2);
}

void DrawSteelCircle(TBitmap32& Bitmap, double CentreX, double CentreY, double Radius, TColor32 Color)
{
    DrawCircleOnCanvas(Bitmap, Color, CentreX, CentreY, Radius);
}

void DrawSelectionBox(TBitmap32& Bitmap, int X1, int Y1, int X2, int Y2)
{
    const int left = std::min(X1, X2);
    const int right = std::max(X1, X2);
    const int top = std::min(Y1, Y2);
    const int bottom = std::max(Y1, Y2);
    // Filled before framed, so the grey does not cover the frame.
    Bitmap.FillRectTS(left, top, right, bottom, kSelectionFill);
    Bitmap.FrameRectS(left, top, right, bottom, kSelectionFrame);
}

void DrawDashedArc(TBitmap32& Bitmap, double X0, double Y0, double X1, double Y1, double QX, double QY)
{
    double cx = 0;
    double cy = 0;
    if (!GetCircumcenter(X0, Y0, X1, Y1, QX, QY, cx, cy))
        return;
    const double r = std::hypot(X0 - cx, Y0 - cy);
    const double s = ScreenAngle(X0 - cx, Y0 - cy);
    const double sweep = Turn(s, ScreenAngle(QX - cx, QY - cy));
    // The angle at P1 from P0 round to Q tells the direction. With P0 left, P1 on top and Q right
    // it runs from 225 to 315 degrees, 90 in all, and the arc goes clockwise.
    const double turn = Turn(ScreenAngle(X0 - X1, Y0 - Y1), ScreenAngle(QX - X1, QY - Y1));
    const bool clockwise = turn < std::numbers::pi;
    // The sweep is measured counter-clockwise; a clockwise arc takes the rest of the circle, so a
    // sweep of 270 degrees leaves 90, or 1.8 per segment.
    const double step = (clockwise ? 2 * std::numbers::pi - sweep : sweep) / kArcSegments;
    // Written as a negation so that a NaN step stops here too.
    if (!(step > 0))
        return;
    const auto at = [&](int I, double& X, double& Y) {
        const double a = clockwise ? s - I * step : s + I * step;
        X = cx + r * std::cos(a);
        // Minus turns the upward angle back into downward pixel Y.
        Y = cy - r * std::sin(a);
    };
    double px = 0;
    double py = 0;
    at(0, px, py);
    for (int i = 1; i <= kArcSegments; ++i) {
        double x = 0;
        double y = 0;
        at(i, x, y);
        DrawDashedSteelBand(Bitmap, px, py, x, y);
        px = x;
        py = y;
    }
}

} // namespace kvld
