// Footings of an imported model: kind from the footing type, material and
// name; the outline from the highest level of the faces.
#include "BusiModel/Ifc/unCaFootingBuilding.h"

#include "BusiModel/Ifc/IfcImportScene.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using FootingImport = kvld::test::IfcImportScene;
using kvld::test::Rectangle;

std::string Footing(std::string_view Name, std::string_view Type, std::string_view Properties,
                    const kvld::test::TCorners& Corners = Rectangle(0, 0, 2, 2))
{
    std::string footing = kvld::test::Product("IfcFooting", Name, Corners, Properties);
    if (!Type.empty())
        footing.insert(footing.size() - 1, std::string(R"(,"FootingType":")") + std::string(Type) + "\"");
    return footing;
}

} // namespace

TEST_F(FootingImport, KindsFromTypeMaterialAndName)
{
    Import(Footing("J1", "PAD_FOOTING", R"({"Name":"长度","Value":"2000"})") + "," +
           Footing("TJ1", "STRIP_FOOTING",
                   R"({"Name":"结构材质","Value":"\\X2\\6DF751DD571F\\X0\\"},{"Name":"宽度","Value":"1000"})",
                   Rectangle(3, 0, 6, 1)) +
           "," + Footing("CT1", "CAISSON_FOUNDATION", R"({"Name":"体积","Value":"3"})") + "," +
           Footing("X", "", R"({"Name":"体积","Value":"1"})"));
    // The caisson and the footing of no kind are told of as items by hand.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].FText, "模型中有以下内容未转为构件：\r\n记为手工录入项：IfcFooting 2个");
    const std::vector<TCaBluePrintComponent*> instances = Instances();
    ASSERT_EQ(instances.size(), 2u);
    TCaComponentSet* pad = instances[0]->GetComponentSetObj();
    EXPECT_EQ(pad->GetCompSubClass(), "独立基础");
    EXPECT_STREQ(pad->GetParameterizeShape()->ClassName(), "TCaCubeParameterizeShape");
    TCaComponentSet* strip = instances[1]->GetComponentSetObj();
    EXPECT_EQ(strip->GetCompSubClass(), "砼条基") << "the material decodes to 混凝土";
    EXPECT_STREQ(strip->GetParameterizeShape()->ClassName(), "TCaRectangleBaseParameterizeShape");
    TCaManualInputCompList& items = *FProject.GetManualInputCompList();
    EXPECT_NE(items.FindComponentByName("CT1"), nullptr) << "no system definition of that kind";
    EXPECT_NE(items.FindComponentByName("X"), nullptr) << "no kind at all";
}

// A pile cap not named 矩形 takes the figure the recogniser names; the
// isosceles right-angled hexagon reads its widths and lengths.
TEST_F(FootingImport, PileCapsTakeTheRecognisedFigure)
{
    const kvld::test::TCorners hexagon{{0, 0}, {3, 0}, {3, 1}, {2, 2}, {1, 2}, {0, 1}};
    Import(Footing("CT1 承台", "PILE_CAP",
                   R"({"Name":"宽度","Value":"3000"},{"Name":"宽度缩进","Value":"1000"},)"
                   R"({"Name":"长度","Value":"2000"},{"Name":"长度 1","Value":"1000"})",
                   hexagon) +
           "," + Footing("CT2 承台", "PILE_CAP", "", kvld::test::Circle(6, 0, 0.6, 6)));
    EXPECT_TRUE(Messages().empty()) << (Messages().empty() ? "" : Messages().front().FText);
    const std::vector<TCaBluePrintComponent*> instances = Instances();
    ASSERT_EQ(instances.size(), 2u);
    TCaBaseParameterizeShape* cap = instances[0]->GetComponentSetObj()->GetParameterizeShape();
    ASSERT_NE(cap, nullptr);
    EXPECT_STREQ(cap->ClassName(), "TCaDyzjHexagonPegStageParameterizeShape");
    auto* params = dynamic_cast<TCaListParameterizeShape*>(cap)->GetShapeParamList();
    EXPECT_DOUBLE_EQ(params->GetParamFloatByCode("A"), 1000);
    EXPECT_DOUBLE_EQ(params->GetParamFloatByCode("C"), 3000);
    EXPECT_DOUBLE_EQ(params->GetParamFloatByCode("D"), 1000);
    EXPECT_DOUBLE_EQ(params->GetParamFloatByCode("E"), 1000);
    EXPECT_STREQ(instances[1]->GetComponentSetObj()->GetParameterizeShape()->ClassName(),
                 "TCaHexagonPegStageParameterizeShape");
}
