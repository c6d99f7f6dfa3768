#pragma once
// The one table of drawing formats, keyed by extension: which image class reads
// a file, whether pictures can be written in its format, and what the file
// dialogs offer.
#include "Platform/Core/kvldErrors.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {
struct TClassInfo;
class TBitmap32;
}
class TCaBaseImage;

// A picture file of an unsupported kind or unreadable content.
class EInvalidGraphic : public kvld::Exception {
public:
    using kvld::Exception::Exception;
};

// The extension of the program's render-cache and cropped-sheet pictures.
inline constexpr const char* kCacheImageExt = ".jpg";

struct TFileFormat {
    const kvld::TClassInfo* FImageClass = nullptr;
    std::string FExtension; // lower case, without dot
    std::string FDescription;
    bool FWritable = false;
};

class TSupportFormatsList {
public:
    // Appends a format, its extension lower-cased.
    void Register(std::string_view Extension, std::string_view Description, bool Writable,
                  const kvld::TClassInfo& ImageClass);

    // Look-ups take the extension with or without its dot, in any ASCII case, and
    // search from the last registered format to the first.
    const kvld::TClassInfo* FindImageClass(std::string_view Extension) const;
    const TFileFormat* FindFormat(std::string_view Extension) const;
    bool IsSupportedExtension(std::string_view Extension) const { return FindFormat(Extension) != nullptr; }
    bool IsSupportedFile(const std::filesystem::path& FileName) const;
    // The extension is registered as "CAD Images".
    bool IsCadFile(const std::filesystem::path& FileName) const;
    // "Description (*.ext)|*.ext" for every format of a class inheriting from
    // BaseClass (only writable ones when asked), newest first, preceded by an
    // "All (masks)|masks" entry when more than one was taken; Masks gets
    // "*.ext;*.ext".
    std::string BuildFilter(const kvld::TClassInfo& BaseClass, bool WritableOnly, std::string& Masks) const;

    int GetCount() const { return static_cast<int>(FFormats.size()); }

private:
    std::vector<TFileFormat> FFormats;
};

// The program's table, with the formats of the image classes registered on
// first use.
TSupportFormatsList& GetSupportFormatsList();

namespace kvld {

// A new image of the class that reads the file's extension; nullptr for a class
// that cannot be made here. Raises EInvalidGraphic "不支持的文件扩展名！(ext)"
// for an unknown extension.
std::unique_ptr<TCaBaseImage> NewImageFor(const std::filesystem::path& FileName);

// Reads the picture of a file into Bitmap: a bitmap with a size is cleared to
// opaque black and the picture's part of that size drawn over it; an empty one
// takes the picture's size. Raises EInvalidGraphic "不支持的文件扩展名！(ext)"
// for an unknown extension; false when the file cannot be read.
bool LoadBitmapFromFile(TBitmap32& Bitmap, const std::filesystem::path& FileName);
// Writes Bitmap in the format of the file's extension, replacing the file.
// Raises EInvalidGraphic for an unknown extension; false when writing fails.
bool SaveBitmapToFile(const TBitmap32& Bitmap, const std::filesystem::path& FileName);
// The picture file held in Bytes written the same way through an image of the
// extension's class; false when that fails.
bool SaveStreamToFile(std::string_view Bytes, const std::filesystem::path& FileName);

// The formats of the CAD and raster image classes, in their order.
void RegisterImageFormats(TSupportFormatsList& List);

} // namespace kvld
