// Cost of reading pillar details on a generated drawing of about 5,000, 50,000
// and 200,000 entities (100, 1,024 and 4,096 details in a square grid),
// noise lines and texts on another layer filling up the count. Irregular
// pillar details: a square outline, a dimension line with its number above
// it, and below it the name with its two bar notations; each run picks an
// outline and a text and recognises. Column details: a square outline, a
// leader out of it to the name, size and bar notations, an edge bar text and
// a hoop; each run picks an edge, a label and the hoop and recognises.
// Measured with the ci preset, one process, load about 16 on 15 cores:
// - column details asked every line of the drawing for a leader and every bar
//   line and label for each outline, and chained outlines by searching every
//   pending line: 6.1 ms / 552 ms / 9.0 s (n^2.0); through grid indexes and
//   the lines' end points 1.1-1.2 / 9.7-10.3 / 57-65 ms (n^1.05);
// - irregular pillar details: 6.9 ms / 616 ms at 5,000 / 50,000 (n^1.95)
//   while the split of the outline segments at their crossings asked every
//   pair and filed every piece against all filed before, closing the pieces
//   into outlines asked every segment, every outline every text and every
//   name every outline, bar notation and dimension line; through grid indexes
//   0.99-1.05 / 9.0-10.8 ms (n^0.96). Beyond 10,000 segments the split gives
//   up, so the 200,000 drawing (16,384 outline segments) yields no detail;
//   the case of side 48 fills 200,000 entities around 2,304 details (9,216
//   segments): 5,000 / 50,000 / 200,000 entities 0.86-1.12 / 8.5-9.4 /
//   25.3-26.7 ms (n^0.86-0.92 in the entities, n^1.01-1.08 in the details;
//   load 28-30, median of three, two rounds).
#include "BusiModel/CadRecognition/unCaAbnormityPillarSampleDistinguish.h"
#include "BusiModel/CadRecognition/unCaPillarSampleDistinguish.h"
#include "BusiModel/SteelCalcKinds/kvldPillarNotationClasses.h"

#include "BusiModel/CadRecognition/RecognitionDrawing.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using kvld::cad::test::TRecognitionCommand;
using kvld::cad::test::TRecognitionDrawing;

constexpr double kPitch = 3000;

int DetailSide(int Entities) { return Entities >= 200000 ? 64 : Entities >= 50000 ? 32 : 10; }

void Square(TRecognitionDrawing& D, std::string_view Layer, double X, double Y, double Size)
{
    D.Line(Layer, X, Y, X + Size, Y).Line(Layer, X + Size, Y, X + Size, Y + Size);
    D.Line(Layer, X + Size, Y + Size, X, Y + Size).Line(Layer, X, Y + Size, X, Y);
}

void FillWithNoise(TRecognitionDrawing& D, int Count, int Entities)
{
    for (int i = 0; Count < Entities; ++i, Count += 2)
        D.Line("NOISE", i * 7.0, -5000, i * 7.0 + 500, -4000).Text("NOISE", i * 7.0, -6000, "N");
}

// A square grid of details, each drawn by Draw at its lower left corner with
// its number, then noise up to the count.
template <class TDraw>
TRecognitionDrawing DetailGrid(int Entities, int Side, double RowPitch, int PerDetail, int& Details, TDraw&& Draw)
{
    const int side = Side > 0 ? Side : DetailSide(Entities);
    TRecognitionDrawing d;
    Details = 0;
    for (int r = 0; r < side; ++r)
        for (int k = 0; k < side; ++k)
            Draw(d, k * kPitch, r * RowPitch, ++Details);
    FillWithNoise(d, Details * PerDetail, Entities);
    return d;
}

TRecognitionDrawing IrregularDetails(int Entities, int Side, int& Details)
{
    return DetailGrid(Entities, Side, kPitch * 1.5, 9, Details, [](TRecognitionDrawing& D, double X, double Y, int N) {
        Square(D, "OUT", X, Y, 600);
        D.Line("TXT", X, Y + 650, X + 600, Y + 650).Text("TXT", X + 300, Y + 700, "600");
        D.Text("TXT", X + 300, Y - 1000, "KZ" + std::to_string(N));
        D.Text("TXT", X + 300, Y - 1200, "4C25(角筋)").Text("TXT", X + 300, Y - 1400, "A10@100");
    });
}

void BM_RecogniseIrregularPillarDetails(benchmark::State& State)
{
    TRecognitionCommand command;
    TCaCadImage image;
    int drawn = 0;
    IrregularDetails(static_cast<int>(State.range(0)), static_cast<int>(State.range(1)), drawn).LoadInto(image);
    std::size_t found = 0;
    for (auto _ : State) {
        TCaAbnormityPillarSampleDistinguish engine(&command);
        engine.SetCadImage(&image);
        engine.SetShapeTextDistance(1000);
        engine.SetNameToSteelDistance(500);
        engine.SetPickMode(TCaAbnormityPillarSampleDistinguish::kPickOutlines);
        engine.PickSample(300, 0);
        engine.SetPickMode(TCaAbnormityPillarSampleDistinguish::kPickTexts);
        engine.PickSample(320, 720);
        engine.Recognise();
        found = engine.GetSampleInfos().size();
    }
    State.counters["entities"] = static_cast<double>(image.GetCadGraphic().GetDocument().Entities.size());
    State.counters["drawn"] = drawn;
    State.counters["details"] = static_cast<double>(found);
}
// Side 0 is the grid of the entity count; 48 x 48 details (9,216 outline
// segments) are the most of a 200,000-entity drawing the split takes.
BENCHMARK(BM_RecogniseIrregularPillarDetails)
    ->Args({5000, 0})
    ->Args({50000, 0})
    ->Args({200000, 48})
    ->Args({200000, 0})
    ->ArgNames({"entities", "side"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

TRecognitionDrawing ColumnDetails(int Entities, int& Details)
{
    return DetailGrid(Entities, 0, kPitch, 11, Details, [](TRecognitionDrawing& D, double X, double Y, int N) {
        Square(D, "EDGE", X, Y, 600);
        D.Line("LEAD", X + 400, Y + 400, X + 900, Y + 1000);
        D.Text("LABEL", X + 950, Y + 1000, "KZ" + std::to_string(N)).Text("LABEL", X + 950, Y + 880, "600X500");
        D.Text("LABEL", X + 950, Y + 760, "4C25(角筋)").Text("LABEL", X + 950, Y + 640, "A10@100");
        D.Text("LABEL", X + 200, Y + 620, "3C20");
        D.Rectangle("BAR", X + 25, Y + 25, X + 575, Y + 575);
    });
}

void BM_RecogniseColumnDetails(benchmark::State& State)
{
    RegisterPillarNotationClasses();
    TRecognitionCommand command;
    TCaCadImage image;
    int drawn = 0;
    ColumnDetails(static_cast<int>(State.range(0)), drawn).LoadInto(image);
    int found = 0;
    for (auto _ : State) {
        TCaPillarSampleDistinguish engine(&command);
        engine.SetCadImage(&image);
        engine.SetLabelDistance(600);
        engine.SetCentreDistance(1200);
        engine.Prepare();
        engine.SetStage(TCaPillarSampleDistinguish::kStageEdges);
        if (const auto edge = engine.PickAt(300, 0))
            engine.CollectEdgeLayer(*edge);
        engine.SetStage(TCaPillarSampleDistinguish::kStageLabels);
        engine.PickAt(960, 1040);
        engine.SetStage(TCaPillarSampleDistinguish::kStageBarLines);
        engine.PickAt(300, 25);
        engine.Recognise();
        found = engine.GetResults().GetCount();
    }
    UnregisterPillarNotationClasses();
    State.counters["entities"] = static_cast<double>(image.GetCadGraphic().GetDocument().Entities.size());
    State.counters["drawn"] = drawn;
    State.counters["details"] = found;
}
BENCHMARK(BM_RecogniseColumnDetails)->Arg(5000)->Arg(50000)->Arg(200000)->ArgNames({"entities"})
    ->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
