#include "BusiModel/BluePrint/unCaBaseImage.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaBaseImage, TObject, nullptr, {})
KVLD_DEFINE_CLASS(TCaJpegImage, kvld::TGdipRasterImage, &kvld::NewOnHeap<TCaJpegImage>, {})
KVLD_DEFINE_CLASS(TCaBmpImage, kvld::TGdipRasterImage, &kvld::NewOnHeap<TCaBmpImage>, {})

void TCaBaseImage::SaveStreamToFile(const std::filesystem::path&, std::string_view)
{
    throw kvld::Exception("方法未实现！");
}

namespace kvld {

KVLD_DEFINE_CLASS(TGdipRasterImage, TCaBaseImage, nullptr, {})

bool TGdipRasterImage::LoadFromFile(const std::filesystem::path& FileName)
{
    // A picture beyond the budget is held as a reduced copy.
    const bool loaded = FPicture.LoadFromFile(FileName, FPixelBudget);
    SetFileName(FileName);
    return loaded;
}

void TGdipRasterImage::DrawToBitmapScaled(kvld::TBitmap32& Bitmap, double Scale)
{
    Bitmap.SetSize(static_cast<int>(std::trunc(GetWidth() * Scale)), static_cast<int>(std::trunc(GetHeight() * Scale)));
    FPicture.DrawToBitmap(Bitmap);
}

void TGdipRasterImage::SaveStreamToFile(const std::filesystem::path& FileName, std::string_view Bytes)
{
    TCaGdipImage picture;
    if (!picture.LoadFromBytes(Bytes))
        throw kvld::Exception("保存文件出错！");
    picture.SaveToFile(FileName);
}

void TGdipRasterImage::DrawView(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY) const
{
    Bitmap.Clear(TCaCadImage::kCadBackdropColor);
    FPicture.DrawView(TRect{0, 0, Bitmap.Width(), Bitmap.Height()}, Bitmap, Zoom, OffsetX, OffsetY);
}

} // namespace kvld
