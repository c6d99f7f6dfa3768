#pragma once
// A pen on a 32-bit bitmap for drawings of many thin primitives (the CAD
// backdrop): one painter held for a whole pass, one-pixel lines and polylines,
// filled polygons and texts in pixel coordinates.
#include "Platform/Graphics/unCaBufferDraw.h"

#include <memory>
#include <string_view>

namespace kvld {

class TPainter32 {
public:
    explicit TPainter32(TBitmap32& Bitmap);
    ~TPainter32();
    TPainter32(const TPainter32&) = delete;
    TPainter32& operator=(const TPainter32&) = delete;

    void SetColor(TColor32 Color);
    void Line(double X1, double Y1, double X2, double Y2);
    void Polyline(const TGPointF* Points, int Count, bool Closed);
    void FillPolygon(const TGPointF* Points, int Count, TColor32 Color);
    // A text of that pixel height whose baseline starts at (X, Y), turned
    // counter-clockwise on the screen by Angle degrees. Texts need the fonts of a
    // GUI application: without one nothing is drawn.
    void Text(double X, double Y, double Height, double Angle, std::string_view Text, std::string_view FontName);
    // The source's pixels copied 1:1 with its top-left corner at (X, Y).
    void CopyBitmap(const TBitmap32& Source, int X, int Y);
    // The source stretched over the rectangle (right and bottom outside), by
    // the fastest sampling: the nearest pixel.
    void StretchBitmap(const TBitmap32& Source, int Left, int Top, int Right, int Bottom);

private:
    struct TState;
    std::unique_ptr<TState> FState;
};

} // namespace kvld
