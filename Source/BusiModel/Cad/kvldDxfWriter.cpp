#include "BusiModel/Cad/kvldDxfWriter.h"

#include "BusiModel/Cad/kvldDxfReader.h"

#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldErrors.h"

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <set>
#include <sstream>
#include <unistd.h>

namespace kvld::cad {

namespace {

const char* const kWriteFailed = "保存失败!";

// dxflib reads lines of at most 1023 bytes; a text stays well below.
constexpr std::size_t kMaxTextBytes = 1000;

// dxflib writes only to a named file: a private scratch file of the
// temporary folder, removed however writing ends.
class TScratchFile {
public:
    TScratchFile()
    {
        std::string name = (std::filesystem::temp_directory_path() / "kvld-dxf-XXXXXX").string();
        const int handle = ::mkstemp(name.data());
        if (handle < 0)
            throw EWriteError(kWriteFailed);
        ::close(handle);
        FPath = name;
    }
    ~TScratchFile()
    {
        std::error_code ignored;
        std::filesystem::remove(FPath, ignored);
    }
    TScratchFile(const TScratchFile&) = delete;
    TScratchFile& operator=(const TScratchFile&) = delete;
    const std::filesystem::path& Path() const { return FPath; }

private:
    std::filesystem::path FPath;
};

// The model-space and paper-space records of later releases mean nothing to
// release 12.
bool IsSpaceBlock(const std::string& Name)
{
    const std::string name = LowerCase(Name);
    return name.starts_with("*model_space") || name.starts_with("*paper_space");
}

bool InRange(double Value) { return std::isfinite(Value) && std::abs(Value) <= kMaxDxfValue; }

bool EntityInRange(const TCadEntity& E)
{
    return std::all_of(E.Points.begin(), E.Points.end(), [](TCadPoint p) { return InRange(p.X) && InRange(p.Y); }) &&
           InRange(E.Radius) && InRange(E.Height) && InRange(E.ScaleX) && InRange(E.ScaleY) &&
           std::isfinite(E.StartAngle) && std::isfinite(E.EndAngle) && std::isfinite(E.Rotation);
}

// Every value the drawing would hand dxflib, checked before the file is begun.
void CheckRange(const TCadDocument& Document)
{
    const auto inRange = [](const std::vector<TCadEntity>& Entities) {
        return std::all_of(Entities.begin(), Entities.end(), EntityInRange);
    };
    for (const TCadBlock& block : Document.Blocks)
        if (!IsSpaceBlock(block.Name) && (!InRange(block.Base.X) || !InRange(block.Base.Y) || !inRange(block.Entities)))
            throw EWriteError(kDxfOutOfRange);
    if (!inRange(Document.Entities))
        throw EWriteError(kDxfOutOfRange);
}

// The code point of the UTF-8 character at Text[At], and its length; 0 bytes
// for a byte that starts no character.
std::pair<unsigned, std::size_t> CodePointAt(std::string_view Text, std::size_t At)
{
    const auto byte = [&](std::size_t I) { return static_cast<unsigned char>(Text[I]); };
    const unsigned lead = byte(At);
    if (lead < 0x80)
        return {lead, 1};
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || At + length > Text.size())
        return {0, 0};
    unsigned code = lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(At + k) & 0xC0) != 0x80)
            return {0, 0};
        code = code << 6 | (byte(At + k) & 0x3F);
    }
    static constexpr unsigned kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {0, 0};
    return {code, length};
}

std::string Escape(unsigned Code)
{
    char text[16];
    std::snprintf(text, sizeof text, "\\U+%04X", Code);
    return text;
}

// The GB18030 four-byte form of a character beyond U+FFFF, which the reader
// decodes: no escape holds such a character, and one written as "?" made
// names that differ there (two blocks, two layers) one name in the file.
std::string Gb18030FourBytes(unsigned Code)
{
    unsigned offset = Code - 0x10000;
    std::string bytes(4, '\0');
    bytes[3] = static_cast<char>(0x30 + offset % 10);
    offset /= 10;
    bytes[2] = static_cast<char>(0x81 + offset % 126);
    offset /= 126;
    bytes[1] = static_cast<char>(0x30 + offset % 10);
    bytes[0] = static_cast<char>(0x90 + offset / 10);
    return bytes;
}

// A backslash that the reader would take for the start of an escape.
bool StartsEscape(std::string_view Text, std::size_t At)
{
    return DecodeDxfText(Text.substr(At, 7), true).size() < std::min<std::size_t>(7, Text.size() - At);
}

// The text as written while it fits a line, and the bytes of it that took.
std::pair<std::string, std::size_t> WrittenPrefix(std::string_view Text)
{
    std::string out;
    std::size_t at = 0;
    while (at < Text.size()) {
        const auto [code, length] = CodePointAt(Text, at);
        std::string piece;
        if (length == 0) {
            piece = "?";
        } else if (code < 0x20 || code == 0x7F || (code == ' ' && (at == 0 || at + 1 == Text.size())) ||
                   (code == '\\' && StartsEscape(Text, at))) {
            // Control characters, spaces dxflib would strip, and a backslash
            // the reader would take for an escape.
            piece = Escape(code);
        } else if (code < 0x80) {
            piece = static_cast<char>(code);
        } else {
            piece = Utf8ToGbk(Text.substr(at, length));
            if (piece == "?")
                piece = code <= 0xFFFF ? Escape(code) : Gb18030FourBytes(code);
        }
        if (out.size() + piece.size() > kMaxTextBytes)
            break;
        out += piece;
        at += std::max<std::size_t>(length, 1);
    }
    return {std::move(out), at};
}

// The written names of Items (layers or blocks), in their order: each its
// DxfTextOf; one that a cut (or a character written as "?") made equal to an
// earlier one is cut shorter and ends in "~2", "~3" and so on, since the
// reader takes one name for one layer or block and two would merge.
template <class TItem>
std::vector<std::string> NamesApart(const std::vector<TItem>& Items)
{
    std::vector<std::string> names;
    std::set<std::string> written;
    for (const TItem& item : Items) {
        std::string name = DxfTextOf(item.Name);
        for (int n = 2; written.contains(name); ++n) {
            const std::string mark = "~" + std::to_string(n);
            std::size_t keep = WrittenPrefix(item.Name).second;
            do
                name = DxfTextOf(item.Name.substr(0, keep) + mark);
            while (!name.ends_with(mark) && keep-- > 0);
        }
        written.insert(name);
        names.push_back(std::move(name));
    }
    return names;
}

class TDxfOut {
public:
    TDxfOut(const TCadDocument& Document, DL_Dxf& Dxf, DL_WriterA& Writer)
        : FDocument(Document), FDxf(Dxf), FWriter(Writer), FLayerNames(DxfLayerNames(Document)),
          FBlockNames(DxfBlockNames(Document))
    {
    }

    void Layers()
    {
        FWriter.sectionTables();
        FWriter.tableLayers(static_cast<int>(FDocument.Layers.size()));
        for (std::size_t i = 0; i < FDocument.Layers.size(); ++i) {
            const TCadLayer& layer = FDocument.Layers[i];
            // A layer that is off keeps its colour negated.
            const int color = layer.Visible ? layer.Color : -layer.Color;
            FDxf.writeLayer(FWriter, DL_LayerData(FLayerNames[i], layer.Frozen ? 1 : 0, false),
                            DL_Attributes("", color, 0, "CONTINUOUS", 1.0));
        }
        FWriter.tableEnd();
        FWriter.sectionEnd();
    }

    void Blocks()
    {
        FWriter.sectionBlocks();
        for (std::size_t i = 0; i < FDocument.Blocks.size(); ++i) {
            const TCadBlock& block = FDocument.Blocks[i];
            if (IsSpaceBlock(block.Name))
                continue;
            const std::string& name = FBlockNames[i];
            FDxf.writeBlock(FWriter, DL_BlockData(name, 0, block.Base.X, block.Base.Y, 0));
            for (const TCadEntity& e : block.Entities)
                Entity(e);
            FDxf.writeEndBlock(FWriter, name);
        }
        FWriter.sectionEnd();
    }

    void Entities()
    {
        FWriter.sectionEntities();
        for (const TCadEntity& e : FDocument.Entities)
            Entity(e);
        FWriter.sectionEnd();
    }

private:
    void Entity(const TCadEntity& E)
    {
        if (E.Points.empty() || E.Record == TCadRecord::Attdef)
            return;
        const DL_Attributes a(LayerName(E.Layer), E.Color, 0, "BYLAYER", 1.0);
        const TCadPoint p = E.Points.front();
        switch (E.Kind) {
        case TCadEntityKind::Point:
            FDxf.writePoint(FWriter, DL_PointData(p.X, p.Y, 0), a);
            break;
        case TCadEntityKind::Line:
            if (E.Points.size() >= 2)
                FDxf.writeLine(FWriter, DL_LineData(p.X, p.Y, 0, E.Points[1].X, E.Points[1].Y, 0), a);
            break;
        case TCadEntityKind::Polyline:
            FDxf.writePolyline(FWriter,
                               DL_PolylineData(static_cast<int>(E.Points.size()), 0, 0, E.Closed ? 1 : 0), a);
            for (const TCadPoint& v : E.Points)
                FDxf.writeVertex(FWriter, DL_VertexData(v.X, v.Y, 0, 0));
            FDxf.writePolylineEnd(FWriter);
            break;
        case TCadEntityKind::Circle:
            FDxf.writeCircle(FWriter, DL_CircleData(p.X, p.Y, 0, E.Radius), a);
            break;
        case TCadEntityKind::Arc:
            FDxf.writeArc(FWriter, DL_ArcData(p.X, p.Y, 0, E.Radius, ReducedDegrees(E.StartAngle), ReducedDegrees(E.EndAngle)), a);
            break;
        case TCadEntityKind::Text:
            // dxflib takes text angles in radians.
            FDxf.writeText(FWriter,
                           DL_TextData(p.X, p.Y, 0, p.X, p.Y, 0, E.Height, 1.0, 0, 0, 0, DxfTextOf(E.Text),
                                       "STANDARD", ReducedDegrees(E.Rotation) * std::numbers::pi / 180.0),
                           a);
            break;
        case TCadEntityKind::Insert:
            if (E.Block >= 0 && E.Block < static_cast<int>(FDocument.Blocks.size()))
                FDxf.writeInsert(FWriter,
                                 DL_InsertData(FBlockNames[E.Block], p.X, p.Y, 0, E.ScaleX,
                                               E.ScaleY, 1, ReducedDegrees(E.Rotation), 1, 1, 0, 0),
                                 a);
            break;
        case TCadEntityKind::Hatch:
            // R12 has no hatch, and its outline written as a polyline would
            // come back as one that the recognitions read.
            break;
        }
    }

    std::string LayerName(int Layer) const
    {
        if (Layer < 0 || Layer >= static_cast<int>(FDocument.Layers.size()))
            return "0";
        return FLayerNames[Layer];
    }

    const TCadDocument& FDocument;
    DL_Dxf& FDxf;
    DL_WriterA& FWriter;
    const std::vector<std::string> FLayerNames;
    const std::vector<std::string> FBlockNames;
};

} // namespace

const char* const kDxfOutOfRange = "图形坐标超出图纸范围，保存失败!";

std::string DxfTextOf(std::string_view Text)
{
    // A text cut short is written as its kept part would be written whole:
    // its last space escaped so that dxflib cannot strip it, trailing spaces
    // dropped until that escape fits, and a backslash escaped only when what
    // is kept after it makes an escape. Thus what reads back is written the
    // same way again.
    for (;;) {
        auto written = WrittenPrefix(Text);
        if (written.second == Text.size())
            return std::move(written.first);
        Text = Text.substr(0, written.second);
    }
}

std::vector<std::string> DxfLayerNames(const TCadDocument& Document) { return NamesApart(Document.Layers); }

std::vector<std::string> DxfBlockNames(const TCadDocument& Document) { return NamesApart(Document.Blocks); }

std::string WriteDxf(const TCadDocument& Document, std::string_view Banner, std::string_view Comment)
{
    CheckRange(Document);
    const TScratchFile scratch;
    {
        DL_Dxf dxf;
        const std::unique_ptr<DL_WriterA> writer(dxf.out(scratch.Path().c_str(), DL_Codes::AC1009));
        if (!writer)
            throw EWriteError(kWriteFailed);
        writer->comment(Utf8ToGbk(Banner).c_str());
        writer->comment(Utf8ToGbk(Comment).c_str());
        writer->sectionHeader();
        writer->dxfString(9, "$ACADVER");
        writer->dxfString(1, "AC1009");
        writer->dxfString(9, "$DWGCODEPAGE");
        writer->dxfString(3, "ANSI_936");
        writer->sectionEnd();
        TDxfOut out(Document, dxf, *writer);
        out.Layers();
        out.Blocks();
        out.Entities();
        writer->dxfEOF();
        writer->close();
    }
    std::ifstream file(scratch.Path(), std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    std::string text = content.str();
    // A file cut short (full temporary folder) lacks its end record.
    if (!file || text.find("\nEOF") == std::string::npos)
        throw EWriteError(kWriteFailed);
    return text;
}

} // namespace kvld::cad
