#include "BusiModel/ComponentSets/unCaComponentImage.h"

#include "Platform/Core/kvldImageStore.h"

#include <filesystem>

KVLD_DEFINE_CLASS(TCaComponentImage, TCaBaseItem, kvld::NewModelObject<TCaComponentImage>, {})

void TCaComponentImage::AssignFiles(const TCaComponentImage& Other)
{
    // Files Other took over itself and has not saved yet still lie at their source.
    const bool pending = !Other.FSourceName.empty();
    FSourceFolder = pending ? Other.FSourceFolder : Other.FFolder;
    FSourceName = pending ? Other.FSourceName : Other.FFileName;
}

bool TCaComponentImage::SaveFiles()
{
    if (FSourceName.empty() || FFileName.empty() || FFolder.empty())
        return true;
    return kvld::CopyImageFiles(std::filesystem::path(FSourceFolder.str()), FSourceName.view(),
                                std::filesystem::path(FFolder.str()), FFileName.view());
}
