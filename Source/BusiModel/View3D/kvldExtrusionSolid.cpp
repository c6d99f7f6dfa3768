/*
 * Extrudes a flat set of contours into a mesh with two caps and upright sides. The GLU tessellator
 * reports the cap triangles through callbacks that write into the caller's arrays, naming points
 * by index. Each contour edge is then split where other points touch it, and a side is raised for
 * a piece only if the region lies on exactly one side of it. Caps and sides both use the odd
 * winding rule, which is what makes them fit together, and each triangle is wound by comparing its
 * normal with a wanted direction.
 */
#include "BusiModel/View3D/kvldExtrusionSolid.h"

#include "BusiModel/View3D/kvldScene3D.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

namespace kvld {

namespace {

// What the tessellator's callbacks fill while one region is tessellated.
struct TTessellation {
    // Refers to the caller's array, which grows while GLU runs; corners are therefore kept as
    // indices, which survive a reallocation.
    TArrayGPointF& Vertices;
    std::vector<std::array<std::int32_t, 3>>& Triangles;
    // Corners of the triangle being received, at most three; emptied once it is complete.
    std::vector<std::int32_t> Corners;
    bool Failed = false;
};

// The pointer GLU carries for a vertex is just the number in disguise and must never be
// dereferenced; index 0 travels as a null pointer.
void* IndexData(std::size_t Index) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(Index)); }

std::int32_t DataIndex(void* Data) { return static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(Data)); }

// The primitive type can be ignored because the edge-flag callback limits it to plain triangles.
void GLAPIENTRY OnBegin(GLenum /*Type*/, void* /*Data*/) {}

// With an edge-flag callback the tessellator hands out separate triangles only.
void GLAPIENTRY OnEdgeFlag(GLboolean /*Flag*/, void* /*Data*/) {}

// Collects corners until three are there, then stores them counter-clockwise by the sign of the
// doubled area. Triangles with no area are dropped.
void GLAPIENTRY OnVertex(void* Vertex, void* Data)
{
    auto& t = *static_cast<TTessellation*>(Data);
    t.Corners.push_back(DataIndex(Vertex));
    if (t.Corners.size() < 3)
        return;
    const GPointF &a = t.Vertices[static_cast<std::size_t>(t.Corners[0])],
                  &b = t.Vertices[static_cast<std::size_t>(t.Corners[1])],
                  &c = t.Vertices[static_cast<std::size_t>(t.Corners[2])];
    const double area = (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
    if (area > 0)
        t.Triangles.push_back({t.Corners[0], t.Corners[1], t.Corners[2]});
    else if (area < 0)
        t.Triangles.push_back({t.Corners[0], t.Corners[2], t.Corners[1]});
    t.Corners.clear();
}

// Called where contours cross or points coincide. The new point's index is the array size before
// it is appended: after two contours of four points each, the first such point gets index 8.
void GLAPIENTRY OnCombine(GLdouble Coords[3], void* /*Neighbours*/[4], GLfloat /*Weights*/[4], void** Out, void* Data)
{
    auto& t = *static_cast<TTessellation*>(Data);
    *Out = IndexData(t.Vertices.size());
    t.Vertices.push_back({Coords[0], Coords[1]});
}

void GLAPIENTRY OnError(GLenum /*Error*/, void* Data) { static_cast<TTessellation*>(Data)->Failed = true; }

// GLU takes every callback as one generic function type and calls it with the signature that
// belongs to Which, so the compiler can't catch a mismatch. The _DATA kinds used here pass the
// polygon's user pointer as the last argument.
template <class TCallback>
void SetCallback(GLUtesselator* Tess, GLenum Which, TCallback* Callback)
{
    gluTessCallback(Tess, Which, reinterpret_cast<_GLUfuncptr>(Callback));
}

// The point lies in the region of the contours under the odd winding rule.
bool InsideOdd(const std::vector<TArrayGPointF>& Contours, const GPointF& P)
{
    // Each edge crossed by a ray towards +x flips the answer. In a square 0..10 with a hole 4..6,
    // the point (5, 5) meets x = 6 and x = 10 and ends up outside.
    bool inside = false;
    for (const TArrayGPointF& ring : Contours)
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            const GPointF &a = ring[i], &b = ring[j];
            // Counting an end as above only when strictly greater makes a shared corner count once
            // and skips horizontal edges, so the division is never by zero.
            if ((a.Y > P.Y) != (b.Y > P.Y) && P.X < (b.X - a.X) * (P.Y - a.Y) / (b.Y - a.Y) + a.X)
                inside = !inside;
        }
    return inside;
}

// Adds the triangle wound so that its right-hand normal points along Facing, which needs no unit
// length; callers need not care about corner order.
void AddFacing(TSceneMesh& Mesh, const TPoint3D& A, const TPoint3D& B, const TPoint3D& C, const TPoint3D& Facing)
{
    const TPoint3D u{B.X - A.X, B.Y - A.Y, B.Z - A.Z}, w{C.X - A.X, C.Y - A.Y, C.Z - A.Z};
    const TPoint3D n{u.Y * w.Z - u.Z * w.Y, u.Z * w.X - u.X * w.Z, u.X * w.Y - u.Y * w.X};
    if (n.X * Facing.X + n.Y * Facing.Y + n.Z * Facing.Z >= 0)
        Mesh.AddTriangle(A, B, C);
    else
        Mesh.AddTriangle(A, C, B);
}

// Contour y becomes scene z, which mirrors the plane: a counter-clockwise contour triangle faces
// down until AddFacing turns it.
TPoint3D At(const GPointF& P, double Y) { return {P.X, Y, P.Y}; }

// The pieces of the edge P Q between the contours' points that lie on it.
std::vector<std::pair<GPointF, GPointF>> SplitAtPoints(const GPointF& P, const GPointF& Q,
                                                       const std::vector<TArrayGPointF>& Contours)
{
    constexpr double kOnEdge = 1e-6;
    const double dx = Q.X - P.X, dy = Q.Y - P.Y, squared = dx * dx + dy * dy;
    std::vector<double> cuts{0, 1};
    for (const TArrayGPointF& ring : Contours)
        for (const GPointF& r : ring) {
            // An edge without length has no direction to project on; it keeps one empty piece,
            // which AddSide drops.
            if (squared == 0)
                break;
            const double t = ((r.X - P.X) * dx + (r.Y - P.Y) * dy) / squared;
            const double off = std::abs((r.X - P.X) * dy - (r.Y - P.Y) * dx) / std::sqrt(squared);
            // Only points strictly between the ends cut the edge. On (0,0)-(10,0) the point (4,0)
            // gives t = 0.4 and two pieces, 0..4 and 4..10.
            if (t > 0 && t < 1 && off < kOnEdge)
                cuts.push_back(t);
        }
    std::sort(cuts.begin(), cuts.end());
    std::vector<std::pair<GPointF, GPointF>> pieces;
    // Equal cuts, from several contours having the same point there, leave no empty piece.
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k)
        if (cuts[k + 1] > cuts[k])
            pieces.push_back({{P.X + dx * cuts[k], P.Y + dy * cuts[k]}, {P.X + dx * cuts[k + 1], P.Y + dy * cuts[k + 1]}});
    return pieces;
}

void AddSide(const std::vector<TArrayGPointF>& Contours, const GPointF& P, const GPointF& Q, double Upper,
             double Lower, TSceneMesh& Mesh)
{
    const double dx = Q.X - P.X, dy = Q.Y - P.Y, length = std::hypot(dx, dy);
    if (length == 0)
        return;
    // The probes stay close to the edge, and closer still on short ones, so that they don't jump
    // over narrow parts of the region.
    const double step = std::min(1e-3, length * 1e-3);
    const GPointF mid{(P.X + Q.X) / 2, (P.Y + Q.Y) / 2};
    const GPointF right{mid.X + dy / length * step, mid.Y - dx / length * step};
    const GPointF left{mid.X - dy / length * step, mid.Y + dx / length * step};
    const bool rightInside = InsideOdd(Contours, right);
    // Region on both sides is a seam between touching contours, region on neither is a hole's edge
    // lying on the outer one; a wall would be wrong in both.
    if (rightInside == InsideOdd(Contours, left))
        return;
    // For P (0,0), Q (10,0) with the region at larger y, the right probe (5, -0.001) is outside,
    // so the side faces -z.
    const double sign = rightInside ? -1 : 1;
    const TPoint3D facing{sign * dy, 0, -sign * dx};
    AddFacing(Mesh, At(P, Upper), At(Q, Upper), At(Q, Lower), facing);
    AddFacing(Mesh, At(P, Upper), At(Q, Lower), At(P, Lower), facing);
}

} // namespace

void TessellateContours(const std::vector<TArrayGPointF>& Contours, TArrayGPointF& Vertices,
                        std::vector<std::array<std::int32_t, 3>>& Triangles)
{
    Vertices.clear();
    Triangles.clear();
    // The coordinates must stay in place until the polygon is ended.
    std::vector<std::array<GLdouble, 3>> coords;
    // Point k of all rings taken in sequence has index k in both arrays; points added by OnCombine
    // follow after them.
    for (const TArrayGPointF& ring : Contours)
        for (const GPointF& p : ring) {
            Vertices.push_back(p);
            coords.push_back({p.X, p.Y, 0});
        }
    const std::unique_ptr<GLUtesselator, void (*)(GLUtesselator*)> tess(gluNewTess(), &gluDeleteTess);
    if (!tess || coords.empty())
        return;
    TTessellation state{Vertices, Triangles, {}, false};
    SetCallback(tess.get(), GLU_TESS_BEGIN_DATA, &OnBegin);
    SetCallback(tess.get(), GLU_TESS_EDGE_FLAG_DATA, &OnEdgeFlag);
    SetCallback(tess.get(), GLU_TESS_VERTEX_DATA, &OnVertex);
    SetCallback(tess.get(), GLU_TESS_COMBINE_DATA, &OnCombine);
    SetCallback(tess.get(), GLU_TESS_ERROR_DATA, &OnError);
    gluTessProperty(tess.get(), GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    // A given normal fixes the projection to the contours' plane, so GLU needn't derive one from
    // the points.
    gluTessNormal(tess.get(), 0, 0, 1);
    gluTessBeginPolygon(tess.get(), &state);
    std::size_t index = 0;
    for (const TArrayGPointF& ring : Contours) {
        gluTessBeginContour(tess.get());
        for (std::size_t i = 0; i < ring.size(); ++i, ++index)
            gluTessVertex(tess.get(), coords[index].data(), IndexData(index));
        gluTessEndContour(tess.get());
    }
    gluTessEndPolygon(tess.get());
    // A region the tessellator could not read gives no cap rather than a wrong one.
    if (state.Failed)
        Triangles.clear();
}

void BuildExtrusion(const std::vector<TArrayGPointF>& Contours, double Height, const TPoint3D& Direction,
                    TSceneMesh& Mesh)
{
    Mesh.Clear();
    // Written as a negation so that a NaN height is refused as well.
    if (!(Height > 0))
        return;
    TArrayGPointF vertices;
    std::vector<std::array<std::int32_t, 3>> triangles;
    TessellateContours(Contours, vertices, triangles);
    if (triangles.empty())
        return;
    // Only the sign of Direction.Y is used. Height 3 downwards gives upper = 0 and lower = -3.
    const double stop = Direction.Y < 0 ? -Height : Height;
    const double upper = std::max(0.0, stop), lower = std::min(0.0, stop);
    for (const auto& t : triangles) {
        const GPointF &a = vertices[static_cast<std::size_t>(t[0])], &b = vertices[static_cast<std::size_t>(t[1])],
                      &c = vertices[static_cast<std::size_t>(t[2])];
        AddFacing(Mesh, At(a, upper), At(b, upper), At(c, upper), {0, 1, 0});
        AddFacing(Mesh, At(a, lower), At(b, lower), At(c, lower), {0, -1, 0});
    }
    // A side stands where the region lies on one side of an edge only; it faces
    // the side that is outside. An edge is split where another contour's
    // point lies on it, so that contours sharing part of an edge close too.
    for (const TArrayGPointF& ring : Contours)
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const GPointF &p = ring[i], &q = ring[(i + 1) % ring.size()];
            for (const auto& [from, to] : SplitAtPoints(p, q, Contours))
                AddSide(Contours, from, to, upper, lower, Mesh);
        }
}

} // namespace kvld
