/*
 * Scales the value until its rounding unit is 1, then cuts or steps the whole part.
 */
#include "BusiModel/Foundation/unCaRoundToDigit.h"

#include <cmath>

double RoundToDigit(double X, std::int8_t Digit)
{
    if (std::fabs(X) <= 1e-10)
        return 0.0;
    const double scale = std::pow(10.0, -static_cast<int>(Digit));
    const double s = X * scale;
    const double t = std::trunc(s);
    if (s >= 0) {
        // 2.675 at -2: f is 5000000, giving 268 / 100.
        const double f = std::nearbyint((s - t) * 10000000.0);
        return f < 5000000.0 ? t / scale : (t + 1) / scale;
    }
    const double f = std::nearbyint((t - s) * 10000000.0);
    return f < 5000000.0 ? t / scale : (t - 1) / scale;
}
