#pragma once
// The rubber bands the section steel commands draw over the canvas while the
// user picks, in view pixels: the blue band towards the cursor, the dashed
// blue lines of hoops, the circle of the bar about to be placed and the grey
// box of a rectangle selection.
#include "Platform/Graphics/kvldBitmap32.h"

namespace kvld {

// Blue, Width pixels wide, at alpha 200.
void DrawSteelBand(TBitmap32& Bitmap, double X1, double Y1, double X2, double Y2, int Width = 2);
constexpr TColor32 kDashBlue = 0xFF0000FF;
constexpr TColor32 kDashWhite = 0xFFFFFFFF;
// Dashed ("虚线": white dashes between those of Color), opaque blue by default.
void DrawDashedSteelBand(TBitmap32& Bitmap, double X1, double Y1, double X2, double Y2, TColor32 Color = kDashBlue);
// The outline of the new bar.
void DrawSteelCircle(TBitmap32& Bitmap, double CentreX, double CentreY, double Radius, TColor32 Color);
// Filled grey at alpha 128 and framed in opaque black; corners in any order.
void DrawSelectionBox(TBitmap32& Bitmap, int X1, int Y1, int X2, int Y2);
// The arc from P0 through P1 to Q in 50 segments, dashed blue; nothing when
// the three lie on one line. Angles run counter-clockwise as the user sees
// the screen.
void DrawDashedArc(TBitmap32& Bitmap, double X0, double Y0, double X1, double Y1, double QX, double QY);

} // namespace kvld
