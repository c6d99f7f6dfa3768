#pragma once
// The 3D view's scene, free of Qt and GL: a tree of nodes, each a group, a
// triangle mesh, a polyline (or separate segments) or a text label. The
// viewer draws it; the tests read it. A node's vertices are relative to its
// position and multiplied by its scale; scene units are model millimetres /
// 100, plan X to X, plan Y to Z and elevation to Y.
#include "BusiModel/Geometry/unCaSolidGeometry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kvld {

struct TSceneColour {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 1;

    friend bool operator==(const TSceneColour&, const TSceneColour&) = default;
};

// An indexed triangle mesh; each triangle lists its corners counter-clockwise
// seen from the front.
struct TSceneMesh {
    std::vector<TPoint3D> Vertices;
    std::vector<std::array<std::int32_t, 3>> Triangles;

    bool IsEmpty() const { return Triangles.empty(); }
    void Clear();
    // Appends a triangle of three new vertices.
    void AddTriangle(const TPoint3D& A, const TPoint3D& B, const TPoint3D& C);
};

// The signed volume enclosed by a closed mesh (positive when its faces point
// outwards).
double GetMeshVolume(const TSceneMesh& Mesh);

enum class TSceneNodeKind : std::uint8_t { Group, Mesh, Lines, Text };

class TSceneNode {
public:
    explicit TSceneNode(TSceneNodeKind Kind) : FKind(Kind) {}
    TSceneNode(const TSceneNode&) = delete;
    TSceneNode& operator=(const TSceneNode&) = delete;

    TSceneNodeKind GetKind() const { return FKind; }

    TSceneNode& AddChild(TSceneNodeKind Kind);
    void DeleteChildren() { FChildren.clear(); }
    int GetChildCount() const { return static_cast<int>(FChildren.size()); }
    TSceneNode& GetChild(int Index) const { return *FChildren.at(static_cast<std::size_t>(Index)); }
    // Counts this node and every node below it of the kind.
    int CountNodes(TSceneNodeKind Kind) const;
    // Triangles of this node's mesh and of every mesh below it.
    std::int64_t CountTriangles() const;

    std::int32_t Tag = -1;
    bool Visible = true;
    TPoint3D Position;
    TPoint3D Scale{1, 1, 1};
    TPoint3D Direction{0, 0, 1};
    TPoint3D Up{0, 1, 0};
    TSceneColour Diffuse{0.8F, 0.8F, 0.8F, 1};
    TSceneColour Emission{0, 0, 0, 1};
    std::string MaterialName;
    TSceneMesh Mesh;             // Mesh nodes
    std::vector<TPoint3D> Nodes; // Lines nodes, one polyline
    bool Segments = false;       // Lines: each node pair is a segment of its own
    float LineWidth = 1;         // Lines: pixels
    std::string Text;            // Text nodes, UTF-8
    TPoint3D TextScale{1, 1, 1};

private:
    TSceneNodeKind FKind;
    std::vector<std::unique_ptr<TSceneNode>> FChildren;
};

} // namespace kvld
