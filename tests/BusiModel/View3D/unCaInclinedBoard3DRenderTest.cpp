// A sloped slab is a closed solid whose top runs through its points at their
// own elevations and whose bottom lies its thickness lower; its slope arrow
// shows only when the slope data ask for it.
#include "BusiModel/View3D/DrawnRenderScene.h"
#include "BusiModel/View3D/unCaInclinedBoard3DRender.h"

#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"

// Draws the same 4000 x 3000 slab twice, without and with its arrow asked for, and measures the
// node the render leaves behind. The points get their elevations and the shape its slope data
// before Calculate, and the render works on the calculated slab. The node's position carries the
// placement, while the mesh and the arrow are measured from that point in units of 100 mm.
TEST_F(TDrawnRenderScene, SlopedSlabFollowsItsPointsAndShowsItsArrowWhenAsked)
{
    for (const bool arrowAsked : {false, true}) {
        SCOPED_TRACE(arrowAsked);
        TCaBluePrintComponent* placed = PlaceKind("XB1", "板", "现浇板", "3000", "2880");
        TCaDigitizerShape* shape = kvld::test::DrawOnSheet(*FSheet, *placed, kvld::GraphicClassOf<TCaShapeArea>(),
                                                           {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
        // Rising 600 mm from the south edge to the north edge.
        TCaPointList& points = *shape->GetPointList();
        for (int i = 0; i < points.GetCount(); ++i) {
            auto& p = dynamic_cast<TCaPoint&>(*points.GetItem(i));
            p.SetZ(3000 + p.GetY() / 5);
        }
        TCaSlopeBoardData& slope = *shape->GetSlopeBoardData();
        // All four points lie on the slab's own top, z = 3000 + y / 5: y = 1800 gives 3360. A
        // change of the slope above has to be carried into them.
        slope.H = {2000, 1000, 3200};
        slope.T = {2000, 2000, 3400};
        slope.L = {1800, 1800, 3360};
        slope.R = {2200, 1800, 3360};
        slope.IFE = true;
        slope.DA = arrowAsked;
        TCaComponent* slab = placed->GetFloorComponent(0);
        ASSERT_EQ(slab->Calculate(), 0);
        kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
        RenderAs(slab, root, "板", "现浇板", "斜板");
        ASSERT_EQ(root.GetChildCount(), 1);
        const kvld::TSceneNode& solid = root.GetChild(0);
        // At the outline's centre and the mid elevation 2940.
        EXPECT_NEAR(solid.Position.X, 10, 1e-9);
        EXPECT_NEAR(solid.Position.Z, 5, 1e-9);
        EXPECT_NEAR(solid.Position.Y, 29.4, 1e-9);
        const kvld::test::TMeshBox box = kvld::test::MeshBox(solid.Mesh);
        EXPECT_NEAR(box.High.Y, (3600 - 2940) / 100.0, 1e-9) << "the north edge's own elevation";
        EXPECT_NEAR(box.Low.Y, (3000 - 120 - 2940) / 100.0, 1e-9) << "120 below the south edge";
        // The thickness is measured straight down and not square to the slope, so the volume is
        // the plan area times 1.2.
        EXPECT_NEAR(kvld::GetMeshVolume(solid.Mesh), 40 * 30 * 1.2, 1e-6) << "closed, outward faces";
        // The arrow is a child in both passes; asking for it changes its visibility, not the node
        // count.
        ASSERT_EQ(solid.GetChildCount(), 1);
        const kvld::TSceneNode& arrow = solid.GetChild(0);
        EXPECT_EQ(arrow.GetKind(), kvld::TSceneNodeKind::Lines);
        EXPECT_EQ(arrow.Diffuse, kvld::kSlopeArrowColour);
        EXPECT_EQ(arrow.Visible, arrowAsked);
        EXPECT_TRUE(arrow.Segments);
        EXPECT_EQ(arrow.LineWidth, 2);
        ASSERT_EQ(arrow.Nodes.size(), 6U) << "three strokes from the base point";
        for (const std::size_t base : {0U, 2U, 4U}) {
            EXPECT_NEAR(arrow.Nodes[base].X, 0, 1e-9);
            // 3200 lies 2.6 above the mid elevation, and the arrow floats another 10 mm above
            // that.
            EXPECT_NEAR(arrow.Nodes[base].Y, (3200 - 2940) / 100.0 + 0.1, 1e-9);
            // From the outline's centre at y = 1500: (1000 - 1500) / 100 = -5.
            EXPECT_NEAR(arrow.Nodes[base].Z, -5, 1e-9);
        }
        EXPECT_NEAR(arrow.Nodes[1].Z, 5, 1e-9) << "the arrow's tip";
    }
}
