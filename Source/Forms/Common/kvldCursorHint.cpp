#include "Forms/Common/kvldCursorHint.h"

#include <algorithm>

namespace kvld {

namespace {

constexpr TColor32 kOpaqueBlack = 0xFF000000;
// Platform colours ($00BBGGRR).
constexpr TColor kBlue = 0xFF0000;
// The system colour of tooltip backgrounds.
constexpr TColor kInfoBackground = static_cast<TColor>(0xFF000018);
constexpr int kHintAlpha = 180;
constexpr int kMinLineHeight = 16;

const TTextFont& HintFont()
{
    static const TTextFont font{"宋体", 12, kBlue};
    return font;
}

} // namespace

TColor32 CursorHintColor() { return Color32(kInfoBackground); }

void FillCursorHintRect(TBitmap32& Buffer, const TRect& Box)
{
    Buffer.FillRectTS(Box.Left, Box.Top, Box.Right, Box.Bottom,
                      (CursorHintColor() & 0x00FFFFFF) | (TColor32(kHintAlpha) << 24));
    Buffer.FrameRectS(Box.Left, Box.Top, Box.Right, Box.Bottom, kOpaqueBlack);
}

TRect CursorHintBox(const TBitmap32& Buffer, int X, int Y, int Width, int Height)
{
    constexpr int kOffset = 6;
    int left = X + kOffset;
    int top = Y + kOffset;
    if (left + Width > Buffer.Width())
        left = X - kOffset - Width;
    if (top + Height > Buffer.Height())
        top = Y - kOffset - Height;
    left = std::clamp(left, 0, std::max(0, Buffer.Width() - Width));
    top = std::clamp(top, 0, std::max(0, Buffer.Height() - Height));
    return {left, top, left + Width, top + Height};
}

void DrawCursorHintBox(TBitmap32& Buffer, int X, int Y, std::string_view Text, int TextInset)
{
    const TTextExtent extent = MeasureTextLines(Text, HintFont());
    const TRect box = CursorHintBox(Buffer, X, Y, extent.Width + 20, std::max(extent.Height, kMinLineHeight) + 4);
    FillCursorHintRect(Buffer, box);
    DrawTextInRect(Buffer, {box.Left + TextInset, box.Top, box.Right, box.Bottom}, Text, HintFont());
}

} // namespace kvld
