#include "BusiModel/CadRecognition/kvldWallClassifierSegments.h"

#include "ResultFold.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using kvld::cad::test::TJitter;
using kvld::cad::test::TResultFold;

struct TCrowdedFloor {
    TGCompLineSegList Lines;
    std::vector<GPointF> Points;
};

// A jittered floor of pillars, a wall's centre line between every pair of
// neighbours, with what recognised walls leave among them: a wall again in a
// piece over itself or reaching past its pillar, a wall in collinear pieces,
// diagonals and strays crossing others inside, ends stopping on another
// wall, ends missing a pillar by less than the point tolerance or by about 1,
// walls shorter than 1.
TCrowdedFloor CrowdedFloor(int Side)
{
    TJitter jitter;
    TCrowdedFloor floor;
    std::vector<GPointF> pillars;
    for (int r = 0; r < Side; ++r)
        for (int k = 0; k < Side; ++k) {
            const double x = k * 3000 + jitter(500);
            const double y = r * 3000 + jitter(500);
            pillars.push_back({x, y});
        }
    const auto at = [&](int R, int K) { return pillars[static_cast<std::size_t>(R * Side + K)]; };
    const auto add = [&](const GPointF& A, const GPointF& B) {
        floor.Lines.push_back({A.X, A.Y, B.X, B.Y, {}});
        floor.Points.push_back({(A.X + B.X) / 2, (A.Y + B.Y) / 2});
    };
    const auto wall = [&](const GPointF& A, const GPointF& B) {
        const GPointF d{B.X - A.X, B.Y - A.Y};
        const auto along = [&](double T) { return GPointF{A.X + T * d.X, A.Y + T * d.Y}; };
        const unsigned kind = static_cast<unsigned>(jitter(10));
        if (kind == 0) {
            // Collinear pieces meeting inside.
            const double t = (20 + jitter(60)) / 100;
            add(A, along(t));
            add(along(t), B);
        } else if (kind == 1) {
            add(A, B);
            const double from = jitter(50) / 100;
            const double to = from + (10 + jitter(40)) / 100;
            add(along(from), along(to));
        } else if (kind == 2) {
            add(A, B);
            const double past = (5 + jitter(30)) / 100;
            add(along(0.5), along(1 + past));
        } else if (kind == 3) {
            // Ends that miss the pillar a little.
            const double dx = jitter(3) / 200.0;
            const double dy = (jitter(3) + 1) / 2.0;
            add({A.X + dx, A.Y + dx}, {B.X + dy, B.Y - dy});
        } else {
            add(A, B);
        }
    };
    for (int r = 0; r < Side; ++r)
        for (int k = 0; k < Side; ++k) {
            if (k + 1 < Side)
                wall(at(r, k), at(r, k + 1));
            if (r + 1 < Side)
                wall(at(r, k), at(r + 1, k));
            if (r + 1 < Side && k + 1 < Side && jitter.OneIn(4)) {
                // A diagonal across the bay, or a stray from a wall's middle.
                if (jitter.OneIn(2)) {
                    add(at(r, k), at(r + 1, k + 1));
                } else {
                    const GPointF a = at(r, k);
                    const GPointF b = at(r, k + 1);
                    const double rise = 500 + jitter(2500);
                    const double lean = jitter(1000);
                    add({(a.X + b.X) / 2, (a.Y + b.Y) / 2}, {(a.X + b.X) / 2 + lean, (a.Y + b.Y) / 2 + rise});
                }
            }
            if (jitter.OneIn(9)) {
                const GPointF a = at(r, k);
                const double tiny = jitter(100) / 200.0;
                add(a, {a.X + tiny, a.Y});
            }
        }
    // Long walls across the floor, one along a row of pillars.
    add(at(0, 0), at(0, Side - 1));
    add({-500, 4000}, {Side * 3000.0, 4200});
    add({4500, -700}, {4600, Side * 3000.0});
    return floor;
}

std::uint64_t FoldOf(const TGCompLineSegList& Segments)
{
    TResultFold fold;
    for (const TGCompLineSeg& s : Segments)
        for (const double v : {s.StartX, s.StartY, s.EndX, s.EndY})
            fold.Take(v);
    return fold.Value();
}

// The fold of the segments handed to the classifier and of which walls come
// out inside is the one taken when each centre line was cut against every
// listed segment in turn.
TEST(WallClassifierSegments, ACrowdedFloorListsAndClassesAsCuttingAgainstEveryListedSegmentDid)
{
    const TCrowdedFloor floor = CrowdedFloor(9);
    const kvld::TClassifiedWalls classified = kvld::ClassifyWalls(floor.Lines, floor.Points);
    TResultFold fold;
    fold.Take(std::to_string(FoldOf(classified.Segments)));
    std::size_t inside = 0;
    for (const char in : classified.Inside) {
        fold.Take(std::string(1, in ? 'i' : 'o'));
        inside += in != 0;
    }
    EXPECT_EQ(floor.Lines.size(), 219u);
    EXPECT_EQ(classified.Segments.size(), 311u);
    EXPECT_EQ(inside, 175u);
    EXPECT_EQ(fold.Value(), 18268754369602583853ull);
}

// Segments whose boxes lie apart but within the tolerances of the tests, and
// segments that are no finite number, are still cut against, and cut, the
// listed segments as the tests judge them.
TEST(WallClassifierSegments, NearMissesAndSegmentsThatAreNoFiniteNumberAreJudgedLikeAnyOther)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const struct {
        const char* Name;
        TGCompLineSegList Lines;
        std::size_t Count;
        std::uint64_t Fold;
    } cases[] = {
        {"a short piece crossed 0.4 past its end",
         {{0, 0, 1.2, 0, {}}, {1.6, -0.6, 1.6, 0.6, {}}},
         1,
         12158238589394454830ull},
        {"a short piece crossing 0.4 past the offered one's end",
         {{1.6, -0.6, 1.6, 0.6, {}}, {0, 0, 1.2, 0, {}}},
         1,
         11137889410717817931ull},
        {"no finite number",
         {{0, 0, 1000, 0, {}},
          {kNaN, 0, 500, 0, {}},
          {500, -500, 500, 500, {}},
          {0, kInf, 0, 1000, {}},
          {-kInf, 0, kInf, 0, {}},
          {200, -100, 200, 100, {}},
          {0, 0, 1000, 0, {}},
          {300, 0, 700, 0, {}}},
         12,
         2202096921806060893ull},
    };
    for (const auto& c : cases) {
        const kvld::TClassifiedWalls classified = kvld::ClassifyWalls(c.Lines, {});
        EXPECT_EQ(classified.Segments.size(), c.Count) << c.Name;
        EXPECT_EQ(FoldOf(classified.Segments), c.Fold) << c.Name;
    }
}

} // namespace
