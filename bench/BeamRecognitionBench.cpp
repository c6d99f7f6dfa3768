// Cost of beam recognition on a generated floor drawing of about 5,000 and
// 50,000 entities (190 and 2,016 beams): rows of horizontal beams and columns
// of vertical beams between them, each drawn as three spans of edge pairs
// across 400-wide supports, with a collective label (a leader, the name line
// and two bar lines) and an in-situ text; support outlines, noise lines and
// noise texts on other layers fill up the count. Each run picks one edge and
// one label, then recognises. Pairing compares the lines of a direction with
// each other, and every leader looks at every label text, so both grow with
// the square of the beams. Measured with the ci preset on a busy machine:
// 17 ms for 5,000 entities, 1.85 s for 50,000 (2.66 s before label texts
// whose box lies farther than the best distance were passed over unmeasured).
#include "BusiModel/CadRecognition/unCaGirderDistinguish.h"

#include "BusiModel/CadRecognition/RecognitionDrawing.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace kvld::cad::test;

constexpr double kSpan = 3000;
constexpr double kSupport = 400;
constexpr double kBeamLength = 3 * kSpan + 2 * kSupport;
constexpr double kColumnGap = 1000;
constexpr double kRowPitch = 6000;
constexpr double kWidth = 300;

struct TBeamFloor {
    TRecognitionCommand Command;
    TCaCadImage Image;
    int Beams = 0;

    explicit TBeamFloor(int Entities)
    {
        const int side = Entities >= 50000 ? 32 : 10;
        TRecognitionDrawing d;
        int count = 0;
        int name = 0;
        const auto label = [&](double X, double Y, bool Up) {
            const std::string n = "KL" + std::to_string(++name) + "(3) 300x600";
            if (Up)
                d.Line("LABEL", X, Y, X, Y + 1000)
                    .Text("LABEL", X + 30, Y + 850, n)
                    .Text("LABEL", X + 30, Y + 700, "A8@100/200(2)")
                    .Text("LABEL", X + 30, Y + 550, "2C25;4C25");
            else
                d.Line("LABEL", X, Y, X + 1000, Y)
                    .Text("LABEL", X + 100, Y + 30, n)
                    .Text("LABEL", X + 500, Y + 30, "A8@100/200(2)")
                    .Text("LABEL", X + 100, Y - 130, "2C25;4C25");
            count += 4;
        };
        for (int r = 0; r < side; ++r)
            for (int k = 0; k < side; ++k) {
                const double x0 = k * (kBeamLength + kColumnGap);
                const double y = r * kRowPitch;
                for (int s = 0; s < 3; ++s) {
                    const double x = x0 + s * (kSpan + kSupport);
                    d.Line("BEAM", x, y, x + kSpan, y).Line("BEAM", x, y + kWidth, x + kSpan, y + kWidth);
                    d.Rectangle("COLUMN", x + kSpan, y - 50, x + kSpan + kSupport, y + kWidth + 50);
                }
                label(x0 + kSpan / 2, y + kWidth / 2, true);
                d.Text("INSITU", x0 + kSpan + kSupport + 1000, y + kWidth + 100, "4C25");
                count += 10;
                ++Beams;
                if (r + 1 == side)
                    continue;
                // A vertical beam in the gap after this beam, up to the next row.
                const double xv = x0 + kBeamLength + (kColumnGap - kWidth) / 2;
                const double span = (kRowPitch - kWidth - 2 * kSupport - 100) / 3;
                for (int s = 0; s < 3; ++s) {
                    const double yv = y + kWidth + 50 + s * (span + kSupport);
                    d.Line("BEAM", xv, yv, xv, yv + span).Line("BEAM", xv + kWidth, yv, xv + kWidth, yv + span);
                }
                label(xv + kWidth / 2, y + kWidth + 50 + span / 2, false);
                d.TurnedText("INSITU", xv - 100, y + 2000, "2C22", 90);
                count += 8;
                ++Beams;
            }
        for (int i = 0; count < Entities; ++i, count += 2)
            d.Line("NOISE", i * 7.0, -5000, i * 7.0 + 500, -4000).Text("NOISE", i * 7.0, -6000, "N");
        d.LoadInto(Image);
    }
};

void BM_RecogniseBeams(benchmark::State& State)
{
    TBeamFloor floor(static_cast<int>(State.range(0)));
    int girders = 0;
    for (auto _ : State) {
        TCaGirderDistinguish engine(&floor.Command);
        engine.SetCadImage(&floor.Image);
        engine.SetMaxWidth(500);
        engine.PickEntity(kSpan / 2 + 500, 0);
        engine.PickEntity(kSpan / 2 + 40, kWidth / 2 + 870);
        engine.Recognize();
        girders = engine.GetGirderCount();
    }
    State.counters["entities"] = static_cast<double>(floor.Image.GetCadGraphic().GetDocument().Entities.size());
    State.counters["drawn"] = floor.Beams;
    State.counters["beams"] = girders;
}
BENCHMARK(BM_RecogniseBeams)->Arg(5000)->Arg(50000)->ArgNames({"entities"})->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
