#include "BusiModel/Commands/Placement/kvldRoundDivision.h"

#include <cmath>
#include <numbers>

namespace kvld {

std::vector<GPointF> RoundVertices(double CX, double CY, double R)
{
    // The step is computed once: vertices are k times it, not a running sum.
    const double step = 2 * std::numbers::pi / kRoundDivision;
    std::vector<GPointF> vertices;
    vertices.reserve(kRoundDivision);
    for (int k = 0; k < kRoundDivision; ++k) {
        const double angle = k * step;
        vertices.push_back({CX + R * std::cos(angle), CY - R * std::sin(angle)});
    }
    return vertices;
}

} // namespace kvld
