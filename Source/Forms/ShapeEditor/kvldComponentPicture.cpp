/*
 * Manages the picture, thumbnail and icon of a component, keeping a shown bitmap for each kind
 * beside the picture set in FImage. Init connects a set and fills the shown bitmaps, Add and
 * Delete change both sides, and Save writes the set. For a TCaComponentImage, Init builds a
 * picture set that this object owns, and Save first brings its folder and file name up to date.
 * After Release the editing calls do nothing.
 */
#include "Forms/ShapeEditor/kvldComponentPicture.h"

#include "BusiModel/ComponentSets/unCaComponentImage.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"

namespace kvld {

std::string_view TComponentPicture::Caption(TKind Kind)
{
    // Indexed by TKind, so the captions must follow the order of its values.
    constexpr std::string_view kCaptions[] = {"图片:", "缩略图:", "图标:"};
    return kCaptions[Kind];
}

void TComponentPicture::Init(TComponentPictures* Image, const std::filesystem::path& Path, std::string_view KindName,
                             std::string_view FileName)
{
    FDefinitionImage = nullptr;
    FDefinitionPictures.reset();
    FImage = Image;
    if (!FImage)
        return;
    if (!Path.empty())
        FImage->SetLoadSavePath(Path);
    FImage->SetFileName(FileName);
    FKindName = KindName;
    for (int i = 0; i < TComponentPictures::kKindCount; ++i)
        Show(static_cast<TKind>(i), FImage->Get(static_cast<TKind>(i)));
}

void TComponentPicture::Init(TCaComponentImage* Image, const std::filesystem::path& Path, std::string_view KindName,
                             std::string_view FileName)
{
    if (!Image) {
        Init(static_cast<TComponentPictures*>(nullptr), Path, KindName, FileName);
        return;
    }
    if (!Path.empty())
        Image->SetFolder(Path.string());
    Image->SetFileName(FileName);
    auto pictures = std::make_unique<TComponentPictures>();
    const std::string name = Image->GetPictureName();
    // The inner Init clears both definition members, so they are set only after it. Had the new
    // set been stored first, that reset would destroy it while it was being connected.
    Init(pictures.get(), std::filesystem::path(Image->GetPictureFolder()), KindName, name);
    FDefinitionPictures = std::move(pictures);
    FDefinitionImage = Image;
}

void TComponentPicture::Save(const std::filesystem::path& Path)
{
    if (!FImage)
        return;
    if (FDefinitionImage) {
        if (!Path.empty())
            FDefinitionImage->SetFolder(Path.string());
        // Folder and file name are read only after this call, so that the set is saved under the
        // names that hold once the files are placed.
        FDefinitionImage->PlaceTakenFiles();
        FImage->SetLoadSavePath(std::filesystem::path(FDefinitionImage->GetFolder()));
        FImage->SetFileName(FDefinitionImage->GetFileName());
    } else if (!Path.empty()) {
        FImage->SetLoadSavePath(Path);
    }
    FImage->Save();
}

void TComponentPicture::Release()
{
    // Unload comes first because FImage may point to the set owned by FDefinitionPictures, which
    // is destroyed below.
    if (FImage)
        FImage->Unload();
    FImage = nullptr;
    FDefinitionImage = nullptr;
    FDefinitionPictures.reset();
}

void TComponentPicture::Show(TKind Kind, const TBitmap32* Bitmap)
{
    FShown[Kind] = Bitmap ? *Bitmap : TBitmap32();
}

bool TComponentPicture::LoadShown(TKind Kind, const std::filesystem::path& FileName)
{
    // A load that returns null leaves the shown bitmap unchanged. The caller must have made sure
    // that FImage is set.
    const TBitmap32* bitmap = FImage->Load(Kind, FileName);
    if (bitmap)
        Show(Kind, bitmap);
    return bitmap != nullptr;
}

void TComponentPicture::Add(TKind Kind, const std::filesystem::path& FileName)
{
    if (!FImage)
        return;
    try {
        if (Kind != TComponentPictures::ckPicture) {
            LoadShown(Kind, FileName);
            return;
        }
        LoadShown(Kind, FileName);
        // A main picture also fills an empty thumbnail and an empty icon from the same file;
        // existing ones are kept. If the thumbnail cannot be loaded, the icon is not tried.
        if (IsEmpty(FShown[TComponentPictures::ckThumbnail]) &&
            !LoadShown(TComponentPictures::ckThumbnail, FileName))
            return;
        if (IsEmpty(FShown[TComponentPictures::ckIcon]))
            LoadShown(TComponentPictures::ckIcon, FileName);
    } catch (const Exception& error) {
        // Kinds loaded before the exception stay in place.
        ShowError(error.what());
    }
}

void TComponentPicture::Delete(TKind Kind)
{
    if (!FImage)
        return;
    if (IsEmpty(FShown[Kind])) {
        ShowInformation("该" + FKindName + "没有" + std::string(Caption(Kind)) + "！");
        return;
    }
    const std::string question = "是否确定删除当前" + FKindName + std::string(Caption(Kind)) + "？";
    if (!Notifier().ShowMessage(TMessageKind::Confirmation, question, "提示"))
        return;
    // The shown bitmap and the set are cleared together, so that display and saved data agree.
    FShown[Kind] = TBitmap32();
    FImage->Clear(Kind);
}

} // namespace kvld
