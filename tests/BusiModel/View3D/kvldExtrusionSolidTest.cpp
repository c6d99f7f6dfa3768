/*
 * Checks solids extruded from flat contours by their volume, their closed surface and their extent
 * along the extrusion direction. In a contour list the first ring is the outline and the following
 * ones are holes. Rectangle and Circle supply rings, RingArea gives the area to expect where it is
 * not a round number, and IsClosed inspects the finished mesh.
 */
#include "BusiModel/View3D/kvldExtrusionSolid.h"

#include "BusiModel/View3D/kvldScene3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

namespace {

using kvld::TPoint3D;

TArrayGPointF Rectangle(double X1, double Y1, double X2, double Y2) { return {{X1, Y1}, {X2, Y1}, {X2, Y2}, {X1, Y2}}; }

TArrayGPointF Circle(double X, double Y, double R, int N)
{
    TArrayGPointF ring;
    for (int i = 0; i < N; ++i)
        ring.push_back({X + R * std::cos(2 * M_PI * i / N), Y + R * std::sin(2 * M_PI * i / N)});
    return ring;
}

// Sums the cross products of neighbouring corners, which gives twice the signed area; the absolute
// value makes the turn of the ring irrelevant. A 2 x 2 square from the origin gives 0 + 4 + 4 + 0
// = 8, so 4. For a circle this is the area of its polygon, slightly less than that of the true
// circle.
double RingArea(const TArrayGPointF& Ring)
{
    double twice = 0;
    for (std::size_t i = 0; i < Ring.size(); ++i) {
        const GPointF &p = Ring[i], &q = Ring[(i + 1) % Ring.size()];
        twice += p.X * q.Y - q.X * p.Y;
    }
    return std::abs(twice) / 2;
}

// Every edge of the mesh, by its end points, is walked once each way.
bool IsClosed(const kvld::TSceneMesh& Mesh)
{
    using TKey = std::tuple<long long, long long, long long>;
    // Vertices are compared by position rounded to a millionth, because faces that meet may each
    // have their own copy of a corner.
    const auto key = [&](std::int32_t I) {
        const TPoint3D& v = Mesh.Vertices[static_cast<std::size_t>(I)];
        return TKey{std::llround(v.X * 1e6), std::llround(v.Y * 1e6), std::llround(v.Z * 1e6)};
    };
    std::map<std::pair<TKey, TKey>, int> edges;
    for (const auto& t : Mesh.Triangles)
        for (int k = 0; k < 3; ++k)
            ++edges[{key(t[static_cast<std::size_t>(k)]), key(t[static_cast<std::size_t>((k + 1) % 3)])}];
    // Neighbouring triangles that face the same way walk their shared edge in opposite directions.
    // A missing partner means a gap, and a count above 1 means a flipped or doubled face. An empty
    // mesh passes, so the volume has to be checked as well.
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        if (count != 1 || back == edges.end() || back->second != 1)
            return false;
    }
    return true;
}

struct TExtrusionCase {
    const char* Name;
    std::vector<TArrayGPointF> Contours;
    double Area;
};

TEST(ExtrusionSolid, CapsWithHolesCloseTheSolidBothWays)
{
    const TArrayGPointF outer = Rectangle(-20, -15, 20, 15);
    const TArrayGPointF lShape{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}};
    const TArrayGPointF circle = Circle(3, 2, 4, 360);
    const TExtrusionCase cases[] = {
        {"square", {Rectangle(0, 0, 2, 2)}, 4},
        {"concave L", {lShape}, 6},
        {"rectangle less a hole", {outer, Rectangle(-5, -5, 5, 5)}, 1200 - 100},
        // A hole given the same way round as the outline is still a hole.
        {"hole of either turn", {outer, {{5, 5}, {-5, 5}, {-5, -5}, {5, -5}}}, 1200 - 100},
        {"360-point round hole", {outer, circle}, 1200 - RingArea(circle)},
        {"two holes", {outer, Rectangle(-15, -5, -10, 5), Rectangle(10, -5, 15, 5)}, 1200 - 100},
        // A hole that reaches the outline's edge leaves a notch.
        {"hole on the edge", {outer, Rectangle(10, -5, 20, 5)}, 1200 - 100},
    };
    // Both directions must give the same positive volume, so the faces have to be turned to suit
    // the direction.
    for (const TExtrusionCase& c : cases)
        for (const double up : {-1.0, 1.0}) {
            kvld::TSceneMesh mesh;
            kvld::BuildExtrusion(c.Contours, 1.16, {0, up, 0}, mesh);
            EXPECT_NEAR(kvld::GetMeshVolume(mesh), c.Area * 1.16, 1e-6) << c.Name << " outward faces";
            EXPECT_TRUE(IsClosed(mesh)) << c.Name;
            double low = 1e9, high = -1e9;
            for (const TPoint3D& v : mesh.Vertices) {
                low = std::min(low, v.Y);
                high = std::max(high, v.Y);
            }
            // The contour plane stays at Y = 0 and the other cap lies at 1.16 or -1.16; for the
            // downward case that is the low end.
            EXPECT_DOUBLE_EQ(up < 0 ? low : high, up * 1.16) << c.Name;
            EXPECT_DOUBLE_EQ(up < 0 ? high : low, 0) << c.Name;
        }
}

TEST(ExtrusionSolid, NothingWithoutAnAreaOrAHeight)
{
    // One mesh serves all three calls, so each of them must leave it empty.
    kvld::TSceneMesh mesh;
    kvld::BuildExtrusion({Rectangle(0, 0, 2, 2)}, 0, {0, -1, 0}, mesh);
    EXPECT_TRUE(mesh.IsEmpty());
    kvld::BuildExtrusion({{{0, 0}, {1, 1}, {2, 2}}}, 1, {0, -1, 0}, mesh);
    EXPECT_TRUE(mesh.IsEmpty()) << "collinear outline";
    kvld::BuildExtrusion({}, 1, {0, -1, 0}, mesh);
    EXPECT_TRUE(mesh.IsEmpty());
}

} // namespace
