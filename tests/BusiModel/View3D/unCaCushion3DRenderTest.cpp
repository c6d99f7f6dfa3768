// Cushions lie under their component: their top is its bottom, their
// thickness its "垫层厚度", their colour grey whatever the component's.
#include "BusiModel/View3D/DrawnRenderScene.h"
#include "BusiModel/View3D/unCaCushion3DRender.h"

TEST_F(TDrawnRenderScene, CushionLiesGreyUnderItsComponent)
{
    TCaComponent* footing = PlaceSection("J1", "基础工程", "独立基础", "TCaRectangleParameterizeShape", "-1000",
                                         "-1500", {}, {{"垫层厚度", "100", "mm"}});
    footing->SetDigitizerColor(0x0000FF);
    kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
    TCaBase3DObjectRender* cushion = kvld::Get3DObjectRenderList().Find("基础工程", "垫层", "");
    ASSERT_NE(dynamic_cast<TCaCushion*>(cushion), nullptr);
    cushion->CentreX = 1000;
    cushion->CentreY = 1000;
    cushion->Render(footing, root, "2", nullptr, FSheet);
    ASSERT_EQ(root.GetChildCount(), 1);
    EXPECT_DOUBLE_EQ(cushion->TopElevation, -1500);
    EXPECT_DOUBLE_EQ(cushion->BottomElevation, -1600);
    const kvld::TSceneNode& slab = root.GetChild(0);
    EXPECT_EQ(slab.Diffuse, kvld::kCushionColour) << "not the footing's red";
    // A slab's solid: from 4 mm below its top down to its bottom, under the
    // footing's 400 x 400 outline.
    EXPECT_NEAR(slab.Position.Y, -15.04, 1e-9);
    EXPECT_NEAR(slab.Position.Z, 10, 1e-9);
    EXPECT_NEAR(slab.Position.Y + kvld::test::MeshBox(slab.Mesh).Low.Y, -16, 1e-9);
    EXPECT_NEAR(kvld::GetMeshVolume(slab.Mesh), 4 * 4 * 0.96, 1e-6);
    EXPECT_EQ(slab.Tag, footing->GetIDValue());
}
