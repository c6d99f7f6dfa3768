#pragma once
// The bitmaps of a library entry's picture files (picture, thumbnail, icon in
// the sub-folders of its store folder, named by its GUID), read on first use.
// The image an entry owns keeps only where its files lie; the library shows
// the bitmaps read from there. Kept off the undo pages: library entries are
// not part of a project's undo.
#include "BusiModel/BluePrint/kvldComponentPictures.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace kvld {

class TStorePictures {
public:
    using TKind = TComponentPictures::TKind;

    // The bitmap of that picture of the files named Name in Folder; nullptr
    // when there is no file (or no folder or name). A new folder or name reads
    // again.
    TBitmap32* Get(TKind Kind, const std::filesystem::path& Folder, std::string_view Name);
    // The files changed: the next Get reads them again.
    void Unload();

private:
    std::unique_ptr<TComponentPictures> FPictures;
    std::string FName;
};

// A bitmap with pixels: a cleared or never made picture is none.
inline bool HasPixels(const TBitmap32* Bitmap) { return Bitmap && Bitmap->Width() > 0 && Bitmap->Height() > 0; }

} // namespace kvld
