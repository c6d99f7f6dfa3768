#include "Forms/Common/kvldMagnifierWindow.h"

#include <algorithm>
#include <cmath>

namespace kvld {

namespace {

constexpr TColor32 kOpaqueMask = 0xFF000000;

TColor32 AlphaOf(TColor32 Colour) { return Colour >> 24; }

// A round window with a thin translucent rim; outside it nothing shows. One
// mask kept for the last size asked: the views paint on the GUI thread only.
const TBitmap32& MagnifierMask(int Width, int Height)
{
    static TBitmap32 mask;
    if (mask.Width() == Width && mask.Height() == Height)
        return mask;
    mask.SetSize(Width, Height);
    const double cx = (Width - 1) / 2.0, cy = (Height - 1) / 2.0;
    const double radius = std::min(Width, Height) / 2.0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const double distance = std::hypot(x - cx, y - cy);
            mask.SetPixelS(x, y, distance <= radius - 3 ? kOpaqueMask : distance <= radius ? 0x60202020 : 0);
        }
    return mask;
}

} // namespace

TColor32 MagnifierMaskPixel(TColor32 Pixel, TColor32 Mask)
{
    if (Mask == kOpaqueMask)
        return Pixel | kOpaqueMask;
    if (AlphaOf(Mask) >= 0x80)
        return (Pixel & 0x00FFFFFFu) | (AlphaOf(Mask) << 24);
    return Mask;
}

void DrawMagnifierWindow(TBitmap32& Buffer, int CursorX, int CursorY, int Width, int Height, TColor32 Background,
                         const std::function<void(TBitmap32& Window)>& DrawContents)
{
    if (Width <= 0 || Height <= 0)
        return;
    TBitmap32 window(Width, Height);
    window.Clear(Background);
    DrawContents(window);
    const TBitmap32& mask = MagnifierMask(Width, Height);
    const int left = CursorX - Width / 2, top = CursorY - Height / 2;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            Buffer.BlendPixelS(left + x, top + y, MagnifierMaskPixel(window.PixelS(x, y), mask.PixelS(x, y)));
}

} // namespace kvld
