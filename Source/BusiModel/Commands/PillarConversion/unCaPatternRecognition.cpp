#include "BusiModel/Commands/PillarConversion/unCaPatternRecognition.h"

#include <cmath>

namespace {

// Cosine below which a corner counts as right: about 0.06 degrees off.
constexpr double kRightAngleCosine = 1e-3;

bool IsRightCorner(const GPointF& Before, const GPointF& At, const GPointF& After)
{
    const double ax = Before.X - At.X, ay = Before.Y - At.Y;
    const double bx = After.X - At.X, by = After.Y - At.Y;
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    return la > 0 && lb > 0 && std::fabs((ax * bx + ay * by) / (la * lb)) < kRightAngleCosine;
}

} // namespace

void TCaPatternRecognition::RecognizeShape(const TArrayGPointF& Points, std::string& Name) const
{
    Name = "UNKNOWN SHAPE";
    const std::size_t n = Points.size();
    if (n != 4)
        return;
    for (std::size_t i = 0; i < n; ++i)
        if (!IsRightCorner(Points[(i + n - 1) % n], Points[i], Points[(i + 1) % n]))
            return;
    Name = "矩形";
}

const TCaPatternRecognition& GetPatternRecognition()
{
    static const TCaPatternRecognition recogniser;
    return recogniser;
}
