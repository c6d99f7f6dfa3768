// The corefinement of two closed meshes with exact constructions, so that
// touching and coplanar faces (a beam flush with its side profile) are decided
// exactly instead of by rounding.
#include "BusiModel/View3D/kvldScene3D.h"
#include "BusiModel/View3D/unCa3DObjectBoolOper.h"

#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Polygon_mesh_processing/orient_polygon_soup.h>
#include <CGAL/Polygon_mesh_processing/orientation.h>
#include <CGAL/Polygon_mesh_processing/polygon_soup_to_polygon_mesh.h>
#include <CGAL/Polygon_mesh_processing/repair_polygon_soup.h>
#include <CGAL/Polygon_mesh_processing/self_intersections.h>
#include <CGAL/Surface_mesh.h>

#include <map>
#include <tuple>

namespace {

using TKernel = CGAL::Exact_predicates_exact_constructions_kernel;
using TSolid = CGAL::Surface_mesh<TKernel::Point_3>;
namespace PMP = CGAL::Polygon_mesh_processing;

// Welds equal corners, drops degenerate triangles and orients the soup; false
// when it is no closed solid.
bool ToSolid(const kvld::TSceneMesh& Mesh, TSolid& Out)
{
    std::vector<TKernel::Point_3> points;
    std::vector<std::vector<std::size_t>> faces;
    // Keyed by the exact coordinates, without tolerance. Meshes built by AddTriangle repeat every
    // corner, so a box of 12 triangles arrives with 36 vertices and leaves with 8 points.
    std::map<std::tuple<double, double, double>, std::size_t> welded;
    std::vector<std::size_t> index(Mesh.Vertices.size());
    for (std::size_t i = 0; i < Mesh.Vertices.size(); ++i) {
        const kvld::TPoint3D& v = Mesh.Vertices[i];
        // The size before the insertion is the number a new point will get; a known corner keeps
        // its earlier one.
        const auto [it, added] = welded.try_emplace({v.X, v.Y, v.Z}, points.size());
        if (added)
            points.emplace_back(v.X, v.Y, v.Z);
        index[i] = it->second;
    }
    for (const auto& t : Mesh.Triangles) {
        std::vector<std::size_t> face;
        for (const std::int32_t corner : t) {
            if (corner < 0 || static_cast<std::size_t>(corner) >= index.size())
                return false;
            face.push_back(index[static_cast<std::size_t>(corner)]);
        }
        faces.push_back(std::move(face));
    }
    // May renumber points as well as remove faces, so index must not be used after this.
    PMP::repair_polygon_soup(points, faces);
    if (faces.empty())
        return false;
    // Neighbouring faces have to agree in direction before the soup can become a halfedge mesh;
    // whether they face outwards is settled only at the end.
    PMP::orient_polygon_soup(points, faces);
    PMP::polygon_soup_to_polygon_mesh(points, faces, Out);
    // Corefinement needs closed triangle meshes that do not cut themselves. The cheap tests stand
    // first, and the self-intersection test needs the triangles already confirmed.
    if (Out.is_empty() || !CGAL::is_closed(Out) || !CGAL::is_triangle_mesh(Out) || PMP::does_self_intersect(Out))
        return false;
    if (!PMP::does_bound_a_volume(Out))
        return false;
    PMP::orient_to_bound_a_volume(Out);
    return true;
}

void FromSolid(const TSolid& Solid, kvld::TSceneMesh& Out)
{
    Out.Clear();
    // Gives vertices consecutive numbers in the order they are written, whatever their own indices
    // are.
    std::map<TSolid::Vertex_index, std::int32_t> index;
    for (const TSolid::Vertex_index v : Solid.vertices()) {
        const TKernel::Point_3& p = Solid.point(v);
        index[v] = static_cast<std::int32_t>(Out.Vertices.size());
        // Exactness ends here: coordinates are rounded to double.
        Out.Vertices.push_back({CGAL::to_double(p.x()), CGAL::to_double(p.y()), CGAL::to_double(p.z())});
    }
    for (const TSolid::Face_index f : Solid.faces()) {
        std::array<std::int32_t, 3> tri{};
        std::size_t k = 0;
        for (const TSolid::Vertex_index v : CGAL::vertices_around_face(Solid.halfedge(f), Solid))
            if (k < 3)
                tri[k++] = index[v];
        Out.Triangles.push_back(tri);
    }
}

} // namespace

namespace kvld {

// True with an empty Out is a valid result, for instance for solids that have nothing in common;
// false means no result could be made. Out must be a different mesh from both operands, because it
// is cleared before they are read.
bool MeshBoolean(const TSceneMesh& First, const TSceneMesh& Second, std::int32_t Operation, TSceneMesh& Out)
{
    Out.Clear();
    try {
        TSolid first, second;
        // The first operand has to be a solid for every operation, so an empty one fails even in a
        // union.
        if (!ToSolid(First, first))
            return false;
        const bool secondSolid = ToSolid(Second, second);
        if (!secondSolid) {
            // An empty second operand is legitimate, while one that has content but forms no solid
            // is an error.
            if (!Second.IsEmpty())
                return false;
            // Nothing to add or take away, and nothing in common.
            if (Operation != TCa3DObjectBoolOper::kIntersection)
                FromSolid(first, Out);
            return true;
        }
        TSolid result;
        bool done = false;
        // The operands are refined in place along their intersection, which touches only the local
        // copies and not the caller's meshes.
        switch (Operation) {
        case TCa3DObjectBoolOper::kUnion:
            done = PMP::corefine_and_compute_union(first, second, result);
            break;
        case TCa3DObjectBoolOper::kSubtraction:
            done = PMP::corefine_and_compute_difference(first, second, result);
            break;
        case TCa3DObjectBoolOper::kIntersection:
            done = PMP::corefine_and_compute_intersection(first, second, result);
            break;
        default:
            return false;
        }
        // CGAL declines when the result can't be represented as a manifold mesh.
        if (!done)
            return false;
        FromSolid(result, Out);
        return true;
    } catch (const std::exception&) {
        // The kit's preconditions failed on a degenerate operand: no result.
        Out.Clear();
        return false;
    }
}

} // namespace kvld
