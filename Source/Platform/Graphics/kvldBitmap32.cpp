#include "Platform/Graphics/kvldBitmap32.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace kvld {

namespace {

std::uint32_t MixChannel(std::uint32_t src, std::uint32_t dst, std::uint32_t weight255)
{
    return (src * weight255 + dst * (255 - weight255) + 127) / 255;
}

TColor32 Mix(TColor32 src, TColor32 dst, std::uint32_t weight255)
{
    TColor32 result = 0;
    for (int shift = 0; shift < 32; shift += 8)
        result |= MixChannel((src >> shift) & 0xFF, (dst >> shift) & 0xFF, weight255) << shift;
    return result;
}

} // namespace

TBitmap32::TBitmap32() : Image_(std::make_unique<QImage>()) {}

TBitmap32::TBitmap32(int width, int height) : TBitmap32() { SetSize(width, height); }

TBitmap32::TBitmap32(const TBitmap32& other) : Image_(std::make_unique<QImage>(*other.Image_)) {}

TBitmap32& TBitmap32::operator=(const TBitmap32& other)
{
    *Image_ = *other.Image_;
    return *this;
}

TBitmap32::~TBitmap32() = default;

int TBitmap32::Width() const { return Image_->width(); }
int TBitmap32::Height() const { return Image_->height(); }

TColor32* TBitmap32::Row(int y) { return reinterpret_cast<TColor32*>(Image_->scanLine(y)); }

void TBitmap32::SetSize(int width, int height)
{
    *Image_ = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_ARGB32);
    Image_->fill(0);
}

TColor32 TBitmap32::PixelS(int x, int y) const
{
    return Contains(x, y) ? reinterpret_cast<const TColor32*>(Image_->constScanLine(y))[x] : 0;
}

void TBitmap32::SetPixelS(int x, int y, TColor32 color)
{
    if (Contains(x, y))
        Row(y)[x] = color;
}

void TBitmap32::BlendPixelS(int x, int y, TColor32 color, int weight)
{
    if (!Contains(x, y) || weight <= 0)
        return;
    const auto w = AlphaComponent(color) * static_cast<std::uint32_t>(std::min(weight, 256)) / 256;
    if (w == 0)
        return;
    TColor32& pixel = Row(y)[x];
    pixel = Mix(color, pixel, w);
}

void TBitmap32::SetPixelT256S(int x256, int y256, TColor32 color)
{
    const int x = x256 >> 8, y = y256 >> 8;  // floor, also for negative positions
    const int fx = x256 & 0xFF, fy = y256 & 0xFF;
    // Shares of the point's area in 1/65536, scaled to the weight range 0..256.
    BlendPixelS(x, y, color, ((256 - fx) * (256 - fy)) >> 8);
    BlendPixelS(x + 1, y, color, (fx * (256 - fy)) >> 8);
    BlendPixelS(x, y + 1, color, ((256 - fx) * fy) >> 8);
    BlendPixelS(x + 1, y + 1, color, (fx * fy) >> 8);
}

void TBitmap32::SetPixelFS(double x, double y, TColor32 color)
{
    constexpr double kLimit = 1 << 22;  // keeps 1/256 units inside int
    if (!(std::abs(x) < kLimit && std::abs(y) < kLimit))
        return;
    SetPixelT256S(static_cast<int>(std::lround(x * 256)), static_cast<int>(std::lround(y * 256)), color);
}

void TBitmap32::HorzLineS(int x1, int y, int x2, TColor32 color)
{
    if (x1 <= x2 && y >= 0 && y < Height())
        FillRectS(x1, y, std::min(x2, Width()) + 1, y + 1, color);
}

void TBitmap32::VertLineS(int x, int y1, int y2, TColor32 color)
{
    if (y1 <= y2 && x >= 0 && x < Width())
        FillRectS(x, y1, x + 1, std::min(y2, Height()) + 1, color);
}

void TBitmap32::FillRectS(int left, int top, int right, int bottom, TColor32 color)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, Width());
    bottom = std::min(bottom, Height());
    for (int y = top; y < bottom; ++y)
        std::fill(Row(y) + left, Row(y) + std::max(left, right), color);
}

void TBitmap32::Clear(TColor32 color) { Image_->fill(color); }

} // namespace kvld
