#pragma once
// A 32-bit ARGB bitmap over a QImage: what the raster routines of the model need
// (plain and blended pixels, spans, fills). Pixels are TColor32 ($AARRGGBB, not
// premultiplied); the ...S operations clip to the bitmap. The image stays behind
// the interface, so that the model draws on bitmaps without seeing Qt; the Qt
// layers reach it through Image().
#include "Platform/Graphics/kvldColorConvert.h"

#include <memory>

class QImage;

namespace kvld {

class TBitmap32 {
public:
    TBitmap32();
    TBitmap32(int width, int height);
    // Copies share the pixels until one of them writes (the image's own sharing).
    TBitmap32(const TBitmap32& other);
    TBitmap32& operator=(const TBitmap32& other);
    ~TBitmap32();

    // New contents are transparent black.
    void SetSize(int width, int height);
    int Width() const;
    int Height() const;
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

    // For the Qt layers, which include <QImage> themselves.
    const QImage& Image() const { return *Image_; }
    QImage& Image() { return *Image_; }

private:
    TColor32* Row(int y);
    std::unique_ptr<QImage> Image_;
};

} // namespace kvld
