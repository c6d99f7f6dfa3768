#include "BusiModel/CadRecognition/kvldOutlineCells.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct TOutlineCase {
    std::string Name;
    TArrayGPointF Outline;
};

// A ring of Side bays of 6000 a side, its corners on the bays' corners
// moved by Jitter, so that its sides are level, nearly level (within and
// beyond the tolerance of 1) or sloping.
TArrayGPointF Ring(int Side, double Jitter, std::mt19937& Random)
{
    std::uniform_real_distribution<double> move(-Jitter, Jitter);
    TArrayGPointF ring;
    const auto add = [&](int C, int R) {
        const double dx = move(Random);
        const double dy = move(Random);
        ring.push_back({C * 6000.0 + dx, R * 6000.0 + dy});
    };
    for (int c = 0; c < Side; ++c)
        add(c, 0);
    for (int r = 0; r < Side; ++r)
        add(Side, r);
    for (int c = Side; c > 0; --c)
        add(c, Side);
    for (int r = Side; r > 0; --r)
        add(0, r);
    return ring;
}

// Star-shaped outlines of 3 to 12 corners, some sides level or within and
// beyond the tolerance of it.
TArrayGPointF Star(std::mt19937& Random)
{
    std::uniform_int_distribution<int> corners(3, 12);
    std::uniform_real_distribution<double> turn(0, 6.283185307179586);
    std::uniform_real_distribution<double> radius(150, 5000);
    std::uniform_real_distribution<double> centre(-20000, 20000);
    std::uniform_int_distribution<int> level(0, 5);
    const double steps[] = {0, 0.5, 1.0, 1.5};
    const int count = corners(Random);
    std::vector<double> angles;
    for (int i = 0; i < count; ++i)
        angles.push_back(turn(Random));
    std::sort(angles.begin(), angles.end());
    const double cx = centre(Random);
    const double cy = centre(Random);
    TArrayGPointF star;
    for (const double angle : angles) {
        const double r = radius(Random);
        const int l = level(Random);
        GPointF p{cx + r * std::cos(angle), cy + r * std::sin(angle)};
        if (!star.empty() && l < 4)
            p.Y = star.back().Y + steps[l];
        star.push_back(p);
    }
    return star;
}

// Points on, beside and beyond every corner and side of Outline (the
// tolerance is 1, and a point within 100 of a side's box may count as on
// it), and scattered round it.
std::vector<GPointF> PointsRound(const TArrayGPointF& Outline, std::mt19937& Random)
{
    const double offsets[] = {0, 0.5, -0.5, 1.0, -1.0, 1.5, -60, 99, -99, 101, -101, 127, -130, 900};
    std::uniform_int_distribution<int> offset(0, 13);
    std::vector<GPointF> points;
    for (std::size_t i = 0; i < Outline.size(); ++i) {
        const GPointF& a = Outline[i];
        const GPointF& b = Outline[(i + 1) % Outline.size()];
        for (const double t : {0.0, 0.3, 0.5, 1.0})
            for (int k = 0; k < 4; ++k) {
                const double dx = offsets[offset(Random)];
                const double dy = offsets[offset(Random)];
                points.push_back({a.X + t * (b.X - a.X) + (k % 2) * dx, a.Y + t * (b.Y - a.Y) + (k / 2) * dy});
            }
    }
    std::uniform_real_distribution<double> across(-30000, 30000);
    for (int k = 0; k < 100; ++k) {
        const double x = across(Random);
        const double y = across(Random);
        points.push_back({x, y});
    }
    return points;
}

// Every point is answered as asking every edge answers it: outlines level,
// nearly level, jagged, star-shaped, zigzag, with sides shorter than 3, with
// a point that is no finite number, of one or no point; points on, near and
// far from their corners and sides, and points that are no finite number.
TEST(OutlineCells, AnswersAsAskingEveryEdgeDoes)
{
    std::mt19937 random(20270104);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<TOutlineCase> cases{
        {"level ring", Ring(9, 0, random)},
        {"nearly level ring", Ring(9, 0.6, random)},
        {"jagged ring", Ring(9, 4, random)},
        {"skewed ring", Ring(5, 900, random)},
        {"zigzag", {}},
        {"short sides", {{0, 0}, {6000, 0}, {6000, 5997}, {5998, 6000}, {5997.5, 6000}, {3000, 6050}, {0, 6000}}},
        {"not finite", {{0, 0}, {6000, 0}, {6000, nan}, {0, 6000}}},
        {"one point", {{100, 100}}},
        {"none", {}},
    };
    const std::size_t zigzag = 4;
    for (int i = 0; i <= 200; ++i)
        cases[zigzag].Outline.push_back({i * 150.0, i % 2 == 0 ? 0.0 : 50000.0});
    cases[zigzag].Outline.push_back({3000, -20000});
    for (int i = 0; i < 300; ++i)
        cases.push_back({"star " + std::to_string(i), Star(random)});
    int inside = 0;
    for (const TOutlineCase& c : cases) {
        const kvld::TOutlineCells cells(c.Outline);
        std::vector<GPointF> points = PointsRound(c.Outline, random);
        points.insert(points.end(), {{nan, 0}, {0, std::numeric_limits<double>::infinity()}, {1e300, 3000}});
        for (const GPointF& p : points) {
            const bool expected =
                PointInPolygon(c.Outline.data(), static_cast<int>(c.Outline.size()), p, 1, 1) == 0;
            EXPECT_EQ(cells.Inside(p), expected) << c.Name << " at " << p.X << ", " << p.Y;
            inside += expected ? 1 : 0;
        }
    }
    EXPECT_GT(inside, 500);
}

} // namespace
