#pragma once
// Reading a CAD drawing into the document model. DXF is read (texts decoded by
// the drawing's code page: UTF-8 from AutoCAD 2007 on, GBK before); DWG is not:
// opening one raises a message that says so.
#include "BusiModel/Cad/kvldCadDocument.h"

#include <filesystem>
#include <functional>
#include <span>
#include <string_view>

namespace kvld::cad {

extern const char* const kDwgNotSupported;
extern const char* const kCadReadFailed;
// The block of the active paper layout: its entities, which the ENTITIES
// section marks with group 67, are read into it; the other paper layouts'
// entities are in their own "*Paper_Space..." blocks. The document's entities
// are model space.
extern const char* const kActivePaperSpace;

// Told the percentage of the drawing's text read so far, rising, every
// kDxfProgressEntities entities; a large drawing takes seconds to read.
using TCadReadProgress = std::function<void(int Percent)>;
inline constexpr std::size_t kDxfProgressEntities = 512;

// The drawing of a DXF text; raises kvld::Exception with kCadReadFailed when it
// is no DXF drawing.
TCadDocument ReadDxf(std::string_view Content, const TCadReadProgress& Progress = {});
// A kind of CAD drawing file, known by its extension (lower case, no dot) and
// the description it is registered under; Read tells whether its content is
// read here.
struct TCadDrawingFormat {
    std::string_view Extension;
    std::string_view Description;
    bool Read = false;
};
// "dwg", "dwt", "gp2" and "dxf", in their order of registration.
std::span<const TCadDrawingFormat> CadDrawingFormats();
// The kind of the extension, given with or without its dot in any ASCII case;
// nullptr for none.
const TCadDrawingFormat* FindCadDrawingFormat(std::string_view Extension);

// By extension (CadDrawingFormats): a read kind is read, the others raise
// kDwgNotSupported; an extension of no kind raises "不支持的文件扩展名！(ext)";
// a file that cannot be read raises kCadReadFailed with its name.
TCadDocument ReadCadFile(const std::filesystem::path& FileName, const TCadReadProgress& Progress = {});

// A DXF text in the drawing's code page as UTF-8, its \U+XXXX escapes resolved.
std::string DecodeDxfText(std::string_view Raw, bool Utf8);

} // namespace kvld::cad
