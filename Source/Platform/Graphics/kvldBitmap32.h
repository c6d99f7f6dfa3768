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
    TBitmap32(int Width, int Height);
    // Copies share the pixels until one of them writes (the image's own sharing).
    TBitmap32(const TBitmap32& Other);
    TBitmap32& operator=(const TBitmap32& Other);
    ~TBitmap32();

    // New contents are transparent black.
    void SetSize(int Width, int Height);
    int Width() const;
    int Height() const;
    bool Contains(int X, int Y) const { return X >= 0 && Y >= 0 && X < Width() && Y < Height(); }

    // 0 outside the bitmap.
    TColor32 PixelS(int X, int Y) const;
    void SetPixelS(int X, int Y, TColor32 Color);
    // Mixes the colour into the pixel by its alpha scaled by Weight (0..256).
    void BlendPixelS(int X, int Y, TColor32 Color, int Weight = 256);
    // Anti-aliased point at a position in 1/256 pixel units: the colour is spread
    // over the four pixels around it, each by its share of the point's area.
    void SetPixelT256S(int X256, int Y256, TColor32 Color);
    // The same at a floating-point position (rounded to 1/256 pixel).
    void SetPixelFS(double X, double Y, TColor32 Color);

    // Inclusive spans, set without blending; nothing when the ends are reversed.
    void HorzLineS(int X1, int Y, int X2, TColor32 Color);
    void VertLineS(int X, int Y1, int Y2, TColor32 Color);
    // Right and Bottom outside the filled area.
    void FillRectS(int Left, int Top, int Right, int Bottom, TColor32 Color);
    // The same, the colour mixed into the pixels by its alpha.
    void FillRectTS(int Left, int Top, int Right, int Bottom, TColor32 Color);
    // The one-pixel outline of the rectangle, right and bottom outside it.
    void FrameRectS(int Left, int Top, int Right, int Bottom, TColor32 Color);
    void Clear(TColor32 Color);

    // For the Qt layers, which include <QImage> themselves.
    const QImage& Image() const { return *FImage; }
    QImage& Image() { return *FImage; }

private:
    TColor32* Row(int Y);
    std::unique_ptr<QImage> FImage;
};

} // namespace kvld
