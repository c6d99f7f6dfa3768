// The drawing written as a picture into a stream.
#include "BusiModel/Cad/unCaCadGraphic.h"

#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldStream.h"
#include "Platform/Graphics/unCaGdipImage.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

bool TCaCadGraphic::DrawToStream(const kvld::TRect& Target, int PixelWidth, int PixelHeight, kvld::TStream* Stream,
                                 double OffsetX, double OffsetY, double Zoom) const
{
    const int width = Target.Right - Target.Left;
    const int height = Target.Bottom - Target.Top;
    if (!Stream || width <= 0 || height <= 0)
        return false;
    try {
        const double m = std::min(static_cast<double>(PixelWidth) / width, static_cast<double>(PixelHeight) / height);
        const auto scaled = [m](double Value) { return static_cast<int>(kvld::Round(Value * m)); };
        const int left = scaled(Target.Left);
        const int top = scaled(Target.Top);
        const int right = scaled(Target.Right);
        const int bottom = scaled(Target.Bottom);
        if (right <= left || bottom <= top)
            return false;
        kvld::TBitmap32 bitmap(right - left, bottom - top);
        bitmap.Clear(FBackground);
        // The drawing's rectangle starts at minus the offsets times m, moved by
        // the target's top-left corner; Render takes that corner negated.
        Render(bitmap, Zoom * m, -(left + scaled(-OffsetX)), -(top + scaled(-OffsetY)));
        const std::string bytes = TCaGdipImage::SaveGraphicToBmpBytes(bitmap);
        return Stream->Write(bytes.data(), static_cast<std::int64_t>(bytes.size())) ==
               static_cast<std::int64_t>(bytes.size());
    } catch (const std::exception&) {
        return false;
    }
}
