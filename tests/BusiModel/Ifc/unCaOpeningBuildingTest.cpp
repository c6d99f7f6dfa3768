// Openings of an imported model that nothing fills become holes in the wall
// whose height holds them; one without a host becomes a manual-input item.
#include "BusiModel/Ifc/unCaOpeningBuilding.h"

#include "BusiModel/Ifc/IfcImportScene.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/Slabs/kvldSlabPlacement.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using OpeningImport = kvld::test::IfcImportScene;

// The top face of an opening 400 wide (x) and 300 deep (y) at X, Y, Z (m).
std::string Opening(std::string_view Name, double X, double Y, double Z)
{
    const auto point = [Z](double Px, double Py) {
        return R"({"x":)" + std::to_string(Px) + R"(,"y":)" + std::to_string(Py) + R"(,"z":)" + std::to_string(Z) +
               "}";
    };
    return R"({"ClassName":"IfcOpeningElement","Name":")" + std::string(Name) + R"(","FaceList":[[)" +
           point(X, Y) + "," + point(X + 0.4, Y) + "," + point(X + 0.4, Y + 0.3) + "],[" + point(X, Y) + "," +
           point(X + 0.4, Y + 0.3) + "," + point(X, Y + 0.3) + R"(]],"PropertySet":[{"Name":"面积","Value":"0.12"}]})";
}

} // namespace

TEST_F(OpeningImport, AnOpeningInAWallBecomesAHoleAndOneWithoutAHostAManualInputItem)
{
    Import(kvld::test::Product("IfcWallStandardCase", "外墙200", kvld::test::Rectangle(0, 0, 6, 0.2),
                               R"({"Name":"厚度","Value":"200"})") +
           "," + Opening("Hole", 1, -0.05, 1.4) + "," + Opening("圆形洞", 3, -0.05, 2.2) + "," +
           Opening("Far", 1, 3, 1.4) + "," + Opening("High", 4, -0.05, 9));
    // The openings without a host are told of as items by hand.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].FText, "模型中有以下内容未转为构件：\r\n记为手工录入项：IfcOpeningElement 2个");
    const std::vector<TCaBluePrintComponent*> instances = Instances();
    ASSERT_EQ(instances.size(), 3u) << "the wall and two holes; nothing under one, the other above the wall";
    TCaManualInputCompList& manual = *FProject.GetManualInputCompList();
    ASSERT_EQ(manual.GetCount(), 2) << "openings without a host are kept for pricing by hand";
    EXPECT_NE(manual.FindComponentByName("Far"), nullptr);
    EXPECT_NE(manual.FindComponentByName("High"), nullptr);

    TCaComponentSet& hole = *instances[1]->GetComponentSetObj();
    EXPECT_EQ(hole.GetCompSubClass(), "洞");
    EXPECT_STREQ(hole.GetParameterizeShape()->ClassName(), "TCaRectangleWindowParameterizeShape");
    EXPECT_STREQ(instances[2]->GetComponentSetObj()->GetParameterizeShape()->ClassName(),
                 "TCaRoundHoleParameterizeShape");
    const std::vector<TCaComponent*> floors = instances[1]->GetFloorComponents();
    ASSERT_FALSE(floors.empty());
    EXPECT_EQ(floors.front()->GetParamList()->GetParamExprByCode("离地高度"), "1400");

    TCaDigitizerShape* wall = nullptr;
    TCaDigitizerShape* placed = nullptr;
    for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*FProject.GetCurBluePrint())) {
        if (kvld::ComponentOf(shape) == instances[0])
            wall = shape;
        if (kvld::ComponentOf(shape) == instances[1])
            placed = shape;
    }
    ASSERT_TRUE(wall && placed);
    auto* point = dynamic_cast<TCaBaseParasiticPoint*>(placed->GetPointList()->GetFirst());
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->GetHostShape(), wall);
}

TEST_F(OpeningImport, AHoleTakesItsBottomAndHeightFromTheModelAndItsWidthAlongTheWall)
{
    // Two holes of one definition; the file gives their bottoms above the storey and heights.
    std::string low = Opening("Low", 1, -0.05, 2.4);
    std::string high = Opening("High", 3, -0.05, 2.4);
    low.insert(low.size() - 1, R"(,"SillHeight":900,"OverallHeight":1500)");
    high.insert(high.size() - 1, R"(,"SillHeight":2000,"OverallHeight":400)");
    Import(kvld::test::Product("IfcWallStandardCase", "外墙200", kvld::test::Rectangle(0, 0, 6, 0.2),
                               R"({"Name":"厚度","Value":"200"})") +
           "," + low + "," + high);
    const std::vector<TCaBluePrintComponent*> instances = Instances();
    ASSERT_EQ(instances.size(), 3u);
    const struct {
        TCaBluePrintComponent* Instance;
        const char* Sill;
        double Height;
    } cases[] = {{instances[1], "900", 1500}, {instances[2], "2000", 400}};
    for (const auto& c : cases) {
        const std::vector<TCaComponent*> floors = c.Instance->GetFloorComponents();
        ASSERT_FALSE(floors.empty());
        EXPECT_EQ(floors.front()->GetParamList()->GetParamExprByCode("离地高度"), c.Sill);
        auto* section = dynamic_cast<TCaListParameterizeShape*>(floors.front()->GetParameterizeShape());
        ASSERT_NE(section, nullptr);
        EXPECT_DOUBLE_EQ(section->GetShapeParamList()->GetParamFloatByCode("h"), c.Height) << c.Sill;
        EXPECT_DOUBLE_EQ(section->GetShapeParamList()->GetParamFloatByCode("b"), 400) << "its reach along the wall";
    }
}

TEST_F(OpeningImport, AnOpeningInASlabIsCutFromItUnlessItCrossesTheSlabsEdgeAndARecessByItsDepth)
{
    // The library's slabs carry their thickness as "板厚": the first opening's top lies 100 mm
    // above the slab's plane and within it. The recess is 50 deep in the 120 slab.
    std::string recess = Opening("Recess", 3, 1, 0.12);
    recess.insert(recess.size() - 1, R"(,"OverallHeight":50)");
    Import(kvld::test::Product("IfcSlab", "B120", kvld::test::Rectangle(0, 0, 6, 4.5),
                               R"({"Name":"板厚","Value":"120"},{"Name":"混凝土强度等级","Value":"C35"})") +
           "," + Opening("SlabHole", 1, 1, 0.1) + "," + Opening("Edge", 5.7, 1, 0) + "," + recess);
    // Only the opening over the edge is told of.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].FText, "模型中有以下内容未转为构件：\r\n未能扣减的洞口：1个");
    const std::vector<TCaBluePrintComponent*> instances = Instances();
    ASSERT_EQ(instances.size(), 2u) << "the slab and the slab left under the recess; a slab's opening is no instance";
    EXPECT_EQ(FProject.GetManualInputCompList()->GetCount(), 0);
    std::vector<TCaDigitizerShape*> slabs;
    std::vector<TCaDigitizerShape*> holes;
    for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*FProject.GetCurBluePrint()))
        (shape->IsDeducted() ? holes : slabs).push_back(shape);
    ASSERT_EQ(slabs.size(), 2u);
    ASSERT_EQ(holes.size(), 2u) << "the opening over the edge is refused";
    // The plan extents of a shape (mm).
    struct TExtent {
        double MinX = 1e9, MaxX = -1e9, MinY = 1e9, MaxY = -1e9;
    };
    const auto extent = [](TCaDigitizerShape& Shape) {
        TExtent e;
        TCaPointList& points = *Shape.GetPointList();
        EXPECT_GE(points.GetCount(), 4);
        for (int i = 0; i < points.GetCount(); ++i) {
            e.MinX = std::min(e.MinX, points.GetPoint(i)->GetX());
            e.MaxX = std::max(e.MaxX, points.GetPoint(i)->GetX());
            e.MinY = std::min(e.MinY, points.GetPoint(i)->GetY());
            e.MaxY = std::max(e.MaxY, points.GetPoint(i)->GetY());
        }
        return e;
    };
    const struct {
        double MinX, MaxX, MinY, MaxY;
    } cut[] = {{1000, 1400, -1300, -1000}, {3000, 3400, -1300, -1000}};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(kvld::ComponentOf(holes[i]), instances[0]);
        EXPECT_EQ(kvld::FindOpeningHost(*holes[i]), slabs[0]);
        const TExtent e = extent(*holes[i]);
        EXPECT_NEAR(e.MinX, cut[i].MinX, 1e-6) << i;
        EXPECT_NEAR(e.MaxX, cut[i].MaxX, 1e-6) << i;
        EXPECT_NEAR(e.MinY, cut[i].MinY, 1e-6) << i << ": plan y points the other way";
        EXPECT_NEAR(e.MaxY, cut[i].MaxY, 1e-6) << i;
    }
    // The recess is cut through and the 70 mm of slab under it stand in its
    // outline, of the slab's grade: only its depth is deducted.
    EXPECT_EQ(kvld::ComponentOf(slabs[1]), instances[1]);
    const TExtent rest = extent(*slabs[1]);
    EXPECT_NEAR(rest.MinX, 3000, 1e-6);
    EXPECT_NEAR(rest.MaxX, 3400, 1e-6);
    EXPECT_NEAR(rest.MinY, -1300, 1e-6);
    EXPECT_NEAR(rest.MaxY, -1000, 1e-6);
    const std::vector<TCaComponent*> floors = instances[1]->GetFloorComponents();
    ASSERT_FALSE(floors.empty());
    TCaCompParamList& params = *floors.front()->GetParamList();
    EXPECT_DOUBLE_EQ(params.GetParamFloatByCode("板厚"), 70);
    EXPECT_EQ(params.GetParamExprByCode("砼强度等级"), "C35");
    EXPECT_EQ(instances[0]->GetFloorComponents().front()->GetParamList()->GetParamExprByCode("砼强度等级"), "C35");
}

// What a recess 200 deep leaves of a raft 500 thick is a raft 300 thick.
TEST_F(OpeningImport, ARecessInARaftLeavesARaftOfTheRestUnderIt)
{
    std::string recess = Opening("Recess", 3, 1, 0.5);
    recess.insert(recess.size() - 1, R"(,"OverallHeight":200)");
    Import(kvld::test::Product("IfcSlab", "基础筏板", kvld::test::Rectangle(0, 0, 6, 4.5),
                               R"({"Name":"板厚","Value":"500"})") +
           "," + recess);
    EXPECT_TRUE(Messages().empty()) << (Messages().empty() ? "" : Messages().front().FText);
    const std::vector<TCaBluePrintComponent*> instances = Instances();
    ASSERT_EQ(instances.size(), 2u);
    for (const auto& [instance, thickness] : {std::pair{instances[0], "500"}, {instances[1], "300"}}) {
        EXPECT_EQ(instance->GetComponentSetObj()->GetCompSubClass(), "筏板");
        const std::vector<TCaComponent*> floors = instance->GetFloorComponents();
        ASSERT_FALSE(floors.empty());
        EXPECT_EQ(floors.front()->GetParamList()->GetParamExprByCode("板厚度"), thickness);
    }
}
