#pragma once
// The three pictures of a component or definition: the library picture, its
// thumbnail and its small icon, squares of 300, 100 and 24 pixels kept in the
// sub-folders "图片", "缩略图" and "图标" of one load and save folder under one
// base name. The picture frame loads, shows and clears them through this group.
#include "BusiModel/BluePrint/unCaComponentImageFile.h"

#include <filesystem>
#include <string_view>

namespace kvld {

class TComponentPictures {
public:
    enum TKind { ckPicture, ckThumbnail, ckIcon };
    static constexpr int kKindCount = 3;

    TComponentPictures();

    const std::filesystem::path& GetLoadSavePath() const { return FLoadSavePath; }
    // A new folder gives the three pictures their sub-folders of it.
    void SetLoadSavePath(const std::filesystem::path& Path);
    // The same base name for the three files.
    void SetFileName(std::string_view Name);

    // Loads the file as that picture and answers its bitmap; nullptr when the
    // file is missing. Raises EInvalidGraphic for an unsupported or unreadable
    // file.
    TBitmap32* Load(TKind Kind, const std::filesystem::path& FileName);
    // The picture goes at the next save.
    void Clear(TKind Kind) { File(Kind).Clear(); }
    // The bitmap of that picture, read from its file on first use.
    TBitmap32* Get(TKind Kind) { return File(Kind).GetBitmap(); }
    // Writes what changed, removes what was cleared. True.
    bool Save();
    bool DeleteFiles();
    // Frees the bitmaps; unsaved pictures are kept.
    bool Unload();

    TCaComponentImageFile& File(TKind Kind) { return FFiles[Kind]; }

private:
    std::filesystem::path FLoadSavePath;
    TCaComponentImageFile FFiles[kKindCount];
};

} // namespace kvld
