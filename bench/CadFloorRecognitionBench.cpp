// Cost of recognising a generated floor drawing of 5,000, 50,000 and 200,000
// entities (walls everywhere also 20,000): a square grid of labelled axes (28 x 28, 91 x 91,
// 182 x 182; 57 x 57), a polyline pillar with
// its name text at every crossing, 240-thick walls between the pillars along
// the outer grid lines, and noise lines and texts on other layers filling up
// the count. Each run picks the samples and recognises: walls (modes 0 and 1
// run the same steps), pillars (each outline against the name texts and
// leaders an index finds near it: 1.52 s for 50,000 entities while it asked
// all of them, quadratic) and axis nets with the crossings of the first group. A last case puts walls
// between all neighbouring pillars of the 5,000-entity grid (1,512 walls):
// pairing, merging and extension are quadratic in the lines of a direction,
// and the inner/outer test hands the lines classifier a whole wall grid.
// That case took 4.3 s (ci preset) while the classifier grouped segments and
// pruned dangling ones by asking every pair of segments (the pruning starting
// over after each removal); through a grid of end points it takes 0.4 s, most
// of the rest the covered-segment test, which still asks every pair. While
// the grouping passed over all segments left for each group it took 173-194
// ms, the outer walls 0.85 / 8.2-8.7 / 31.7-33.8 ms; visiting only segments
// with an end near a member's, 101-103 ms and 0.56-0.75 / 5.3-5.6 / 22.4-23.0
// ms (ci preset, median of three, the old and the new library in turns, two
// rounds, load 28-30). Pillars drawn as four lines each (BM_RecogniseLinePillars,
// 484 / 4,900 / 19,881 pillars): while each outline line asked every other
// line whether they cross, and each rectangle every matched one whether it
// is the same, 8.8-9.0 ms / 857-865 ms / 14.3 s (one run), n^1.98-1.99 from
// 5,000 to 50,000 and n^2.0 to 200,000; through a grid of the lines' boxes
// and cells of the matched corners, 0.61-0.64 / 7.0-7.1 ms (n^1.04-1.06; n log
// n is n^1.10 there) and 35.4-37.0 ms at 200,000 (n^1.05-1.06 from 5,000,
// n log n n^1.10) (ci preset, median of three, the old and the new library in
// turns, two rounds, load 11.9-12.7).
//
// Walls, the same way at load 26-28 (13:07-13:10 UTC): with the pillars'
// names picked as the walls' names (every text asking every wall line),
// 1.59-1.65 / 32.6-35.6 / 245-259 ms (n^1.37), asking only the lines within
// the text distance 0.96-1.00 / 8.0-8.8 / 39.9-40.3 ms (n^1.00-1.01); the
// outer walls without names 0.67-0.86 / 6.1 / 24-38 ms before, 0.90-1.01 /
// 6.8-7.4 / 31-34 ms after (n^0.93-0.98; the spread is the load's). Walls
// between all neighbouring pillars, 5,000 and 50,000 entities (1,512 and
// 16,380 walls): 116-156 ms / 12.4-12.5 s (n^1.9-2.0) while merging, pairing
// and extending asked every line or wall of a direction; through grids of
// the lines' starts and of the walls' boxes (moved as walls extend) 67-70 ms
// / 5.6-6.0 s, still n^1.9: the inner/outer test (the covered-segment cuts
// of the centre lines, asking every pair, then the outline classifier) then
// took 82 % of it. With the cuts asking only the listed segments whose boxes
// come within the tolerance (a grid kept up to date as pieces go and come,
// visited in the list's order), the outer trace asking only the segments at
// its end and the peeled loops' segments asked by their ends: 59.6-59.7 ms /
// 4,984-5,051 ms before (n^1.92-1.93), 22.4-24.4 / 852-897 ms after
// (n^1.57-1.58), 7.46 s at 200,000 (65,884 walls, n^1.57 from 5,000; 0.4 GB;
// the old one needs over a minute there and was not run) (ci preset, median
// of three, the old and the new library in turns, two rounds, load 12.2-12.3,
// 13:52-13:53 UTC). Still above n log n: the classifier peels the outer loop
// off the rest again and again, and a grid of walls has about half its side
// of such rings, each peeling grouping all that is left.
//
// With the peeling kept from round to round (which segments touch which,
// the groups and each end's count of unpruned segments, updated by what a
// round takes away; a group grouped and traced as a list again only where a
// tie of its start, first slope or turn arises, which the 45 rounds at
// 50,000 entities never met), the outline test asking only the edges of the point's row and cell,
// and the collinear merge taking its candidates from a heap instead of
// sifting all of them for each one: walls between all neighbouring pillars
// 27.7-30.9 / 1,062-1,074 ms / 11.3 s before (n^1.57 to 50,000, n^1.62 to
// 200,000), 12.8-18.6 / 415-424 ms / 2.24 s after (n^1.35-1.52 to 50,000,
// n^1.21 from 50,000 to 200,000, n^1.30-1.40 from 5,000; 0.4 GB at 200,000);
// same walls and inner counts (ci preset, median of three, the old and the
// new library in turns, two rounds, 200,000 one round, load 12-17, 16:17-16:19
// UTC). Still above n log n (n^1.10): no one step stands out any more; wall
// extension's grid of wall boxes (a hashed cell per box side, moved as the
// walls extend) and the allocations of the steps share most of the rest.
//
// Walls between all neighbouring pillars at 5,000 / 20,000 / 50,000 / 200,000
// entities (1,512 / 6,384 / 16,380 / 65,884 walls), what still grew faster
// than n log n: wall extension kept each wall in the hashed cells, twice the
// extend distance wide, that its box covers, 15 to 30 cells for a wall 6,000
// long, half a million cells at 50,000 entities, far beyond the caches (the
// step took 4.4 ms at 5,000 entities, 172 at 50,000); the collinear merge
// asked every later line starting on a line's end's X or Y, which is the
// whole row of the floor's grid; the edges' sort read two entities for each
// comparison; and where the
// outer peeling split a group, the search that met another took in all that
// one had seen, however much larger, and each step passed over the searches
// of all the seeds (at 200,000 entities 37 million segments moved and 4
// million searches passed over, for 100,000 steps). Now the cells are about
// as wide as a wall is long (no wider than the floor's area per wall), the
// merge takes from the lines on that axis only those not yet done whose ends
// fall short of the line's end, the sort reads each start once, the smaller
// search joins the larger, a step passes over the running searches only, and
// the peeling's touching segments lie in one list. Before 9.63-11.7 / 46.4-
// 49.6 / 244-283 / 1,461-1,653 ms, after 5.25-5.35 / 20.9-21.2 / 60.5-65.5 /
// 304-307 ms: n^1.05-1.10 from 5,000 to 50,000 (n log n n^1.10, before
// n^1.32-1.47), n^1.11-1.17 from 50,000 to 200,000 (n log n n^1.09, before
// n^1.18-1.38), n^1.10 from 5,000 to 200,000 (n log n n^1.10, before
// n^1.31-1.39); the same walls and inner counts (1,351 / 6,049 / 15,841 /
// 64,799) (ci preset, median of three, the old and the new library in turns
// from one benchmark binary, three runs each, load 10.9-11.9, 18:35-18:36
// UTC). The work per entity is flat: the instructions of picking and
// recognising (valgrind's count, the machine has no hardware counters) are
// 13,636 / 14,709 / 15,281 / 15,750 per entity (n^1.04 from 5,000 to
// 200,000; before 27,516 / 33,338 / 39,264 / 54,186, n^1.18), while the misses of
// the first data cache (valgrind's model of this machine's) rise from 109 /
// 140 / 159 to 185 per entity: what is left above n log n from 20,000
// entities on is the memory of tables that outgrow the caches. The outer
// peeling (its ordered sets of each group's members and ends) weighs most:
// 23 % of the instructions at 50,000 and at 200,000 entities, 36 % and 39 %
// of the time (perf's samples).
#include "BusiModel/CadRecognition/unCaAxisNetDistinguish.h"
#include "BusiModel/CadRecognition/unCaPillarDistinguish.h"
#include "BusiModel/CadRecognition/unCaWallDistinguish.h"

#include "support/FilledFloorDrawing.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace kvld::cad::test;

struct TFloor {
    TRecognitionCommand Command;
    TCaCadImage Image;
    int Grid = 0;
    explicit TFloor(int Entities, bool OuterWallsOnly = true) : Grid(kvld::bench::FloorGridFor(Entities))
    {
        kvld::bench::FilledFloorDrawing({Grid, Grid, 6000, OuterWallsOnly, 0}, Entities).LoadInto(Image);
    }
};

void BM_RecogniseWalls(benchmark::State& State)
{
    TFloor floor(static_cast<int>(State.range(0)), State.range(1) != 0);
    std::size_t walls = 0;
    std::size_t named = 0;
    std::size_t inner = 0;
    for (auto _ : State) {
        TCaWallDistinguish engine(&floor.Command);
        engine.SetCadImage(&floor.Image);
        engine.CreateWorkingSet();
        engine.SetMergeDistance(100);
        engine.SetExtendDistance(200);
        engine.SetTextDistance(1000);
        engine.PickSample(3000, -120);
        // The pillars' names, one at every crossing, as the walls' names.
        if (State.range(2) != 0)
            engine.PickSample(400, 50);
        engine.Recognise(0);
        walls = engine.GetWalls().size();
        named = 0;
        inner = 0;
        for (const auto& wall : engine.GetWalls()) {
            named += wall->LineA->GetAttachments().size() + wall->LineB->GetAttachments().size();
            inner += wall->Outer == 0;
        }
    }
    State.counters["entities"] = static_cast<double>(floor.Image.GetCadGraphic().GetDocument().Entities.size());
    State.counters["walls"] = static_cast<double>(walls);
    State.counters["named"] = static_cast<double>(named);
    State.counters["inner"] = static_cast<double>(inner);
}
BENCHMARK(BM_RecogniseWalls)
    ->Args({5000, 1, 0})
    ->Args({50000, 1, 0})
    ->Args({200000, 1, 0})
    ->Args({5000, 1, 1})
    ->Args({50000, 1, 1})
    ->Args({200000, 1, 1})
    ->Args({5000, 0, 0})
    ->Args({20000, 0, 0})
    ->Args({50000, 0, 0})
    ->Args({200000, 0, 0})
    ->ArgNames({"entities", "outer", "names"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_RecognisePillars(benchmark::State& State)
{
    TFloor floor(static_cast<int>(State.range(0)));
    std::size_t pillars = 0;
    for (auto _ : State) {
        TCaPillarDistinguish engine(&floor.Command);
        engine.SetCadImage(&floor.Image);
        engine.SetMaxPillarLength(1500);
        engine.SetTextToCenterDistance(1000);
        // The pillar at the first crossing, outside the band the noise fills.
        engine.PickSample(400, 50);
        engine.PickSample(-250, 0);
        engine.MatchPolylinePillars();
        pillars = engine.GetPolylinePillars().size();
    }
    State.counters["entities"] = static_cast<double>(floor.Image.GetCadGraphic().GetDocument().Entities.size());
    State.counters["pillars"] = static_cast<double>(pillars);
}
BENCHMARK(BM_RecognisePillars)->Arg(5000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RecogniseAxisNets(benchmark::State& State)
{
    TFloor floor(static_cast<int>(State.range(0)));
    std::size_t crossings = 0;
    for (auto _ : State) {
        TCaAxisNetDistinguish engine(&floor.Command);
        engine.SetCadImage(&floor.Image);
        TCaAxisNetLineList lines(&engine);
        const auto axis = engine.PickAxisLine(0, -1000);
        const auto label = engine.PickLabel(0, -1900);
        if (!axis || !label)
            State.SkipWithError("no axis or label under the picks");
        engine.CollectLikeEntities(*axis, kvld::kCadModelSpace, &lines.GetAxisEntities());
        engine.CollectLikeEntities(*label, kvld::kCadModelSpace, &lines.GetLabelEntities());
        lines.Recognise();
        TSegmentIntersectPointList points;
        const kvld::axis::TAngleGroupList& groups = lines.GetAngleGroups();
        if (groups.Count() >= 2)
            for (const TCaAxisNetLine* line : groups[0].Lines)
                line->CollectIntersections(groups[1], points);
        points.SortPoints();
        crossings = points.Count();
    }
    State.counters["crossings"] = static_cast<double>(crossings);
}
BENCHMARK(BM_RecogniseAxisNets)->Arg(5000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Pillars drawn as four lines each on their layer, in a square grid (22 x 22,
// 70 x 70, 141 x 141), a name text beside each and noise lines and texts on
// another layer up to the count: the outline lines are closed into
// rectangles and each rectangle paired with its name, as the pillar command
// does once the lines and the names are collected.
void BM_RecogniseLinePillars(benchmark::State& State)
{
    const int entities = static_cast<int>(State.range(0));
    const int side = entities >= 200000 ? 141 : entities >= 50000 ? 70 : 22;
    TRecognitionDrawing d;
    int count = 0;
    for (int r = 0; r < side; ++r)
        for (int k = 0; k < side; ++k) {
            const double x = k * 3000, y = r * 3000;
            d.Line("COL", x, y, x + 500, y).Line("COL", x + 500, y, x + 500, y + 400);
            d.Line("COL", x + 500, y + 400, x, y + 400).Line("COL", x, y + 400, x, y);
            d.Text("TXT", x + 600, y + 150, "KZ" + std::to_string(r * side + k + 1));
            count += 5;
        }
    for (int i = 0; count < entities; ++i, count += 2)
        d.Line("NOISE", i * 7.0, -5000, i * 7.0 + 500, -4000).Text("NOISE", i * 7.0, -6000, "N");
    TRecognitionCommand command;
    TCaCadImage image;
    d.LoadInto(image);
    const TCaCadGraphic& graphic = image.GetCadGraphic();
    const kvld::cad::TCadDocument& document = graphic.GetDocument();
    std::size_t pillars = 0;
    for (auto _ : State) {
        TCaPillarDistinguish engine(&command);
        engine.SetCadImage(&image);
        engine.SetMaxPillarLength(1500);
        engine.SetTextToCenterDistance(1000);
        for (std::size_t i = 0; i < document.Entities.size(); ++i) {
            const kvld::cad::TCadLayer* layer = graphic.LayerOfEntity(i);
            if (layer && layer->Name == "COL")
                engine.GetOutlineLines().Add(graphic.HandleOf(-1, i));
            else if (layer && layer->Name == "TXT")
                engine.GetNameTexts().Add(graphic.HandleOf(-1, i));
        }
        engine.BuildLineRects();
        engine.MatchLineRectPillars();
        pillars = engine.GetMatchedLineRects().size();
    }
    State.counters["entities"] = static_cast<double>(document.Entities.size());
    State.counters["rects"] = static_cast<double>(side * side);
    State.counters["pillars"] = static_cast<double>(pillars);
}
BENCHMARK(BM_RecogniseLinePillars)->Arg(5000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
