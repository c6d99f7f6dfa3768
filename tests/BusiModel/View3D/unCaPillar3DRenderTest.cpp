// Pillars and slabs drawn on a sheet, rendered through the registered render
// classes: a pillar is a closed prism of its section widened by 2 mm, 5 mm
// longer at each end, lifted by the floors between its range's first storey
// and the storey drawn; a round one a cylinder of its diameter; a pile cap
// starts at its top; each added piece of a slab is a prism from 4 mm below
// its top, holed by the not-added shapes that touch it.
#include "BusiModel/View3D/DrawnRenderScene.h"
#include "BusiModel/View3D/unCaBoard3DRender.h"
#include "BusiModel/View3D/unCaPillar3DRender.h"


// The drawing tests place a component, render it into a fresh root group and measure the nodes
// that appear there. A node's position holds its place in plan and its elevation, while its mesh
// is measured from that position, both in units of 100 mm. The render objects come from a list
// shared by the whole process, so a centre set on one stays until it is set again. The
// registration test empties the factory behind that list and has to fill it again before it ends.
TEST_F(TDrawnRenderScene, RectangularPillarIsAClosedPrismAtItsStorey)
{
    // The lift counts storeys of 3000 mm: drawing storey 5 of the range 3-6 passes storeys 3 and
    // 4, hence 6000, and drawing -1 of B2-B1 passes B2 alone, hence 3000.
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
        // Plan y runs along scene z, and elevation along scene y: 10 is 1000 mm past CentreY.
        EXPECT_DOUBLE_EQ(pillar.Position.Z, 10);
        EXPECT_NEAR(pillar.Position.Y, (3005 + c.Lift) / 100, 1e-9);
        // A side of 400 mm gains 2 mm at both faces, giving 4.04, and the height of 3000 mm gains
        // 5 mm at both ends, giving 30.1.
        EXPECT_NEAR(kvld::GetMeshVolume(pillar.Mesh), 4.04 * 4.04 * 30.1, 1e-6) << "closed, outward faces";
        double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
        // Copied before the loop, while low and high still hold their starting extremes, so the
        // first vertex replaces all four.
        double west = low, east = high;
        for (const kvld::TPoint3D& v : pillar.Mesh.Vertices) {
            low = std::min(low, v.Y);
            high = std::max(high, v.Y);
            west = std::min(west, v.X);
            east = std::max(east, v.X);
        }
        // The mesh hangs from its own origin, so the storey drawn shows in the position and leaves
        // these extents unchanged.
        EXPECT_NEAR(high, 0, 1e-9);
        EXPECT_NEAR(low, -30.1, 1e-9);
        EXPECT_NEAR(west, -2.02, 1e-9);
        EXPECT_NEAR(east, 2.02, 1e-9);
        EXPECT_EQ(pillar.MaterialName, FPillar->GetFloorName() + ";柱;砼柱;KZ1");
    }
}

TEST_F(TDrawnRenderScene, ASelectedComponentKeepsItsColourAndGlowsYellow)
{
    Place("2");
    FPillar->SetDigitizerColor(0x3050C0);
    TCaBase3DObjectRender* render = kvld::Get3DObjectRenderList().Find("柱", "砼柱", "TCaRectangleParameterizeShape");
    ASSERT_NE(render, nullptr);
    // Selection may show in the emission alone: the diffuse colour has to be the same in both
    // passes.
    for (const bool selected : {false, true}) {
        FPillar->GetDrawnShape()->SetSelected(selected);
        kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
        render->Render(FPillar, root, "2", nullptr, FSheet);
        ASSERT_EQ(root.GetChildCount(), 1);
        const kvld::TSceneNode& pillar = root.GetChild(0);
        // The colour number's low byte is red.
        EXPECT_EQ(pillar.Diffuse, (kvld::TSceneColour{0xC0 / 255.0F, 0x50 / 255.0F, 0x30 / 255.0F, 1}));
        EXPECT_EQ(pillar.Emission, (selected ? kvld::kSelectedEmission : kvld::TSceneColour{0, 0, 0, 1}));
        // The tag leads from the node back to its component, by the component's id cut to 32 bits.
        EXPECT_EQ(pillar.Tag, static_cast<std::int32_t>(FPillar->GetIDValue()));
    }
}

TEST_F(TDrawnRenderScene, RegistrationKeepsEveryPillarSubClassAndSection)
{
    // The first entry names std::pair; the braced ones after it take its type.
    for (const auto& [category, subClass] : {std::pair{"柱", "砼柱"}, {"柱", "构造柱"}, {"柱", "石柱"}, {"柱", "砖柱"},
                                             {"墙", "暗柱"}, {"墙", "端柱"}})
        for (const char* kind : {"矩形", "圆形", "异形"})
            EXPECT_NE(kvld::Get3DObjectRenderList().FindExact(category, subClass, kind), nullptr) << subClass << kind;
    // The cast gives null for a missing entry as well as for one of another class, so this covers
    // both.
    EXPECT_NE(dynamic_cast<TCaConcretPillar_NonRect*>(kvld::Get3DObjectRenderList().FindExact("墙", "端柱", "矩形")),
              nullptr)
        << "a rectangular end column is drawn as a non-rectangular one";
    EXPECT_NE(dynamic_cast<TCaConcretPillar_Round*>(kvld::Get3DObjectRenderList().FindExact("柱", "砖柱", "圆形")),
              nullptr);
    // Taken while the classes are already registered, so the second call must leave the count as
    // it is.
    const int count = kvld::Get3DObjectRenderFactory().Count();
    kvld::RegisterRenderClasses();
    EXPECT_EQ(kvld::Get3DObjectRenderFactory().Count(), count) << "registered once";
    kvld::UnregisterRenderClasses();
    // An expectation and not an assertion: an assertion that failed would return here and leave
    // the factory empty for the tests that follow.
    EXPECT_EQ(kvld::Get3DObjectRenderFactory().IndexOf("TCaConcretPillar_Rectangle"), -1);
    kvld::RegisterRenderClasses();
}

TEST_F(TDrawnRenderScene, RoundPillarIsACylinderOfItsDiameter)
{
    // The second case hands a rectangular section to the round render, which then draws a cylinder
    // 1 unit high with radius 0.5 in place of one 3000 mm high. In the first, D = 600 gives radius
    // 3, and 2 mm at both ends make the height 30.04.
    const struct {
        const char* ShapeClass;
        std::vector<std::array<const char*, 2>> Adjust;
        double Radius;
        double Height;
    } cases[] = {{"TCaRoundParameterizeShape", {{"D", "600"}}, 3, 30.04},
                 {"TCaRectangleParameterizeShape", {}, 0.5, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ShapeClass);
        TCaComponent* pillar = PlaceSection("Z1", "柱", "砼柱", c.ShapeClass, "3000", "0", c.Adjust);
        kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
        // Looked up by kind and not by the section's class, so both cases reach the round render.
        TCaBase3DObjectRender* render = kvld::Get3DObjectRenderList().FindExact("柱", "砼柱", "圆形");
        ASSERT_NE(render, nullptr);
        render->CentreX = 1000;
        render->CentreY = 1000;
        render->Render(pillar, root, "2", nullptr, FSheet);
        ASSERT_EQ(root.GetChildCount(), 1);
        const kvld::TSceneNode& cylinder = root.GetChild(0);
        // Unlike the prisms, which hang from their top, the cylinder has its origin halfway up:
        // (3000 + 0) / 2 = 1500 mm.
        EXPECT_NEAR(cylinder.Position.Y, 15, 1e-9) << "centred at the mid elevation";
        const kvld::test::TMeshBox box = kvld::test::MeshBox(cylinder.Mesh);
        EXPECT_NEAR(box.High.Y - box.Low.Y, c.Height, 1e-9);
        EXPECT_NEAR(box.High.Y, c.Height / 2, 1e-9);
        EXPECT_NEAR(box.High.X, c.Radius, 1e-9);
        EXPECT_NEAR(box.Low.Z, -c.Radius, 1e-9);
        // Flat faces enclose less than the true cylinder, by an amount that depends on their
        // number, so the sign is tested and not a value.
        EXPECT_GT(kvld::GetMeshVolume(cylinder.Mesh), 0) << "closed, outward faces";
    }
}

TEST_F(TDrawnRenderScene, PileCapStartsAtItsTopOtherNonRectangularPillarsAbove)
{
    const struct {
        const char* Category;
        const char* SubClass;
        double Top;
    } cases[] = {{"柱", "砼柱", 30.05}, {"基础工程", "桩承台", 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.SubClass);
        TCaComponent* pillar = PlaceSection("P1", c.Category, c.SubClass, "TCaRectangleParameterizeShape", "3000", "0");
        kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
        // Both components are drawn under the same category, sub-class and kind, so the difference
        // in height has to come from the component's own sub-class.
        RenderAs(pillar, root, "柱", "砼柱", "aaa");
        ASSERT_EQ(root.GetChildCount(), 1);
        const kvld::TSceneNode& solid = root.GetChild(0);
        EXPECT_NEAR(solid.Position.Y, c.Top, 1e-9);
        // The depth is the same for both, so the pile cap reaches 10 mm below its bottom elevation
        // of 0, and the other pillar 5 mm below it.
        EXPECT_NEAR(kvld::test::MeshBox(solid.Mesh).Low.Y, -30.1, 1e-9);
        EXPECT_NEAR(kvld::GetMeshVolume(solid.Mesh), 4.04 * 4.04 * 30.1, 1e-6);
    }
}

TEST_F(TDrawnRenderScene, SlabPiecesArePrismsHoledByTheShapesTheyDoNotAdd)
{
    TCaBluePrintComponent* placed = PlaceKind("B1", "板", "现浇板", "3000", "2880");
    // Draws a rectangle from two opposite corners as one more shape of the same slab.
    const auto draw = [&](double X0, double Y0, double X1, double Y1) {
        return kvld::test::DrawOnSheet(*FSheet, *placed, kvld::GraphicClassOf<TCaShapeArea>(),
                                       {{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}});
    };
    // Drawn first, this piece becomes child 0 of the root, on which the holed volume below relies.
    draw(0, 0, 4000, 3000);
    draw(5000, 0, 8000, 3000);
    // One hole inside the first piece, one that only touches the second's edge.
    for (TCaDigitizerShape* cut : {draw(1000, 1000, 2000, 2000), draw(8000, 1000, 9000, 2000)})
        dynamic_cast<TCaSectionShape&>(*cut->GetSectionShapeObject()).SetIsAdded(false);
    TCaComponent* slab = placed->GetFloorComponent(0);
    // Runs once all four shapes are drawn and the two cuts marked as not added, so the slab is
    // calculated from the finished set.
    ASSERT_EQ(slab->Calculate(), 0);
    TCaBase3DObjectRender* render = kvld::Get3DObjectRenderList().Find("板", "现浇板", "");
    ASSERT_NE(render, nullptr);
    kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
    render->Render(slab, root, "2", nullptr, FSheet);
    // The cuts give no solid of their own: four shapes, two nodes.
    ASSERT_EQ(root.GetChildCount(), 2);
    auto* board = dynamic_cast<TCaConcretBoard*>(render);
    ASSERT_NE(board, nullptr);
    // One cut touches each piece, so a count of 1 after both were drawn shows that the list is
    // filled anew for a piece and not added up.
    EXPECT_EQ(board->HolePolygons.size(), 1U) << "the second piece's edge is touched";
    // The height is 2996 - 2880 = 116 mm, and the 1000 x 1000 hole goes through all of it: (1200 -
    // 100) * 1.16 = 1276.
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
