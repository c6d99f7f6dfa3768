#pragma once
// Reading a CAD drawing into the document model. DXF is read (texts decoded by
// the drawing's code page: UTF-8 from AutoCAD 2007 on, GBK before); DWG is not:
// opening one raises a message that says so.
#include "BusiModel/Cad/kvldCadDocument.h"
#include "Platform/Core/kvldErrors.h"

#include <filesystem>
#include <functional>
#include <span>
#include <string_view>

namespace kvld::cad {

extern const char* const kDwgNotSupported;
extern const char* const kCadReadFailed;
// A drawing whose entities are all of kinds the reader leaves out: its text
// ends in the kinds and counts (LeftOutText) and the file name.
extern const char* const kCadNothingRead;
class ECadNothingRead : public Exception {
public:
    using Exception::Exception;
};
// Told after a drawing opened that holds entities of kinds left out, before
// their kinds and counts.
extern const char* const kCadLeftOutNote;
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
// a file that cannot be read raises kCadReadFailed with its name; a drawing of
// no width or height that holds entities left out raises ECadNothingRead.
TCadDocument ReadCadFile(const std::filesystem::path& FileName, const TCadReadProgress& Progress = {});

// A DXF text in the drawing's code page as UTF-8, its \U+XXXX escapes resolved.
std::string DecodeDxfText(std::string_view Raw, bool Utf8);

} // namespace kvld::cad
