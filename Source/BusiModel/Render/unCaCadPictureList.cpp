/*
 * Keeps the two most recently touched CAD drawings, newest first, and owns them. AddPicture only
 * wraps an image; the picture enters the list when it is passed to Touch, which may evict the last
 * entry. Evictions and removals by name both go through Erase, so that the listener hears of them
 * while the picture still exists.
 */
#include "BusiModel/Render/unCaCadPictureList.h"

#include "BusiModel/BluePrint/unCaCadImage.h"

#include <algorithm>

TCaCadPicture::TCaCadPicture(std::unique_ptr<TCaCadImage> Image) : FCadImage(std::move(Image))
{
    if (FCadImage)
        FFileName = FCadImage->GetFileName();
}

// Defined here because freeing the image needs the complete TCaCadImage, which the header only
// declares.
TCaCadPicture::~TCaCadPicture() = default;

// Frees the previous image but keeps the file name, which stays the key for lookups.
void TCaCadPicture::SetCadImage(std::unique_ptr<TCaCadImage> Image) { FCadImage = std::move(Image); }

TCaCadPictureList::TCaCadPictureList() = default;
TCaCadPictureList::~TCaCadPictureList() = default;

int TCaCadPictureList::IndexOfFileName(const std::filesystem::path& FileName) const
{
    const auto it = std::find_if(FItems.begin(), FItems.end(),
                                 [&](const auto& p) { return p->GetFileName().native() == FileName.native(); });
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

TCaCadPicture* TCaCadPictureList::FindByFileName(const std::filesystem::path& FileName) const
{
    const int index = IndexOfFileName(FileName);
    return index < 0 ? nullptr : FItems[index].get();
}

TCaCadPicture* TCaCadPictureList::FindByImage(const TCaCadImage* Image) const
{
    // The test for null keeps a search for no image from matching a picture that holds none.
    const auto it = std::find_if(FItems.begin(), FItems.end(),
                                 [&](const auto& p) { return Image && p->GetCadImage() == Image; });
    return it == FItems.end() ? nullptr : it->get();
}

std::unique_ptr<TCaCadPicture> TCaCadPictureList::AddPicture(std::unique_ptr<TCaCadImage> Image)
{
    if (!Image)
        return nullptr;
    return std::make_unique<TCaCadPicture>(std::move(Image));
}

void TCaCadPictureList::Touch(TCaCadPicture* Picture)
{
    const auto it = std::find_if(FItems.begin(), FItems.end(), [&](const auto& p) { return p.get() == Picture; });
    if (it != FItems.end())
        std::rotate(FItems.begin(), it, it + 1);
}

TCaCadPicture* TCaCadPictureList::Touch(std::unique_ptr<TCaCadPicture> Picture)
{
    if (!Picture)
        return nullptr;
    // The new picture is freed on return here, together with its image, so callers must go on with
    // the returned pointer.
    if (TCaCadPicture* known = FindByFileName(Picture->GetFileName())) {
        Touch(known);
        return known;
    }
    // Makes room before inserting: with A, B in the list, touching C drops B and leaves C, A.
    if (FItems.size() > 1)
        Erase(FItems.size() - 1);
    FItems.insert(FItems.begin(), std::move(Picture));
    return FItems.front().get();
}

void TCaCadPictureList::RemoveByFileName(const std::filesystem::path& FileName)
{
    const int index = IndexOfFileName(FileName);
    if (index >= 0)
        Erase(static_cast<std::size_t>(index));
}

void TCaCadPictureList::Erase(std::size_t Index)
{
    // The listener must not change the list, since Index is used again right after the call.
    if (OnPictureLeaving)
        OnPictureLeaving(*FItems[Index]);
    FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(Index));
}
