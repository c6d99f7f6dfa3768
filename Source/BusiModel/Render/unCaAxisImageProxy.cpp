#include "BusiModel/Render/unCaAxisImageProxy.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/BluePrint/unSupportFormats.h"
#include "BusiModel/Render/unCaCadLoad.h"
#include "BusiModel/Render/unCaCadPictureList.h"

#include <exception>
#include <memory>

KVLD_DEFINE_CLASS(TCaAxisImageProxy, TCaGeneralImageProxy, &kvld::NewOnHeap<TCaAxisImageProxy>, {})

bool TCaAxisImageProxy::LoadFromFile(const std::filesystem::path& FileName)
{
    return LoadSharingCadPictures(FileName);
}

bool TCaAxisImageProxy::UseCachedPicture(TCaBluePrint* Sheet)
{
    if (!Sheet)
        return false;
    try {
        const std::filesystem::path file = GetSheetFile(*Sheet);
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
        TakeLoadedSize();
        SetLoaded(true);
        if (OnBufferRestored)
            OnBufferRestored(*Sheet);
        return true;
    } catch (const std::exception&) {
        Sheet->LoadFailed = true;
        return false;
    }
}

bool TCaAxisImageProxy::OpenBluePrint(TCaBluePrint* Sheet)
{
    const bool cached = UseCachedPicture(Sheet);
    const bool result = cached || TCaGeneralImageProxy::OpenBluePrint(Sheet);
    AssignWorkspace(Sheet);
    return result;
}
