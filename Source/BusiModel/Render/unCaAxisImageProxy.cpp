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
        if (!ShowCachedPicture(*Sheet))
            return false;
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
