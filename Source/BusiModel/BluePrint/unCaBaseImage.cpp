#include "BusiModel/BluePrint/unCaBaseImage.h"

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

} // namespace kvld
