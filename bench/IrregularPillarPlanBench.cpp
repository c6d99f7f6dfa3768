// Cost of the irregular-pillar panel's division on generated floor plans of
// about 5,000, 50,000 and 200,000 entities, in each of its three modes.
// Irregular pillars: a square grid of L-shaped pillar outlines (a closed
// polyline of six corners on the edge layer) with a name text beside each on
// the label layer; every fourth name stands off, joined to its pillar by a
// leader of two lines on the label layer. Pile caps: square caps holding four
// piles each, lone piles outside them. Independent foundations: stepped
// footings, whose step outlines are removed as nested. Noise lines and texts
// on another layer fill up the count. Each run does what the panel does with
// its extractions: the edge and label layers' entities are taken, the outline
// segments cut at their crossings (at most 10,000 segments, so the 200,000
// drawing holds 40 x 40 pillars, 9,600 segments; the caps and footings stop
// growing at 50,000), then the segments closed into outlines and every label
// handed to its outline (TCaDividePillarTextAndLine::Divide), with the piles
// handed to their caps or the nested outlines removed.
//
// Irregular pillars, measured with the ci preset, one process, load 28-30 on
// 15 cores, the old and the new library in turns, two rounds: while every
// label asked every outline whether a leader joins them, and each outline
// every line and loose segment of the drawing, and while the grouping of the
// segments passed over all those left for every outline, 37.5-38.4 ms /
// 32.0-33.0 s / 120.6 s (one run) for 100 / 1,024 / 1,600 pillars, n^2.9 in
// the pillars. Through grid indexes over the outlines, lines, loose segments
// and segment ends: 1.02-1.12 / 9.2-9.9 / 16.4-17.7 ms (n^0.94-0.95 in the
// pillars).
//
// Pile caps and foundations, the same way (median of three, two rounds, load
// 13.4-15.3): while every cap asked every pile left and every outline every
// other outline, pile caps 17.4-17.8 ms / 742-752 ms / 1,929-2,058 ms
// (n^1.28-1.29 in the entities, n^2.05 in the caps from 400 to 2,500) and
// foundations 13.1-13.6 / 90.7-94.6 / 94.6-99.6 ms (n^1.73 in the footings
// from 400 to 1,225). Through the outlines' grid index and one over the
// piles' boxes: pile caps 3.04-3.17 / 20.4-20.7 / 24.5-29.5 ms (n^0.57-0.60
// in the entities, n^1.02-1.04 in the caps) and foundations 5.43-6.10 /
// 16.4-16.5 / 18.2-19.8 ms (n^0.89-0.99 in the footings). The pillars'
// figures of that run, unchanged code: 1.04-1.65 / 9.9-16.6 / 17.6-18.4 ms.
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/CadRecognition/unCaDividePillarTextAndLine.h"
#include "BusiModel/CadRecognition/unCaWallDistinguish.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include "BusiModel/CadRecognition/RecognitionDrawing.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityKind;
using kvld::cad::test::TRecognitionDrawing;

constexpr double kPitch = 6000;
constexpr int kMaxSegments = 10000;

// Lines and texts on another layer, from row Y down, until the drawing holds
// Entities.
void FillWithNoise(TRecognitionDrawing& Drawing, int Count, int Entities, double Y)
{
    for (int i = 0; Count < Entities; ++i, Count += 2)
        Drawing.Line("NOISE", i * 7.0, Y, i * 7.0 + 500, Y + 1000).Text("NOISE", i * 7.0, Y - 1000, "N");
}

// Draws Side x Side cells Pitch apart, row by row; Cell(X, Y, N) draws the
// N-th (from 1) and gives the entities it drew. The cells' entities.
template <class Draw> int DrawGrid(int Side, double Pitch, Draw&& Cell)
{
    int count = 0;
    for (int r = 0; r < Side; ++r)
        for (int k = 0; k < Side; ++k)
            count += Cell(k * Pitch, r * Pitch, r * Side + k + 1);
    return count;
}

int GridSide(int Entities) { return Entities >= 200000 ? 40 : Entities >= 50000 ? 32 : 10; }

TRecognitionDrawing PlanOfIrregularPillars(int Entities, int& Pillars)
{
    const int side = GridSide(Entities);
    TRecognitionDrawing d;
    Pillars = side * side;
    const int count = DrawGrid(side, kPitch, [&](double x, double y, int n) {
        d.Polyline("COL", {{x, y}, {x + 800, y}, {x + 800, y + 300}, {x + 300, y + 300}, {x + 300, y + 800}, {x, y + 800}},
                   true);
        const std::string name = "YZ" + std::to_string(n);
        if (n % 4 == 0) {
            d.Line("COLT", x + 150, y + 600, x + 1500, y + 1800).Line("COLT", x + 1400, y + 1800, x + 2400, y + 1800);
            d.Text("COLT", x + 1500, y + 1850, name);
            return 4;
        }
        d.Text("COLT", x + 900, y + 400, name);
        return 2;
    });
    FillWithNoise(d, count, Entities, -5000);
    return d;
}

// Pile caps: a square cap on the edge layer holding four piles (circles on
// the same layer), its name beside it; piles under the walls, in no cap, on
// the edge layer below the caps, a tenth of the rest of the count.
TRecognitionDrawing PlanOfPileCaps(int Entities, int& Caps)
{
    const int side = Entities >= 50000 ? 50 : 20;
    TRecognitionDrawing d;
    Caps = side * side;
    int count = DrawGrid(side, 4000, [&](double x, double y, int n) {
        d.Rectangle("CAP", x, y, x + 2000, y + 2000);
        for (const double px : {500.0, 1500.0})
            for (const double py : {500.0, 1500.0})
                d.Circle("CAP", x + px, y + py, 200);
        d.Text("CAPT", x + 2100, y + 900, "CT" + std::to_string(n));
        return 6;
    });
    const int lone = (Entities - count) / 10;
    for (int i = 0; i < lone; ++i, ++count)
        d.Circle("CAP", (i % 500) * 1500.0, -3000 - (i / 500) * 1500.0, 200);
    FillWithNoise(d, count, Entities, -900000);
    return d;
}

// Independent foundations: a stepped footing, its base and its step each a
// closed polyline on the edge layer (the step's outline goes, nested in the
// base's), its name beside it. At most 10,000 segments: 35 x 35 footings.
TRecognitionDrawing PlanOfFoundations(int Entities, int& Footings)
{
    const int side = Entities >= 50000 ? 35 : 20;
    TRecognitionDrawing d;
    Footings = side * side;
    const int count = DrawGrid(side, 5000, [&](double x, double y, int n) {
        d.Rectangle("DJ", x, y, x + 2400, y + 2400).Rectangle("DJ", x + 500, y + 500, x + 1900, y + 1900);
        d.Text("DJT", x + 2500, y + 1100, "DJ" + std::to_string(n));
        return 3;
    });
    FillWithNoise(d, count, Entities, -5000);
    return d;
}

struct TExtraction {
    std::vector<GLineSeg> Segments;
    std::vector<TCadEntity> Labels;
    std::vector<TCadEntity> Lines;
    std::vector<TCadEntity> Piles;
};

// The layers' entities and the edges' segments, ordered and cut at their
// crossings, as the panel's two extractions give them; the circles of the
// edge layer are its piles.
TExtraction Extract(const TCaCadImage& Image, std::string_view Edges, std::string_view Labels)
{
    const TCaCadGraphic& graphic = Image.GetCadGraphic();
    const kvld::cad::TCadDocument& document = graphic.GetDocument();
    TExtraction out;
    std::vector<GLineSeg> edges;
    const auto ordered = [](GPointF A, GPointF B) {
        return ComparePointsXY(A, B) > 0 ? GLineSeg{B, A} : GLineSeg{A, B};
    };
    for (std::size_t i = 0; i < document.Entities.size(); ++i) {
        const kvld::cad::TCadLayer* layer = graphic.LayerOfEntity(i);
        const TCadEntity& e = document.Entities[i];
        if (!layer)
            continue;
        if (layer->Name == Edges && e.Kind == TCadEntityKind::Polyline) {
            for (std::size_t p = 0; p < e.Points.size(); ++p) {
                const auto& a = e.Points[p];
                const auto& b = e.Points[(p + 1) % e.Points.size()];
                edges.push_back(ordered({a.X, a.Y}, {b.X, b.Y}));
            }
        } else if (layer->Name == Edges && e.Kind == TCadEntityKind::Circle) {
            out.Piles.push_back(e);
        } else if (layer->Name == Labels) {
            (e.Kind == TCadEntityKind::Text ? out.Labels : out.Lines).push_back(e);
        }
    }
    SplitSegmentsAtIntersections(edges, out.Segments, kMaxSegments);
    return out;
}

// Draws the plan of State's entities, then extracts and divides it in Mode
// on every iteration; counts the drawing's entities, the outlines drawn and
// left, those with one name and the piles handed out.
void Divide(benchmark::State& State, TRecognitionDrawing (*Plan)(int, int&), std::string_view Edges,
            std::string_view Labels, unsigned char Mode)
{
    TCaCadImage image;
    int drawn = 0;
    Plan(static_cast<int>(State.range(0)), drawn).LoadInto(image);
    std::size_t outlines = 0;
    std::size_t named = 0;
    std::size_t inner = 0;
    for (auto _ : State) {
        const TExtraction extraction = Extract(image, Edges, Labels);
        TCaDividePillarTextAndLine divider;
        divider.Mode = Mode;
        divider.Divide(extraction.Segments, extraction.Labels, &extraction.Lines, &extraction.Piles);
        outlines = divider.GetOutlines().size();
        named = 0;
        inner = 0;
        for (const auto& outline : divider.GetOutlines()) {
            named += outline.Texts.size() == 1;
            inner += outline.InnerEntities.size();
        }
    }
    State.counters["entities"] = static_cast<double>(image.GetCadGraphic().GetDocument().Entities.size());
    State.counters["drawn"] = drawn;
    State.counters["outlines"] = static_cast<double>(outlines);
    State.counters["named"] = static_cast<double>(named);
    State.counters["piles"] = static_cast<double>(inner);
}

void BM_DivideIrregularPillars(benchmark::State& State)
{
    Divide(State, &PlanOfIrregularPillars, "COL", "COLT", TCaDividePillarTextAndLine::kModeNone);
}
BENCHMARK(BM_DivideIrregularPillars)->Arg(5000)->Arg(50000)->Arg(200000)->ArgNames({"entities"})
    ->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DividePileCaps(benchmark::State& State)
{
    Divide(State, &PlanOfPileCaps, "CAP", "CAPT", TCaDividePillarTextAndLine::kModeInner);
}
BENCHMARK(BM_DividePileCaps)->Arg(5000)->Arg(50000)->Arg(200000)->ArgNames({"entities"})
    ->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DivideNestedFoundations(benchmark::State& State)
{
    Divide(State, &PlanOfFoundations, "DJ", "DJT", TCaDividePillarTextAndLine::kModeNested);
}
BENCHMARK(BM_DivideNestedFoundations)->Arg(5000)->Arg(50000)->Arg(200000)->ArgNames({"entities"})
    ->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
