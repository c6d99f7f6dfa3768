/*
 * Holds the mesh and node tree operations of the 3D scene; the node counts recurse through all
 * children and include the node itself.
 */
#include "BusiModel/View3D/kvldScene3D.h"

namespace kvld {

void TSceneMesh::Clear()
{
    Vertices.clear();
    Triangles.clear();
}

// Each triangle gets three vertices of its own; equal corners are not shared.
void TSceneMesh::AddTriangle(const TPoint3D& A, const TPoint3D& B, const TPoint3D& C)
{
    const auto first = static_cast<std::int32_t>(Vertices.size());
    Vertices.insert(Vertices.end(), {A, B, C});
    Triangles.push_back({first, first + 1, first + 2});
}

// Meaningful for closed meshes only, positive when faces point outwards. An index out of range
// throws through at().
double GetMeshVolume(const TSceneMesh& Mesh)
{
    // The sum of the signed tetrahedra from the origin; six times too large until the end.
    double six = 0;
    for (const auto& t : Mesh.Triangles) {
        const TPoint3D& a = Mesh.Vertices.at(static_cast<std::size_t>(t[0]));
        const TPoint3D& b = Mesh.Vertices.at(static_cast<std::size_t>(t[1]));
        const TPoint3D& c = Mesh.Vertices.at(static_cast<std::size_t>(t[2]));
        six += a.X * (b.Y * c.Z - b.Z * c.Y) - a.Y * (b.X * c.Z - b.Z * c.X) + a.Z * (b.X * c.Y - b.Y * c.X);
    }
    return six / 6;
}

// The parent owns the child through a pointer, so the returned reference stays valid when more
// children are added.
TSceneNode& TSceneNode::AddChild(TSceneNodeKind Kind)
{
    return *FChildren.emplace_back(std::make_unique<TSceneNode>(Kind));
}

int TSceneNode::CountNodes(TSceneNodeKind Kind) const
{
    int n = FKind == Kind ? 1 : 0;
    for (const auto& child : FChildren)
        n += child->CountNodes(Kind);
    return n;
}

std::int64_t TSceneNode::CountTriangles() const
{
    auto n = static_cast<std::int64_t>(Mesh.Triangles.size());
    for (const auto& child : FChildren)
        n += child->CountTriangles();
    return n;
}

} // namespace kvld
