#include "BeamFloorDrawing.h"

#include <string>

namespace kvld::bench {

using kvld::cad::test::TRecognitionDrawing;

int BeamFloorSide(int Entities) { return Entities >= 200000 ? 64 : Entities >= 50000 ? 32 : 10; }

TRecognitionDrawing BeamFloorDrawing(int Entities, int& Beams)
{
    const int side = BeamFloorSide(Entities);
    TRecognitionDrawing d;
    int count = 0;
    int name = 0;
    Beams = 0;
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
            const double x0 = k * (kBeamLength + kBeamColumnGap);
            const double y = r * kBeamRowPitch;
            for (int s = 0; s < 3; ++s) {
                const double x = x0 + s * (kBeamSpan + kBeamSupport);
                d.Line("BEAM", x, y, x + kBeamSpan, y).Line("BEAM", x, y + kBeamWidth, x + kBeamSpan, y + kBeamWidth);
                d.Rectangle("COLUMN", x + kBeamSpan, y - 50, x + kBeamSpan + kBeamSupport, y + kBeamWidth + 50);
            }
            label(x0 + kBeamSpan / 2, y + kBeamWidth / 2, true);
            d.Text("INSITU", x0 + kBeamSpan + kBeamSupport + 1000, y + kBeamWidth + 100, "4C25");
            count += 10;
            ++Beams;
            if (r + 1 == side)
                continue;
            // A vertical beam in the gap after this beam, up to the next row.
            const double xv = x0 + kBeamLength + (kBeamColumnGap - kBeamWidth) / 2;
            const double span = (kBeamRowPitch - kBeamWidth - 2 * kBeamSupport - 100) / 3;
            for (int s = 0; s < 3; ++s) {
                const double yv = y + kBeamWidth + 50 + s * (span + kBeamSupport);
                d.Line("BEAM", xv, yv, xv, yv + span).Line("BEAM", xv + kBeamWidth, yv, xv + kBeamWidth, yv + span);
            }
            label(xv + kBeamWidth / 2, y + kBeamWidth + 50 + span / 2, false);
            d.TurnedText("INSITU", xv - 100, y + 2000, "2C22", 90);
            count += 8;
            ++Beams;
        }
    for (int i = 0; count < Entities; ++i, count += 2)
        d.Line("NOISE", i * 7.0, -5000, i * 7.0 + 500, -4000).Text("NOISE", i * 7.0, -6000, "N");
    return d;
}

} // namespace kvld::bench
