// Cost of a CAD backdrop against its number of entities (20,000 and 200,000,
// spread over a 100 m x 100 m plan: 60 % lines, 20 % polylines of five
// vertices, 10 % GBK texts, 5 % circles, 5 % inserts of a four-line block):
// reading the DXF text into the document with its indexes, rendering the full
// view into 1600 x 1000 pixels, and rendering a view zoomed 20 times into the
// middle. The resident memory the loaded drawing adds is reported as "rss_mb".
// Opening a backdrop is also measured as the user meets it (read, then the
// first full view painted), and so is the snap search under the cursor: the
// first search, which builds the snap points, and then searches at 1,000
// random points of the view.
//
// Measured 2027-01-02 (RelWithDebInfo, gcc 12, 15 cores at 2.4 GHz shared by
// other builds, load average 20 to 21 during the run):
//   BM_ReadDxf               20,000: 142 ms (1.9 MB DXF, +6 MB resident)
//                           200,000: 1,682 ms (18.5 MB DXF, +119 MB resident)
//   BM_RenderView            20,000 full view 20 ms; 200,000 full view 225 ms,
//                           zoomed 20 times 96 ms (37 ms processor)
//   BM_OpenAndFirstPaint    200,000 (reduced to 32,768 units): 2,043 ms
//   BM_FirstSnapSearch      200,000: 132 ms (builds the snap points)
//   BM_SnapSearch            20,000: 0.10 ms per 1,000 searches;
//                           200,000: 0.12 ms per 1,000 searches
// Most of opening is the DXF text itself: group codes read line by line and
// numbers converted from text, with one allocation per entity and vertex;
// building the grid index is about a tenth of it, the first paint an eighth.
#include "BusiModel/Cad/kvldDxfReader.h"
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "Platform/Core/kvldEncoding.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

std::string Group(int Code, const std::string& Value) { return std::to_string(Code) + "\n" + Value + "\n"; }
std::string Group(int Code, double Value) { return Group(Code, std::to_string(Value)); }

std::string Drawing(int Count)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> at(0, 100000);
    std::uniform_real_distribution<double> step(-2000, 2000);
    const std::string text = kvld::Utf8ToGbk("框架柱KZ1");
    std::string dxf = Group(0, "SECTION") + Group(2, "HEADER") + Group(9, "$ACADVER") + Group(1, "AC1015") +
                      Group(0, "ENDSEC");
    dxf += Group(0, "SECTION") + Group(2, "BLOCKS") + Group(0, "BLOCK") + Group(8, "0") + Group(2, "COL") +
           Group(70, "0") + Group(10, 0.0) + Group(20, 0.0) + Group(30, 0.0);
    constexpr double square[4][4] = {{0, 0, 400, 0}, {400, 0, 400, 400}, {400, 400, 0, 400}, {0, 400, 0, 0}};
    for (const auto& [x1, y1, x2, y2] : square)
        dxf += Group(0, "LINE") + Group(8, "0") + Group(10, x1) + Group(20, y1) + Group(11, x2) + Group(21, y2);
    dxf += Group(0, "ENDBLK") + Group(0, "ENDSEC") + Group(0, "SECTION") + Group(2, "ENTITIES");
    for (int i = 0; i < Count; ++i) {
        const double x = at(random), y = at(random);
        const int kind = i % 20;
        if (kind < 12) {
            dxf += Group(0, "LINE") + Group(8, "WALL") + Group(10, x) + Group(20, y) + Group(11, x + step(random)) +
                   Group(21, y + step(random));
        } else if (kind < 16) {
            dxf += Group(0, "LWPOLYLINE") + Group(8, "BEAM") + Group(90, "5") + Group(70, "0");
            for (int k = 0; k < 5; ++k)
                dxf += Group(10, x + step(random)) + Group(20, y + step(random));
        } else if (kind < 18) {
            dxf += Group(0, "TEXT") + Group(8, "TEXT") + Group(10, x) + Group(20, y) + Group(40, 300.0) +
                   Group(1, text);
        } else if (kind < 19) {
            dxf += Group(0, "CIRCLE") + Group(8, "AXIS") + Group(10, x) + Group(20, y) + Group(40, 400.0);
        } else {
            dxf += Group(0, "INSERT") + Group(8, "COL") + Group(2, "COL") + Group(10, x) + Group(20, y);
        }
    }
    return dxf + Group(0, "ENDSEC") + Group(0, "EOF");
}

double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

const std::string& CachedDrawing(int Count)
{
    static std::string small = Drawing(20000);
    static std::string large;
    if (Count == 20000)
        return small;
    if (large.empty())
        large = Drawing(200000);
    return large;
}

void BM_ReadDxf(benchmark::State& State)
{
    const std::string& dxf = CachedDrawing(static_cast<int>(State.range(0)));
    double rss = 0;
    for (auto _ : State) {
        const double before = ResidentMegabytes();
        TCaCadGraphic graphic;
        graphic.SetDocument(kvld::cad::ReadDxf(dxf));
        rss = ResidentMegabytes() - before;
        benchmark::DoNotOptimize(graphic.GetWidth());
    }
    State.counters["rss_mb"] = rss;
    State.counters["dxf_mb"] = static_cast<double>(dxf.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ReadDxf)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_RenderView(benchmark::State& State)
{
    TCaCadGraphic graphic;
    graphic.SetDocument(kvld::cad::ReadDxf(CachedDrawing(static_cast<int>(State.range(0)))));
    const double zoom = State.range(1) == 0 ? 1600.0 / graphic.GetWidth() : 20 * 1600.0 / graphic.GetWidth();
    const double offset = State.range(1) == 0 ? 0 : (graphic.GetWidth() * zoom - 1600) / 2;
    kvld::TBitmap32 bitmap(1600, 1000);
    for (auto _ : State)
        graphic.Render(bitmap, zoom, offset, offset);
}
BENCHMARK(BM_RenderView)
    ->ArgNames({"entities", "zoomed"})
    ->Args({20000, 0})
    ->Args({200000, 0})
    ->Args({200000, 1})
    ->Unit(benchmark::kMillisecond);

void BM_OpenAndFirstPaint(benchmark::State& State)
{
    const std::string& dxf = CachedDrawing(static_cast<int>(State.range(0)));
    kvld::TBitmap32 bitmap(1600, 1000);
    for (auto _ : State) {
        TCaCadGraphic graphic;
        graphic.SetDocument(kvld::cad::ReadDxf(dxf));
        graphic.Render(bitmap, 1600.0 / graphic.GetWidth(), 0, 0);
    }
}
BENCHMARK(BM_OpenAndFirstPaint)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_FirstSnapSearch(benchmark::State& State)
{
    const std::string& dxf = CachedDrawing(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        State.PauseTiming();
        TCaCadGraphic graphic;
        graphic.SetDocument(kvld::cad::ReadDxf(dxf));
        State.ResumeTiming();
        benchmark::DoNotOptimize(graphic.NearestSnapPoint(graphic.GetWidth() / 2, graphic.GetHeight() / 2, 10));
    }
}
BENCHMARK(BM_FirstSnapSearch)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_SnapSearch(benchmark::State& State)
{
    TCaCadGraphic graphic;
    graphic.SetDocument(kvld::cad::ReadDxf(CachedDrawing(static_cast<int>(State.range(0)))));
    std::mt19937 random(11);
    std::uniform_real_distribution<double> x(0, graphic.GetWidth());
    std::uniform_real_distribution<double> y(0, graphic.GetHeight());
    std::vector<std::pair<double, double>> points(1000);
    for (auto& point : points)
        point = {x(random), y(random)};
    benchmark::DoNotOptimize(graphic.NearestSnapPoint(0, 0, 10));
    for (auto _ : State)
        for (const auto& [px, py] : points)
            benchmark::DoNotOptimize(graphic.NearestSnapPoint(px, py, 10));
    State.SetItemsProcessed(State.iterations() * static_cast<std::int64_t>(points.size()));
}
BENCHMARK(BM_SnapSearch)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace

