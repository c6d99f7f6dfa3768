#pragma once
// The hint box the drawing views show beside the cursor while a command
// wants the user's next step: the text in blue 宋体 12 on the tooltip colour,
// translucent, framed in black.
#include "Platform/Graphics/kvldCanvas32.h"

#include <string_view>

namespace kvld {

// The tooltip colour, opaque.
TColor32 CursorHintColor();
// The box's fill and frame.
void FillCursorHintRect(TBitmap32& Buffer, const TRect& Box);
// A box of the size 6 pixels right of and below the cursor (X, Y); past the
// buffer's right or bottom edge it goes to the other side of the cursor, and
// it stays inside the buffer however large it is.
TRect CursorHintBox(const TBitmap32& Buffer, int X, int Y, int Width, int Height);
// The box beside the cursor (CursorHintBox), as wide as the text and 20
// pixels more, as high as the text (at least 16) and 4 more; the text stands
// TextInset pixels in from its left side.
void DrawCursorHintBox(TBitmap32& Buffer, int X, int Y, std::string_view Text, int TextInset);

} // namespace kvld
