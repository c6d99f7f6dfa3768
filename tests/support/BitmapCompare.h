#pragma once
// Pixel-for-pixel comparison of two bitmaps in the model's tests, which see no Qt.
#include "Platform/Graphics/kvldBitmap32.h"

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

} // namespace kvld::test
