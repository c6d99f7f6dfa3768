#pragma once
// Pixel-for-pixel comparison of two bitmaps in the model's tests, which see no Qt,
// and the box of what was painted on a plain background.
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldRect.h"

#include <algorithm>

namespace kvld::test {

inline bool SamePixels(const TBitmap32& A, const TBitmap32& B)
{
    if (A.Width() != B.Width() || A.Height() != B.Height())
        return false;
    for (int y = 0; y < A.Height(); ++y)
        for (int x = 0; x < A.Width(); ++x)
            if (A.PixelS(x, y) != B.PixelS(x, y))
                return false;
    return true;
}

// The box of the pixels other than Background in the columns [Left, Right); with
// none, {Right, Height, -1, -1}.
inline TRect PaintedBox(const TBitmap32& Bitmap, TColor32 Background, int Left, int Right)
{
    TRect box{Right, Bitmap.Height(), -1, -1};
    for (int y = 0; y < Bitmap.Height(); ++y)
        for (int x = Left; x < Right; ++x)
            if (Bitmap.PixelS(x, y) != Background) {
                box.Left = std::min(box.Left, x);
                box.Top = std::min(box.Top, y);
                box.Right = std::max(box.Right, x);
                box.Bottom = std::max(box.Bottom, y);
            }
    return box;
}

inline TRect PaintedBox(const TBitmap32& Bitmap, TColor32 Background)
{
    return PaintedBox(Bitmap, Background, 0, Bitmap.Width());
}

} // namespace kvld::test
