// Cost of beam recognition on a generated floor drawing of about 5,000, 50,000
// and 200,000 entities (190, 2,016 and 8,128 beams): rows of horizontal beams and columns
// of vertical beams between them, each drawn as three spans of edge pairs
// across 400-wide supports, with a collective label (a leader, the name line
// and two bar lines) and an in-situ text; support outlines, noise lines and
// noise texts on other layers fill up the count. Each run picks one edge and
// one label, then recognises. Every step asks a grid index for the lines,
// texts, spans or beams within its reach instead of all of them. Measured with
// the ci preset, one process, load about 16 on 15 cores: before the indexes
// 10.6 ms / 974 ms / 16.3 s (n^2.0), after them 2.5-2.6 / 26-30 / 139-143 ms
// (n^1.08) for the three sizes. Later, before and after the edges were sorted
// by lower ends found once each (the comparison found both ends of both
// lines, asking the entity's class by name, a quarter of the time at
// 200,000) and the labelled spans left their group at once instead of one
// erase each (ci preset, median of three, the old and the new library in
// turns, two rounds, load 28-30): 2.15-2.26 / 25.1-25.4 / 155-159 ms
// (n^1.15-1.16, above n log n's n^1.10) -> 1.97-2.06 / 21.7-22.0 / 100-118 ms
// (n^1.06-1.10).
#include "BusiModel/CadRecognition/unCaGirderDistinguish.h"

#include "support/BeamFloorDrawing.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kvld::bench;

struct TBeamFloor {
    kvld::cad::test::TRecognitionCommand Command;
    TCaCadImage Image;
    int Beams = 0;

    explicit TBeamFloor(int Entities) { BeamFloorDrawing(Entities, Beams).LoadInto(Image); }
};

void BM_RecogniseBeams(benchmark::State& State)
{
    TBeamFloor floor(static_cast<int>(State.range(0)));
    int girders = 0;
    for (auto _ : State) {
        TCaGirderDistinguish engine(&floor.Command);
        engine.SetCadImage(&floor.Image);
        engine.SetMaxWidth(500);
        engine.PickEntity(kBeamEdgePickX, kBeamEdgePickY);
        engine.PickEntity(kBeamLabelPickX, kBeamLabelPickY);
        engine.Recognize();
        girders = engine.GetGirderCount();
    }
    State.counters["entities"] = static_cast<double>(floor.Image.GetCadGraphic().GetDocument().Entities.size());
    State.counters["drawn"] = floor.Beams;
    State.counters["beams"] = girders;
}
BENCHMARK(BM_RecogniseBeams)->Arg(5000)->Arg(50000)->Arg(200000)->ArgNames({"entities"})->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
