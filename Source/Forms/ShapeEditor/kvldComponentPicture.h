#pragma once
// What the component picture frame does, without its widgets: the pictures it
// edits (not owned), the three bitmaps it shows, and adding or deleting each
// picture with the messages the user sees.
#include "BusiModel/BluePrint/kvldComponentPictures.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class TCaComponentImage;

namespace kvld {

class TComponentPicture {
public:
    using TKind = TComponentPictures::TKind;

    // Binds the pictures (nothing happens without them): a given path becomes
    // their load and save folder, the file name their base name; then the three
    // pictures are shown.
    void Init(TComponentPictures* Image, const std::filesystem::path& Path, std::string_view KindName,
              std::string_view FileName);
    // Binds the image of a definition or template: a given path becomes its
    // folder, the file name its file name, and the frame edits pictures of its
    // own read from where the image's pictures lie now (the files it took over
    // until they are saved). Nothing happens without an image.
    void Init(TCaComponentImage* Image, const std::filesystem::path& Path, std::string_view KindName,
              std::string_view FileName);
    // Lets the bound pictures save their files, into Path when one is given. A
    // definition's image first places the files it took over in its folder, so
    // that what the user changed is written over them.
    void Save(const std::filesystem::path& Path);
    // Lets the bound pictures free their bitmaps, and unbinds them.
    void Release();

    // After the user picked a file: that picture is loaded and shown; adding
    // the large picture also fills an empty thumbnail and then an empty icon
    // from the same file. A failure shows its message and changes nothing more.
    void Add(TKind Kind, const std::filesystem::path& FileName);
    // Informs when the picture is empty; else asks and on yes empties it.
    void Delete(TKind Kind);

    const TBitmap32& Shown(TKind Kind) const { return FShown[Kind]; }
    TComponentPictures* GetImage() const { return FImage; }
    // "图片:", "缩略图:", "图标:".
    static std::string_view Caption(TKind Kind);

private:
    // Loads into the shown bitmap; false when nothing was loaded.
    bool LoadShown(TKind Kind, const std::filesystem::path& FileName);
    void Show(TKind Kind, const TBitmap32* Bitmap);
    static bool IsEmpty(const TBitmap32& Bitmap) { return Bitmap.Width() == 0 || Bitmap.Height() == 0; }

    TComponentPictures* FImage = nullptr;
    // A definition's image and the pictures the frame keeps of it.
    TCaComponentImage* FDefinitionImage = nullptr;
    std::unique_ptr<TComponentPictures> FDefinitionPictures;
    std::string FKindName;
    TBitmap32 FShown[TComponentPictures::kKindCount];
};

} // namespace kvld
