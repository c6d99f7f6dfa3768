// Cost of the irregular-pillar panel's division on a generated floor plan of
// about 5,000, 50,000 and 200,000 entities: a square grid of L-shaped pillar
// outlines (a closed polyline of six corners on the edge layer) with a name
// text beside each on the label layer; every fourth name stands off, joined
// to its pillar by a leader of two lines on the label layer. Noise lines and
// texts on another layer fill up the count. Each run does what the panel does
// with its extractions: the edge and label layers' entities are taken, the
// outline segments cut at their crossings (at most 10,000 segments, so the
// 200,000 drawing holds 40 x 40 pillars, 9,600 segments), then the segments
// closed into outlines and every label handed to its outline
// (TCaDividePillarTextAndLine::Divide).
//
// Measured with the ci preset, one process, load 28-30 on 15 cores, the old
// and the new library in turns, two rounds: while every label asked every
// outline whether a leader joins them, and each outline every line and
// loose segment of the drawing, and while the grouping of the segments
// passed over all those left for every outline, 37.5-38.4 ms / 32.0-33.0 s /
// 120.6 s (one run) for 100 / 1,024 / 1,600 pillars, n^2.9 in the pillars.
// Through grid indexes over the outlines, lines, loose segments and
// segment ends: 1.02-1.12 / 9.2-9.9 / 16.4-17.7 ms (n^0.94-0.95 in the
// pillars).
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/CadRecognition/unCaDividePillarTextAndLine.h"
#include "BusiModel/CadRecognition/unCaWallDistinguish.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include "BusiModel/CadRecognition/RecognitionDrawing.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityKind;
using kvld::cad::test::TRecognitionDrawing;

constexpr double kPitch = 6000;
constexpr int kMaxSegments = 10000;

int GridSide(int Entities) { return Entities >= 200000 ? 40 : Entities >= 50000 ? 32 : 10; }

TRecognitionDrawing PlanOfIrregularPillars(int Entities, int& Pillars)
{
    const int side = GridSide(Entities);
    TRecognitionDrawing d;
    Pillars = 0;
    int count = 0;
    for (int r = 0; r < side; ++r)
        for (int k = 0; k < side; ++k) {
            const double x = k * kPitch, y = r * kPitch;
            d.Polyline("COL", {{x, y}, {x + 800, y}, {x + 800, y + 300}, {x + 300, y + 300}, {x + 300, y + 800}, {x, y + 800}},
                       true);
            const std::string name = "YZ" + std::to_string(++Pillars);
            if (Pillars % 4 == 0) {
                d.Line("COLT", x + 150, y + 600, x + 1500, y + 1800).Line("COLT", x + 1400, y + 1800, x + 2400, y + 1800);
                d.Text("COLT", x + 1500, y + 1850, name);
                count += 4;
            } else {
                d.Text("COLT", x + 900, y + 400, name);
                count += 2;
            }
        }
    for (int i = 0; count < Entities; ++i, count += 2)
        d.Line("NOISE", i * 7.0, -5000, i * 7.0 + 500, -4000).Text("NOISE", i * 7.0, -6000, "N");
    return d;
}

struct TExtraction {
    std::vector<GLineSeg> Segments;
    std::vector<TCadEntity> Labels;
    std::vector<TCadEntity> Lines;
};

// The layers' entities and the edges' segments, ordered and cut at their
// crossings, as the panel's two extractions give them.
TExtraction Extract(const TCaCadImage& Image)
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
        if (layer->Name == "COL" && e.Kind == TCadEntityKind::Polyline) {
            for (std::size_t p = 0; p < e.Points.size(); ++p) {
                const auto& a = e.Points[p];
                const auto& b = e.Points[(p + 1) % e.Points.size()];
                edges.push_back(ordered({a.X, a.Y}, {b.X, b.Y}));
            }
        } else if (layer->Name == "COLT") {
            (e.Kind == TCadEntityKind::Text ? out.Labels : out.Lines).push_back(e);
        }
    }
    SplitSegmentsAtIntersections(edges, out.Segments, kMaxSegments);
    return out;
}

void BM_DivideIrregularPillars(benchmark::State& State)
{
    TCaCadImage image;
    int drawn = 0;
    PlanOfIrregularPillars(static_cast<int>(State.range(0)), drawn).LoadInto(image);
    std::size_t outlines = 0;
    std::size_t named = 0;
    for (auto _ : State) {
        const TExtraction extraction = Extract(image);
        TCaDividePillarTextAndLine divider;
        divider.Divide(extraction.Segments, extraction.Labels, &extraction.Lines, nullptr);
        outlines = divider.GetOutlines().size();
        named = 0;
        for (const auto& outline : divider.GetOutlines())
            named += outline.Texts.size() == 1;
    }
    State.counters["entities"] = static_cast<double>(image.GetCadGraphic().GetDocument().Entities.size());
    State.counters["drawn"] = drawn;
    State.counters["outlines"] = static_cast<double>(outlines);
    State.counters["named"] = static_cast<double>(named);
}
BENCHMARK(BM_DivideIrregularPillars)->Arg(5000)->Arg(50000)->Arg(200000)->ArgNames({"entities"})
    ->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
