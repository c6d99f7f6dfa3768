// Cost of the CAD recognition routines against their input size, on a
// generated grid of 10 x 9 cells of 1000 units (199 unit sides; no grid has
// exactly 200): cutting the 21 whole grid lines into those 199 sides and
// finding the 90 cells; cutting the 199 sides themselves (every pair meets or
// is tested); finding the cells of the 199 sides; and collecting the like
// entities of a line sample over drawings of 5,000 and 50,000 entities (half
// of them lines of the sample's layer in either letter case, the rest
// polylines of that layer and lines of another).
//
// The slab main-bar recognition (BM_BoardSupportSteel) picks one bar and one
// label and recognises, on a generated slab drawing of cells of 3000 units:
// each cell holds a top bar across two vertical supports, a bottom bar up two
// horizontal supports, six supports that cross no bar, a label beside each bar
// and 36 span-length numbers. 5,000 entities are 100 cells (200 bars, 1,000
// supports, 3,800 labels); 50,000 are 1,000 cells (2,000 bars, 10,000
// supports, 38,000 labels); 200,000 are 4,000 cells. While every bar polyline
// scanned the whole drawing for its crossing supports and every bar read every
// label, the cost grew with bars times entities: 16.5 ms for 5,000 entities,
// 1.6 s for 50,000 (ci build, load about 5). Through an index over the support
// lines, the label centres and the crossing bars each bar asks only what lies
// near it: 0.71 ms, 7.1 ms and 33 ms for 5,000, 50,000 and 200,000 (load
// about 27), growing as n^1.04.
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/CadRecognition/unCaBoardSupportSteelDistinguish.h"
#include "BusiModel/CadRecognition/unCaCADDistinguishBase.h"
#include "BusiModel/CadRecognition/unCaCoordTranslationIntf.h"
#include "BusiModel/CadRecognition/unCaDistinguishBoardBearing.h"
#include "BusiModel/CadRecognition/unCaMinCloseArea.h"
#include "BusiModel/CadRecognition/unCaWallDistinguish.h"
#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldClassInfo.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityKind;

// The unit sides of a Columns x Rows grid of 1000-unit cells.
std::vector<GLineSeg> GridSides(int Columns, int Rows)
{
    std::vector<GLineSeg> sides;
    for (int r = 0; r <= Rows; ++r)
        for (int c = 0; c < Columns; ++c)
            sides.push_back({{1000.0 * c, 1000.0 * r}, {1000.0 * (c + 1), 1000.0 * r}});
    for (int c = 0; c <= Columns; ++c)
        for (int r = 0; r < Rows; ++r)
            sides.push_back({{1000.0 * c, 1000.0 * r}, {1000.0 * c, 1000.0 * (r + 1)}});
    return sides;
}

// The grid lines of the same grid, each drawn whole.
std::vector<GLineSeg> GridLines(int Columns, int Rows)
{
    std::vector<GLineSeg> lines;
    for (int r = 0; r <= Rows; ++r)
        lines.push_back({{0, 1000.0 * r}, {1000.0 * Columns, 1000.0 * r}});
    for (int c = 0; c <= Columns; ++c)
        lines.push_back({{1000.0 * c, 0}, {1000.0 * c, 1000.0 * Rows}});
    return lines;
}

void BM_SplitAndFindAreas(benchmark::State& State)
{
    // 10 x 9 cells: 10 * 10 horizontal and 11 * 9 vertical sides, about 200.
    const std::vector<GLineSeg> lines = GridLines(10, 9);
    std::size_t areas = 0;
    for (auto _ : State) {
        std::vector<GLineSeg> pieces;
        SplitSegmentsAtIntersections(lines, pieces, 200);
        TCaMinCloseArea finder;
        areas = finder.FindMinCloseAreas(pieces).size();
    }
    State.counters["areas"] = static_cast<double>(areas);
}
BENCHMARK(BM_SplitAndFindAreas)->Unit(benchmark::kMillisecond);

void BM_SplitSegments(benchmark::State& State)
{
    const std::vector<GLineSeg> sides = GridSides(10, 9);
    std::size_t pieces = 0;
    for (auto _ : State) {
        std::vector<GLineSeg> result;
        SplitSegmentsAtIntersections(sides, result, 10000);
        pieces = result.size();
    }
    State.counters["segments"] = static_cast<double>(sides.size());
    State.counters["pieces"] = static_cast<double>(pieces);
}
BENCHMARK(BM_SplitSegments)->Unit(benchmark::kMillisecond);

void BM_FindMinCloseAreas(benchmark::State& State)
{
    const std::vector<GLineSeg> sides = GridSides(10, 9);
    std::size_t areas = 0;
    for (auto _ : State) {
        TCaMinCloseArea finder;
        areas = finder.FindMinCloseAreas(sides).size();
    }
    State.counters["segments"] = static_cast<double>(sides.size());
    State.counters["areas"] = static_cast<double>(areas);
}
BENCHMARK(BM_FindMinCloseAreas)->Unit(benchmark::kMillisecond);

class TBenchEngine : public TCaCADDistinguishBase {
public:
    TBenchEngine() : TCaCADDistinguishBase(nullptr) {}
    std::optional<kvld::cad::TCadEntityHandle> PickSample(double, double) override { return std::nullopt; }
    void GetTextInRect(const kvld::TCadRect&, std::string& Text) override { Text.clear(); }
};

void BM_CollectLikeEntities(benchmark::State& State)
{
    const int count = static_cast<int>(State.range(0));
    kvld::cad::TCadDocument drawing;
    const int wall = drawing.LayerIndex("WALL");
    const int other = drawing.LayerIndex("AXIS");
    for (int i = 0; i < count; ++i) {
        TCadEntity& e = drawing.Entities.emplace_back();
        const double x = (i % 250) * 400.0;
        const double y = (i / 250) * 400.0;
        switch (i % 4) {
        case 0:
        case 1:
            e.Kind = TCadEntityKind::Line;
            e.Layer = i % 4 == 0 ? wall : drawing.LayerIndex("wall");
            e.Points = {{x, y}, {x + 300, y}};
            break;
        case 2:
            e.Kind = TCadEntityKind::Polyline;
            e.Layer = wall;
            e.Points = {{x, y}, {x + 300, y}, {x + 300, y + 300}};
            break;
        default:
            e.Kind = TCadEntityKind::Line;
            e.Layer = other;
            e.Points = {{x, y}, {x, y + 300}};
        }
    }
    drawing.Finish();
    TCaCadImage image;
    image.GetCadGraphic().SetDocument(std::move(drawing));
    TBenchEngine engine;
    engine.SetCadImage(&image);
    std::size_t taken = 0;
    for (auto _ : State) {
        kvld::TCadEntityList list;
        engine.CollectLikeEntities(image.GetCadGraphic().HandleOf(-1, 0), kvld::kCadModelSpace, true, &list);
        taken = list.Count();
    }
    State.counters["entities"] = count;
    State.counters["taken"] = static_cast<double>(taken);
}
BENCHMARK(BM_CollectLikeEntities)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The command the engine measures through: model points are drawing points.
class TBenchCommand : public TObject, public ICaCoordTranslation {
    KVLD_CLASS(TBenchCommand, TObject)

public:
    void CadToImage(double X, double Y, double& ImageX, double& ImageY) override
    {
        ImageX = X;
        ImageY = Y;
    }
    double ScaleX(double Value) override { return Value; }
    double ScaleY(double Value) override { return Value; }
    void CadToModel(double X, double Y, double& ModelX, double& ModelY) override
    {
        ModelX = X;
        ModelY = Y;
    }
    void ModelToCad(double ModelX, double ModelY, double& X, double& Y) override
    {
        X = ModelX;
        Y = ModelY;
    }
};
KVLD_DEFINE_CLASS_INLINE(TBenchCommand, TObject, nullptr, {})

constexpr double kCell = 3000;
constexpr int kCellEntities = 50;
constexpr int kCellColumns = 40;

// Writes the entities of one cell of a slab drawing, in the cell's own
// coordinates, on the layers of bars, supports and labels.
class TCellWriter {
public:
    TCellWriter(kvld::cad::TCadDocument& Drawing, double X, double Y)
        : FDrawing(Drawing), FX(X), FY(Y), Bars(Drawing.LayerIndex("FJ")), Supports(Drawing.LayerIndex("BEAM")),
          Labels(Drawing.LayerIndex("BZ")), Noise(Drawing.LayerIndex("DIM"))
    {
    }
    TCadEntity& Add(TCadEntityKind Kind, int Layer, std::vector<kvld::cad::TCadPoint> Points)
    {
        TCadEntity& e = FDrawing.Entities.emplace_back();
        e.Kind = Kind;
        e.Layer = Layer;
        for (kvld::cad::TCadPoint& p : Points)
            p = {FX + p.X, FY + p.Y};
        e.Points = std::move(Points);
        return e;
    }
    void Line(int Layer, double X1, double Y1, double X2, double Y2)
    {
        Add(TCadEntityKind::Line, Layer, {{X1, Y1}, {X2, Y2}});
    }
    void Text(int Layer, double X, double Y, const char* Value, double Rotation = 0)
    {
        TCadEntity& e = Add(TCadEntityKind::Text, Layer, {{X, Y}});
        e.Text = Value;
        e.Height = 100;
        e.Rotation = Rotation;
    }

private:
    kvld::cad::TCadDocument& FDrawing;
    double FX;
    double FY;

public:
    const int Bars;
    const int Supports;
    const int Labels;
    const int Noise;
};

// A drawing of Cells cells of the side, in rows of kCellColumns, loaded into
// the image.
template <class TAddCell>
void LoadCells(TCaCadImage& Image, int Cells, double Side, const TAddCell& AddCell)
{
    kvld::cad::TCadDocument drawing;
    for (int i = 0; i < Cells; ++i) {
        TCellWriter cell(drawing, Side * (i % kCellColumns), Side * (i / kCellColumns));
        AddCell(cell);
    }
    drawing.Finish();
    Image.GetCadGraphic().SetDocument(std::move(drawing));
}

// One cell of the slab drawing; see the head of the file.
void AddSlabCell(TCellWriter& Cell)
{
    const auto line = [&](double X1, double Y1, double X2, double Y2) { Cell.Line(Cell.Supports, X1, Y1, X2, Y2); };
    const auto text = [&](double TX, double TY, const char* Value, double Rotation) {
        Cell.Text(Cell.Labels, TX, TY, Value, Rotation);
    };
    // A top bar with two hook legs along y = 1500, a bottom bar up x = 1500.
    Cell.Add(TCadEntityKind::Polyline, Cell.Bars, {{500, 1400}, {500, 1500}, {2500, 1500}, {2500, 1400}});
    Cell.Add(TCadEntityKind::Polyline, Cell.Bars, {{1600, 450}, {1600, 500}, {1500, 500}, {1500, 2500}, {1600, 2500}});
    line(800, 1000, 800, 2000);
    line(2200, 1000, 2200, 2000);
    line(1000, 800, 2000, 800);
    line(1000, 2200, 2000, 2200);
    line(100, 100, 2900, 100);
    line(100, 2900, 2900, 2900);
    line(100, 100, 100, 2900);
    line(2900, 100, 2900, 2900);
    line(300, 300, 300, 2700);
    line(2700, 300, 2700, 2700);
    text(1000, 1700, "B12@200", 0);
    text(1300, 1000, "C10@150", 90);
    for (int i = 0; i < 12; ++i)
        for (double row : {130.0, 2300.0, 2760.0})
            text(150 + 220.0 * i, row, "1800", 0);
}

void BM_BoardSupportSteel(benchmark::State& State)
{
    TCaCadImage image;
    LoadCells(image, static_cast<int>(State.range(0)) / kCellEntities, kCell, AddSlabCell);
    TBenchCommand command;
    TCaBoardSupportSteelDistinguish engine(&command);
    engine.SetCadImage(&image);
    std::size_t results = 0;
    std::size_t labelled = 0;
    for (auto _ : State) {
        engine.Clear();
        // On the top bar of the first cell, then inside its label's box.
        if (!engine.PickSample(650, 1500) || !engine.PickSample(1150, 1750)) {
            State.SkipWithError("the samples were not picked");
            break;
        }
        engine.Recognize();
        results = engine.Results().size();
    }
    for (const auto& result : engine.Results())
        labelled += !result->Label.empty() && !result->CrossLabels.empty() && !result->CrossLabels.front().empty();
    State.counters["entities"] = static_cast<double>(image.GetCadGraphic().GetDocument().Entities.size());
    State.counters["bars"] = static_cast<double>(engine.BarPolylines().Count());
    State.counters["labels"] = static_cast<double>(engine.LabelTexts().Count());
    State.counters["results"] = static_cast<double>(results);
    State.counters["labelled"] = static_cast<double>(labelled);
}
BENCHMARK(BM_BoardSupportSteel)->Arg(5000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);

// The slab negative-bar recognition (BM_BoardBearing) on cells of 2000 units,
// ten entities each: a bar with two hooks across a support of two edges, its
// notation above it, a length on either side of the support and four noise
// lines and texts. 5,000, 50,000 and 200,000 entities are 500, 5,000 and
// 20,000 bars. Each run picks the first bar and its notation, then pairs
// every bar with its texts. While every bar scanned the drawing for its
// supports and every text and bar was checked against all collected before
// it: 40 ms for 5,000 entities, 4.2 s for 50,000 (ci build, load about 23).
// Through the support and label indexes: 1.0 ms, 10 ms and 54 ms for 5,000,
// 50,000 and 200,000 (the same load), growing as n^1.08.
void AddBearingCell(TCellWriter& Cell)
{
    Cell.Add(TCadEntityKind::Polyline, Cell.Bars, {{200, 900}, {200, 1000}, {1800, 1000}, {1800, 900}});
    Cell.Line(Cell.Supports, 900, 200, 900, 1800);
    Cell.Line(Cell.Supports, 1100, 200, 1100, 1800);
    Cell.Text(Cell.Labels, 700, 1100, "C8@200");
    Cell.Text(Cell.Labels, 400, 800, "900");
    Cell.Text(Cell.Labels, 1400, 800, "900");
    for (int k = 0; k < 2; ++k) {
        Cell.Line(Cell.Noise, 100 + 900.0 * k, 1500, 700 + 900.0 * k, 1700);
        Cell.Text(Cell.Noise, 100 + 900.0 * k, 300, "NOTE");
    }
}

void BM_BoardBearing(benchmark::State& State)
{
    TCaCadImage image;
    LoadCells(image, static_cast<int>(State.range(0)) / 10, 2000, AddBearingCell);
    TBenchCommand command;
    TCaDistinguishBoardBearing engine(&command);
    engine.SetCadImage(&image);
    std::size_t named = 0;
    for (auto _ : State) {
        engine.ClearCollection();
        if (!engine.PickEntity(500, 1000) || !engine.PickEntity(750, 1150)) {
            State.SkipWithError("the samples were not picked");
            break;
        }
        engine.BuildBearings();
    }
    for (const auto& object : engine.GetBearingObjects())
        named += object->NameLabel && object->LeftLabel && object->RightLabel;
    State.counters["entities"] = static_cast<double>(image.GetCadGraphic().GetDocument().Entities.size());
    State.counters["bars"] = static_cast<double>(engine.GetBearingLines().size());
    State.counters["paired"] = static_cast<double>(named);
}
BENCHMARK(BM_BoardBearing)->Arg(5000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace
