// Cost of the CAD recognition routines against their input size, on a
// generated grid of 10 x 9 cells of 1000 units (199 unit sides; no grid has
// exactly 200): cutting the 21 whole grid lines into those 199 sides and
// finding the 90 cells; cutting the 199 sides themselves (every pair meets or
// is tested); finding the cells of the 199 sides; and collecting the like
// entities of a line sample over drawings of 5,000 and 50,000 entities (half
// of them lines of the sample's layer in either letter case, the rest
// polylines of that layer and lines of another).
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/CadRecognition/unCaCADDistinguishBase.h"
#include "BusiModel/CadRecognition/unCaMinCloseArea.h"
#include "BusiModel/CadRecognition/unCaWallDistinguish.h"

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

} // namespace
