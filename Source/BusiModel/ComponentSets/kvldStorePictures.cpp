/*
 * Holds the pictures of one folder and name at a time and switches when Get is asked for another.
 */
#include "BusiModel/ComponentSets/kvldStorePictures.h"

namespace kvld {

TBitmap32* TStorePictures::Get(TKind Kind, const std::filesystem::path& Folder, std::string_view Name)
{
    if (Folder.empty() || Name.empty())
        return nullptr;
    if (!FPictures)
        FPictures = std::make_unique<TComponentPictures>();
    if (FPictures->GetLoadSavePath() != Folder || FName != Name) {
        FPictures->Unload();
        FPictures->SetLoadSavePath(Folder);
        FPictures->SetFileName(Name);
        FName = Name;
    }
    TBitmap32* bitmap = FPictures->Get(Kind);
    return HasPixels(bitmap) ? bitmap : nullptr;
}

void TStorePictures::Unload()
{
    // Folder and name stay set, so the next Get for the same entry skips the switch and asks
    // FPictures directly.
    if (FPictures)
        FPictures->Unload();
}

} // namespace kvld
