#include "BusiModel/SteelShapes/unCaSheetSteelShape.h"

#include <cmath>

namespace {

// A slope at least this large stands for a vertical beam.
constexpr double kVerticalSlope = 1e308;
// The distance between two additional-hoop strokes and from the crossing to
// the first stroke on either side.
constexpr double kHoopStrokeSpacing = 50;

struct TBeamFrame {
    double AlongX, AlongY;   // unit vector along the beam
    double AcrossX, AcrossY; // unit vector across it
};

TBeamFrame FrameOfSlope(double Slope)
{
    if (std::abs(Slope) >= kVerticalSlope)
        return {0, 1, -1, 0};
    const double length = std::hypot(1.0, Slope);
    const double x = 1 / length;
    const double y = Slope / length;
    return {x, y, -y, x};
}

} // namespace

void TCaSteelDigitizerShape::BuildHangingSymbol(double X, double Y, double Slope, double BeamWidth)
{
    const TBeamFrame frame = FrameOfSlope(Slope);
    const double half = BeamWidth / 2;
    // Across the beam: from a beam width outside one face to the same outside
    // the other, bent down to the crossing between the faces.
    const struct {
        double Across, Along;
    } offsets[] = {{-BeamWidth, 0}, {-half, 0}, {-half / 2, half / 2}, {half / 2, half / 2}, {half, 0}, {BeamWidth, 0}};
    for (const auto& o : offsets)
        AddPoint(X + o.Across * frame.AcrossX + o.Along * frame.AlongX,
                 Y + o.Across * frame.AcrossY + o.Along * frame.AlongY);
}

void TCaSteelDigitizerShape::BuildAdditionalHoopSymbol(double X, double Y, int Count, double Slope, double BeamWidth)
{
    const TBeamFrame frame = FrameOfSlope(Slope);
    const double half = BeamWidth / 2;
    const auto stroke = [&](double Along) {
        const double cx = X + Along * frame.AlongX;
        const double cy = Y + Along * frame.AlongY;
        AddPoint(cx - half * frame.AcrossX, cy - half * frame.AcrossY);
        AddPoint(cx + half * frame.AcrossX, cy + half * frame.AcrossY);
    };
    const int ahead = (Count + 1) / 2;
    const int behind = Count / 2;
    for (int i = 1; i <= ahead; ++i)
        stroke(i * kHoopStrokeSpacing);
    for (int i = 1; i <= behind; ++i)
        stroke(-i * kHoopStrokeSpacing);
}
