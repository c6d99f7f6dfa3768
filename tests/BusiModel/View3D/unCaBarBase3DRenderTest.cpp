// A strip foundation drawn through its points is one solid of its section per
// straight segment, each carried along its segment, and one cushion along the
// whole outline; a section's outline is read at any base point and centred.
#include "BusiModel/View3D/unCaBarBase3DRender.h"
#include "BusiModel/View3D/unCaCushion3DRender.h"
#include "BusiModel/View3D/unCaVertDataTo3DCoord.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "LineAreaRenderScene.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using kvld::test::BoxOf;

// Shares one strip among the tests that differ in their points and in whether the cushion's
// parameter is combined.
struct StripRender : kvld::test::TLineAreaRenderScene {
    // A concrete strip with a 600 x 500 section from -1000 to -500 and a
    // 100 mm cushion, drawn through Points.
    TCaBluePrintComponent* DrawStrip(const std::vector<GPointF>& Points, bool Combined = true)
    {
        TCaBluePrintComponent* strip =
            PlaceKind("TJ1", "基础工程", "砼条基", "TCaRectangleParameterizeShape",
                      {{"顶标高", "-500", "mm"}, {"底标高", "-1000", "mm"}, {"线宽", "600", "mm"},
                       {"垫层厚度", "100", "mm"}});
        // The section's own height of 500 is set to match the distance between the two elevations,
        // so the solid fills exactly the space from bottom to top.
        auto* section = dynamic_cast<TCaListParameterizeShape*>(strip->GetParameterizeShape());
        section->GetShapeParamList()->SetParamExprByCode("b", "600");
        section->GetShapeParamList()->SetParamExprByCode("h", "500");
        DrawLine(*strip, Points, 300);
        // The flag goes on the component of the floor, not on the strip placed on the sheet. It
        // decides whether the render draws at all: with Combined false even the body is left out.
        TCaCompParam* cushion = strip->GetFloorComponent(0)->FindParam("垫层厚度");
        cushion->SetIsCombinParam(Combined);
        cushion->SetCollectInfo("垫层");
        return strip;
    }
};

TEST_F(StripRender, FourPointsGiveThreeSegmentsAndOneCushion)
{
    // The outline is an open U. Four points make three segments, and no segment closes it from the
    // last point back to the first.
    TCaBluePrintComponent* strip = DrawStrip({{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
    RenderInto(root, *strip, "基础工程", "砼条基", "aaa");
    ASSERT_EQ(root.GetChildCount(), 4);
    // Plan x and y become scene X and Z, divided by 100. The height is the middle between -500 and
    // -1000, so -750 mm or -7.5; the third segment runs back along X from 4000 to 0.
    const struct {
        kvld::TPoint3D Start;     // scene units
        kvld::TPoint3D Direction; // along the segment
        double Length;            // scene units
    } segments[] = {
        {{0, -7.5, 0}, {1, 0, 0}, 40},
        {{40, -7.5, 0}, {0, 0, 1}, 30},
        {{40, -7.5, 30}, {-1, 0, 0}, 40},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const kvld::TSceneNode& solid = root.GetChild(i);
        const auto& s = segments[i];
        EXPECT_NE(solid.Diffuse, kvld::kCushionColour);
        EXPECT_NEAR(solid.Position.X, s.Start.X, 1e-9);
        EXPECT_NEAR(solid.Position.Y, s.Start.Y, 1e-9) << "centred between top and bottom";
        EXPECT_NEAR(solid.Position.Z, s.Start.Z, 1e-9);
        EXPECT_NEAR(solid.Direction.X, s.Direction.X, 1e-9);
        EXPECT_NEAR(solid.Direction.Z, s.Direction.Z, 1e-9);
        // The section is 600 x 500 mm, 6 x 5 scene units, so the first segment holds 6 x 5 x 40 =
        // 1200. The full length counts for each segment: nothing is trimmed off where two of them
        // meet at a corner.
        EXPECT_NEAR(kvld::GetMeshVolume(solid.Mesh), 6 * 5 * s.Length, 1e-6);
        // The mesh is measured about its own node, so its heights run from -2.5 to 2.5 and the
        // node's position carries the elevation. The vertices already lie along the segment, which
        // shows as the larger of the X and Z extents, because every segment is longer than the
        // width of 6.
        const kvld::test::TSceneBox box = BoxOf(solid.Mesh);
        EXPECT_NEAR(box.Low.Y, -2.5, 1e-9);
        EXPECT_NEAR(box.High.Y, 2.5, 1e-9);
        // Carried from the segment's start to its end.
        EXPECT_NEAR(std::max(std::fabs(box.High.X - box.Low.X), std::fabs(box.High.Z - box.Low.Z)), s.Length,
                    1e-9);
    }
    // The cushion comes after all the segments, as a single node.
    EXPECT_EQ(root.GetChild(3).Diffuse, kvld::kCushionColour);
}

TEST_F(StripRender, ASteppedBrickStripStandsOnItsFirstCourse)
{
    // Courses of 125 widening by 62.5 each side under a wall 240 wide, 1000
    // high in all.
    TCaBluePrintComponent* strip =
        PlaceKind("ZJ1", "基础工程", "砖石条基", "TCaBasedgzdfjParameterizeShape",
                  {{"顶标高", "-500", "mm"}, {"底标高", "-1000", "mm"}, {"垫层厚度", "100", "mm"}});
    // The section is 1000 high although the elevations lie only 500 apart. The solid therefore
    // stands on the bottom elevation and rises past the top one, to 0.
    auto* section = dynamic_cast<TCaListParameterizeShape*>(strip->GetParameterizeShape());
    for (const auto& [code, expr] :
         std::vector<std::pair<const char*, const char*>>{{"B", "240"}, {"B1", "62.5"}, {"H", "1000"}, {"H1", "125"}})
        section->GetShapeParamList()->SetParamExprByCode(code, expr);
    DrawLine(*strip, {{0, 0}, {4000, 0}}, 300);
    strip->GetFloorComponent(0)->FindParam("垫层厚度")->SetIsCombinParam(true);
    kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
    RenderInto(root, *strip, "基础工程", "砖石条基", "aaa");
    // Just the first child is looked at, so the test doesn't fix how many nodes follow the body.
    ASSERT_GE(root.GetChildCount(), 1);
    const kvld::TSceneNode& solid = root.GetChild(0);
    // The bottom is at -1000 and the first course is 125 high, so its middle is at -1000 + 62.5 =
    // -937.5 mm, or -9.375.
    EXPECT_NEAR(solid.Position.Y, -9.375, 1e-9) << "the middle of the first course";
    const kvld::test::TSceneBox box = BoxOf(solid.Mesh);
    EXPECT_NEAR(solid.Position.Y + box.Low.Y, -10, 1e-9) << "from the bottom";
    EXPECT_NEAR(solid.Position.Y + box.High.Y, 0, 1e-9) << "to the section's height";
    // Upright: widest at the bottom, the wall's own width at the top.
    double bottomWidth = 0, topWidth = 0;
    // The strip runs along X, so its width lies along Z. The section is symmetrical about Z = 0,
    // and twice the largest distance from there is the full width at that height.
    for (const kvld::TPoint3D& v : solid.Mesh.Vertices) {
        if (std::fabs(v.Y - box.Low.Y) < 1e-9)
            bottomWidth = std::max(bottomWidth, 2 * std::fabs(v.Z));
        if (std::fabs(v.Y - box.High.Y) < 1e-9)
            topWidth = std::max(topWidth, 2 * std::fabs(v.Z));
    }
    EXPECT_GT(bottomWidth, topWidth);
    // The wall's 240 mm are 2.4 scene units.
    EXPECT_NEAR(topWidth, 2.4, 0.02);
}

TEST_F(StripRender, WithoutACombinedGroupNothingIsDrawn)
{
    // With the flag set these two points would give a segment and a cushion.
    TCaBluePrintComponent* strip = DrawStrip({{0, 0}, {4000, 0}}, false);
    kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
    RenderInto(root, *strip, "基础工程", "砼条基", "aaa");
    EXPECT_EQ(root.GetChildCount(), 0);
}

TEST_F(StripRender, RegisteredUnderItsStripKey)
{
    // The cast of a null pointer is null as well, so the check fails both for a missing render and
    // for one of another class.
    EXPECT_NE(dynamic_cast<TCaBarBase*>(kvld::Get3DObjectRenderList().Find("基础工程", "条形基础", "aaa")), nullptr);
}

TEST_F(StripRender, SectionOutlineAtABasePointLeavesTheShapeAsFound)
{
    auto shape = kvld::test::NewShape("TCaRectangleParameterizeShape");
    auto* section = dynamic_cast<TCaListParameterizeShape*>(shape.get());
    section->GetShapeParamList()->SetParamExprByCode("b", "300");
    section->GetShapeParamList()->SetParamExprByCode("h", "600");
    // An uneven base point is set on purpose: if a conversion moved it and didn't put it back, the
    // two checks on it below would show that.
    section->SetBasePoint(7, 9);
    TCaVertDataTo3DCoord atOrigin, moved, centred;
    atOrigin.Convert(section, 0, 0);
    moved.Convert(section, 1000, 500);
    centred.ConvertCentred(section);
    ASSERT_GE(atOrigin.Points.size(), 4U);
    // The sizes must agree before the loop, which uses one index for both outlines. Each point of
    // the moved outline is then the matching point at the origin plus (1000, 500).
    ASSERT_EQ(moved.Points.size(), atOrigin.Points.size());
    for (std::size_t i = 0; i < moved.Points.size(); ++i) {
        EXPECT_NEAR(moved.Points[i].X, atOrigin.Points[i].X + 1000, 1e-9);
        EXPECT_NEAR(moved.Points[i].Y, atOrigin.Points[i].Y + 500, 1e-9);
    }
    EXPECT_EQ(section->GetBasePointX(), 7);
    EXPECT_EQ(section->GetBasePointY(), 9);
    // The extremes are found separately for each axis, because the order of the outline's points
    // isn't fixed by this test.
    const auto [lowX, highX] = std::minmax_element(centred.Points.begin(), centred.Points.end(),
                                                   [](const GPointF& A, const GPointF& B) { return A.X < B.X; });
    const auto [lowY, highY] = std::minmax_element(centred.Points.begin(), centred.Points.end(),
                                                   [](const GPointF& A, const GPointF& B) { return A.Y < B.Y; });
    // A section of 300 x 600 centred on the origin reaches 150 to each side and 300 up and down,
    // whatever its base point. These are still model millimetres.
    EXPECT_NEAR(lowX->X, -150, 1e-9);
    EXPECT_NEAR(highX->X, 150, 1e-9);
    EXPECT_NEAR(lowY->Y, -300, 1e-9);
    EXPECT_NEAR(highY->Y, 300, 1e-9);
}

} // namespace
