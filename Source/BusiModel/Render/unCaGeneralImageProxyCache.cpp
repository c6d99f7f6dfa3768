// The picture cache of the project, as the views that show CAD drawings share
// it: a drawing read once is shown by every view from there.
#include "BusiModel/BluePrint/unCaBaseImage.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unSupportFormats.h"
#include "BusiModel/Render/unCaCadLoad.h"
#include "BusiModel/Render/unCaCadPictureList.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaGeneralImageProxy.h"
#include "BusiModel/Render/unCaImageProxyProjectIntf.h"

#include <memory>

namespace fs = std::filesystem;

namespace kvld {

void ApplyCadColourSwitches(TCaCadImage& Image)
{
    const TGraphicSetting& graphic = GetDrawSetting().GraphicsSetting;
    Image.ApplyDrawSettings(graphic.GetWhiteBackground(), graphic.GetBlackWhiteMode());
}

TCaCadPictureList* PictureCacheOf(ICaImageProxyProject* Project)
{
    return Project ? &Project->GetCadPictureList() : nullptr;
}

} // namespace kvld

void TCaGeneralImageProxy::TouchIntoCache(const fs::path& FileName)
{
    TCaCadPictureList* cache = kvld::PictureCacheOf(GetProject());
    auto* cad = dynamic_cast<TCaCadImage*>(GetImage());
    if (!cache || !cad)
        return;
    std::unique_ptr<TCaBaseImage> owned = GiveAwayImage();
    if (owned.get() != cad) {
        ShareImage(cad);
        return;
    }
    owned.release();
    std::unique_ptr<TCaCadImage> image(cad);
    image->SetFileName(FileName);
    TCaCadPicture* kept = cache->Touch(TCaCadPictureList::AddPicture(std::move(image)));
    ShareImage(kept ? kept->GetCadImage() : nullptr);
}

bool TCaGeneralImageProxy::LoadSharingCadPictures(const fs::path& FileName)
{
    const TFileFormat* format = GetSupportFormatsList().FindFormat(FileName.extension().string());
    if (!format || !format->FImageClass)
        kvld::RaiseUnsupportedExtension(FileName);
    TCaCadPictureList* cache = kvld::PictureCacheOf(GetProject());
    const bool cad =
        GetSupportFormatsList().IsCadFile(FileName) && format->FImageClass == &TCaCadImage::StaticClassInfo();
    // A picture is read before the shown one goes, so that one beyond the
    // raster budget leaves the backdrop as it was.
    std::unique_ptr<TCaBaseImage> raster = cad ? nullptr : ReadPictureAside(FileName);
    FreeImage();
    FreeCache();
    if (cad) {
        if (TCaCadPicture* picture = cache ? cache->FindByFileName(FileName) : nullptr) {
            kvld::ApplyCadColourSwitches(*picture->GetCadImage());
            ShareImage(picture->GetCadImage());
            cache->Touch(picture);
        } else {
            SetImage(std::make_unique<TCaCadImage>());
            ReadImage(*GetImage(), FileName);
            TouchIntoCache(FileName);
        }
    } else {
        SetImage(std::move(raster));
    }
    CreateLoaderFor(*GetImage(), FileName);
    return true;
}

bool TCaGeneralImageProxy::ShowCachedPicture(TCaBluePrint& Sheet)
{
    const fs::path file = GetSheetFile(Sheet);
    TCaCadPictureList* cache = kvld::PictureCacheOf(GetProject());
    TCaCadPicture* picture =
        cache && GetSupportFormatsList().IsCadFile(file) ? cache->FindByFileName(file) : nullptr;
    if (!picture || !picture->GetCadImage())
        return false;
    TCaCadImage* image = picture->GetCadImage();
    kvld::ApplyCadColourSwitches(*image);
    FreeImage();
    ShareImage(image);
    cache->Touch(picture);
    FreeCache();
    auto loader = std::make_unique<TCaCadLoad>();
    loader->SetImage(image);
    SetLoader(std::move(loader));
    return true;
}
