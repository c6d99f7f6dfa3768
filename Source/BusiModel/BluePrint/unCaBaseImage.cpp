#include "BusiModel/BluePrint/unCaBaseImage.h"

#include "BusiModel/BluePrint/unCaCadImage.h"

KVLD_DEFINE_CLASS(TCaBaseImage, TObject, nullptr, {})
KVLD_DEFINE_CLASS(TCaJpegImage, kvld::TGdipRasterImage, &kvld::NewOnHeap<TCaJpegImage>, {})
KVLD_DEFINE_CLASS(TCaBmpImage, kvld::TGdipRasterImage, &kvld::NewOnHeap<TCaBmpImage>, {})

namespace kvld {

KVLD_DEFINE_CLASS(TGdipRasterImage, TCaBaseImage, nullptr, {})

bool TGdipRasterImage::LoadFromFile(const std::filesystem::path& FileName)
{
    SetFileName(FileName);
    return FPicture.LoadFromFile(FileName);
}

void TGdipRasterImage::DrawView(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY) const
{
    Bitmap.Clear(TCaCadImage::kCadBackdropColor);
    FPicture.DrawView(TRect{0, 0, Bitmap.Width(), Bitmap.Height()}, Bitmap, Zoom, OffsetX, OffsetY);
}

} // namespace kvld
