// Foundations draw their body through the render that draws its kind, then
// their cushion under it; without a combined-parameter group nothing.
#include "BusiModel/View3D/DrawnRenderScene.h"
#include "BusiModel/View3D/unCaCombinedComp3DRender.h"
#include "BusiModel/View3D/unCaCushion3DRender.h"

#include "BusiModel/Params/unCaCompParam.h"

namespace {

// The foundation render of the component's sub-class, asked by its own keys.
void RenderFoundation(TCaComponent* Foundation, kvld::TSceneNode& Root, TCaBluePrint* Sheet)
{
    // The sub-class alone picks the foundation's render; the section's shape matters only
    // afterwards, for the body.
    TCaBase3DObjectRender* render =
        kvld::Get3DObjectRenderList().FindExact("基础工程", Foundation->GetCompSubClass(), "异形");
    // A failed ASSERT leaves just this helper. The caller goes on with an empty root and then
    // fails on its own count wherever nodes are expected.
    ASSERT_NE(dynamic_cast<TCaBaseCombinedComp3DRender*>(render), nullptr) << Foundation->GetCompSubClass();
    // The render belongs to the shared list and may keep the centre of an earlier use, so the
    // centre is set before each Render.
    render->CentreX = 1000;
    render->CentreY = 1000;
    render->Render(Foundation, Root, "2", nullptr, Sheet);
}

} // namespace

TEST_F(TDrawnRenderScene, FootingsDrawTheirBodyAndTheirCushion)
{
    // Pieces of 0 means that the cushion stands alone, while -1 means that nothing at all is
    // drawn.
    const struct {
        const char* ShapeClass;
        bool Combined;
        int Pieces; // the body's, before the cushion
    } cases[] = {
        {"TCaFourPyramidParameterizeShape", true, 2},
        {"TCaIndependenceBaseThreeShape", true, 3},
        {"TCaRectangleParameterizeShape", true, 0}, // no footing render of a rectangle: the cushion alone
        {"TCaFourPyramidParameterizeShape", false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ShapeClass + std::string(c.Combined ? "" : " without a group"));
        TCaComponent* footing = PlaceSection("J1", "基础工程", "独立基础", c.ShapeClass, "-500", "-1500", {},
                                             {{"垫层厚度", "100", "mm"}});
        footing->FindParam("垫层厚度")->SetIsCombinParam(c.Combined);
        footing->FindParam("垫层厚度")->SetCollectInfo("垫层");
        kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
        RenderFoundation(footing, root, FSheet);
        if (c.Pieces < 0) {
            EXPECT_EQ(root.GetChildCount(), 0) << "not even a cushion";
            continue;
        }
        ASSERT_EQ(root.GetChildCount(), c.Pieces + 1);
        for (int i = 0; i < c.Pieces; ++i)
            EXPECT_NE(root.GetChild(i).Diffuse, kvld::kCushionColour);
        // The cushion is drawn last, so its index equals the number of body pieces.
        const kvld::TSceneNode& cushion = root.GetChild(c.Pieces);
        EXPECT_EQ(cushion.Diffuse, kvld::kCushionColour);
        EXPECT_EQ(cushion.Tag, footing->GetIDValue());
        // The footing ends at -1500 and the cushion is 100 thick, so its underside is at -1600 mm,
        // or -16. Its node sits 4 mm below the footing, at -1504 mm.
        EXPECT_NEAR(cushion.Position.Y + kvld::test::MeshBox(cushion.Mesh).Low.Y, -16, 1e-9);
        EXPECT_NEAR(cushion.Position.Y, -15.04, 1e-9);
    }
}

TEST_F(TDrawnRenderScene, RaftIsASlabOverItsCushion)
{
    TCaBluePrintComponent* placed =
        PlaceKind("FB1", "基础工程", "筏板", "-1000", "-1500", {{"垫层厚度", "100", "mm"}});
    kvld::test::DrawOnSheet(*FSheet, *placed, kvld::GraphicClassOf<TCaShapeArea>(),
                            {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}});
    TCaComponent* raft = placed->GetFloorComponent(0);
    // The raft has to be calculated without error before it is rendered, so the test stops here
    // otherwise.
    ASSERT_EQ(raft->Calculate(), 0);
    raft->FindParam("垫层厚度")->SetIsCombinParam(true);
    kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
    RenderFoundation(raft, root, FSheet);
    ASSERT_EQ(root.GetChildCount(), 2);
    const kvld::TSceneNode& slab = root.GetChild(0);
    EXPECT_NEAR(slab.Position.Y, -10.04, 1e-9) << "4 mm below the raft's top";
    // The slab loses 4 mm at its top: 500 - 4 = 496 mm over 6000 x 4000 gives 60 x 40 x 4.96 =
    // 11904.
    EXPECT_NEAR(kvld::GetMeshVolume(slab.Mesh), 60 * 40 * 4.96, 1e-6);
    const kvld::TSceneNode& cushion = root.GetChild(1);
    EXPECT_EQ(cushion.Diffuse, kvld::kCushionColour);
    // The cushion loses 4 mm in the same way, 100 - 4 = 96 mm, which gives 60 x 40 x 0.96 = 2304.
    EXPECT_NEAR(kvld::GetMeshVolume(cushion.Mesh), 60 * 40 * 0.96, 1e-6);
}
