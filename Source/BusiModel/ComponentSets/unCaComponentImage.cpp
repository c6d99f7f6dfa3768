/*
 * Tracks where a picture's files belong and, while a copy is outstanding, where they are to be
 * taken from. AssignImage only notes the source; PlaceTakenFiles does the copying later and then
 * forgets the source. A non-empty FSourceName is what marks a copy as outstanding. The memento
 * keeps both pairs of folder and name, not the files on disk.
 */
#include "BusiModel/ComponentSets/unCaComponentImage.h"

#include "Platform/Core/kvldImageStore.h"

#include <filesystem>

KVLD_DEFINE_CLASS(TCaComponentImage, TCaBaseItem, kvld::NewModelObject<TCaComponentImage>, {})

void TCaComponentImage::AssignFiles(const TCaComponentImage& Other, std::string_view Folder, std::string_view Name)
{
    // If Other is still waiting for its own files, they are not in its folder yet, so its source
    // is passed on. When B takes from A and C then takes from B, C points at A's files.
    const bool pending = !Other.FSourceName.empty();
    FSourceFolder = pending ? Other.FSourceFolder.view() : Folder;
    FSourceName = pending ? Other.FSourceName.view() : Name;
}

void TCaComponentImage::AssignImage(ICaComponentImage& Source)
{
    // Assigning an image to itself is skipped, or it would become its own source.
    if (auto* other = dynamic_cast<TCaComponentImage*>(&Source); other && other != this)
        AssignFiles(*other, other->GetFolder(), other->GetFileName());
}

bool TCaComponentImage::SaveFiles(std::string_view Folder, std::string_view Name) const
{
    // Nothing to copy counts as success, so true does not prove that files were written.
    if (FSourceName.empty() || FSourceFolder.empty() || Name.empty() || Folder.empty())
        return true;
    return kvld::CopyImageFiles(std::filesystem::path(FSourceFolder.str()), FSourceName.view(),
                                std::filesystem::path(std::string(Folder)), Name);
}

bool TCaComponentImage::PlaceTakenFiles()
{
    if (FSourceName.empty())
        return true;
    // The target is tested here because SaveFiles returns true for an empty one, and the source
    // would then be forgotten without a copy. On failure the source stays noted and the call can
    // be repeated.
    if (FFolder.empty() || FFileName.empty() || !SaveFiles(FFolder.view(), FFileName.view()))
        return false;
    FSourceFolder = std::string_view();
    FSourceName = std::string_view();
    return true;
}

void TCaComponentImage::DeleteImageFiles() const
{
    // The qualified name reaches the free function, which the member of the same name hides. Files
    // at a noted source are not touched.
    kvld::DeleteImageFiles(std::filesystem::path(FFolder.str()), FFileName.view());
}

std::unique_ptr<TCaMemenTo> TCaComponentImage::SaveImageState()
{
    auto state = std::make_unique<TCaComponentImageMemenTo>();
    state->SaveState(this);
    return state;
}

void TCaComponentImage::RestoreImageState(TCaMemenTo& State)
{
    if (dynamic_cast<TCaComponentImageMemenTo*>(&State))
        State.RestoreState(this);
}

KVLD_DEFINE_CLASS(TCaComponentImageMemenTo, TCaBaseItemMemoTo, kvld::NewOnHeap<TCaComponentImageMemenTo>, {})

void TCaComponentImageMemenTo::SaveState(TObject* Object)
{
    auto* image = dynamic_cast<TCaComponentImage*>(Object);
    if (!image)
        return;
    // Set only for a real image, so restoring a memento that saved nothing cannot blank an image.
    FSaved = true;
    FFolder = image->FFolder.str();
    FFileName = image->FFileName.str();
    FSourceFolder = image->FSourceFolder.str();
    FSourceName = image->FSourceName.str();
}

void TCaComponentImageMemenTo::RestoreState(TObject* Object)
{
    auto* image = dynamic_cast<TCaComponentImage*>(Object);
    if (!image || !FSaved)
        return;
    image->SetFolder(FFolder);
    image->SetFileName(FFileName);
    // Bringing back the source pair also brings back the outstanding copy, even if the files were
    // placed since the state was saved.
    image->FSourceFolder = FSourceFolder;
    image->FSourceName = FSourceName;
}
