// Pillars and slabs drawn on a sheet, rendered through the registered render
// classes: a pillar is a closed prism of its section widened by 2 mm, 5 mm
// longer at each end, lifted by the floors between its range's first storey
// and the storey drawn; each added piece of a slab is a prism from 4 mm below
// its top, holed by the not-added shapes that touch it.
#include "BusiModel/View3D/kvldRenderClasses.h"
#include "BusiModel/View3D/unCa3DObjectRenderFactory.h"
#include "BusiModel/View3D/unCaBase3DObjectRender.h"
#include "BusiModel/View3D/unCaBoard3DRender.h"

#include "BusiModel/ComponentSets/BluePrintComponentScene.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Statistics/DrawnKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

struct TDrawnRenderScene : ::testing::Test {
    kvld::test::TProjectScene FScene;
    TCaBluePrint* FSheet = FScene.AddSheet({1});
    TCaComponent* FPillar = nullptr;

    TDrawnRenderScene() { kvld::RegisterRenderClasses(); }
    ~TDrawnRenderScene() override { kvld::UnregisterRenderClasses(); }

    // A component of the kind from Bottom to Top (mm) on the sheet's storey.
    TCaBluePrintComponent* PlaceKind(const char* Name, const char* Category, const char* SubClass, const char* Top,
                                     const char* Bottom)
    {
        const kvld::test::TDrawnKind kind{Name, Category, SubClass, nullptr, "面", "面积", "Area", {},
                                          {{"顶标高", Top, "mm"}, {"底标高", Bottom, "mm"}}};
        TCaBluePrintComponent* placed = kvld::test::AddDrawnKind(FScene.FProject, kind);
        TCaBaseFloor* storey = FScene.FProject.GetFloorList()->FloorAt(1);
        FSheet->SetFloorIDPath(storey->GetIDPath());
        placed->GetFloorComponent(0)->SetCompFloorIDPath(storey->GetIDPath());
        return placed;
    }

    // A concrete pillar of the default 400 x 400 section from 0 to 3 m, placed
    // at (1000, 2000), its storey numbered FloorNo and 3000 mm high.
    void Place(const char* FloorNo)
    {
        TCaBaseFloor* storey = FScene.FProject.GetFloorList()->FloorAt(1);
        storey->SetFloorNo(FloorNo);
        storey->SetHeight(3000);
        TCaBluePrintComponent* placed = PlaceKind("KZ1", "柱", "砼柱", "3000", "0");
        placed->SetParameterizeShape(kvld::test::NewShape("TCaRectangleParameterizeShape"));
        FPillar = placed->GetFloorComponent(0);
        kvld::test::DrawOnSheet(*FSheet, *placed, kvld::GraphicClassOf<TCaShapeArea>(),
                                {{1000, 2000}});
        ASSERT_EQ(FPillar->Calculate(), 0);
    }
};

} // namespace

TEST_F(TDrawnRenderScene, RectangularPillarIsAClosedPrismAtItsStorey)
{
    const struct {
        const char* FloorNo;
        const char* Drawn;
        double Lift;
    } cases[] = {{"2", "2", 0}, {"3-6", "5", 6000}, {"B2-B1", "-1", 3000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.FloorNo);
        Place(c.FloorNo);
        TCaBase3DObjectRender* render =
            kvld::Get3DObjectRenderList().Find("柱", "砼柱", "TCaRectangleParameterizeShape");
        ASSERT_NE(render, nullptr);
        render->CentreX = 1000;
        render->CentreY = 1000;
        kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
        render->Render(FPillar, root, c.Drawn, nullptr, FSheet);
        ASSERT_EQ(root.GetChildCount(), 1);
        const kvld::TSceneNode& pillar = root.GetChild(0);
        // Scene units are 100 mm; the prism hangs from 5 mm above the top.
        EXPECT_DOUBLE_EQ(pillar.Position.X, 0);
        EXPECT_DOUBLE_EQ(pillar.Position.Z, 10);
        EXPECT_NEAR(pillar.Position.Y, (3005 + c.Lift) / 100, 1e-9);
        EXPECT_NEAR(kvld::GetMeshVolume(pillar.Mesh), 4.04 * 4.04 * 30.1, 1e-6) << "closed, outward faces";
        double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
        double west = low, east = high;
        for (const kvld::TPoint3D& v : pillar.Mesh.Vertices) {
            low = std::min(low, v.Y);
            high = std::max(high, v.Y);
            west = std::min(west, v.X);
            east = std::max(east, v.X);
        }
        EXPECT_NEAR(high, 0, 1e-9);
        EXPECT_NEAR(low, -30.1, 1e-9);
        EXPECT_NEAR(west, -2.02, 1e-9);
        EXPECT_NEAR(east, 2.02, 1e-9);
        EXPECT_EQ(pillar.MaterialName, FPillar->GetFloorName() + ";柱;砼柱;KZ1");
    }
}

TEST_F(TDrawnRenderScene, RegistrationKeepsEveryPillarSubClass)
{
    for (const auto& [category, subClass] :
         {std::pair{"柱", "砼柱"}, {"柱", "构造柱"}, {"柱", "石柱"}, {"柱", "砖柱"}, {"墙", "暗柱"}})
        EXPECT_NE(kvld::Get3DObjectRenderList().FindExact(category, subClass, "矩形"), nullptr) << subClass;
    const int count = kvld::Get3DObjectRenderFactory().Count();
    kvld::RegisterRenderClasses();
    EXPECT_EQ(kvld::Get3DObjectRenderFactory().Count(), count) << "registered once";
    kvld::UnregisterRenderClasses();
    EXPECT_EQ(kvld::Get3DObjectRenderFactory().IndexOf("TCaConcretPillar_Rectangle"), -1);
    kvld::RegisterRenderClasses();
}

TEST_F(TDrawnRenderScene, SlabPiecesArePrismsHoledByTheShapesTheyDoNotAdd)
{
    TCaBluePrintComponent* placed = PlaceKind("B1", "板", "现浇板", "3000", "2880");
    const auto draw = [&](double X0, double Y0, double X1, double Y1) {
        return kvld::test::DrawOnSheet(*FSheet, *placed, kvld::GraphicClassOf<TCaShapeArea>(),
                                       {{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}});
    };
    draw(0, 0, 4000, 3000);
    draw(5000, 0, 8000, 3000);
    // One hole inside the first piece, one that only touches the second's edge.
    for (TCaDigitizerShape* cut : {draw(1000, 1000, 2000, 2000), draw(8000, 1000, 9000, 2000)})
        dynamic_cast<TCaSectionShape&>(*cut->GetSectionShapeObject()).SetIsAdded(false);
    TCaComponent* slab = placed->GetFloorComponent(0);
    ASSERT_EQ(slab->Calculate(), 0);
    TCaBase3DObjectRender* render = kvld::Get3DObjectRenderList().Find("板", "现浇板", "");
    ASSERT_NE(render, nullptr);
    kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
    render->Render(slab, root, "2", nullptr, FSheet);
    ASSERT_EQ(root.GetChildCount(), 2);
    auto* board = dynamic_cast<TCaConcretBoard*>(render);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->HolePolygons.size(), 1U) << "the second piece's edge is touched";
    EXPECT_NEAR(kvld::GetMeshVolume(root.GetChild(0).Mesh), (40 * 30 - 10 * 10) * 1.16, 1e-6) << "holed";
    for (int i = 0; i < 2; ++i) {
        const kvld::TSceneNode& piece = root.GetChild(i);
        // From 2996 mm down to 2880 mm.
        EXPECT_NEAR(piece.Position.Y, 29.96, 1e-9);
        double low = 0;
        for (const kvld::TPoint3D& v : piece.Mesh.Vertices)
            low = std::min(low, v.Y);
        EXPECT_NEAR(low, -1.16, 1e-9) << i;
    }
}
