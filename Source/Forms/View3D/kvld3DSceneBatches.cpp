#include "Forms/View3D/kvld3DSceneBatches.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace kvld {

namespace {

bool HasCornersInRange(const std::array<std::int32_t, 3>& Triangle, std::size_t VertexCount)
{
    return std::all_of(Triangle.begin(), Triangle.end(), [VertexCount](std::int32_t K) {
        return K >= 0 && static_cast<std::size_t>(K) < VertexCount;
    });
}

class TBatcher {
public:
    explicit TBatcher(TSceneBatches& Out) : FOut(Out) {}

    void Visit(const TSceneNode& Node, const TScenePlacement& Parent)
    {
        if (!Node.Visible)
            return;
        const TScenePlacement here = Parent.Of(Node);
        switch (Node.GetKind()) {
        case TSceneNodeKind::Mesh:
            AddMesh(Node, here);
            break;
        case TSceneNodeKind::Lines:
            AddLines(Node, here);
            break;
        case TSceneNodeKind::Text:
            AddLabel(Node, here);
            break;
        case TSceneNodeKind::Group:
            break;
        }
        for (int i = 0; i < Node.GetChildCount(); ++i)
            Visit(Node.GetChild(i), here);
    }

private:
    // The step that the next corners or ends join: the last one when it is
    // of the same kind and manner, else a new one.
    TSceneBatches::TStep& StepFor(TSceneBatches::TStepKind Kind, bool Closed, float LineWidth, std::size_t First)
    {
        if (!FOut.Steps.empty()) {
            TSceneBatches::TStep& last = FOut.Steps.back();
            if (last.Kind == Kind && last.Closed == Closed && last.LineWidth == LineWidth)
                return last;
        }
        TSceneBatches::TStep step;
        step.Kind = Kind;
        step.Closed = Closed;
        step.LineWidth = LineWidth;
        step.First = static_cast<std::int32_t>(First);
        return FOut.Steps.emplace_back(step);
    }

    void AddMesh(const TSceneNode& Node, const TScenePlacement& Placement)
    {
        const TSceneMesh& mesh = Node.Mesh;
        if (mesh.IsEmpty())
            return;
        // A mirroring placement turns the faces inside out.
        const double handedness = Placement.Scale.X * Placement.Scale.Y * Placement.Scale.Z;
        const bool closed = handedness > 0 && IsClosedOutwards(mesh);
        const TSceneColour colour = DrawnColour(Node);
        const std::size_t first = FOut.Triangles.size();
        // The corners of this mesh by position and normal: the two triangles
        // of a rectangle share two, so the renderer lights four corners in
        // place of six.
        FCornerOf.clear();
        for (const auto& t : mesh.Triangles) {
            if (!HasCornersInRange(t, mesh.Vertices.size()))
                continue;
            const std::array<TPoint3D, 3> p{Placement.Apply(mesh.Vertices[static_cast<std::size_t>(t[0])]),
                                            Placement.Apply(mesh.Vertices[static_cast<std::size_t>(t[1])]),
                                            Placement.Apply(mesh.Vertices[static_cast<std::size_t>(t[2])])};
            const TPoint3D u{p[1].X - p[0].X, p[1].Y - p[0].Y, p[1].Z - p[0].Z};
            const TPoint3D w{p[2].X - p[0].X, p[2].Y - p[0].Y, p[2].Z - p[0].Z};
            TPoint3D n{u.Y * w.Z - u.Z * w.Y, u.Z * w.X - u.X * w.Z, u.X * w.Y - u.Y * w.X};
            // Unit normals, so that the renderer need not scale them.
            if (const double length = std::sqrt(n.X * n.X + n.Y * n.Y + n.Z * n.Z); length > 0)
                n = {n.X / length, n.Y / length, n.Z / length};
            for (const TPoint3D& v : p) {
                const TCornerKey key{static_cast<float>(v.X), static_cast<float>(v.Y), static_cast<float>(v.Z),
                                     static_cast<float>(n.X), static_cast<float>(n.Y), static_cast<float>(n.Z)};
                const auto next = static_cast<std::uint32_t>(FOut.Corners.size() / TSceneBatches::kMeshFloats);
                const auto [at, added] = FCornerOf.try_emplace(key, next);
                if (added) {
                    FOut.Corners.insert(FOut.Corners.end(), key.begin(), key.end());
                    FOut.Corners.insert(FOut.Corners.end(), {colour.R, colour.G, colour.B, colour.A});
                }
                FOut.Triangles.push_back(at->second);
            }
        }
        if (const std::size_t added = FOut.Triangles.size() - first; added > 0)
            StepFor(TSceneBatches::TStepKind::Triangles, closed, 1, first).Count += static_cast<std::int32_t>(added);
    }

    void AddLines(const TSceneNode& Node, const TScenePlacement& Placement)
    {
        const std::vector<TPoint3D>& nodes = Node.Nodes;
        if (nodes.size() < 2)
            return;
        const TSceneColour colour = DrawnColour(Node);
        std::vector<float>& ends = FOut.LineEnds;
        const std::size_t first = ends.size() / TSceneBatches::kLineFloats;
        const auto put = [&](const TPoint3D& Local) {
            const TPoint3D v = Placement.Apply(Local);
            ends.insert(ends.end(), {static_cast<float>(v.X), static_cast<float>(v.Y), static_cast<float>(v.Z),
                                     colour.R, colour.G, colour.B, colour.A});
        };
        std::int32_t added = 0;
        if (Node.Segments) {
            // A last node without its pair draws nothing.
            for (std::size_t i = 0; i + 1 < nodes.size(); i += 2, added += 2) {
                put(nodes[i]);
                put(nodes[i + 1]);
            }
        } else {
            for (std::size_t i = 0; i + 1 < nodes.size(); ++i, added += 2) {
                put(nodes[i]);
                put(nodes[i + 1]);
            }
        }
        StepFor(TSceneBatches::TStepKind::Lines, false, Node.LineWidth, first).Count += added;
    }

    void AddLabel(const TSceneNode& Node, const TScenePlacement& Placement)
    {
        if (Node.Text.empty())
            return;
        TSceneBatches::TStep step;
        step.Kind = TSceneBatches::TStepKind::Label;
        step.First = static_cast<std::int32_t>(FOut.Labels.size());
        step.Count = 1;
        FOut.Steps.push_back(step);
        FOut.Labels.push_back({Placement, Node.Text, DrawnColour(Node), Node.Direction, Node.Up, Node.TextScale});
    }

    using TCornerKey = std::array<float, 6>;
    struct TCornerHash {
        std::size_t operator()(const TCornerKey& Key) const noexcept
        {
            std::size_t h = 0;
            for (const float f : Key)
                h = h * 1000003U ^ std::hash<float>{}(f);
            return h;
        }
    };

    TSceneBatches& FOut;
    std::unordered_map<TCornerKey, std::uint32_t, TCornerHash> FCornerOf;
};

} // namespace

TScenePlacement TScenePlacement::Of(const TSceneNode& Node) const
{
    return {Apply(Node.Position), {Scale.X * Node.Scale.X, Scale.Y * Node.Scale.Y, Scale.Z * Node.Scale.Z}};
}

TPoint3D TScenePlacement::Apply(const TPoint3D& Local) const
{
    return {Origin.X + Scale.X * Local.X, Origin.Y + Scale.Y * Local.Y, Origin.Z + Scale.Z * Local.Z};
}

TSceneColour DrawnColour(const TSceneNode& Node)
{
    const TSceneColour& d = Node.Diffuse;
    const TSceneColour& e = Node.Emission;
    if (e.R > 0 || e.G > 0 || e.B > 0)
        return {(d.R + e.R) / 2, (d.G + e.G) / 2, (d.B + e.B) / 2, d.A};
    return d;
}

bool IsClosedOutwards(const TSceneMesh& Mesh)
{
    // Corners that lie at one point are one corner, so that a mesh of
    // separate triangles (each with corners of its own) is judged as well.
    std::vector<TPoint3D> points = Mesh.Vertices;
    const auto less = [](const TPoint3D& A, const TPoint3D& B) {
        return std::tie(A.X, A.Y, A.Z) < std::tie(B.X, B.Y, B.Z);
    };
    std::sort(points.begin(), points.end(), less);
    points.erase(std::unique(points.begin(), points.end()), points.end());
    const auto idOf = [&](std::int32_t K) {
        const TPoint3D& v = Mesh.Vertices[static_cast<std::size_t>(K)];
        return static_cast<std::int64_t>(std::lower_bound(points.begin(), points.end(), v, less) - points.begin());
    };
    std::vector<std::pair<std::int64_t, std::int64_t>> edges;
    edges.reserve(Mesh.Triangles.size() * 3);
    for (const auto& t : Mesh.Triangles) {
        if (!HasCornersInRange(t, Mesh.Vertices.size()))
            return false;
        const std::array<std::int64_t, 3> id{idOf(t[0]), idOf(t[1]), idOf(t[2])};
        if (id[0] == id[1] || id[1] == id[2] || id[0] == id[2])
            return false;
        for (int k = 0; k < 3; ++k)
            edges.emplace_back(id[static_cast<std::size_t>(k)], id[static_cast<std::size_t>((k + 1) % 3)]);
    }
    if (edges.empty())
        return false;
    std::sort(edges.begin(), edges.end());
    if (std::adjacent_find(edges.begin(), edges.end()) != edges.end())
        return false; // an edge walked twice the same way
    for (const auto& [a, b] : edges)
        if (!std::binary_search(edges.begin(), edges.end(), std::pair{b, a}))
            return false;
    return GetMeshVolume(Mesh) > 0;
}

TSceneBatches BatchScene(const TSceneNode& Scene)
{
    TSceneBatches batches;
    TBatcher(batches).Visit(Scene, {});
    return batches;
}

} // namespace kvld
