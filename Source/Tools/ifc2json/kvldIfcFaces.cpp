/*
 * Turns the meshes of one building element into the JSON polygons of its plan view, and measures
 * how tall its body is. Both public functions walk the meshes through ForEachBodyFace, which hands
 * out world corners. The plan path then narrows the faces in steps: upward ones are kept, cut into
 * triangles, freed of covered ones and grouped by plane, and the largest group is joined to one
 * outline. Corner order matters along that path, since it tells up from down and lets shared edges
 * cancel in OutlineOf.
 */
#include "kvldIfcFaces.h"

#include <ifcpp/geometry/Carve/GeometryInputData.h>
#include <carve/triangulator.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <cmath>
#include <vector>

namespace kvld {
namespace {

using TFace = std::vector<carve::geom::vector<3>>;

// Faces whose normal rises less than this are walls and undersides.
constexpr double kUpwardLimit = 0.01;

// Whether the face looks up (Newell's normal).
bool IsUpward(const TFace& Face)
{
    // The sum over the edges is a vector along the normal, twice the face's area long, so concave
    // faces work too. For a unit square walked anticlockwise at height 0 the third edge adds (1 -
    // 0) * (1 + 1) = 2 to nz and the others add 0, so nz / length is 1; walked clockwise it is -1.
    double nx = 0, ny = 0, nz = 0;
    for (std::size_t i = 0; i < Face.size(); ++i) {
        const auto& a = Face[i];
        const auto& b = Face[(i + 1) % Face.size()];
        nx += (a.y - b.y) * (a.z + b.z);
        ny += (a.z - b.z) * (a.x + b.x);
        nz += (a.x - b.x) * (a.y + b.y);
    }
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    // A face without area has length 0 and is refused before the division. The limit is a cosine:
    // faces steeper than about 89.4 degrees drop out.
    return length > 0 && nz / length > kUpwardLimit;
}

// To the micrometre, which keeps floating-point noise out of the file. OutlineOf keys its corners
// by the same step, so corners it takes as one are also written alike.
double Rounded(double Metres)
{
    return std::round(Metres * 1e6) / 1e6;
}

nlohmann::json FaceJson(const TFace& Face)
{
    auto json = nlohmann::json::array();
    for (const auto& p : Face)
        json.push_back({{"x", Rounded(p.x)}, {"y", Rounded(p.y)}, {"z", Rounded(p.z)}});
    return json;
}

// The face cut into triangles over its plan projection, corners in the face's order.
std::vector<TFace> Triangles(const TFace& Face)
{
    if (Face.size() == 3)
        return {Face};
    // The plan keeps the face's corner order, so the indices in the result also pick the corners
    // with their heights from Face. The faces passed in look up, so their plan does not shrink to
    // a line.
    std::vector<carve::geom2d::P2> plan;
    plan.reserve(Face.size());
    for (const auto& p : Face)
        plan.push_back(carve::geom::VECTOR(p.x, p.y));
    std::vector<carve::triangulate::tri_idx> result;
    carve::triangulate::triangulate(plan, result);
    std::vector<TFace> triangles;
    for (const auto& t : result)
        triangles.push_back({Face[t.a], Face[t.b], Face[t.c]});
    return triangles;
}

// Calls Take with each face of the element's body (any representation when it
// has none named "Body"), its corners in world coordinates.
template <class TTake> void ForEachBodyFace(ProductShapeData& Shape, TTake&& Take)
{
    const carve::math::Matrix toWorld = Shape.getTransform();
    const bool hasBody = std::any_of(Shape.m_vec_representations.begin(), Shape.m_vec_representations.end(),
                                     [](const auto& r) { return r && r->m_representation_identifier == L"Body"; });
    auto take = [&](const std::vector<shared_ptr<carve::mesh::MeshSet<3>>>& MeshSets) {
        for (const auto& meshSet : MeshSets) {
            if (!meshSet)
                continue;
            for (const auto* mesh : meshSet->meshes)
                for (const auto* face : mesh->faces) {
                    TFace points;
                    const auto* edge = face->edge;
                    for (std::size_t i = 0; edge && i < face->n_edges; ++i, edge = edge->next)
                        points.push_back(toWorld * edge->vert->v);
                    Take(std::move(points));
                }
        }
    };
    for (const auto& representation : Shape.m_vec_representations) {
        if (!representation || (hasBody && representation->m_representation_identifier != L"Body"))
            continue;
        for (const auto& item : representation->m_vec_item_data) {
            if (!item)
                continue;
            take(item->m_meshsets);
            take(item->m_meshsets_open);
        }
    }
}

std::vector<TFace> UpwardFacesOf(ProductShapeData& Shape)
{
    std::vector<TFace> faces;
    ForEachBodyFace(Shape, [&faces](TFace Points) {
        if (Points.size() >= 3 && IsUpward(Points))
            faces.push_back(std::move(Points));
    });
    return faces;
}

using TTriangle = std::array<carve::geom::vector<3>, 3>;

// Where the triangle's plane lies above the plan point, when the point lies
// inside the triangle's plan.
std::optional<double> HeightAt(const TTriangle& T, double X, double Y)
{
    const auto& a = T[0];
    const auto& b = T[1];
    const auto& c = T[2];
    const double det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (std::abs(det) < 1e-12)
        return std::nullopt;
    // u and v are the point's weights towards b and c. With a = (0,0,0), b = (1,0,1), c = (0,1,0)
    // and the point (0.25, 0.25), det is 1, both weights are 0.25 and the height is 0 + 0.25 * 1 +
    // 0.25 * 0 = 0.25.
    const double u = ((X - a.x) * (c.y - a.y) - (c.x - a.x) * (Y - a.y)) / det;
    const double v = ((b.x - a.x) * (Y - a.y) - (X - a.x) * (b.y - a.y)) / det;
    constexpr double kInside = 1e-9;
    if (u < kInside || v < kInside || u + v > 1 - kInside)
        return std::nullopt;
    return a.z + u * (b.z - a.z) + v * (c.z - a.z);
}

// The triangles seen from above: one whose plan middle lies under a higher
// face (a sill under the wall's top, the lower step of a footing) is dropped.
std::vector<TTriangle> Visible(const std::vector<TTriangle>& Triangles)
{
    // Triangles of one level face, or doubled ones, must not hide each other, so a cover has to
    // lie more than 1 mm above the middle.
    constexpr double kHigher = 0.001; // metres
    std::vector<TTriangle> visible;
    for (const auto& t : Triangles) {
        const double x = (t[0].x + t[1].x + t[2].x) / 3;
        const double y = (t[0].y + t[1].y + t[2].y) / 3;
        const double z = (t[0].z + t[1].z + t[2].z) / 3;
        const bool covered = std::any_of(Triangles.begin(), Triangles.end(), [&](const TTriangle& Other) {
            const auto height = &Other == &t ? std::nullopt : HeightAt(Other, x, y);
            return height && *height > z + kHigher;
        });
        if (!covered)
            visible.push_back(t);
    }
    return visible;
}

// The plane of a triangle, to gather the triangles of one flat face.
struct TPlane {
    // Unit normal and offset, with Nx*x + Ny*y + Nz*z + D = 0 on the plane; a level top at height
    // 3 has the normal (0, 0, 1) and D = -3.
    double Nx, Ny, Nz, D;
    bool Same(const TPlane& O) const
    {
        return std::abs(Nx - O.Nx) < 1e-6 && std::abs(Ny - O.Ny) < 1e-6 && std::abs(Nz - O.Nz) < 1e-6 &&
               std::abs(D - O.D) < 1e-4;
    }
};

TPlane PlaneOf(const TTriangle& T)
{
    const auto n = carve::geom::cross(T[1] - T[0], T[2] - T[0]).normalized();
    return {n.x, n.y, n.z, -carve::geom::dot(n, T[0])};
}

double PlanArea(const TTriangle& T)
{
    return std::abs((T[1].x - T[0].x) * (T[2].y - T[0].y) - (T[2].x - T[0].x) * (T[1].y - T[0].y)) / 2;
}

// The one outline of a set of triangles whose corners meet edge to edge,
// corners on a straight edge left out; empty when their union has holes or
// falls apart.
TFace OutlineOf(const std::vector<TTriangle>& Triangles)
{
    std::map<std::array<long long, 3>, int> ids;
    std::vector<carve::geom::vector<3>> points;
    // Triangles carry copies of their corners, so they meet by rounded position: the first corner
    // at a key gets the next index into points, later ones reuse it.
    const auto id = [&](const carve::geom::vector<3>& P) {
        const std::array<long long, 3> key{std::llround(P.x * 1e6), std::llround(P.y * 1e6), std::llround(P.z * 1e6)};
        const auto [it, added] = ids.emplace(key, static_cast<int>(points.size()));
        if (added)
            points.push_back(P);
        return it->second;
    };
    std::set<std::pair<int, int>> edges;
    for (const auto& t : Triangles)
        for (int i = 0; i < 3; ++i)
            edges.emplace(id(t[i]), id(t[(i + 1) % 3]));
    // An edge inside the set is walked once each way by its two triangles and cancels; what
    // remains is the border. A square cut into 0-1-2 and 0-2-3 loses 2-0 and 0-2 and keeps 0-1,
    // 1-2, 2-3 and 3-0. A corner that two border edges leave is where parts touch at a point, so
    // there is no single outline.
    std::map<int, int> next;
    for (const auto& [from, to] : edges)
        if (!edges.count({to, from}) && !next.emplace(from, to).second)
            return {};
    if (next.size() < 3)
        return {};
    std::vector<int> loop{next.begin()->first};
    // The size bound ends a walk that runs into a loop without its starting corner.
    while (loop.size() <= next.size()) {
        const auto it = next.find(loop.back());
        if (it == next.end())
            return {};
        if (it->second == loop.front())
            break;
        loop.push_back(it->second);
    }
    // A closed loop shorter than the border leaves edges over, from a hole or a separate part.
    if (loop.size() != next.size())
        return {};
    TFace outline;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const auto& before = points[loop[(i + loop.size() - 1) % loop.size()]];
        const auto& here = points[loop[i]];
        const auto& after = points[loop[(i + 1) % loop.size()]];
        const auto turn = carve::geom::cross(here - before, after - here);
        // Where the border runs straight on, both edges are parallel and the cross product
        // vanishes.
        if (turn.length() > 1e-9)
            outline.push_back(here);
    }
    return outline.size() >= 3 ? outline : TFace{};
}
} // namespace

nlohmann::json IfcUpwardFaces(ProductShapeData& Shape)
{
    std::vector<TTriangle> all;
    for (const auto& face : UpwardFacesOf(Shape))
        for (const auto& t : Triangles(face))
            all.push_back({t[0], t[1], t[2]});
    const std::vector<TTriangle> visible = Visible(all);
    // The flat face of the largest plan area comes first as one polygon.
    std::vector<std::vector<std::size_t>> groups;
    // planes and groups grow together and share their index. A triangle joins the first plane it
    // matches, and that plane stays the measure for its group.
    std::vector<TPlane> planes;
    for (std::size_t i = 0; i < visible.size(); ++i) {
        const TPlane plane = PlaneOf(visible[i]);
        const auto it = std::find_if(planes.begin(), planes.end(), [&](const TPlane& P) { return P.Same(plane); });
        if (it == planes.end()) {
            planes.push_back(plane);
            groups.push_back({i});
        } else {
            groups[static_cast<std::size_t>(it - planes.begin())].push_back(i);
        }
    }
    const auto area = [&](const std::vector<std::size_t>& Group) {
        double sum = 0;
        for (const auto i : Group)
            sum += PlanArea(visible[i]);
        return sum;
    };
    auto json = nlohmann::json::array();
    std::set<std::size_t> merged;
    const auto largest = std::max_element(groups.begin(), groups.end(),
                                          [&](const auto& A, const auto& B) { return area(A) < area(B); });
    if (largest != groups.end()) {
        std::vector<TTriangle> group;
        for (const auto i : *largest)
            group.push_back(visible[i]);
        // When the group has no single outline, merged stays empty and its triangles are written
        // one by one below.
        if (const TFace outline = OutlineOf(group); !outline.empty()) {
            json.push_back(FaceJson(outline));
            merged.insert(largest->begin(), largest->end());
        }
    }
    for (std::size_t i = 0; i < visible.size(); ++i)
        if (!merged.count(i))
            json.push_back(FaceJson({visible[i][0], visible[i][1], visible[i][2]}));
    return json;
}

std::optional<double> IfcBodyHeight(ProductShapeData& Shape)
{
    std::optional<double> low;
    std::optional<double> high;
    ForEachBodyFace(Shape, [&low, &high](const TFace& Points) {
        for (const auto& p : Points) {
            // The first corner sets both bounds through value_or, so one test after the walk
            // covers low and high. Corners from 2.8 to 3.0 give 0.2.
            low = std::min(low.value_or(p.z), p.z);
            high = std::max(high.value_or(p.z), p.z);
        }
    });
    if (!low)
        return std::nullopt;
    return Rounded(*high - *low);
}

} // namespace kvld
