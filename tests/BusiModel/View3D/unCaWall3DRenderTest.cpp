// Walls drawn on their centre line 6000 long and 240 thick, 3000 high: the
// elevation extruded through the thickness, its top at the end point's
// elevation less the height deduction, the openings hosted on the wall cut
// out of it by their shape classes, and a wall without centre line extruded
// across its longest edge.
#include "BusiModel/View3D/unCaWall3DRender.h"

#include "BusiModel/LineArea/unCaLineAreaParasiticPoint.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "LineAreaRenderScene.h"

#include <chrono>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

namespace {

using kvld::test::BoxOf;

struct TShapeInput {
    const char* Code;
    double Value;
};

struct WallRender : kvld::test::TLineAreaRenderScene {
    TCaBluePrintComponent* FWall = nullptr;
    TCaDigitizerShape* FWallShape = nullptr;
    TCaBluePrintComponent* FOpening = nullptr;

    TCaBluePrintComponent* PlaceWall(const char* SubClass, const char* StartTop = "3000", const char* Deduction = "0",
                                     const char* Digitizer = "线式面")
    {
        // An area of a rectangular section would take the section's outline.
        const bool area = Digitizer == std::string_view("面");
        return PlaceKind("Q1", "墙", SubClass, area ? "TCaCustomParameterizeShape" : "TCaRectangleParameterizeShape",
                         {{"顶标高", "3000", "mm"},
                          {"底标高", "0", "mm"},
                          {"墙体厚度", "240", "mm"},
                          {"起点顶标高", StartTop, "mm"},
                          {"终点顶标高", "3000", "mm"},
                          {"终点底标高", "0", "mm"},
                          {"墙高扣减值", Deduction, "m"}},
                         Digitizer);
    }
    void DrawWall(const char* SubClass = "砼墙", const char* StartTop = "3000", const char* Deduction = "0")
    {
        FWall = PlaceWall(SubClass, StartTop, Deduction);
        FWallShape = DrawLine(*FWall, {{0, 0}, {6000, 0}}, 120);
    }

    // An opening of the shape class centred at X on the wall, from Bottom up.
    void Hang(const char* ShapeClass, double X, double Width, double Bottom, double Height,
              std::vector<TShapeInput> Inputs)
    {
        const std::string bottom = std::to_string(Bottom), top = std::to_string(Bottom + Height);
        TCaBluePrintComponent* placed =
            PlaceKind("M1", "门窗洞口", "门", ShapeClass, {{"顶标高", top.c_str(), "mm"}, {"底标高", bottom.c_str(), "mm"}});
        FOpening = placed;
        auto* shape = dynamic_cast<TCaListParameterizeShape*>(placed->GetParameterizeShape());
        ASSERT_NE(shape, nullptr);
        for (const TShapeInput& input : Inputs)
            shape->GetShapeParamList()->SetParamExprByCode(input.Code, std::to_string(input.Value));
        shape->Calculate();
        TCaDigitizerShape* drawn = DrawLine(*placed, {{X - Width / 2, 0}, {X + Width / 2, 0}}, 120);
        drawn->AddPoint(&TCaLineAreaParasiticPoint::StaticClassInfo(), X, 0);
        FWallShape->AddParasiticPoint(dynamic_cast<TCaBaseParasiticPoint*>(drawn->GetPointList()->GetLast()));
        ASSERT_EQ(placed->GetFloorComponent(0)->Calculate(), 0);
    }

    const kvld::TSceneNode& Rendered(kvld::TSceneNode& Root, const char* SubClass = "砼墙")
    {
        RenderInto(Root, *FWall, "墙", SubClass, "TCaCustomParameterizeShape");
        EXPECT_EQ(Root.GetChildCount(), 1);
        return Root.GetChild(0);
    }
};

// The wall's volume in scene units (100 mm).
constexpr double kWallVolume = 60 * 30 * 2.4;

// The box of a hole cut in the 6000 × 3000 elevation: the vertices off the
// wall's outline.
kvld::test::TSceneBox HoleOf(const kvld::TSceneMesh& Mesh)
{
    kvld::test::TSceneBox hole;
    for (const kvld::TPoint3D& v : Mesh.Vertices)
        if (std::fabs(std::fabs(v.X) - 30) > 1e-6 && v.Y > 1e-6 && v.Y < 30 - 1e-6) {
            hole.Low = {std::min(hole.Low.X, v.X), std::min(hole.Low.Y, v.Y), 0};
            hole.High = {std::max(hole.High.X, v.X), std::max(hole.High.Y, v.Y), 0};
        }
    return hole;
}

TEST_F(WallRender, TheElevationIsExtrudedFromALongEdgeThroughTheThickness)
{
    for (const char* subClass : {"砼墙", "砖墙", "填充墙", "电梯井墙"}) {
        SCOPED_TRACE(subClass);
        DrawWall(subClass);
        kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
        const kvld::TSceneNode& wall = Rendered(root, subClass);
        // At the middle of a long edge, on the wall's bottom, pushed across to the other edge.
        EXPECT_NEAR(wall.Position.X, 30, 1e-9);
        EXPECT_NEAR(std::fabs(wall.Position.Z), 1.2, 1e-9);
        EXPECT_NEAR(wall.Position.Y, 0, 1e-9);
        EXPECT_NEAR(wall.Direction.Z, wall.Position.Z > 0 ? -1 : 1, 1e-9);
        EXPECT_NEAR(kvld::GetMeshVolume(wall.Mesh), kWallVolume, 1e-6) << "closed, outward faces";
        const kvld::test::TSceneBox box = BoxOf(wall.Mesh);
        EXPECT_NEAR(box.Low.X, -30, 1e-9);
        EXPECT_NEAR(box.High.X, 30, 1e-9);
        EXPECT_NEAR(box.Low.Y, 0, 1e-9);
        EXPECT_NEAR(box.High.Y, 30, 1e-9);
        EXPECT_NEAR(box.High.Z - box.Low.Z, 2.4, 1e-9);
        EXPECT_EQ(wall.MaterialName, FWall->GetFloorComponent(0)->GetFloorName() + ";墙;" + subClass + ";Q1");
    }
}

TEST_F(WallRender, TheTopIsTheEndPointsElevationLessTheDeduction)
{
    // The deduction is in metres (whole ones here: the scene's project keeps
    // no precision for decimals of metres).
    const struct {
        const char* StartTop;
        const char* Deduction;
        double Top;
    } cases[] = {{"3000", "1", 20}, {"3600", "0", 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.StartTop);
        DrawWall("砼墙", c.StartTop, c.Deduction);
        kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
        const kvld::TSceneNode& wall = Rendered(root);
        // A rectangle: both ends at the same top.
        EXPECT_NEAR(BoxOf(wall.Mesh).High.Y, c.Top, 1e-9);
        EXPECT_NEAR(kvld::GetMeshVolume(wall.Mesh), 60 * c.Top * 2.4, 1e-6);
    }
}

TEST_F(WallRender, OpeningsAreCutOutOfTheElevationByTheirShapeClass)
{
    const double circle = [] {
        // The 360-point ring of radius 300 on whole millimetres.
        double twice = 0;
        for (int n = 360; n >= 1; --n) {
            const double a = n * std::numbers::pi / 180, b = (n - 1) * std::numbers::pi / 180;
            twice += std::round(std::sin(a) * 300) * std::round(std::cos(b) * 300) -
                     std::round(std::sin(b) * 300) * std::round(std::cos(a) * 300);
        }
        return std::fabs(twice) / 2 / 10000;
    }();
    const struct {
        const char* ShapeClass;
        double Width, Bottom, Height;
        std::vector<TShapeInput> Inputs;
        double Cut; // scene units squared
        // The box of the hole's vertices off the outline, scene units (a door
        // stands on the wall's bottom).
        double HalfWidth, Low, High;
    } cases[] = {
        {"TCaRectangleDoorParameterizeShape", 900, 0, 2100, {{"b", 900}, {"h", 2100}}, 9 * 21, 4.5, 21, 21},
        {"TCaRectangleWindowParameterizeShape", 1500, 900, 1800, {{"b", 1500}, {"h", 1800}}, 15 * 18, 7.5, 9, 27},
        {"TCaRoundHoleParameterizeShape", 600, 1200, 600, {{"D", 600}}, circle, 3, 12, 18},
        // A stair opening's shape is none of the opening shapes.
        {"TCaRectangleParameterizeShape", 1000, 0, 2000, {}, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ShapeClass);
        DrawWall();
        Hang(c.ShapeClass, 3000, c.Width, c.Bottom, c.Height, c.Inputs);
        kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
        const kvld::TSceneNode& wall = Rendered(root);
        EXPECT_NEAR(kvld::GetMeshVolume(wall.Mesh), (60 * 30 - c.Cut) * 2.4, 1e-6);
        if (c.Cut == 0)
            continue;
        const kvld::test::TSceneBox hole = HoleOf(wall.Mesh);
        EXPECT_NEAR(hole.Low.X, -c.HalfWidth, 1e-9);
        EXPECT_NEAR(hole.High.X, c.HalfWidth, 1e-9);
        EXPECT_NEAR(hole.Low.Y, c.Low, 1e-9);
        EXPECT_NEAR(hole.High.Y, c.High, 1e-9);
    }
}

TEST_F(WallRender, ADrawnOpeningHangsFromItsBasePointNotItsCentre)
{
    DrawWall();
    Hang("TCaCustomParameterizeShape", 3000, 600, 900, 900, {});
    // Drawn 600 wide and 900 high, its base point then put on a corner.
    auto* shape = dynamic_cast<TCaCustomParameterizeShape*>(FOpening->GetParameterizeShape());
    ASSERT_NE(shape, nullptr);
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {600.0, 0.0}, {600.0, 900.0}, {0.0, 900.0}})
        shape->AddOutlinePoint(x, y);
    shape->FinishOutline();
    shape->SetBasePoint(0, 0);
    shape->RebuildFromOutline();
    kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
    const kvld::TSceneNode& wall = Rendered(root);
    EXPECT_NEAR(kvld::GetMeshVolume(wall.Mesh), (60 * 30 - 6 * 9) * 2.4, 1e-6);
    const kvld::test::TSceneBox hole = HoleOf(wall.Mesh);
    // The corner sits on the opening's point along the wall and half its
    // height above its bottom; the outline reaches 600 along and 900 up.
    EXPECT_NEAR(std::min(std::fabs(hole.Low.X), std::fabs(hole.High.X)), 0, 1e-9);
    EXPECT_NEAR(hole.High.X - hole.Low.X, 6, 1e-9);
    EXPECT_NEAR(hole.Low.Y, 13.5, 1e-9);
    EXPECT_NEAR(hole.High.Y, 22.5, 1e-9);
}

TEST_F(WallRender, AWallOfAFloorRangeIsLiftedWithItsOpeningsToTheStoreyDrawn)
{
    FScene.FProject.GetFloorList()->FloorAt(1)->SetFloorNo("3-6");
    DrawWall();
    Hang("TCaRectangleWindowParameterizeShape", 3000, 1500, 900, 1800, {{"b", 1500}, {"h", 1800}});
    TCaBase3DObjectRender* render = kvld::Get3DObjectRenderList().Find("墙", "砼墙", "aaa");
    ASSERT_NE(render, nullptr);
    ASSERT_EQ(FWall->GetFloorComponent(0)->Calculate(), 0);
    kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
    render->Render(FWall->GetFloorComponent(0), root, "5", nullptr, FSheet);
    ASSERT_EQ(root.GetChildCount(), 1);
    const kvld::TSceneNode& wall = root.GetChild(0);
    // Two storeys of 3000 above the range's first.
    EXPECT_NEAR(wall.Position.Y, 60, 1e-9);
    EXPECT_NEAR(BoxOf(wall.Mesh).High.Y, 30, 1e-9);
    EXPECT_NEAR(kvld::GetMeshVolume(wall.Mesh), (60 * 30 - 15 * 18) * 2.4, 1e-6) << "the window still cut";
}

TEST_F(WallRender, AWallWithoutCentreLineIsExtrudedAcrossItsLongestEdge)
{
    // Drawn as an area.
    FWall = PlaceWall("砼墙", "3000", "0", "面");
    DrawArea(*FWall, {{0, -120}, {0, 120}, {6000, 120}, {6000, -120}});
    kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
    const kvld::TSceneNode& wall = Rendered(root);
    EXPECT_NEAR(wall.Position.X, 30, 1e-9);
    EXPECT_NEAR(std::fabs(wall.Position.Z), 1.2, 1e-9);
    EXPECT_NEAR(wall.Direction.Z, wall.Position.Z > 0 ? -1 : 1, 1e-9) << "into the outline";
    EXPECT_NEAR(kvld::GetMeshVolume(wall.Mesh), kWallVolume, 1e-6);
}

TEST_F(WallRender, AWallStillBeingDrawnIsNotShown)
{
    DrawWall();
    FWallShape->GetShapeGraphic()->BeginDraw();
    kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
    RenderInto(root, *FWall, "墙", "砼墙", "TCaCustomParameterizeShape");
    EXPECT_EQ(root.GetChildCount(), 0);
    FWallShape->GetShapeGraphic()->EndDraw();
    Rendered(root);
}

TEST_F(WallRender, TenOpeningsAreCutWellWithinASecond)
{
    DrawWall();
    for (int i = 0; i < 10; ++i)
        Hang(i % 2 ? "TCaRoundHoleParameterizeShape" : "TCaRectangleWindowParameterizeShape", 300 + i * 580, 400, 900,
             400, {{"b", 400}, {"h", 400}, {"D", 400}});
    const auto start = std::chrono::steady_clock::now();
    kvld::TSceneNode root(kvld::TSceneNodeKind::Group);
    const kvld::TSceneNode& wall = Rendered(root);
    const auto spent = std::chrono::steady_clock::now() - start;
    EXPECT_LT(spent, std::chrono::milliseconds(300));
    EXPECT_LT(kvld::GetMeshVolume(wall.Mesh), kWallVolume - 5 * 16 * 2.4);
}

} // namespace
