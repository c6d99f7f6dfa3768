#pragma once
// Decorated lines of the drawing layer: lines by style name, circles and arcs
// stepped by whole degrees, segment angles, rotated bitmaps, and the escaping
// that shows "&" in labels instead of taking it as an accelerator.
#include "Platform/Graphics/kvldBitmap32.h"

#include <memory>
#include <string>
#include <string_view>

namespace kvld {

// The direction from (X1, Y1) to (X2, Y2) in degrees in [0, 360); 0 for a
// segment of no length.
double GetSegmentAngle(double X1, double Y1, double X2, double Y2);
// Every "&" doubled.
std::string EscapeAmpersands(std::string_view Text);
// "虚线": 4 pixels opaque white, 4 pixels Color; "点划线": 59 pixels Color,
// 2 white, 1 Color, 2 white; any other name: a solid one-pixel line.
void DrawStyledLine(TBitmap32& Bitmap, TColor32 Color, std::string_view Style, double X1, double Y1, double X2,
                    double Y2);
// A circle of 360 one-degree chords starting at the top (centre and radius
// truncated, the offsets of its points rounded).
void DrawCircleOnCanvas(TBitmap32& Bitmap, TColor32 Color, double CentreX, double CentreY, double Radius);
// The arc from Start to End whole degrees, counter-clockwise on the screen;
// nothing beyond its first point when End < Start + 1.
void DrawArcOnCanvas(TBitmap32& Bitmap, int Start, int End, double CentreX, double CentreY, double Radius,
                     TColor32 Color);
// A new bitmap holding the bitmap turned by Angle radians about its centre,
// large enough for the turned picture.
std::unique_ptr<TBitmap32> RotateBitmap(const TBitmap32& Bitmap, double Angle);

} // namespace kvld
