#include "BusiModel/BluePrint/unSupportFormats.h"

#include "BusiModel/BluePrint/unCaBaseImage.h"
#include "Platform/Core/kvldAsciiCase.h"

namespace {

constexpr std::string_view kCadDescription = "CAD Images";

std::string_view WithoutDot(std::string_view Extension)
{
    if (!Extension.empty() && Extension.front() == '.')
        Extension.remove_prefix(1);
    return Extension;
}

} // namespace

void TSupportFormatsList::Register(std::string_view Extension, std::string_view Description, bool Writable,
                                   const kvld::TClassInfo& ImageClass)
{
    FFormats.push_back({&ImageClass, kvld::LowerCase(Extension), std::string(Description), Writable});
}

const TFileFormat* TSupportFormatsList::FindFormat(std::string_view Extension) const
{
    const std::string wanted = kvld::LowerCase(WithoutDot(Extension));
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
    if (taken > 1)
        filter = "All (" + Masks + ")|" + Masks + "|" + filter;
    return filter;
}

TSupportFormatsList& GetSupportFormatsList()
{
    static TSupportFormatsList list = [] {
        TSupportFormatsList formats;
        kvld::RegisterImageFormats(formats);
        return formats;
    }();
    return list;
}

namespace kvld {

void RegisterImageFormats(TSupportFormatsList& List)
{
    List.Register("dwg", kCadDescription, false, TCaCadImage::StaticClassInfo());
    List.Register("dxf", kCadDescription, false, TCaCadImage::StaticClassInfo());
    List.Register("jpeg", "JPEG Images", true, TCaJpegImage::StaticClassInfo());
    List.Register("jpg", "JPEG Images", true, TCaJpegImage::StaticClassInfo());
    List.Register("png", "PNG Images", true, TCaJpegImage::StaticClassInfo());
    List.Register("bmp", "Bitmaps", true, TCaBmpImage::StaticClassInfo());
}

} // namespace kvld
