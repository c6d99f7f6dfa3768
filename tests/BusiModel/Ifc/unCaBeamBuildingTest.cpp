// Beams of an imported model: kind and category from the name and beam type.
#include "BusiModel/Ifc/unCaBeamBuilding.h"

#include "BusiModel/Ifc/IfcImportScene.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using BeamImport = kvld::test::IfcImportScene;
using kvld::test::Rectangle;

std::string Beam(std::string_view Name, double Y, std::string_view Extra = "")
{
    std::string beam = kvld::test::Product("IfcBeam", Name, Rectangle(0, Y, 6, 0.3),
                                           R"({"Name":"梁宽","Value":"300"},{"Name":"梁高","Value":"600"})");
    if (!Extra.empty())
        beam.insert(beam.size() - 1, "," + std::string(Extra));
    return beam;
}

std::string Category(TCaBluePrintComponent& Instance)
{
    const std::vector<TCaComponent*> floors = Instance.GetFloorComponents();
    return floors.empty() ? "" : floors.front()->GetParamList()->GetParamExprByCode("类别");
}

} // namespace

TEST_F(BeamImport, KindAndCategoryFollowTheName)
{
    Import(Beam("WKL1 屋面框架梁", 0) + "," + Beam("JCL2 基础次梁", 1) + "," + Beam("KL3", 2) + "," +
           Beam("LL1 连梁", 3) + "," + Beam("T形梁", 4, R"("BeamType":"t_beam")"));
    EXPECT_TRUE(Messages().empty()) << (Messages().empty() ? "" : Messages().front().FText);
    const std::vector<TCaBluePrintComponent*> instances = Instances();
    ASSERT_EQ(instances.size(), 5u);
    const struct {
        const char* FSubClass;
        const char* FCategory;
        const char* FShape;
    } expected[] = {
        {"框架梁", "屋面框架梁", "TCaRectangleGirderParameterizeShape"},
        {"基础梁", "基础次梁", "TCaRectangleGirderParameterizeShape"},
        {"框架梁", "框架梁", "TCaRectangleGirderParameterizeShape"},
        {"连梁", "", "TCaRectCouplingBeamParameterizeShape"},
        {"框架梁", "框架梁", "TCaTShapedGirderParameterizeShape"},
    };
    for (std::size_t i = 0; i < instances.size(); ++i) {
        TCaComponentSet* definition = instances[i]->GetComponentSetObj();
        EXPECT_EQ(definition->GetCompSubClass(), expected[i].FSubClass) << i;
        EXPECT_EQ(Category(*instances[i]), expected[i].FCategory) << i;
        ASSERT_NE(definition->GetParameterizeShape(), nullptr) << i;
        EXPECT_STREQ(definition->GetParameterizeShape()->ClassName(), expected[i].FShape) << i;
    }
}

// An exporter that names no section: the beam is as wide as its plan outline
// and as deep as its body.
TEST_F(BeamImport, ABeamWithoutNamedSizesTakesThemFromItsGeometry)
{
    std::string beam = kvld::test::Product("IfcBeam", "HN400x200", Rectangle(0, 0, 10, 0.2), "");
    beam.insert(beam.size() - 1, R"(,"OverallHeight":400)");
    Import(beam);
    EXPECT_TRUE(Messages().empty()) << (Messages().empty() ? "" : Messages().front().FText);
    const std::vector<TCaBluePrintComponent*> instances = Instances();
    ASSERT_EQ(instances.size(), 1u);
    auto* section = dynamic_cast<TCaListParameterizeShape*>(instances[0]->GetComponentSetObj()->GetParameterizeShape());
    ASSERT_NE(section, nullptr);
    EXPECT_DOUBLE_EQ(section->GetShapeParamList()->GetParamFloatByCode("b"), 200);
    EXPECT_DOUBLE_EQ(section->GetShapeParamList()->GetParamFloatByCode("h"), 400);
}

// A beam swept from an I profile becomes an I girder of its sizes, which a
// beam of the same section shares and one of another web does not (foundation
// beams, whose category the library's definition can hold); sizes
// that make no I section leave the beam its outer rectangle.
TEST_F(BeamImport, ABeamOfAnISectionBecomesAnIGirderOfItsSizes)
{
    const auto beam = [](double Y, std::string_view Section) {
        std::string product = kvld::test::Product("IfcBeam", "JL1 基础梁", Rectangle(0, Y, 10, 0.2), "");
        product.insert(product.size() - 1, R"(,"OverallHeight":400,"ISection":)" + std::string(Section));
        return product;
    };
    const std::string hn400 =
        R"({"Width":200,"Depth":400,"WebThickness":8,"TopFlangeThickness":13,"BottomFlangeThickness":13})";
    const std::string thickerWeb =
        R"({"Width":200,"Depth":400,"WebThickness":10,"TopFlangeThickness":13,"BottomFlangeThickness":13})";
    const std::string noI =
        R"({"Width":200,"Depth":400,"WebThickness":200,"TopFlangeThickness":13,"BottomFlangeThickness":13})";
    Import(beam(0, hn400) + "," + beam(1, hn400) + "," + beam(2, thickerWeb) + "," + beam(3, noI));
    EXPECT_TRUE(Messages().empty()) << (Messages().empty() ? "" : Messages().front().FText);
    const std::vector<TCaBluePrintComponent*> instances = Instances();
    ASSERT_EQ(instances.size(), 4u);
    const auto param = [](TCaBaseParameterizeShape* Shape, const char* Code) {
        auto* list = dynamic_cast<TCaListParameterizeShape*>(Shape);
        return list ? list->GetShapeParamList()->GetParamFloatByCode(Code) : -1.0;
    };
    TCaComponentSet* definition = instances[0]->GetComponentSetObj();
    ASSERT_NE(definition->GetParameterizeShape(), nullptr);
    EXPECT_STREQ(definition->GetParameterizeShape()->ClassName(), "TCaIShapedGirderParameterizeShape");
    const std::vector<TCaComponent*> floors = instances[0]->GetFloorComponents();
    ASSERT_FALSE(floors.empty());
    const struct {
        const char* Code;
        double Value;
    } sizes[] = {{"a", 13}, {"b", 13}, {"c", 200}, {"d", 8}, {"e", 400}};
    for (const auto& size : sizes) {
        EXPECT_DOUBLE_EQ(param(definition->GetParameterizeShape(), size.Code), size.Value) << size.Code;
        EXPECT_DOUBLE_EQ(param(floors.front()->GetParameterizeShape(), size.Code), size.Value) << size.Code;
    }
    // The section's area: two flanges 200 x 13 and a web 374 x 8.
    auto* placed = dynamic_cast<TCaListParameterizeShape*>(floors.front()->GetParameterizeShape());
    ASSERT_NE(placed, nullptr);
    placed->Calculate();
    EXPECT_NEAR(placed->GetShapeResultList()->GetParamFloatByCode("断面面积"), 2 * 200 * 13 + 374 * 8, 1e-6);
    EXPECT_EQ(instances[1]->GetComponentSetObj(), definition);
    EXPECT_NE(instances[2]->GetComponentSetObj(), definition);
    EXPECT_DOUBLE_EQ(param(instances[2]->GetComponentSetObj()->GetParameterizeShape(), "d"), 10);
    TCaBaseParameterizeShape* rectangle = instances[3]->GetComponentSetObj()->GetParameterizeShape();
    ASSERT_NE(rectangle, nullptr);
    EXPECT_STREQ(rectangle->ClassName(), "TCaRectangleGirderParameterizeShape");
    EXPECT_DOUBLE_EQ(param(rectangle, "b"), 200);
    EXPECT_DOUBLE_EQ(param(rectangle, "h"), 400);
}

// Lintels sit on a brick wall that holds both their ends.
TEST_F(BeamImport, ALintelNeedsABrickWallUnderBothEnds)
{
    const std::string width = R"({"Name":"宽度","Value":"240"})";
    Import(kvld::test::Product("IfcWall", "砖墙240", Rectangle(0, 0, 6, 0.24),
                               R"({"Name":"ExtendToStructure","Value":"240"})") +
           "," + kvld::test::Product("IfcBeam", "GL1 过梁", Rectangle(2, 0, 2, 0.24), width) + "," +
           kvld::test::Product("IfcBeam", "GL2 过梁", Rectangle(5, 0, 2, 0.24), width));
    // The lintel without a wall under both ends is told of as an item by hand.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].FText, "模型中有以下内容未转为构件：\r\n记为手工录入项：IfcBeam 1个");
    const std::vector<TCaBluePrintComponent*> instances = Instances();
    ASSERT_EQ(instances.size(), 2u);
    EXPECT_EQ(instances[1]->GetComponentSetObj()->GetCompSubClass(), "过梁");
    TCaDigitizerShape* wall = nullptr;
    TCaDigitizerShape* lintel = nullptr;
    for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*FProject.GetCurBluePrint())) {
        if (kvld::ComponentOf(shape) == instances[0])
            wall = shape;
        else
            lintel = shape;
    }
    ASSERT_TRUE(wall && lintel);
    ASSERT_EQ(lintel->GetPointList()->GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* point = dynamic_cast<TCaBaseParasiticPoint*>(lintel->GetPointList()->GetPoint(i));
        ASSERT_NE(point, nullptr) << i;
        EXPECT_EQ(point->GetHostShape(), wall) << i;
    }
    EXPECT_NE(FProject.GetManualInputCompList()->FindComponentByName("GL2 过梁"), nullptr)
        << "its end lies beyond the wall";
}
