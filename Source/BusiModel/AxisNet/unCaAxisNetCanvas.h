#pragma once
// What the axis-net model draws with: the drawing operations of the sheet's
// drawing layer, which implements this interface over its bitmap. Coordinates
// given to the canvas are screen pixels; the model maps its points with the
// view transform of the drawing board.
#include "Platform/Graphics/kvldCanvas32.h"

#include <string_view>

class ICaAxisNetCanvas {
public:
    // A segment in a named style ("虚线", "点划线", else solid).
    virtual void DrawStyledLine(kvld::TColor32 Color, std::string_view Style, double X1, double Y1, double X2,
                                double Y2) = 0;
    // A segment dashed 4 pixels in each colour, through the buffered layer.
    virtual void DrawDashedLine(kvld::TColor32 Color1, kvld::TColor32 Color2, double X1, double Y1, double X2,
                                double Y2) = 0;
    // A segment Width pixels wide in one colour (fill and border alike); a
    // canvas without wide lines draws it solid.
    virtual void DrawWideLine(kvld::TColor32 Color, double Width, double X1, double Y1, double X2, double Y2)
    {
        (void)Width;
        DrawStyledLine(Color, {}, X1, Y1, X2, Y2);
    }
    virtual void DrawCircle(kvld::TColor32 Color, int Radius, int CX, int CY) = 0;
    // Whole degrees from StartDegree to EndDegree around (CX, CY).
    virtual void DrawArc(int StartDegree, int EndDegree, kvld::TColor32 Color, int Radius, int CX, int CY) = 0;
    virtual void DrawTextCentered(std::string_view Text, kvld::TColor32 Color, std::string_view FontName, int Size,
                                  int CX, int CY) = 0;
    // A text along P1-P2, centred on its middle (alignment 2).
    virtual void DrawTextAlongSegment(double X1, double Y1, double X2, double Y2, std::string_view FontName,
                                      kvld::TColor32 Color, int Size, std::string_view Text) = 0;

protected:
    ~ICaAxisNetCanvas() = default;
};
