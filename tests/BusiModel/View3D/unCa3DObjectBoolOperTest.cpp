/*
 * Solids are combined as triangle meshes and the results judged by their enclosed volume, which
 * doesn't depend on how the surface is cut into triangles. The first tests call MeshBoolean
 * directly on prisms built in scene coordinates. The last one goes through the scene: meshes are
 * hung under a master and a slave group, Execute combines the groups into a result node, and Reset
 * empties them for the next use.
 */
#include "BusiModel/View3D/unCa3DObjectBoolOper.h"

#include "BusiModel/View3D/kvldScene3D.h"
#include "BusiModel/View3D/unCaCustom3DHedraSolid.h"

#include <gtest/gtest.h>

using kvld::TPoint3D;
using kvld::TSceneMesh;
using kvld::TSceneNode;
using kvld::TSceneNodeKind;

namespace {

// An axis-aligned box from its lower corner, in scene coordinates.
TSceneMesh Box(double X, double Y, double Z, double Size)
{
    TSceneMesh mesh;
    TCaCustom3DHedraSolid solid;
    // Plan (x, y) to scene (x, z), elevation to scene y: the top at Y + Size.
    solid.BuildPrism({{X, Z, Y + Size}, {X + Size, Z, Y + Size}, {X + Size, Z + Size, Y + Size}, {X, Z + Size, Y + Size}},
                     mesh, Size);
    return mesh;
}

// Oper is bound to the addresses of the two nodes, so they are declared before it and outlive it.
// A copy of this struct would still point into the original.
struct TBoolScene {
    TSceneNode Container{TSceneNodeKind::Group};
    TSceneNode Feedback{TSceneNodeKind::Group};
    TCa3DObjectBoolOper Oper;

    TBoolScene()
    {
        // Both groups are in place before Bind, so the feedback node is complete when Oper
        // receives it.
        Feedback.AddChild(TSceneNodeKind::Group);
        Feedback.AddChild(TSceneNodeKind::Group);
        Oper.Bind(&Container, &Feedback);
    }
    void Add(TSceneNode* Group, const TSceneMesh& Mesh) { Group->AddChild(TSceneNodeKind::Mesh).Mesh = Mesh; }
};

} // namespace

TEST(Ca3DObjectBoolOper, UnitCubesGiveTheirVolumes)
{
    // The cubes overlap in a cube of side 0.5, volume 0.125. The union is 1 + 1 - 0.125 = 1.875
    // and the difference 1 - 0.125 = 0.875.
    const struct {
        std::int32_t Operation;
        double Volume;
    } cases[] = {{TCa3DObjectBoolOper::kIntersection, 0.125},
                 {TCa3DObjectBoolOper::kUnion, 1.875},
                 {TCa3DObjectBoolOper::kSubtraction, 0.875}};
    for (const auto& c : cases) {
        TSceneMesh out;
        ASSERT_TRUE(kvld::MeshBoolean(Box(0, 0, 0, 1), Box(0.5, 0.5, 0.5, 1), c.Operation, out)) << c.Operation;
        EXPECT_DOUBLE_EQ(kvld::GetMeshVolume(out), c.Volume) << c.Operation;
    }
}

TEST(Ca3DObjectBoolOper, BoxLessBoxAndTouchingFaces)
{
    TSceneMesh out;
    // A beam 6 x 1 x 1 less a block through its middle, flush with three of its faces.
    TCaCustom3DHedraSolid solid;
    TSceneMesh beam;
    solid.BuildPrism({{0, 0, 1}, {6, 0, 1}, {6, 1, 1}, {0, 1, 1}}, beam, 1);
    TSceneMesh block;
    solid.BuildPrism({{2, 0, 1}, {4, 0, 1}, {4, 1, 1}, {2, 1, 1}}, block, 1);
    // The block takes 2 of the beam's 6 units and leaves two separate pieces of 2 each; the volume
    // adds them up to 4.
    ASSERT_TRUE(kvld::MeshBoolean(beam, block, TCa3DObjectBoolOper::kSubtraction, out));
    EXPECT_DOUBLE_EQ(kvld::GetMeshVolume(out), 4);
    // Two cubes sharing one face: the union fills both, the intersection has no volume.
    ASSERT_TRUE(kvld::MeshBoolean(Box(0, 0, 0, 1), Box(1, 0, 0, 1), TCa3DObjectBoolOper::kUnion, out));
    EXPECT_DOUBLE_EQ(kvld::GetMeshVolume(out), 2);
    // The return value is left open, as only the volume matters here. The mesh still holds the
    // union of volume 2 from the call before, so 0 also shows that it was replaced.
    kvld::MeshBoolean(Box(0, 0, 0, 1), Box(1, 0, 0, 1), TCa3DObjectBoolOper::kIntersection, out);
    EXPECT_DOUBLE_EQ(kvld::GetMeshVolume(out), 0);
}

TEST(Ca3DObjectBoolOper, DegenerateOperandsGiveAnEmptyMesh)
{
    // Three kinds of unusable operand: a box with one triangle missing, triangles that enclose
    // nothing, and a triangle whose index 999 has no vertex.
    TSceneMesh open = Box(0, 0, 0, 1);
    open.Triangles.pop_back();
    TSceneMesh flat;
    flat.AddTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    flat.AddTriangle({0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    TSceneMesh badIndex = Box(0, 0, 0, 1);
    badIndex.Triangles.push_back({0, 1, 999});
    // Each bad mesh is tried as first and as second operand against a sound box, since either side
    // must be able to refuse the operation.
    for (const TSceneMesh* bad : {&open, &flat, &badIndex}) {
        TSceneMesh out;
        EXPECT_FALSE(kvld::MeshBoolean(*bad, Box(0, 0, 0, 1), TCa3DObjectBoolOper::kUnion, out));
        EXPECT_TRUE(out.IsEmpty());
        EXPECT_FALSE(kvld::MeshBoolean(Box(0, 0, 0, 1), *bad, TCa3DObjectBoolOper::kSubtraction, out));
        EXPECT_TRUE(out.IsEmpty());
    }
}

TEST(Ca3DObjectBoolOper, ExecuteOnGroupsAndReset)
{
    TBoolScene scene;
    scene.Add(scene.Oper.GetMasterGroup(), Box(0, 0, 0, 1));
    // The slave group is still empty. That gives a result node with an empty mesh, not a null
    // pointer, and both groups are hidden all the same.
    TSceneNode* empty = scene.Oper.Execute(TCa3DObjectBoolOper::kIntersection);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->Mesh.IsEmpty());
    EXPECT_FALSE(scene.Oper.GetMasterGroup()->Visible);
    EXPECT_FALSE(scene.Oper.GetSlaveGroup()->Visible);

    // The slave's object placed by its node position.
    TSceneNode& slave = scene.Oper.GetSlaveGroup()->AddChild(TSceneNodeKind::Mesh);
    slave.Mesh = Box(0, 0, 0, 1);
    // 50 model units are 0.5 scene units, so the cubes overlap by 0.5 in each direction and the
    // volume is 0.5 cubed, 0.125.
    slave.Position = {50, 50, 50}; // model units, as the renders leave them
    TSceneNode* result = scene.Oper.Execute(TCa3DObjectBoolOper::kIntersection);
    ASSERT_NE(result, nullptr);
    EXPECT_DOUBLE_EQ(kvld::GetMeshVolume(result->Mesh), 0.125);
    EXPECT_EQ(scene.Container.GetChildCount(), 2);
    EXPECT_EQ(scene.Oper.GetScratchMeshes().size(), 2U);

    // Reset removes the groups' children but keeps the groups, so the slave reference above must
    // not be used from here on.
    scene.Oper.Reset();
    EXPECT_EQ(scene.Oper.GetMasterGroup()->GetChildCount(), 0);
    EXPECT_EQ(scene.Oper.GetSlaveGroup()->GetChildCount(), 0);
    EXPECT_TRUE(scene.Oper.GetScratchMeshes().empty());

    TCa3DObjectBoolOper unbound;
    // Without a Bind there is no scene to put a result in, and the answer is null, unlike the
    // empty node that an empty group gives.
    EXPECT_EQ(unbound.Execute(TCa3DObjectBoolOper::kUnion), nullptr);
}
