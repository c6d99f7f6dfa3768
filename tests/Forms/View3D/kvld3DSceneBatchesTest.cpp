// The scene flattened for the vertex buffers: which meshes may hide their
// back faces, the nodes' placements applied, and the scene's order kept in
// few steps.
#include "Forms/View3D/kvld3DSceneBatches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::TPoint3D;
using kvld::TSceneBatches;
using kvld::TSceneMesh;
using kvld::TSceneNode;
using kvld::TSceneNodeKind;
using TKind = TSceneBatches::TStepKind;

// A tetrahedron with its faces outwards, each triangle with corners of its own.
TSceneMesh Tetrahedron()
{
    const TPoint3D o{0, 0, 0}, x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    TSceneMesh mesh;
    mesh.AddTriangle(o, y, x);
    mesh.AddTriangle(o, x, z);
    mesh.AddTriangle(o, z, y);
    mesh.AddTriangle(x, y, z);
    return mesh;
}

TEST(SceneBatches, OnlyClosedSolidsFacingOutwardsMayHideTheirBackFaces)
{
    struct TCase {
        const char* What;
        void (*Change)(TSceneMesh&);
        bool Closed;
    };
    const std::vector<TCase> cases{
        {"closed, faces outwards", [](TSceneMesh&) {}, true},
        {"corners shared by index", [](TSceneMesh& M) {
             M.Vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
             M.Triangles = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};
         }, true},
        {"a face missing", [](TSceneMesh& M) { M.Triangles.pop_back(); }, false},
        {"a face turned inwards", [](TSceneMesh& M) { std::swap(M.Triangles[3][0], M.Triangles[3][1]); }, false},
        {"every face inwards", [](TSceneMesh& M) {
             for (auto& t : M.Triangles)
                 std::swap(t[0], t[1]);
         }, false},
        {"a face twice", [](TSceneMesh& M) { M.Triangles.push_back(M.Triangles[0]); }, false},
        {"a corner out of range", [](TSceneMesh& M) { M.Triangles[0][2] = 99; }, false},
        {"a degenerate face", [](TSceneMesh& M) { M.Triangles[0][1] = M.Triangles[0][0]; }, false},
        {"no faces", [](TSceneMesh& M) { M.Clear(); }, false},
    };
    for (const TCase& c : cases) {
        TSceneMesh mesh = Tetrahedron();
        c.Change(mesh);
        EXPECT_EQ(kvld::IsClosedOutwards(mesh), c.Closed) << c.What;
    }
}

TEST(SceneBatches, NodesArePlacedInTheSceneAndDrawnInItsOrderInFewSteps)
{
    TSceneNode scene(TSceneNodeKind::Group);
    TSceneNode& storey = scene.AddChild(TSceneNodeKind::Group);
    storey.Position = {10, 20, 30};
    storey.Scale = {2, 2, 2};
    TSceneNode& solid = storey.AddChild(TSceneNodeKind::Mesh);
    solid.Mesh = Tetrahedron();
    solid.Position = {1, 0, 0};
    solid.Diffuse = {0.2F, 0.4F, 0.6F, 1};
    solid.Emission = {0.6F, 0, 0, 1};
    TSceneNode& second = storey.AddChild(TSceneNodeKind::Mesh);
    second.Mesh = Tetrahedron();
    TSceneNode& sheet = storey.AddChild(TSceneNodeKind::Mesh);
    // A square of two triangles, open; a corner out of range is left out.
    sheet.Mesh.Vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    sheet.Mesh.Triangles = {{0, 1, 2}, {0, 2, 3}, {0, 1, 7}};
    TSceneNode& strip = scene.AddChild(TSceneNodeKind::Lines);
    strip.Nodes = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    TSceneNode& pairs = scene.AddChild(TSceneNodeKind::Lines);
    pairs.Segments = true;
    pairs.Nodes = {{0, 0, 0}, {0, 0, 1}, {5, 5, 5}}; // the last node has no pair
    TSceneNode& wide = scene.AddChild(TSceneNodeKind::Lines);
    wide.LineWidth = 3;
    wide.Nodes = {{0, 0, 0}, {0, 2, 0}};
    TSceneNode& label = scene.AddChild(TSceneNodeKind::Text);
    label.Text = "A";
    label.Position = {4, 5, 6};
    scene.AddChild(TSceneNodeKind::Text); // no text, nothing drawn
    TSceneNode& hidden = scene.AddChild(TSceneNodeKind::Group);
    hidden.Visible = false;
    hidden.AddChild(TSceneNodeKind::Mesh).Mesh = Tetrahedron();
    TSceneNode& last = scene.AddChild(TSceneNodeKind::Mesh);
    last.Mesh = Tetrahedron();
    last.Scale = {1, -1, 1}; // mirrored: turned inside out

    const TSceneBatches batches = kvld::BatchScene(scene);
    struct TExpected {
        TKind Kind;
        bool Closed;
        float Width;
        int First;
        int Count;
    };
    const std::vector<TExpected> expected{
        {TKind::Triangles, true, 1, 0, 24}, {TKind::Triangles, false, 1, 24, 6}, {TKind::Lines, false, 1, 0, 6},
        {TKind::Lines, false, 3, 6, 2},     {TKind::Label, false, 1, 0, 1},      {TKind::Triangles, false, 1, 30, 12},
    };
    ASSERT_EQ(batches.Steps.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const TSceneBatches::TStep& step = batches.Steps[i];
        EXPECT_EQ(step.Kind, expected[i].Kind) << i;
        EXPECT_EQ(step.Closed, expected[i].Closed) << i;
        EXPECT_EQ(step.LineWidth, expected[i].Width) << i;
        EXPECT_EQ(step.First, expected[i].First) << i;
        EXPECT_EQ(step.Count, expected[i].Count) << i;
    }
    EXPECT_EQ(batches.TriangleCount(), 14);
    // A tetrahedron's faces share no corner (each has a normal of its own);
    // the square's two triangles share two of its four.
    EXPECT_EQ(batches.Corners.size(), static_cast<std::size_t>(40 * TSceneBatches::kMeshFloats));
    // The first corner of the glowing solid: (10, 20, 30) + 2 * ((1, 0, 0) +
    // (0, 0, 0)), its unit normal outwards (towards -Z), its colour half way
    // to the glow.
    const std::vector<float> first(batches.Corners.begin(), batches.Corners.begin() + TSceneBatches::kMeshFloats);
    EXPECT_EQ(first, (std::vector<float>{12, 20, 30, 0, 0, -1, (0.2F + 0.6F) / 2, 0.4F / 2, 0.6F / 2, 1}));
    // The strip as two segments, the second from (1, 0, 0) to (1, 1, 0).
    const auto end = [&](int Index) {
        const float* v = &batches.LineEnds[static_cast<std::size_t>(Index * TSceneBatches::kLineFloats)];
        return TPoint3D{v[0], v[1], v[2]};
    };
    EXPECT_EQ(end(2), (TPoint3D{1, 0, 0}));
    EXPECT_EQ(end(3), (TPoint3D{1, 1, 0}));
    EXPECT_EQ(end(5), (TPoint3D{0, 0, 1}));
    ASSERT_EQ(batches.Labels.size(), 1U);
    EXPECT_EQ(batches.Labels[0].Text, "A");
    EXPECT_EQ(batches.Labels[0].Placement.Origin, (TPoint3D{4, 5, 6}));
}

} // namespace
