#include "BusiModel/Render/unCaBaseImageProxy.h"

#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldRect.h"

#include <algorithm>
#include <cstdint>

bool TCaBaseImageProxy::CropImageToFile(const std::filesystem::path& FileName, double X2, double Y2, double X1,
                                        double Y1)
{
    TCaBaseImage* image = GetImage();
    if (!image)
        return false;
    const auto clamp = [](double Value, double Limit) {
        return static_cast<int>(std::clamp<std::int64_t>(kvld::Round(Value), 0, static_cast<std::int64_t>(Limit)));
    };
    kvld::TRect rect;
    rect.Left = clamp(std::min(X1, X2), GetImageWidth());
    rect.Right = clamp(std::max(X1, X2), GetImageWidth());
    rect.Top = clamp(std::min(Y1, Y2), GetImageHeight());
    rect.Bottom = clamp(std::max(Y1, Y2), GetImageHeight());
    const int width = rect.Right - rect.Left;
    const int height = rect.Bottom - rect.Top;
    if (width < 1 || height < 1)
        return false;
    if (GetLoader())
        GetLoader()->InvalidateAll();
    image->Crop(rect, FileName, width, height);
    return true;
}
