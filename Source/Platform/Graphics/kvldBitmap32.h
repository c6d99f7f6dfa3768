#pragma once
// A 32-bit ARGB bitmap over a QImage: what the raster routines of the model need
// (plain and blended pixels, spans, fills). Pixels are TColor32 ($AARRGGBB, not
// premultiplied); the ...S operations clip to the bitmap.
#include "Platform/Graphics/kvldColorConvert.h"

#include <QImage>

namespace kvld {

class TBitmap32 {
public:
    TBitmap32() = default;
    TBitmap32(int width, int height) { SetSize(width, height); }

    // New contents are transparent black.
    void SetSize(int width, int height);
    int Width() const { return Image_.width(); }
    int Height() const { return Image_.height(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }

    // 0 outside the bitmap.
    TColor32 PixelS(int x, int y) const;
    void SetPixelS(int x, int y, TColor32 color);
    // Mixes the colour into the pixel by its alpha scaled by Weight (0..256).
    void BlendPixelS(int x, int y, TColor32 color, int weight = 256);
    // Anti-aliased point at a position in 1/256 pixel units: the colour is spread
    // over the four pixels around it, each by its share of the point's area.
    void SetPixelT256S(int x256, int y256, TColor32 color);
    // The same at a floating-point position (rounded to 1/256 pixel).
    void SetPixelFS(double x, double y, TColor32 color);

    // Inclusive spans, set without blending; nothing when the ends are reversed.
    void HorzLineS(int x1, int y, int x2, TColor32 color);
    void VertLineS(int x, int y1, int y2, TColor32 color);
    // Right and Bottom outside the filled area.
    void FillRectS(int left, int top, int right, int bottom, TColor32 color);
    void Clear(TColor32 color);

    const QImage& Image() const { return Image_; }
    QImage& Image() { return Image_; }

private:
    TColor32* Row(int y) { return reinterpret_cast<TColor32*>(Image_.scanLine(y)); }
    QImage Image_;
};

} // namespace kvld
