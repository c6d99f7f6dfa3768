#pragma once
// The drawing primitives of the model's sketches and plan graphics on a 32-bit
// bitmap: alpha lines, arrow lines, two-colour dashed lines, filled polygons and
// texts, and the view transform that maps model coordinates to pixels. The
// painting itself stays behind this interface, so the model draws without Qt.
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldRect.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

// The seven values of a view: a model point (x, y) is drawn at
// x' = (x * DirectionX + OriginX) * Scale - OffsetX, y' likewise.
struct TViewTransform {
    double OriginX = 0;
    double OriginY = 0;
    double OffsetX = 0;
    double OffsetY = 0;
    double Scale = 1;
    double DirectionX = 1;
    double DirectionY = 1;
};

inline double WorldToScreenX(double X, const TViewTransform& View)
{
    return (X * View.DirectionX + View.OriginX) * View.Scale - View.OffsetX;
}
inline double WorldToScreenY(double Y, const TViewTransform& View)
{
    return (Y * View.DirectionY + View.OriginY) * View.Scale - View.OffsetY;
}

// A pixel point in 16.16 fixed point.
struct TFixedPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};
// Rounds both coordinates times 65536.
TFixedPoint FixedPoint(double X, double Y);

// A segment of Width pixels in the platform colour Color ($00BBGGRR) with the
// alpha clamped to 0..255.
void DrawAlphaLine(TBitmap32& Bitmap, int Width, TColor Color, int Alpha, double X1, double Y1, double X2,
                   double Y2);
// A one-pixel line from Start to End with an arrow head at End.
void DrawArrowLine(TBitmap32& Bitmap, TFixedPoint Start, TFixedPoint End, TColor32 Color);
// A one-pixel segment dashed 4 pixels in Color1, 4 pixels in Color2.
void DrawDashedLine(TBitmap32& Bitmap, TColor32 Color1, TColor32 Color2, double X1, double Y1, double X2, double Y2);
// The polygon filled with Fill (blended by its alpha) and outlined with Outline.
void DrawPolygon(TBitmap32& Bitmap, const std::vector<TFixedPoint>& Points, TColor32 Fill, TColor32 Outline);

// The font of a text drawing: a family name (the system's names map to the
// installed CJK font), a point size and a platform colour.
struct TTextFont {
    std::string Name;
    int Size = 8;
    TColor Color = 0;
};
struct TTextExtent {
    int Width = 0;
    int Height = 0;
};
// Width and height of the text's lines in the font. Texts need the fonts of a
// GUI application: without one they measure 0 and are not drawn.
TTextExtent MeasureTextLines(std::string_view Text, const TTextFont& Font);
// The text centred in the rectangle (right and bottom outside it).
void DrawTextInRect(TBitmap32& Bitmap, const TRect& Rect, std::string_view Text, const TTextFont& Font);

} // namespace kvld
