#include "BusiModel/Cad/kvldDxfReader.h"

#include "BusiModel/Cad/kvldCadCurves.h"
#include "BusiModel/Cad/kvldDxfInput.h"
#include "BusiModel/Cad/kvldMTextPieces.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldUtf8Char.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <fstream>
#include <numbers>
#include <sstream>

namespace kvld::cad {

const char* const kDwgNotSupported = "暂不支持DWG格式的图纸，请在CAD软件中将图纸另存为DXF格式后再打开！";
const char* const kCadReadFailed = "读取CAD图纸失败！";
const char* const kCadNothingRead = "图纸中没有能读入的图元，不能打开！未读入的图元：";
const char* const kCadLeftOutNote = "图纸中有未读入的图元：";
const char* const kActivePaperSpace = "*Paper_Space";

namespace {

void AppendUtf8(std::string& Out, unsigned Code)
{
    if (Code < 0x80) {
        Out += static_cast<char>(Code);
    } else if (Code < 0x800) {
        Out += static_cast<char>(0xC0 | (Code >> 6));
        Out += static_cast<char>(0x80 | (Code & 0x3F));
    } else {
        Out += static_cast<char>(0xE0 | (Code >> 12));
        Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (Code & 0x3F));
    }
}

int HexDigit(char C)
{
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    return -1;
}

// Collects what dxflib reports into the document.
class TDxfBuilder : public DL_CreationAdapter {
public:
    TDxfBuilder(TCadDocument& Document, const TDxfRecordKinds& Kinds) : FDocument(Document), FKinds(Kinds) {}

    // The stream dxflib reads and its length, whose consumed share is reported.
    void ReportTo(const TCadReadProgress& Progress, std::istream& Stream, std::size_t Length)
    {
        FProgress = Progress ? &Progress : nullptr;
        FStream = &Stream;
        FLength = Length;
    }

    void setVariableString(const std::string& Key, const std::string& Value, int) override
    {
        // AutoCAD 2007 (AC1021) and later write UTF-8; earlier versions the
        // code page of $DWGCODEPAGE, which for these drawings is GBK.
        if (Key == "$ACADVER")
            FUtf8 = Value.size() >= 6 && Value.compare(0, 2, "AC") == 0 && Value.substr(2) >= "1021";
    }

    void addLayer(const DL_LayerData& Data) override
    {
        const int index = FDocument.LayerIndex(LayerName(Data.name));
        TCadLayer& layer = FDocument.Layers[index];
        const int color = getAttributes().getColor();
        layer.Color = std::abs(color) > 0 && std::abs(color) < 256 ? std::abs(color) : 7;
        // A negative colour or the off flag hides the layer; frozen (flag 1) too.
        layer.Visible = !Data.off && color >= 0;
        layer.Frozen = (Data.flags & 1) != 0;
    }

    void addBlock(const DL_BlockData& Data) override
    {
        FBlock = FDocument.AddBlock(DecodeDxfText(Data.name, FUtf8), {Data.bpx, Data.bpy});
    }
    void endBlock() override { FBlock = -1; }

    void addPoint(const DL_PointData& Data) override
    {
        Add(Entity(TCadEntityKind::Point, {{Data.x, Data.y}}));
    }
    void addLine(const DL_LineData& Data) override
    {
        Add(Entity(TCadEntityKind::Line, {{Data.x1, Data.y1}, {Data.x2, Data.y2}}));
    }
    void addCircle(const DL_CircleData& Data) override
    {
        TCadEntity e = Entity(TCadEntityKind::Circle, {{Data.cx, Data.cy}});
        e.Radius = Data.radius;
        if (std::isfinite(e.Radius))
            Add(std::move(e));
    }
    void addArc(const DL_ArcData& Data) override
    {
        TCadEntity e = Entity(TCadEntityKind::Arc, {{Data.cx, Data.cy}});
        e.Radius = Data.radius;
        e.StartAngle = ReducedDegrees(Data.angle1);
        e.EndAngle = ReducedDegrees(Data.angle2);
        if (AllFinite({e.Radius, e.StartAngle, e.EndAngle}))
            Add(std::move(e));
    }
    void addPolyline(const DL_PolylineData& Data) override
    {
        FlushPolyline();
        FPolyline = Entity(TCadEntityKind::Polyline, {});
        if (FPolylines < FKinds.PolylineWidths.size())
            FPolyline.Width = FKinds.PolylineWidths[FPolylines];
        if (Next(FKinds.LwPolylines, FPolylines))
            FPolyline.Record = TCadRecord::LwPolyline;
        FPolyline.Closed = (Data.flags & 1) != 0;
        FPolylinePaper = FEntityPaper;
        FInPolyline = true;
        FBulges.clear();
    }
    void addVertex(const DL_VertexData& Data) override
    {
        if (FInPolyline) {
            FPolyline.Points.push_back({Data.x, Data.y});
            FBulges.push_back(Data.bulge);
        }
    }
    void endSequence() override { FlushPolyline(); }
    void endEntity() override
    {
        FlushPolyline();
        FlushSpline();
        FlushHatch();
    }

    // A hatch's boundary loops, each edge by edge.
    void addHatch(const DL_HatchData&) override
    {
        FlushHatch();
        FHatch = THatch{};
        FHatch.Entity = Entity(TCadEntityKind::Hatch, {});
        FHatch.Paper = FEntityPaper;
        FInHatch = true;
    }
    void addHatchLoop(const DL_HatchLoopData&) override
    {
        if (FInHatch)
            FHatch.Loops.emplace_back();
    }
    void addHatchEdge(const DL_HatchEdgeData& Data) override
    {
        if (FInHatch && !FHatch.Loops.empty())
            AppendHatchEdge(FHatch.Loops.back(), Data);
    }

    // Ellipses, splines, solids and traces are kept as polylines.
    void addEllipse(const DL_EllipseData& Data) override
    {
        TCadEntity e = Entity(TCadEntityKind::Polyline, {});
        e.Points = EllipsePoints({Data.cx, Data.cy}, {Data.mx, Data.my}, Data.ratio, Data.angle1, Data.angle2);
        if (e.Points.size() >= 2 && e.Points.front() == e.Points.back()) {
            e.Points.pop_back();
            e.Closed = true;
        }
        if (e.Points.size() >= 2)
            Add(std::move(e));
    }
    void addSpline(const DL_SplineData& Data) override
    {
        FlushSpline();
        FSpline = TSpline{};
        FSpline.Entity = Entity(TCadEntityKind::Polyline, {});
        FSpline.Entity.Closed = (Data.flags & 1) != 0;
        FSpline.Degree = Data.degree;
        FSpline.Paper = FEntityPaper;
        FInSpline = true;
    }
    void addControlPoint(const DL_ControlPointData& Data) override
    {
        if (FInSpline) {
            FSpline.Control.push_back({Data.x, Data.y});
            FSpline.Weights.push_back(Data.w);
        }
    }
    void addKnot(const DL_KnotData& Data) override
    {
        if (FInSpline)
            FSpline.Knots.push_back(Data.k);
    }
    void addFitPoint(const DL_FitPointData& Data) override
    {
        if (FInSpline)
            FSpline.Fit.push_back({Data.x, Data.y});
    }
    // A dimension is drawn by its block, in the drawing's own coordinates.
    void addDimAlign(const DL_DimensionData&, const DL_DimAlignedData&) override { AddDimension(); }
    void addDimLinear(const DL_DimensionData&, const DL_DimLinearData&) override { AddDimension(); }
    void addDimRadial(const DL_DimensionData&, const DL_DimRadialData&) override { AddDimension(); }
    void addDimDiametric(const DL_DimensionData&, const DL_DimDiametricData&) override { AddDimension(); }
    void addDimAngular(const DL_DimensionData&, const DL_DimAngular2LData&) override { AddDimension(); }
    void addDimAngular3P(const DL_DimensionData&, const DL_DimAngular3PData&) override { AddDimension(); }
    void addDimOrdinate(const DL_DimensionData&, const DL_DimOrdinateData&) override { AddDimension(); }
    void addSolid(const DL_SolidData& Data) override { AddQuadrilateral(Data); }
    void addTrace(const DL_TraceData& Data) override { AddQuadrilateral(Data); }

    void addText(const DL_TextData& Data) override
    {
        // dxflib hands text angles in radians.
        const bool attdef = Next(FKinds.Attdefs, FTexts);
        // A text aligned by its second point has one (codes 11 and 21).
        std::optional<TCadPoint> align;
        if (AllFinite({Data.apx, Data.apy}))
            align = TCadPoint{Data.apx, Data.apy};
        AddText(Data.ipx, Data.ipy, Data.height, Data.angle, Data.text,
                attdef ? TCadRecord::Attdef : TCadRecord::Plain, align);
    }
    void addMTextChunk(const std::string& Text) override { FChunks += Text; }
    void addMText(const DL_MTextData& Data) override
    {
        // What every user of the text reads is its plain text, line by line.
        std::string text = MTextPlainText(FChunks + Data.text);
        FChunks.clear();
        AddText(Data.ipx, Data.ipy, Data.height, Data.angle, text, TCadRecord::MText);
    }

    void addInsert(const DL_InsertData& Data) override
    {
        TCadEntity e = Entity(TCadEntityKind::Insert, {{Data.ipx, Data.ipy}});
        const std::string name = DecodeDxfText(Data.name, FUtf8);
        int block = FDocument.FindBlock(name);
        if (block < 0)
            block = FDocument.AddBlock(name, {});  // defined later in the file
        e.Block = block;
        e.Rotation = ReducedDegrees(Data.angle);
        e.ScaleX = Scale(Data.sx);
        e.ScaleY = Scale(Data.sy);
        if (AllFinite({e.Rotation, e.ScaleX, e.ScaleY}))
            Add(std::move(e));
    }

    void Finish()
    {
        FlushPolyline();
        FlushSpline();
        FlushHatch();
    }

private:
    TCadEntity Entity(TCadEntityKind Kind, std::vector<TCadPoint> Points)
    {
        const DL_Attributes& a = getAttributes();
        TCadEntity e;
        e.Kind = Kind;
        e.Layer = FDocument.LayerIndex(LayerName(a.getLayer()));
        const int color = a.getColor();
        e.Color = color >= 0 && color <= 256 ? color : kColorByLayer;
        e.Handle = a.getHandle() > 0 ? static_cast<std::uint64_t>(a.getHandle()) : 0;
        e.Points = std::move(Points);
        FEntityPaper = a.isInPaperSpace();
        return e;
    }

    // The next of the flags dxflib's reports are matched with, in order; false
    // once they run out.
    static bool Next(const std::vector<bool>& Flags, std::size_t& At)
    {
        const bool flag = At < Flags.size() && Flags[At];
        ++At;
        return flag;
    }

    void AddText(double X, double Y, double Height, double Radians, const std::string& Raw, TCadRecord Record,
                 std::optional<TCadPoint> Align = std::nullopt)
    {
        TCadEntity e = Entity(TCadEntityKind::Text, {{X, Y}});
        e.AlignPoint = Align;
        e.Record = Record;
        e.Height = Height;
        e.Rotation = ReducedDegrees(Radians * 180.0 / std::numbers::pi);
        e.Text = DecodeDxfText(Raw, FUtf8);
        if (AllFinite({e.Height, e.Rotation}))
            Add(std::move(e));
    }

    // A layer without a name is layer "0", as an entity without one is.
    std::string LayerName(const std::string& Raw) const
    {
        std::string name = DecodeDxfText(Raw, FUtf8);
        return name.empty() ? "0" : name;
    }
    // A scale of 0 stands for the missing one, 1; so does one too small to be
    // written back (a drawing's numbers keep 16 decimals).
    static double Scale(double Value) { return std::abs(Value) < 1e-16 ? 1 : Value; }
    static bool AllFinite(std::initializer_list<double> Values)
    {
        return std::all_of(Values.begin(), Values.end(), [](double v) { return std::isfinite(v); });
    }

    // An entity with a coordinate that is not finite is left out whole. One
    // of the active paper layout (group 67) belongs to that layout's block, as
    // the other layouts' entities do: the sheet shows model space, and a title
    // frame at paper coordinates would stand over the plan and widen its
    // extents.
    void Add(TCadEntity Entity, bool Paper)
    {
        for (const TCadPoint& p : Entity.Points)
            if (!std::isfinite(p.X) || !std::isfinite(p.Y))
                return;
        int block = FBlock;
        if (block < 0 && Paper) {
            block = FDocument.FindBlock(kActivePaperSpace);
            if (block < 0)
                block = FDocument.AddBlock(kActivePaperSpace, {});
        }
        if (block >= 0)
            FDocument.Blocks[block].Entities.push_back(std::move(Entity));
        else
            FDocument.Entities.push_back(std::move(Entity));
        if (FProgress && ++FSinceReport >= kDxfProgressEntities)
            Report();
    }

    void Report()
    {
        FSinceReport = 0;
        const std::streamoff at = FStream->tellg();
        if (at < 0 || FLength == 0)
            return;
        const int percent = static_cast<int>(std::min<std::size_t>(100, static_cast<std::size_t>(at) * 100 / FLength));
        if (percent > FReported) {
            FReported = percent;
            (*FProgress)(percent);
        }
    }
    void Add(TCadEntity Entity) { Add(std::move(Entity), FEntityPaper); }

    void AddDimension()
    {
        const std::size_t at = FDimensions++;
        if (at >= FKinds.DimensionBlocks.size() || FKinds.DimensionBlocks[at].empty())
            return;
        const std::string name = DecodeDxfText(FKinds.DimensionBlocks[at], FUtf8);
        int block = FDocument.FindBlock(name);
        if (block < 0)
            block = FDocument.AddBlock(name, {});
        TCadEntity e = Entity(TCadEntityKind::Insert, {{0, 0}});
        e.Block = block;
        Add(std::move(e));
    }

    // A solid's or trace's corners run 1, 2, 4, 3 round its outline; a
    // triangle repeats its third corner.
    void AddQuadrilateral(const DL_TraceData& Data)
    {
        TCadEntity e = Entity(TCadEntityKind::Polyline, {});
        for (int corner : {0, 1, 3, 2})
            if (const TCadPoint p{Data.x[corner], Data.y[corner]}; e.Points.empty() || !(p == e.Points.back()))
                e.Points.push_back(p);
        if (e.Points.size() > 2 && e.Points.front() == e.Points.back())
            e.Points.pop_back();
        e.Closed = e.Points.size() > 2;
        if (e.Points.size() >= 2)
            Add(std::move(e));
    }

    // The spline's curve through its control points and knots; where those
    // make none, the polyline of its fit points, or of its control points.
    void FlushSpline()
    {
        if (!FInSpline)
            return;
        FInSpline = false;
        std::vector<TCadPoint> points = SplinePoints(FSpline.Degree, FSpline.Control, FSpline.Weights, FSpline.Knots);
        if (points.size() < 2)
            points = FSpline.Fit.size() >= 2 ? FSpline.Fit : FSpline.Control;
        FSpline.Entity.Points = std::move(points);
        if (FSpline.Entity.Points.size() >= 2)
            Add(std::move(FSpline.Entity), FSpline.Paper);
        FSpline = TSpline{};
    }

    static void AppendPoints(std::vector<TCadPoint>& Loop, const std::vector<TCadPoint>& Points)
    {
        for (const TCadPoint& p : Points)
            if (Loop.empty() || !(Loop.back() == p))
                Loop.push_back(p);
    }

    // An arc or elliptic arc of a boundary: dxflib gives its angles in radians;
    // a clockwise one is stored mirrored, its angles negated.
    static std::vector<TCadPoint> HatchArc(const TCadPoint& Centre, const TCadPoint& Major, double Ratio,
                                           double Start, double End, bool Ccw)
    {
        if (Ccw)
            return EllipsePoints(Centre, Major, Ratio, Start, End);
        std::vector<TCadPoint> points = EllipsePoints(Centre, Major, Ratio, -End, -Start);
        std::reverse(points.begin(), points.end());
        return points;
    }

    static void AppendHatchEdge(std::vector<TCadPoint>& Loop, const DL_HatchEdgeData& Data)
    {
        if (!Data.defined)
            return;
        switch (Data.type) {
        case 0: { // a polyline boundary: x, y and, where given, the bulge
            std::vector<TCadPoint> vertices;
            std::vector<double> bulges;
            for (const std::vector<double>& v : Data.vertices)
                if (v.size() >= 2) {
                    vertices.push_back({v[0], v[1]});
                    bulges.push_back(v.size() >= 3 ? v[2] : 0);
                }
            AppendPoints(Loop, ExpandBulges(vertices, bulges, true));
            break;
        }
        case 1: AppendPoints(Loop, {{Data.x1, Data.y1}, {Data.x2, Data.y2}}); break;
        case 2:
            if (Data.radius > 0)
                AppendPoints(Loop, HatchArc({Data.cx, Data.cy}, {Data.radius, 0}, 1, Data.angle1, Data.angle2, Data.ccw));
            break;
        case 3:
            AppendPoints(Loop, HatchArc({Data.cx, Data.cy}, {Data.mx, Data.my}, Data.ratio, Data.angle1, Data.angle2,
                                        Data.ccw));
            break;
        case 4: {
            std::vector<TCadPoint> control;
            for (const std::vector<double>& c : Data.controlPoints)
                if (c.size() >= 2)
                    control.push_back({c[0], c[1]});
            std::vector<TCadPoint> points = SplinePoints(Data.degree, control, Data.weights, Data.knots);
            AppendPoints(Loop, points.size() >= 2 ? points : control);
            break;
        }
        default: break;
        }
    }

    // Every loop of at least three points is a closed hatch outline of its own.
    void FlushHatch()
    {
        if (!FInHatch)
            return;
        FInHatch = false;
        for (std::vector<TCadPoint>& loop : FHatch.Loops) {
            if (loop.size() > 1 && loop.front() == loop.back())
                loop.pop_back();
            if (loop.size() < 3)
                continue;
            TCadEntity e = FHatch.Entity;
            e.Points = std::move(loop);
            e.Closed = true;
            Add(std::move(e), FHatch.Paper);
        }
        FHatch = THatch{};
    }

    void FlushPolyline()
    {
        if (!FInPolyline)
            return;
        FInPolyline = false;
        if (std::any_of(FBulges.begin(), FBulges.end(), [](double B) { return B != 0; }))
            FPolyline.Points = ExpandBulges(FPolyline.Points, FBulges, FPolyline.Closed);
        FBulges.clear();
        if (FPolyline.Points.size() >= 2)
            Add(std::move(FPolyline), FPolylinePaper);
        FPolyline = {};
    }

    TCadDocument& FDocument;
    const TDxfRecordKinds& FKinds;
    std::size_t FPolylines = 0;
    std::size_t FDimensions = 0;
    std::size_t FTexts = 0;
    bool FUtf8 = false;
    int FBlock = -1;
    bool FInPolyline = false;
    // Whether the entity last begun, and the open polyline, lie in paper space.
    bool FEntityPaper = false;
    bool FPolylinePaper = false;
    TCadEntity FPolyline;
    std::vector<double> FBulges; // of the open polyline's vertices
    struct TSpline {
        TCadEntity Entity;
        unsigned Degree = 0;
        bool Paper = false;
        std::vector<TCadPoint> Control;
        std::vector<double> Weights;
        std::vector<double> Knots;
        std::vector<TCadPoint> Fit;
    };
    TSpline FSpline;
    bool FInSpline = false;
    struct THatch {
        TCadEntity Entity;
        bool Paper = false;
        std::vector<std::vector<TCadPoint>> Loops;
    };
    THatch FHatch;
    bool FInHatch = false;
    std::string FChunks;
    const TCadReadProgress* FProgress = nullptr;
    std::istream* FStream = nullptr;
    std::size_t FLength = 0;
    std::size_t FSinceReport = 0;
    int FReported = 0;
};

} // namespace

namespace {

// A byte that starts no UTF-8 character reads as U+FFFD, as one GBK cannot
// decode does: names that differ only there are one name, in the drawing as in
// every file written from it.
std::string ValidUtf8(std::string_view Raw)
{
    std::string out;
    out.reserve(Raw.size());
    for (std::size_t i = 0; i < Raw.size();) {
        const std::size_t size = Utf8CharSize(Raw, i);
        if (size == 1 && static_cast<unsigned char>(Raw[i]) >= 0x80)
            out += "\xEF\xBF\xBD";
        else
            out += Raw.substr(i, size);
        i += size;
    }
    return out;
}

} // namespace

std::string DecodeDxfText(std::string_view Raw, bool Utf8)
{
    const std::string text = Utf8 ? ValidUtf8(Raw) : GbkToUtf8(Raw);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 6 < text.size() && (text[i + 1] == 'U' || text[i + 1] == 'u') &&
            text[i + 2] == '+') {
            unsigned code = 0;
            bool hex = true;
            for (std::size_t k = 3; k < 7; ++k) {
                const int digit = HexDigit(text[i + k]);
                hex = hex && digit >= 0;
                code = code * 16 + static_cast<unsigned>(std::max(digit, 0));
            }
            if (hex && (code < 0xD800 || code > 0xDFFF)) {
                AppendUtf8(out, code);
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

TCadDocument ReadDxf(std::string_view Content, const TCadReadProgress& Progress)
{
    TCadDocument document;
    TDxfRecordKinds kinds;
    const std::string plain = AsciiDxfText(Content);
    std::string text = TextsForAttdefs(BoundedDxfText(plain), kinds);
    const std::size_t length = text.size();
    std::istringstream stream{std::move(text)};
    TDxfBuilder builder(document, kinds);
    builder.ReportTo(Progress, stream, length);
    DL_Dxf dxf;
    bool read = false;
    try {
        read = dxf.in(stream, &builder);
    } catch (const std::exception&) {
        read = false;
    }
    // dxflib reads anything as an empty drawing; a DXF has its sections.
    if (!read || plain.find("SECTION") == std::string::npos)
        throw Exception(kCadReadFailed);
    builder.Finish();
    document.LeftOut = kinds.LeftOut;
    document.Finish();
    return document;
}

std::span<const TCadDrawingFormat> CadDrawingFormats()
{
    // A drawing template and a "gp2" file are DWG drawings to the reader.
    static constexpr TCadDrawingFormat kFormats[] = {
        {"dwg", "AutoCAD DWG", false},
        {"dwt", "AutoCAD DWT", false},
        {"gp2", "AutoCAD DWG", false},
        {"dxf", "AutoCAD DXF", true},
    };
    return kFormats;
}

const TCadDrawingFormat* FindCadDrawingFormat(std::string_view Extension)
{
    if (!Extension.empty() && Extension.front() == '.')
        Extension.remove_prefix(1);
    const std::string wanted = LowerCase(Extension);
    for (const TCadDrawingFormat& format : CadDrawingFormats())
        if (format.Extension == wanted)
            return &format;
    return nullptr;
}

TCadDocument ReadCadFile(const std::filesystem::path& FileName, const TCadReadProgress& Progress)
{
    // Without a drawing class for the extension nothing can read the file: it is
    // not taken for a DXF text.
    const std::string extension = FileName.extension().string();
    const TCadDrawingFormat* format = FindCadDrawingFormat(extension);
    if (!format)
        throw Exception("不支持的文件扩展名！(" + extension + ")");
    if (!format->Read)
        throw Exception(kDwgNotSupported);
    std::ifstream file(FileName, std::ios::binary);
    if (!file)
        throw Exception(std::string(kCadReadFailed) + "\r\n" + FileName.string());
    std::ostringstream content;
    content << file.rdbuf();
    TCadDocument document;
    try {
        document = ReadDxf(content.str(), Progress);
    } catch (const Exception&) {
        throw Exception(std::string(kCadReadFailed) + "\r\n" + FileName.string());
    }
    // Nothing drawn but what the reader leaves out: an empty sheet would
    // hide that the drawing is there.
    if ((document.Extents.Width() == 0 || document.Extents.Height() == 0) && !document.LeftOut.empty())
        throw ECadNothingRead(std::string(kCadNothingRead) + LeftOutText(document) + "\r\n" + FileName.string());
    return document;
}

} // namespace kvld::cad
