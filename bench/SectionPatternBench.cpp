// Cost of naming and measuring section outlines: the pattern recogniser naming
// one L outline against a library of 2,000 labelled samples (the shipped sample
// figures, repeated and slightly enlarged until there are 2,000), and the
// section-shape kinds measuring 1,000 outlines (rectangles, L, cross, regular
// hexagon and right-angled hexagon caps on three piles, in turn) through
// GetSectionParams.
#include "BusiModel/Commands/PillarConversion/kvldMatchSamples.h"
#include "BusiModel/Commands/PillarConversion/unCaCADSectionShapeFactory.h"
#include "BusiModel/Commands/PillarConversion/unCaPatternRecognition.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kLibrarySamples = 2000;
constexpr int kOutlines = 1000;

// 2,000 samples of six vertices, labelled by the shipped sample figures.
std::shared_ptr<kvld::TMemoryMatchLibrarySource> LargeLibrary()
{
    // Only six-vertex figures are kept, and at least one has to exist: the loop below divides by
    // figures.size().
    std::vector<kvld::TMatchSampleOutline> figures;
    for (kvld::TMatchSampleOutline& sample : kvld::MatchSampleOutlines())
        if (sample.Points.size() == 6)
            figures.push_back(std::move(sample));
    auto library = std::make_shared<kvld::TMemoryMatchLibrary>();
    // The row count ends the loop, not i. i % figures.size() cycles through the figures and the
    // integer quotient counts the finished rounds: with 4 figures, i = 9 takes figure 1 at scale 1
    // + 0.01 * 2 = 1.02, so repeats differ in size from round to round.
    for (std::size_t i = 0; library->RowCount() < kLibrarySamples; ++i) {
        const kvld::TMatchSampleOutline& figure = figures[i % figures.size()];
        const double scale = 1 + 0.01 * static_cast<double>(i / figures.size());
        TArrayGPointF points;
        for (const GPointF& p : figure.Points)
            points.push_back({p.X * scale, p.Y * scale});
        std::vector<double> signature;
        std::size_t count = 0;
        TCaPatternRecognition::OutlineSignature(points, signature, count);
        library->AddSample(signature, figure.Label);
    }
    auto source = std::make_shared<kvld::TMemoryMatchLibrarySource>();
    // The key 6 equals the vertex count of the samples kept above and of the outline that
    // BM_RecognizeShape asks for.
    source->FLibraries[6] = library;
    return source;
}

void BM_RecognizeShape(benchmark::State& State)
{
    // Building the library and its signatures happens here, ahead of the loop, so only the
    // recognition is timed.
    TCaPatternRecognition recogniser(kvld::MatchShapeNames(), LargeLibrary());
    const TArrayGPointF l{{0, 0}, {650, 0}, {650, 240}, {240, 240}, {240, 620}, {0, 620}};
    std::string name;
    for (auto _ : State) {
        recogniser.RecognizeShape(l, name);
        benchmark::DoNotOptimize(name);
    }
    State.counters["samples"] = static_cast<double>(kLibrarySamples);
    // A wrong name doesn't stop the run; it shows up as the label "other", judged from the last
    // pass.
    State.SetLabel(name == "L形" ? "L" : "other");
}
BENCHMARK(BM_RecognizeShape)->Unit(benchmark::kMillisecond);

// Outlines() fills this by position in braces, so the order of the fields matters.
struct TMeasured {
    std::string Kind;
    TArrayGPointF Outline;
    bool IsPileCap = false;
    TArrayGPointF Piles;
};

std::vector<TMeasured> Outlines()
{
    std::vector<TMeasured> outlines;
    TArrayGPointF hexagon;
    // Corners lie 60 degrees apart on a circle of radius 300, which makes the sides 300 long too:
    // (300, 0), then about (150, 259.8).
    for (int i = 0; i < 6; ++i)
        hexagon.push_back({300 * std::cos(i * std::numbers::pi / 3), 300 * std::sin(i * std::numbers::pi / 3)});
    for (int i = 0; i < kOutlines; ++i) {
        // % and * bind equally and from the left, so this is 300 + (i % 50) * 10: i = 57 gives
        // 370. The width stays within 300 to 790. As 50 is a multiple of 5, one kind meets just
        // ten widths; rectangles get 300, 350, up to 750.
        const double w = 300 + i % 50 * 10;
        switch (i % 5) {
        case 0:
            outlines.push_back({"矩形", {{0, 0}, {w, 0}, {w, 600}, {0, 600}}, false, {}});
            break;
        case 1:
            outlines.push_back({"L-a形", {{0, 0}, {w + 300, 0}, {w + 300, 200}, {200, 200}, {200, 600}, {0, 600}}, false, {}});
            break;
        case 2:
            // The left arm is 300 long and the right one w, at least 320 here, so the cross is
            // never symmetric from left to right.
            outlines.push_back({"十字形", {{300, 0}, {600, 0}, {600, 300}, {w + 600, 300}, {w + 600, 600}, {600, 600},
                                          {600, 900}, {300, 900}, {300, 600}, {0, 600}, {0, 300}, {300, 300}},
                                false,
                                {}});
            break;
        case 3:
            outlines.push_back({"正六边形", hexagon, false, {}});
            break;
        default:
            // The cap ignores w. Its two upper corners are cut at 45 degrees, and all three piles
            // stand inside the outline.
            outlines.push_back({"等腰直角六边形",
                                {{1000, 2000}, {2000, 2000}, {3000, 1000}, {3000, 0}, {0, 0}, {0, 1000}},
                                true,
                                {{1000, 500}, {2000, 500}, {1500, 1500}}});
        }
    }
    return outlines;
}

void BM_GetSectionParams(benchmark::State& State)
{
    const std::vector<TMeasured> outlines = Outlines();
    std::size_t lines = 0;
    for (auto _ : State) {
        // Reset for each pass, so the counter holds the lines of one pass however many iterations
        // run.
        lines = 0;
        for (const TMeasured& o : outlines) {
            // Creating the kind is part of the timed work. The factory has to know the names used
            // in Outlines(), since the result is dereferenced at once.
            auto kind = GetCADSectionShapeFactory().CreateKind(o.Kind);
            TCaSectionParamLines params;
            GetSectionParams(*kind, {}, {}, o.Outline, params, false, o.IsPileCap, o.Piles);
            lines += params.size();
        }
    }
    State.counters["outlines"] = kOutlines;
    State.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_GetSectionParams)->Unit(benchmark::kMillisecond);

} // namespace
