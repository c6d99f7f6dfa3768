// The wall's steel data builds its bars from the notations of its steel
// parameters.
#include "BusiModel/SteelCalcKinds/unCaWallCompSteelData.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/SectionShapes/unCaRectangleParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/Steel/unCaWallCompSteel.h"
#include "BusiModel/SteelCalcKinds/unCaBaseWallSteelCalc.h"
#include "SteelCalcScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Registers the steel item, wall steel and wall calculation classes on top of the base scene, so
// that a wall component can create its steel data and that data can create bars.
class WallCompSteelData : public kvld::test::TSteelCalcScene {
protected:
    void SetUp() override
    {
        TSteelCalcScene::SetUp();
        RegisterSteelItemClasses();
        RegisterWallSteelClasses();
        RegisterWallSteelCalcClasses();
        // The tie notation below uses diameter 8, and the notation check refuses a diameter that
        // the weight table does not hold.
        FWeights->AddProportion("8", "0.395", "0.395", "普通钢筋");
    }
};

} // namespace

TEST_F(WallCompSteelData, TiesComeFromTheTieParameterOnly)
{
    auto wall = kvld::MakeObject<TCaComponent>();
    wall->SetCompCategory("墙");
    wall->SetCompSubClass("砼墙");
    auto rectangle = kvld::MakeObject<TCaRectangleParameterizeShape>();
    rectangle->AfterConstruction();
    rectangle->InitNewShape();
    // Clearing leaves the two parameters added below as the only ones, so the single bar expected
    // later can be traced to them.
    TCaCompSteelParamList* params = rectangle->GetSteelParamList();
    params->Clear();
    // Both parameters carry the same valid tie text, so only the code can decide: 墙身拉筋 gives a tie
    // and 箍筋 gives nothing.
    for (const auto& [code, text] : {std::pair{"墙身拉筋", "A8@600*600"}, {"箍筋", "A8@600*600"}})
        params->AddParam(code, code, text, "钢筋信息", ptText, etEditBox, "");
    // The move hands the shape to the wall and leaves the local pointer empty, so the parameters
    // have to be filled in before it.
    wall->SetParameterizeShape(std::move(rectangle));
    TCaSteel& steel = dynamic_cast<TCaSteel&>(*wall->GetCaSteel()->GetSteelItem());
    auto* data = dynamic_cast<TCaWallCompSteelData*>(steel.GetCompSteelData());
    ASSERT_NE(data, nullptr);

    // The call without a component comes first, while the list is still empty, so a bar made by
    // mistake would show up.
    data->GenerateSteel(nullptr);
    EXPECT_EQ(data->GetCompSteelList()->GetCount(), 0) << "no component";
    data->GenerateSteel(wall.get());
    ASSERT_EQ(data->GetCompSteelList()->GetCount(), 1);
    auto* tie = dynamic_cast<TCaWallCompStretchSteel*>(data->GetCompSteelList()->Items(0));
    ASSERT_NE(tie, nullptr);
    EXPECT_EQ(tie->GetSpacing(), "600*600");

    EXPECT_FALSE(data->IsCalculated());
    data->SetCalculated(true);
    EXPECT_TRUE(data->IsCalculated());
    data->SetCalculated(false);
    EXPECT_FALSE(data->IsCalculated()) << "a new calculation calculates the bars again";
}
