/*
 * Maps file extensions to image classes and opens, draws and writes picture files through them.
 * The shared table is filled on the first call of GetSupportFormatsList. NewImageFor looks the
 * extension up there and makes an object of the class found, and the load and save functions do
 * their work through that object. They make it before their try blocks, so the exception for an
 * unknown extension reaches the caller, while a later std::exception turns into false.
 */
#include "BusiModel/BluePrint/unSupportFormats.h"

#include "BusiModel/BluePrint/unCaBaseImage.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <memory>

namespace {

// IsCadFile recognises CAD formats by this text, so a CAD format has to be registered with the
// same description.
constexpr std::string_view kCadDescription = "CAD Images";

std::string_view WithoutDot(std::string_view Extension)
{
    // Only one dot is taken off: ".jpg" becomes "jpg", and "jpg" stays as it is.
    if (!Extension.empty() && Extension.front() == '.')
        Extension.remove_prefix(1);
    return Extension;
}

} // namespace

void TSupportFormatsList::Register(std::string_view Extension, std::string_view Description, bool Writable,
                                   const kvld::TClassInfo& ImageClass)
{
    // The dot is not removed here, so an extension registered with one would not match the dotless
    // text that FindFormat compares. The class is kept by address and must outlive the table.
    FFormats.push_back({&ImageClass, kvld::LowerCase(Extension), std::string(Description), Writable});
}

const TFileFormat* TSupportFormatsList::FindFormat(std::string_view Extension) const
{
    const std::string wanted = kvld::LowerCase(WithoutDot(Extension));
    // Going backwards lets a later registration of an extension take precedence over an earlier
    // one. The result points into the vector, so a further Register may invalidate it.
    for (auto format = FFormats.rbegin(); format != FFormats.rend(); ++format)
        if (format->FExtension == wanted)
            return &*format;
    return nullptr;
}

const kvld::TClassInfo* TSupportFormatsList::FindImageClass(std::string_view Extension) const
{
    const TFileFormat* format = FindFormat(Extension);
    return format ? format->FImageClass : nullptr;
}

bool TSupportFormatsList::IsSupportedFile(const std::filesystem::path& FileName) const
{
    const std::string extension = FileName.extension().string();
    return !extension.empty() && IsSupportedExtension(extension);
}

bool TSupportFormatsList::IsCadFile(const std::filesystem::path& FileName) const
{
    const std::string extension = FileName.extension().string();
    const TFileFormat* format = extension.empty() ? nullptr : FindFormat(extension);
    return format && format->FDescription == kCadDescription;
}

std::string TSupportFormatsList::BuildFilter(const kvld::TClassInfo& BaseClass, bool WritableOnly,
                                             std::string& Masks) const
{
    std::string filter;
    Masks.clear();
    int taken = 0;
    for (auto format = FFormats.rbegin(); format != FFormats.rend(); ++format) {
        // A format without an extension or a description cannot form a dialog entry and is left
        // out of the masks too.
        if (!format->FImageClass->InheritsFrom(BaseClass) || format->FExtension.empty()
            || (WritableOnly && !format->FWritable) || format->FDescription.empty())
            continue;
        if (taken++ > 0) {
            filter += '|';
            Masks += ';';
        }
        filter += format->FDescription + " (*." + format->FExtension + ")|*." + format->FExtension;
        Masks += "*." + format->FExtension;
    }
    // This entry has to wait for the loop, since it needs the complete masks. If only png and bmp
    // were taken, the result would be "All (*.bmp;*.png)|*.bmp;*.png|Bitmaps (*.bmp)|*.bmp|PNG
    // Images (*.png)|*.png".
    if (taken > 1)
        filter = "All (" + Masks + ")|" + Masks + "|" + filter;
    return filter;
}

TSupportFormatsList& GetSupportFormatsList()
{
    // A local static is initialised once, even when several threads arrive together, so the
    // formats are not registered twice. Callers get a reference to the table itself and can add to
    // it.
    static TSupportFormatsList list = [] {
        TSupportFormatsList formats;
        kvld::RegisterImageFormats(formats);
        return formats;
    }();
    return list;
}

namespace kvld {

std::unique_ptr<TCaBaseImage> NewImageFor(const std::filesystem::path& FileName)
{
    const std::string extension = FileName.extension().string();
    const TClassInfo* imageClass = GetSupportFormatsList().FindImageClass(extension);
    if (!imageClass)
        throw EInvalidGraphic("不支持的文件扩展名！(" + extension + ")");
    if (!imageClass->FFactory)
        return nullptr;
    // The object is owned from the start, so one of the wrong type is destroyed on return.
    // Ownership passes on only after the cast has succeeded.
    std::unique_ptr<TObject> object(imageClass->FFactory());
    if (!dynamic_cast<TCaBaseImage*>(object.get()))
        return nullptr;
    return std::unique_ptr<TCaBaseImage>(static_cast<TCaBaseImage*>(object.release()));
}


bool LoadBitmapFromFile(TBitmap32& Bitmap, const std::filesystem::path& FileName)
{
    const std::unique_ptr<TCaBaseImage> image = NewImageFor(FileName);
    try {
        if (!image || !image->LoadFromFile(FileName))
            return false;
        Bitmap.Clear(0xFF000000u);
        if (Bitmap.Width() <= 0 || Bitmap.Height() <= 0)
            Bitmap.SetSize(static_cast<int>(image->GetWidth()), static_cast<int>(image->GetHeight()));
        // By now the bitmap has either its own size or the one just taken from the picture, so the
        // same call serves both cases.
        image->DrawPartToBitmap(0, 0, Bitmap, Bitmap.Width(), Bitmap.Height());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

namespace {

// Writes through an image of the extension's class (an unknown extension
// raises); false when writing fails.
template <class TWrite> bool WriteThroughImage(const std::filesystem::path& FileName, TWrite Write)
{
    const std::unique_ptr<TCaBaseImage> image = NewImageFor(FileName);
    try {
        if (!image)
            return false;
        Write(*image);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

bool SaveBitmapToFile(const TBitmap32& Bitmap, const std::filesystem::path& FileName)
{
    // The new image only supplies the format's writer; the pixels come from Bitmap.
    return WriteThroughImage(FileName, [&](TCaBaseImage& Image) { Image.SaveGraphicToFile(FileName, Bitmap); });
}

bool SaveStreamToFile(std::string_view Bytes, const std::filesystem::path& FileName)
{
    return WriteThroughImage(FileName, [&](TCaBaseImage& Image) { Image.SaveStreamToFile(FileName, Bytes); });
}

void RegisterImageFormats(TSupportFormatsList& List)
{
    // The order shows in the dialogs: BuildFilter goes from last to first, so bmp leads and dwg
    // ends the list. The false keeps the CAD formats out of filters built for writing only.
    List.Register("dwg", kCadDescription, false, TCaCadImage::StaticClassInfo());
    List.Register("dxf", kCadDescription, false, TCaCadImage::StaticClassInfo());
    List.Register("jpeg", "JPEG Images", true, TCaJpegImage::StaticClassInfo());
    List.Register("jpg", "JPEG Images", true, TCaJpegImage::StaticClassInfo());
    List.Register("png", "PNG Images", true, TCaJpegImage::StaticClassInfo());
    List.Register("bmp", "Bitmaps", true, TCaBmpImage::StaticClassInfo());
}

} // namespace kvld
