#include "Platform/Graphics/kvldBitmap32.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace kvld {

namespace {

std::uint32_t MixChannel(std::uint32_t Src, std::uint32_t Dst, std::uint32_t Weight255)
{
    return (Src * Weight255 + Dst * (255 - Weight255) + 127) / 255;
}

TColor32 Mix(TColor32 Src, TColor32 Dst, std::uint32_t Weight255)
{
    TColor32 result = 0;
    for (int shift = 0; shift < 32; shift += 8)
        result |= MixChannel((Src >> shift) & 0xFF, (Dst >> shift) & 0xFF, Weight255) << shift;
    return result;
}

} // namespace

TBitmap32::TBitmap32() : FImage(std::make_unique<QImage>()) {}

TBitmap32::TBitmap32(int Width, int Height) : TBitmap32() { SetSize(Width, Height); }

TBitmap32::TBitmap32(const TBitmap32& Other) : FImage(std::make_unique<QImage>(*Other.FImage)) {}

TBitmap32& TBitmap32::operator=(const TBitmap32& Other)
{
    *FImage = *Other.FImage;
    return *this;
}

TBitmap32::~TBitmap32() = default;

int TBitmap32::Width() const { return FImage->width(); }
int TBitmap32::Height() const { return FImage->height(); }

TColor32* TBitmap32::Row(int Y) { return reinterpret_cast<TColor32*>(FImage->scanLine(Y)); }

void TBitmap32::SetSize(int Width, int Height)
{
    *FImage = QImage(std::max(Width, 0), std::max(Height, 0), QImage::Format_ARGB32);
    FImage->fill(0);
}

TColor32 TBitmap32::PixelS(int X, int Y) const
{
    return Contains(X, Y) ? reinterpret_cast<const TColor32*>(FImage->constScanLine(Y))[X] : 0;
}

void TBitmap32::SetPixelS(int X, int Y, TColor32 Color)
{
    if (Contains(X, Y))
        Row(Y)[X] = Color;
}

void TBitmap32::BlendPixelS(int X, int Y, TColor32 Color, int Weight)
{
    if (!Contains(X, Y) || Weight <= 0)
        return;
    const auto w = AlphaComponent(Color) * static_cast<std::uint32_t>(std::min(Weight, 256)) / 256;
    if (w == 0)
        return;
    TColor32& pixel = Row(Y)[X];
    pixel = Mix(Color, pixel, w);
}

void TBitmap32::SetPixelT256S(int X256, int Y256, TColor32 Color)
{
    const int x = X256 >> 8, y = Y256 >> 8;  // floor, also for negative positions
    const int fx = X256 & 0xFF, fy = Y256 & 0xFF;
    // Shares of the point's area in 1/65536, scaled to the weight range 0..256.
    BlendPixelS(x, y, Color, ((256 - fx) * (256 - fy)) >> 8);
    BlendPixelS(x + 1, y, Color, (fx * (256 - fy)) >> 8);
    BlendPixelS(x, y + 1, Color, ((256 - fx) * fy) >> 8);
    BlendPixelS(x + 1, y + 1, Color, (fx * fy) >> 8);
}

void TBitmap32::SetPixelFS(double X, double Y, TColor32 Color)
{
    constexpr double kLimit = 1 << 22;  // keeps 1/256 units inside int
    if (!(std::abs(X) < kLimit && std::abs(Y) < kLimit))
        return;
    SetPixelT256S(static_cast<int>(std::lround(X * 256)), static_cast<int>(std::lround(Y * 256)), Color);
}

void TBitmap32::HorzLineS(int X1, int Y, int X2, TColor32 Color)
{
    if (X1 <= X2 && Y >= 0 && Y < Height())
        FillRectS(X1, Y, std::min(X2, Width()) + 1, Y + 1, Color);
}

void TBitmap32::VertLineS(int X, int Y1, int Y2, TColor32 Color)
{
    if (Y1 <= Y2 && X >= 0 && X < Width())
        FillRectS(X, Y1, X + 1, std::min(Y2, Height()) + 1, Color);
}

void TBitmap32::FillRectS(int Left, int Top, int Right, int Bottom, TColor32 Color)
{
    Left = std::max(Left, 0);
    Top = std::max(Top, 0);
    Right = std::min(Right, Width());
    Bottom = std::min(Bottom, Height());
    for (int y = Top; y < Bottom; ++y)
        std::fill(Row(y) + Left, Row(y) + std::max(Left, Right), Color);
}

void TBitmap32::FillRectTS(int Left, int Top, int Right, int Bottom, TColor32 Color)
{
    Left = std::max(Left, 0);
    Top = std::max(Top, 0);
    Right = std::min(Right, Width());
    Bottom = std::min(Bottom, Height());
    for (int y = Top; y < Bottom; ++y)
        for (int x = Left; x < Right; ++x)
            BlendPixelS(x, y, Color);
}

void TBitmap32::FrameRectS(int Left, int Top, int Right, int Bottom, TColor32 Color)
{
    if (Right <= Left || Bottom <= Top)
        return;
    HorzLineS(Left, Top, Right - 1, Color);
    HorzLineS(Left, Bottom - 1, Right - 1, Color);
    VertLineS(Left, Top, Bottom - 1, Color);
    VertLineS(Right - 1, Top, Bottom - 1, Color);
}

void TBitmap32::Clear(TColor32 Color) { FImage->fill(Color); }

} // namespace kvld
