/*
 * Turns each profile of a list into a closed triangle mesh and appends it to the caller's mesh.
 * Rings first go into a builder that raises their side walls and remembers their edges; the two
 * end faces are then cut from those edges, so every ring must be added before the faces are built.
 * The finished solid is scaled, turned into the plan frame, made to face outwards by its signed
 * volume and only then joined to the output.
 */
#include "BusiModel/View3D/kvldExtrudedProfile.h"

#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/View3D/kvldScene3D.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace kvld {

namespace {

constexpr double kFlat = 1e-9;

using TRing = std::vector<GPointF>;

TRing LoopPoints(const unCaMultiPolygon::TBoLoop& Loop)
{
    TRing points;
    points.reserve(static_cast<std::size_t>(Loop.Count()));
    for (int i = 0; i < Loop.Count(); ++i)
        points.push_back({Loop[i].X, Loop[i].Y});
    return points;
}

// Shoelace sum, positive for a counter-clockwise ring: the square (0,0), (1,0), (1,1), (0,1) gives
// 2.
double TwiceArea(const TRing& Ring)
{
    double twice = 0;
    for (std::size_t i = 0; i < Ring.size(); ++i) {
        const GPointF& p = Ring[i];
        const GPointF& q = Ring[(i + 1) % Ring.size()];
        twice += p.X * q.Y - q.X * p.Y;
    }
    return twice;
}

// Builds the mesh in the profile's own coordinates (x, y up, z the depth);
// the caller turns it into the frame.
class TProfileSolid {
public:
    TProfileSolid(double Depth, TSceneMesh& Mesh) : FDepth(Depth), FMesh(Mesh) {}

    // The material lies left of every ring: outer rings counter-clockwise,
    // holes clockwise.
    void AddRing(TRing Ring, bool Hole)
    {
        if (Ring.size() < 3 || std::fabs(TwiceArea(Ring)) < kFlat)
            return;
        // A positive area means counter-clockwise, which is right for an outer ring and wrong for
        // a hole, so equality of the two flags means the ring runs the wrong way.
        if ((TwiceArea(Ring) > 0) == Hole)
            std::reverse(Ring.begin(), Ring.end());
        for (std::size_t i = 0; i < Ring.size(); ++i) {
            const GPointF& p = Ring[i];
            const GPointF& q = Ring[(i + 1) % Ring.size()];
            FEdges.push_back({p, q});
            Side(p, q);
        }
    }

    // Both faces, by the vertical slabs between the rings' vertices: in
    // each slab the edges that cross it bound trapezoids, inside between the
    // first and the second, the third and the fourth, and so on.
    void Faces()
    {
        std::vector<double> xs;
        for (const auto& [p, q] : FEdges)
            xs.push_back(p.X);
        std::sort(xs.begin(), xs.end());
        // Nearly equal x values would give slabs of no width, whose trapezoids are only slivers.
        xs.erase(std::unique(xs.begin(), xs.end(), [](double a, double b) { return b - a < kFlat; }), xs.end());
        struct TCrossing {
            double Mid, Left, Right;
        };
        std::vector<TCrossing> crossings;
        for (std::size_t k = 0; k + 1 < xs.size(); ++k) {
            const double x0 = xs[k], x1 = xs[k + 1], mid = (x0 + x1) / 2;
            crossings.clear();
            for (const auto& edge : FEdges) {
                const GPointF& p = edge.first;
                const GPointF& q = edge.second;
                // The middle of a slab never falls on a vertex, so an edge either crosses it fully
                // or not at all. Vertical edges are skipped here too, which keeps the division
                // below away from zero.
                if ((p.X < mid) == (q.X < mid))
                    continue;
                const auto at = [&](double X) { return p.Y + (q.Y - p.Y) * (X - p.X) / (q.X - p.X); };
                crossings.push_back({at(mid), at(x0), at(x1)});
            }
            std::sort(crossings.begin(), crossings.end(),
                      [](const TCrossing& a, const TCrossing& b) { return a.Mid < b.Mid; });
            // For a square 0..10 with a hole 4..6 in both directions, the slab 4..6 has four
            // crossings, at 0, 4, 6 and 10, and yields one trapezoid below the hole and one above
            // it.
            for (std::size_t c = 0; c + 1 < crossings.size(); c += 2) {
                const TCrossing& low = crossings[c];
                const TCrossing& high = crossings[c + 1];
                Face({x0, low.Left}, {x1, low.Right}, {x1, high.Right});
                Face({x0, low.Left}, {x1, high.Right}, {x0, high.Left});
            }
        }
    }

private:
    // A counter-clockwise triangle of the profile on both faces.
    void Face(const GPointF& A, const GPointF& B, const GPointF& C)
    {
        if (std::fabs((B.X - A.X) * (C.Y - A.Y) - (B.Y - A.Y) * (C.X - A.X)) < kFlat)
            return;
        // The face at z = 0 looks towards -z, so its corners run in the opposite order to those at
        // FDepth.
        FMesh.AddTriangle({A.X, A.Y, 0}, {C.X, C.Y, 0}, {B.X, B.Y, 0});
        FMesh.AddTriangle({A.X, A.Y, FDepth}, {B.X, B.Y, FDepth}, {C.X, C.Y, FDepth});
    }
    // The side of the edge P -> Q, facing right of it.
    void Side(const GPointF& P, const GPointF& Q)
    {
        FMesh.AddTriangle({P.X, P.Y, 0}, {Q.X, Q.Y, 0}, {Q.X, Q.Y, FDepth});
        FMesh.AddTriangle({P.X, P.Y, 0}, {Q.X, Q.Y, FDepth}, {P.X, P.Y, FDepth});
    }

    // In the profile's millimetres, like the ring points; the scaling comes after the build.
    double FDepth;
    TSceneMesh& FMesh;
    std::vector<std::pair<GPointF, GPointF>> FEdges;
};

} // namespace

TExtrusionFrame FrameOfDirection(const GPointF& Direction) { return {{Direction.Y, -Direction.X}, Direction}; }

void FaceOutwards(TSceneMesh& Mesh)
{
    // Only the sign counts: a closed mesh with inward faces has a negative volume, and swapping
    // two corners of each triangle reverses it.
    if (GetMeshVolume(Mesh) >= 0)
        return;
    for (auto& t : Mesh.Triangles)
        std::swap(t[1], t[2]);
}

void ExtrudeProfiles(const TCaMultiPolygonList& Profiles, const TExtrusionFrame& Frame, double Depth,
                     TSceneMesh& Mesh)
{
    if (Depth <= 0)
        return;
    for (int i = 0; i < Profiles.GetCount(); ++i) {
        const TCaMultiPolygon* profile = Profiles.GetPolygon(i);
        if (!profile || profile->GetOuterLoop().Count() < 3)
            continue;
        TSceneMesh solid;
        TProfileSolid builder(Depth, solid);
        builder.AddRing(LoopPoints(profile->GetOuterLoop()), false);
        for (int h = 0; h < profile->GetInnerLoopCount(); ++h)
            builder.AddRing(LoopPoints(*profile->GetInnerLoop(h)), true);
        builder.Faces();
        for (TPoint3D& v : solid.Vertices) {
            // A hundred millimetres make one scene unit, so a height of 3000 becomes 30.
            const double x = v.X / 100, y = v.Y / 100, z = v.Z / 100;
            v = {x * Frame.XAxis.X + z * Frame.ZAxis.X, y, x * Frame.XAxis.Y + z * Frame.ZAxis.Y};
        }
        // A frame whose axes are mirrored turns the solid inside out. The test runs on this solid
        // alone, as the volume of meshes already in the output would hide its sign.
        FaceOutwards(solid);
        // Triangle indices count from the solid's own first vertex: with 36 vertices already in
        // Mesh, {0, 1, 2} becomes {36, 37, 38}.
        const auto first = static_cast<std::int32_t>(Mesh.Vertices.size());
        Mesh.Vertices.insert(Mesh.Vertices.end(), solid.Vertices.begin(), solid.Vertices.end());
        for (const auto& t : solid.Triangles)
            Mesh.Triangles.push_back({first + t[0], first + t[1], first + t[2]});
    }
}

} // namespace kvld
