#pragma once
// The magnifier of the drawing views: a square window around the cursor
// whose contents the view draws enlarged, cut to a round mask and blended
// over the view.
#include "Platform/Graphics/kvldBitmap32.h"

#include <functional>

namespace kvld {

// The mask rule: an opaque black mask pixel shows the window's pixel
// opaque, a mask pixel of alpha 0x80 or more gives the window's pixel its
// alpha, any other mask pixel stands in for the window's pixel.
TColor32 MagnifierMaskPixel(TColor32 Pixel, TColor32 Mask);

// The window of Width x Height centred on the cursor (view pixels): filled
// with Background, drawn by DrawContents, masked and blended into Buffer.
void DrawMagnifierWindow(TBitmap32& Buffer, int CursorX, int CursorY, int Width, int Height, TColor32 Background,
                         const std::function<void(TBitmap32& Window)>& DrawContents);

} // namespace kvld
