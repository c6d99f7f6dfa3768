// Independent footings drawn as their steps: a block per step, a frustum for
// a sloped top whose faces would meet at the apex, a block of the frustum's
// height when they never meet; each 4 mm below the heights it is built for.
#include "BusiModel/View3D/DrawnRenderScene.h"
#include "BusiModel/View3D/unCaSingleBase3DRender.h"

#include <cmath>

namespace {

// A frustum's volume from its two faces' areas and its height.
double FrustumVolume(double Base, double Top, double Height)
{
    return Height / 3 * (Base + Top + std::sqrt(Base * Top));
}

} // namespace

TEST_F(TDrawnRenderScene, FootingStepsAreBoxesAndFrustums)
{
    struct TPiece {
        double Y;
        double Volume;
        double Width;
    };
    const struct {
        const char* ShapeClass;
        std::vector<std::array<const char*, 2>> Adjust;
        const char* Top;
        std::vector<TPiece> Pieces;
    } cases[] = {
        // a = b = 400, a1 = b1 = 200, h = h1 = 400: the faces meet 800 above the block.
        {"TCaFourPyramidParameterizeShape", {}, "800", {{1.96, 4 * 4 * 4, 4}, {5.96, FrustumVolume(16, 4, 4), 4}}},
        // b = b1: the faces never meet, a block of the frustum's height.
        {"TCaFourPyramidParameterizeShape", {{"b1", "400"}}, "800", {{1.96, 64, 4}, {5.96, 64, 4}}},
        {"TCaIndependenceBaseThreeShape",
         {},
         "1800",
         {{2.96, 15 * 15 * 6, 15}, {8.96, 12 * 12 * 6, 12}, {14.96, 9 * 9 * 6, 9}}},
        // A bottom step a x b, h1 high, under a frustum from a1 x b1 to a2 x b2, h2 high.
        {"TCaIndependenceBaseScdpShape", {{"a", "2000"}, {"b", "2000"}, {"a1", "1600"}, {"b1", "1600"},
           {"a2", "800"}, {"b2", "800"}, {"h1", "300"}, {"h2", "500"}},
         "800", {{1.46, 20 * 20 * 3, 20}, {5.46, FrustumVolume(16 * 16, 8 * 8, 5), 16}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ShapeClass);
        TCaComponent* footing = PlaceSection("J1", "基础工程", "独立基础", c.ShapeClass, c.Top, "0", c.Adjust);
        kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
        RenderAs(footing, root, "基础工程", "独基", c.ShapeClass);
        ASSERT_EQ(root.GetChildCount(), static_cast<int>(c.Pieces.size()));
        for (int i = 0; i < root.GetChildCount(); ++i) {
            SCOPED_TRACE(i);
            const kvld::TSceneNode& piece = root.GetChild(i);
            const TPiece& want = c.Pieces[static_cast<std::size_t>(i)];
            EXPECT_NEAR(piece.Position.X, 0, 1e-9);
            EXPECT_NEAR(piece.Position.Z, 10, 1e-9);
            EXPECT_NEAR(piece.Position.Y, want.Y, 1e-9);
            EXPECT_NEAR(kvld::GetMeshVolume(piece.Mesh), want.Volume, 1e-6) << "closed, outward faces";
            const kvld::test::TMeshBox box = kvld::test::MeshBox(piece.Mesh);
            EXPECT_NEAR(box.High.X - box.Low.X, want.Width, 1e-9);
            EXPECT_TRUE(std::isfinite(box.High.Y));
        }
    }
}

TEST_F(TDrawnRenderScene, FootingTurnsWithItsSection)
{
    TCaComponent* footing = PlaceSection("J2", "基础工程", "独立基础", "TCaFourPyramidParameterizeShape", "800", "0",
                                         {{"a", "600"}});
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(footing->GetParameterizeShape());
    ASSERT_NE(shape, nullptr);
    shape->SetAngle(90);
    kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
    RenderAs(footing, root, "基础工程", "独基", "TCaFourPyramidParameterizeShape");
    ASSERT_EQ(root.GetChildCount(), 2);
    const kvld::test::TMeshBox box = kvld::test::MeshBox(root.GetChild(0).Mesh);
    EXPECT_NEAR(box.High.X - box.Low.X, 4, 1e-9) << "the 600 side runs along the plan's Y";
    EXPECT_NEAR(box.High.Z - box.Low.Z, 6, 1e-9);
}

TEST_F(TDrawnRenderScene, CustomFootingIsThePrismOfItsOutline)
{
    TCaBluePrintComponent* placed = PlaceKind("J3", "基础工程", "独立基础", "800", "0");
    placed->SetParameterizeShape(kvld::test::NewShape("TCaCustomParameterizeShape"));
    kvld::test::DrawOnSheet(*FSheet, *placed, kvld::GraphicClassOf<TCaShapeArea>(),
                            {{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}});
    TCaComponent* footing = placed->GetFloorComponent(0);
    ASSERT_EQ(footing->Calculate(), 0);
    kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
    RenderAs(footing, root, "基础工程", "独基", "TCaCustomParameterizeShape");
    ASSERT_EQ(root.GetChildCount(), 1);
    const kvld::TSceneNode& prism = root.GetChild(0);
    EXPECT_NEAR(prism.Position.Y, 7.96, 1e-9) << "the pillar's 5 mm above the top, lowered by 9";
    EXPECT_NEAR(prism.Position.X, 0, 1e-9);
    EXPECT_NEAR(prism.Position.Z, -5, 1e-9);
    EXPECT_NEAR(kvld::GetMeshVolume(prism.Mesh), 20.04 * 10.04 * 8.1, 1e-6);
}
