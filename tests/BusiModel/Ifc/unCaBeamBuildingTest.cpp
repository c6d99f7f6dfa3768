// Beams of an imported model: kind and category from the name and beam type.
#include "BusiModel/Ifc/unCaBeamBuilding.h"

#include "BusiModel/Ifc/IfcImportScene.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParamList.h"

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
