// Removing covered segments before the wall lines of a floor are traced into
// loops (TCaLinesClassifier::RemoveCovered, the first step of Classify and
// ClassifyOuter). The floor: K x K bays of 3000, each wall on an axis drawn as
// its two faces 120 off the axis, every face a segment a bay, and every third
// face drawn again in two halves over it (as walls drawn in pieces over a
// longer one leave them): 4K(K + 1) faces and 4K(K + 1)/3 pairs of halves.
// Reported: segments, kept.
//
// Measured (ci preset, processor time, shared machine of 15 cores at a load of
// about 18; "every pair" is the walk over all pairs the classifier made
// before, run on the same floors):
//   K    segments   kept      every pair    near pairs only
//   8    480        288       1.18 ms       0.13 ms
//   16   1,814      1,088     15.9 ms       0.57 ms
//   32   7,040      4,224     235 ms        2.04 ms
//   64   27,734     16,640    3,720 ms      8.25 ms
// Every pair grows with the square of the segments (4.8 N^2 ns); the grid of
// boxes (the CAD layer's TCadGridIndex) makes it linear (300 N ns).
#include "BusiModel/Shapes/unCaLinesClassifier.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kBay = 3000;
constexpr double kFace = 120;

TGCompLineSegList FloorFaces(int K)
{
    TGCompLineSegList segments;
    int face = 0;
    const auto add = [&](double X1, double Y1, double X2, double Y2) {
        segments.push_back({X1, Y1, X2, Y2, {}});
        if (face++ % 3 == 0) {
            const double midX = (X1 + X2) / 2;
            const double midY = (Y1 + Y2) / 2;
            segments.push_back({X1, Y1, midX, midY, {}});
            segments.push_back({midX, midY, X2, Y2, {}});
        }
    };
    for (int i = 0; i <= K; ++i)
        for (int j = 0; j < K; ++j)
            for (const double side : {-kFace, kFace}) {
                add(j * kBay, i * kBay + side, (j + 1) * kBay, i * kBay + side);
                add(i * kBay + side, j * kBay, i * kBay + side, (j + 1) * kBay);
            }
    return segments;
}

void BM_RemoveCovered(benchmark::State& State)
{
    const TGCompLineSegList faces = FloorFaces(static_cast<int>(State.range(0)));
    std::size_t kept = 0;
    for (auto _ : State) {
        TGCompLineSegList segments = faces;
        TCaLinesClassifier::RemoveCovered(segments);
        kept = segments.size();
    }
    State.counters["segments"] = static_cast<double>(faces.size());
    State.counters["kept"] = static_cast<double>(kept);
    State.SetComplexityN(static_cast<benchmark::IterationCount>(faces.size()));
}
BENCHMARK(BM_RemoveCovered)->Arg(8)->Arg(16)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
