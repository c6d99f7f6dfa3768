#include "BusiModel/Cad/kvldDxfWriter.h"

#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldErrors.h"

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <sstream>
#include <unistd.h>

namespace kvld::cad {

namespace {

const char* const kWriteFailed = "保存失败!";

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

class TDxfOut {
public:
    TDxfOut(const TCadDocument& Document, DL_Dxf& Dxf, DL_WriterA& Writer)
        : FDocument(Document), FDxf(Dxf), FWriter(Writer)
    {
    }

    void Layers()
    {
        FWriter.sectionTables();
        FWriter.tableLayers(static_cast<int>(FDocument.Layers.size()));
        for (const TCadLayer& layer : FDocument.Layers) {
            // A layer that is off keeps its colour negated.
            const int color = layer.Visible ? layer.Color : -layer.Color;
            FDxf.writeLayer(FWriter, DL_LayerData(Utf8ToGbk(layer.Name), layer.Frozen ? 1 : 0, false),
                            DL_Attributes("", color, 0, "CONTINUOUS", 1.0));
        }
        FWriter.tableEnd();
        FWriter.sectionEnd();
    }

    void Blocks()
    {
        FWriter.sectionBlocks();
        for (const TCadBlock& block : FDocument.Blocks) {
            if (IsSpaceBlock(block.Name))
                continue;
            const std::string name = Utf8ToGbk(block.Name);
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
        if (E.Points.empty())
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
            FDxf.writeArc(FWriter, DL_ArcData(p.X, p.Y, 0, E.Radius, E.StartAngle, E.EndAngle), a);
            break;
        case TCadEntityKind::Text:
            // dxflib takes text angles in radians.
            FDxf.writeText(FWriter,
                           DL_TextData(p.X, p.Y, 0, p.X, p.Y, 0, E.Height, 1.0, 0, 0, 0, Utf8ToGbk(E.Text),
                                       "STANDARD", E.Rotation * std::numbers::pi / 180.0),
                           a);
            break;
        case TCadEntityKind::Insert:
            if (E.Block >= 0 && E.Block < static_cast<int>(FDocument.Blocks.size()))
                FDxf.writeInsert(FWriter,
                                 DL_InsertData(Utf8ToGbk(FDocument.Blocks[E.Block].Name), p.X, p.Y, 0, E.ScaleX,
                                               E.ScaleY, 1, E.Rotation, 1, 1, 0, 0),
                                 a);
            break;
        }
    }

    std::string LayerName(int Layer) const
    {
        if (Layer < 0 || Layer >= static_cast<int>(FDocument.Layers.size()))
            return "0";
        return Utf8ToGbk(FDocument.Layers[Layer].Name);
    }

    const TCadDocument& FDocument;
    DL_Dxf& FDxf;
    DL_WriterA& FWriter;
};

} // namespace

std::string WriteDxf(const TCadDocument& Document, std::string_view Banner, std::string_view Comment)
{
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
