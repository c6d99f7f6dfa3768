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
