#pragma once
// The 3D scene flattened for drawing, free of Qt and GL: every visible mesh
// and line in scene coordinates (the nodes' positions and scales applied),
// gathered into a few long runs that the view hands to the renderer as
// vertex buffers in a handful of calls in place of one call a vertex. The
// scene's order is kept, so that what lies at equal depth is drawn over as
// before: consecutive meshes share a run while they agree on being closed,
// consecutive lines while they agree on their width, and each label stands
// between them where its node stands.
#include "BusiModel/View3D/kvldScene3D.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kvld {

// A node's place in the scene: scene point = Origin + Scale * local point.
struct TScenePlacement {
    TPoint3D Origin;
    TPoint3D Scale{1, 1, 1};

    // The placement of a child node, placed by its position and scale in this one.
    TScenePlacement Of(const TSceneNode& Node) const;
    TPoint3D Apply(const TPoint3D& Local) const;
};

// The colour a node is drawn in: its diffuse colour, half way to its
// emission where it glows.
TSceneColour DrawnColour(const TSceneNode& Node);

// Whether a mesh is a closed solid with its faces outwards: every edge is
// shared by exactly two of its triangles, walked once each way, and the
// enclosed volume is positive. Only such a mesh can hide its back faces.
bool IsClosedOutwards(const TSceneMesh& Mesh);

struct TSceneBatches {
    // Triangle corners: position, unit face normal and colour, ten floats
    // each; the triangles of a face share the corners they have in common.
    static constexpr int kMeshFloats = 10;
    // Line ends: position and colour, seven floats each.
    static constexpr int kLineFloats = 7;

    enum class TStepKind : std::uint8_t { Triangles, Lines, Label };
    struct TStep {
        TStepKind Kind = TStepKind::Triangles;
        bool Closed = false;   // Triangles: every mesh of the run is a closed solid
        float LineWidth = 1;   // Lines: pixels
        // Triangles: the first entry of Triangles; Lines: the first line
        // end; Label: its index in Labels.
        std::int32_t First = 0;
        std::int32_t Count = 0; // entries of Triangles or line ends
    };
    struct TLabel {
        TScenePlacement Placement;
        std::string Text;
        TSceneColour Colour;
        TPoint3D Direction;
        TPoint3D Up;
        TPoint3D TextScale;
    };

    std::vector<float> Corners;
    std::vector<std::uint32_t> Triangles; // three corners a triangle
    std::vector<float> LineEnds;
    std::vector<TLabel> Labels;
    std::vector<TStep> Steps;

    std::int64_t TriangleCount() const { return static_cast<std::int64_t>(Triangles.size()) / 3; }
};

// Flattens the visible part of Scene; triangles with a corner out of their
// mesh's range are left out.
TSceneBatches BatchScene(const TSceneNode& Scene);

} // namespace kvld
