#include "BusiModel/BluePrint/kvldComponentPictures.h"

namespace kvld {

namespace {

constexpr const char* kSubFolders[TComponentPictures::kKindCount] = {"图片", "缩略图", "图标"};

} // namespace

TComponentPictures::TComponentPictures() : FFiles{TCaComponentImageFile(300), TCaComponentImageFile(100), TCaComponentImageFile(24)} {}

void TComponentPictures::SetLoadSavePath(const std::filesystem::path& Path)
{
    if (Path == FLoadSavePath)
        return;
    FLoadSavePath = Path;
    for (int i = 0; i < kKindCount; ++i)
        FFiles[i].SetLoadSavePath(Path / kSubFolders[i]);
}

void TComponentPictures::SetFileName(std::string_view Name)
{
    for (TCaComponentImageFile& file : FFiles)
        file.SetFileName(Name);
}

TBitmap32* TComponentPictures::Load(TKind Kind, const std::filesystem::path& FileName)
{
    TCaComponentImageFile& file = File(Kind);
    return file.LoadPicture(FileName) ? file.GetBitmap() : nullptr;
}

bool TComponentPictures::Save()
{
    for (TCaComponentImageFile& file : FFiles)
        file.Save();
    return true;
}

bool TComponentPictures::DeleteFiles()
{
    for (TCaComponentImageFile& file : FFiles)
        file.DeleteFiles();
    return true;
}

bool TComponentPictures::Unload()
{
    for (TCaComponentImageFile& file : FFiles)
        file.Unload();
    return true;
}

} // namespace kvld
