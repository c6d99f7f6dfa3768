/*
 * Recovers a tilted rectangle's own width and height from the upright box around it, snapping
 * near-axis angles first and rounding the sizes to tens.
 */
#include "BusiModel/Commands/CadRecognition/unCaPillarDistinguishCommandSection.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <numbers>

namespace kvld::pillar {

namespace {

constexpr double kAngleSnap = 0.001;
constexpr double kZeroTrig = 1e-8;

// |sin| and |cos| with a value next to zero taken as zero and the other as one.
void AbsSinCos(double Radians, double& S, double& C)
{
    S = std::abs(std::sin(Radians));
    C = std::abs(std::cos(Radians));
    if (S < kZeroTrig) {
        S = 0;
        C = 1;
    } else if (C < kZeroTrig) {
        C = 0;
        S = 1;
    }
}

int Tens(std::int64_t Value) { return static_cast<int>(RoundToDigit(static_cast<double>(Value), 1)); }

} // namespace

double SnapPillarAngle(double Radians)
{
    for (const double axis : {0.0, std::numbers::pi / 2, std::numbers::pi})
        if (std::abs(Radians - axis) <= kAngleSnap)
            return axis;
    return Radians;
}

TPillarSection SolvePillarSection(double Wx, double Hy, double Radians)
{
    double s = 0;
    double c = 0;
    AbsSinCos(Radians, s, c);
    std::int64_t b = 0;
    std::int64_t h = 0;
    // At 45 degrees d would be zero and the two equations the same, so the section cannot be told
    // from the box.
    if (std::abs(c - s) > kAngleSnap) {
        // The box is Wx = B*c + H*s and Hy = B*s + H*c. At 30 degrees a 400 x 600 section covers
        // about 646.4 x 719.6, and solving these gives 400 and 600 again.
        const double d = c * c - s * s;
        b = kvld::Round((Wx * c - Hy * s) / d);
        h = kvld::Round((Hy * c - Wx * s) / d);
    } else {
        b = kvld::Round(Wx);
        h = kvld::Round(Hy);
    }
    return {Tens(b), Tens(h)};
}

int SnapOffset(int Value)
{
    // 149 becomes 150 and 156 becomes 155. A negative value has a negative remainder, matches no
    // case and is kept.
    const int digit = Value % 10;
    if (digit == 1 || digit == 9)
        return static_cast<int>(RoundToDigit(Value, 1));
    if (digit == 4 || digit == 6)
        return Value + 5 - digit;
    return Value;
}

} // namespace kvld::pillar
