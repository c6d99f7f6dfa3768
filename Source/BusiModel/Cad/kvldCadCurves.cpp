/*
 * Turns bulged segments, ellipses and splines into chains of points. ExpandBulges walks a polyline
 * and lets AppendBulgeArc add each segment without its start point, so neighbouring segments share
 * a vertex that is stored once. Bulge arcs and ellipses take their number of steps from ArcSteps,
 * while splines are sampled at equal steps of their parameter. An unusable bulge falls back to a
 * straight segment; ellipse or spline input that fails the checks gives an empty result.
 */
#include "BusiModel/Cad/kvldCadCurves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kvld::cad {

namespace {

constexpr double kArcStep = std::numbers::pi / 36;
constexpr std::size_t kPointsPerSpan = 8;
constexpr std::size_t kMaxSplinePoints = 4096;

std::size_t ArcSteps(double Sweep)
{
    // A sweep of 0.5 radians is 5.73 steps long and gets 6. The lower limit of 2 gives even a
    // slight arc a point between its ends. Sweep must be finite, since the cast to an integer is
    // undefined otherwise.
    return std::clamp<std::size_t>(static_cast<std::size_t>(std::ceil(std::abs(Sweep) / kArcStep)), 2, 720);
}

} // namespace

void AppendBulgeArc(std::vector<TCadPoint>& Out, const TCadPoint& A, const TCadPoint& B, double Bulge)
{
    const double dx = B.X - A.X;
    const double dy = B.Y - A.Y;
    // A bulge near zero would be a divisor in the centre formula, and a chord without length has
    // no direction to set the centre off from.
    if (!std::isfinite(Bulge) || std::abs(Bulge) < 1e-9 || std::hypot(dx, dy) < 1e-9) {
        Out.push_back(B);
        return;
    }
    // The centre lies on the chord's perpendicular through its middle.
    const double s = (1 - Bulge * Bulge) / (4 * Bulge);
    // For A (0,0), B (2,0) and bulge 0.5, s is 0.375, the centre (1,0.75), the radius 1.25 and the
    // sweep about 106 degrees. A negative bulge turns the sign of s and of the sweep, so the
    // centre changes sides and the arc runs clockwise.
    const TCadPoint centre{(A.X + B.X) / 2 - s * dy, (A.Y + B.Y) / 2 + s * dx};
    const double radius = std::hypot(A.X - centre.X, A.Y - centre.Y);
    const double start = std::atan2(A.Y - centre.Y, A.X - centre.X);
    const double sweep = 4 * std::atan(Bulge);
    const std::size_t steps = ArcSteps(sweep);
    // The loop stops one step early and B is added as given, so rounding cannot open a gap to the
    // next segment.
    for (std::size_t i = 1; i < steps; ++i) {
        const double angle = start + sweep * static_cast<double>(i) / static_cast<double>(steps);
        Out.push_back({centre.X + radius * std::cos(angle), centre.Y + radius * std::sin(angle)});
    }
    Out.push_back(B);
}

std::vector<TCadPoint> ExpandBulges(const std::vector<TCadPoint>& Vertices, const std::vector<double>& Bulges,
                                    bool Closed)
{
    // Bulges may be shorter than Vertices; segments without a value are straight.
    const auto bulge = [&](std::size_t I) { return I < Bulges.size() ? Bulges[I] : 0.0; };
    if (Vertices.empty())
        return {};
    std::vector<TCadPoint> points{Vertices.front()};
    for (std::size_t i = 0; i + 1 < Vertices.size(); ++i)
        AppendBulgeArc(points, Vertices[i], Vertices[i + 1], bulge(i));
    // A straight closing segment has no points of its own to add. An arc ends on the first vertex,
    // which is taken off again.
    if (Closed && Vertices.size() >= 2 && std::abs(bulge(Vertices.size() - 1)) >= 1e-9) {
        AppendBulgeArc(points, Vertices.back(), Vertices.front(), bulge(Vertices.size() - 1));
        points.pop_back();
    }
    return points;
}

std::vector<TCadPoint> EllipsePoints(const TCadPoint& Centre, const TCadPoint& Major, double Ratio, double Start,
                                     double End)
{
    if (!std::isfinite(Start) || !std::isfinite(End) || !std::isfinite(Ratio))
        return {};
    // At most one turn, counted without stepping through a far-off end turn
    // by turn.
    constexpr double kTurn = 2 * std::numbers::pi;
    // An end at or before the start is reached by going on through the turn: from 3π/2 to π/2 the
    // difference is -π and the sweep π. Equal parameters give a whole turn.
    const double sweep = End > Start ? std::min(End - Start, kTurn) : std::fmod(End - Start, kTurn) + kTurn;
    // Two finite parameters can still differ by more than a double holds, and fmod of an infinite
    // value is not a number.
    if (!std::isfinite(sweep))
        return {};
    End = Start + sweep;
    const bool whole = End - Start > 2 * std::numbers::pi - 1e-9;
    // The major axis turned a quarter counter-clockwise and scaled by Ratio.
    const TCadPoint minor{-Major.Y * Ratio, Major.X * Ratio};
    const std::size_t steps = ArcSteps(End - Start);
    std::vector<TCadPoint> points;
    points.reserve(steps + 1);
    for (std::size_t i = 0; i <= steps; ++i) {
        const double t = Start + (End - Start) * static_cast<double>(i) / static_cast<double>(steps);
        points.push_back({Centre.X + Major.X * std::cos(t) + minor.X * std::sin(t),
                          Centre.Y + Major.Y * std::cos(t) + minor.Y * std::sin(t)});
    }
    // Sine and cosine a turn apart may round differently, so the first point is copied to close
    // the curve exactly.
    if (whole)
        points.back() = points.front();
    return points;
}

std::vector<TCadPoint> SplinePoints(unsigned Degree, const std::vector<TCadPoint>& Control,
                                    const std::vector<double>& Weights, const std::vector<double>& Knots)
{
    const std::size_t n = Control.size();
    const std::size_t p = Degree;
    // Four control points of degree 3, for instance, need exactly 8 knots.
    if (p < 1 || n < p + 1 || Knots.size() != n + p + 1 || n > kMaxSplinePoints)
        return {};
    for (std::size_t i = 0; i < Knots.size(); ++i)
        if (!std::isfinite(Knots[i]) || (i > 0 && Knots[i] < Knots[i - 1]))
            return {};
    const bool weighted = Weights.size() == n;
    // The negated comparison also catches values that are not numbers. Positive weights keep the
    // later division by W away from zero.
    if (weighted && std::any_of(Weights.begin(), Weights.end(), [](double W) { return !(W > 0) || !std::isfinite(W); }))
        return {};
    const double from = Knots[p];
    const double to = Knots[n];
    if (!(to > from))
        return {};
    // de Boor's algorithm in homogeneous coordinates.
    struct THomogeneous {
        double X, Y, W;
    };
    // Each of the n - p knot spans counts for 8 steps, plus one for the end point: 6 control
    // points of degree 3 give 25 points.
    const std::size_t count = std::min(kMaxSplinePoints, (n - p) * kPointsPerSpan + 1);
    std::vector<TCadPoint> points;
    points.reserve(count);
    std::vector<THomogeneous> d(p + 1);
    for (std::size_t s = 0; s < count; ++s) {
        // The last sample is set to the end itself, so that rounding cannot miss it.
        const double t = s + 1 == count ? to : from + (to - from) * static_cast<double>(s) / static_cast<double>(count - 1);
        // Finds the span that holds t. The search stops at n - 1, so the end parameter, which no
        // later span contains, is evaluated in the last one.
        std::size_t k = p;
        while (k + 1 < n && Knots[k + 1] <= t)
            ++k;
        for (std::size_t j = 0; j <= p; ++j) {
            const std::size_t at = j + k - p;
            const double w = weighted ? Weights[at] : 1.0;
            d[j] = {Control[at].X * w, Control[at].Y * w, w};
        }
        // j runs downwards because d[j] needs the previous round's d[j - 1], which an upward loop
        // would already have overwritten.
        for (std::size_t r = 1; r <= p; ++r)
            for (std::size_t j = p; j >= r; --j) {
                const double left = Knots[j + k - p];
                const double span = Knots[j + 1 + k - r] - left;
                // Repeated knots make a span of zero length, and the zero avoids dividing by it.
                const double alpha = span > 0 ? (t - left) / span : 0.0;
                d[j] = {(1 - alpha) * d[j - 1].X + alpha * d[j].X, (1 - alpha) * d[j - 1].Y + alpha * d[j].Y,
                        (1 - alpha) * d[j - 1].W + alpha * d[j].W};
            }
        points.push_back({d[p].X / d[p].W, d[p].Y / d[p].W});
    }
    return points;
}

} // namespace kvld::cad
