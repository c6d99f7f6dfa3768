// A project component answers the wall, coping and dig lines and its lists'
// regeneration from its sheet component: its drawn shape, quantities and
// parameters.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/ComponentSets/BluePrintComponentScene.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::test::TProjectScene;

// The queries run in two stages: the null answers hold before DrawSection, the others after it, so
// the order of the steps is part of the test.
TEST(ComponentRuleBuild, DrawnShapeQuantitiesAndParameters)
{
    TProjectScene scene;
    scene.FComponent->SetFloorCount(1);
    TCaComponent* wall = scene.FComponent->GetFloorComponent(0);
    ASSERT_NE(wall, nullptr);
    TCaCompParamList* params = wall->GetParamList();
    ASSERT_NE(params, nullptr);
    {
        // Undo is suspended only while the three parameters are added; the scope closes before the
        // first query.
        kvld::TUndoSuspendScope suspended;
        params->AddParam("清单实体", "清单实体", etEditBox, pitInput, ptText, "清单工程量", false, "1");
        params->AddParam("墙净长", "墙净长", etEditBox, pitInput, ptText, "其它", false, "1");
        params->AddParam("定额模板", "定额模板", etEditBox, pitInput, ptText, "定额工程量", false, "1");
    }
    kvld::IRuleBuildComponent& build = *wall;
    // 清单实体 and 定额模板 were added under 清单工程量 and 定额工程量, 墙净长 under 其它: the last is left out, and the
    // other two keep the order they were added in.
    std::vector<std::string> quantities = build.GetQuantityParamNames();
    EXPECT_EQ(quantities, (std::vector<std::string>{"清单实体", "定额模板"}));
    // An empty name answers the first item of the list, whereas an unknown name answers null.
    EXPECT_EQ(build.GetParamItem(""), params->Items(0));
    EXPECT_EQ(build.GetParamItem("定额模板"), wall->FindParam("定额模板"));
    EXPECT_EQ(build.GetParamItem("无此参数"), nullptr);
    // No result is checked; the call only has to run through while nothing is drawn yet.
    build.CalculateAllParams();

    EXPECT_EQ(build.GetOwnDrawShape(), nullptr);
    EXPECT_EQ(build.GetDrawnFloorPolygons(), nullptr);
    TCaDigitizerShape* shape = scene.DrawSection();
    EXPECT_EQ(build.GetOwnDrawShape(), shape);
    EXPECT_FALSE(build.IsPointShaped());
    // No shape carries points of the wall's sections.
    EXPECT_TRUE(build.GetSectionComponentsOnFloor().empty());
    EXPECT_DOUBLE_EQ(build.GetFloorBottom(), wall->GetFloorBotElevation());
}

TEST(ComponentRuleBuild, AComponentWithoutSheetComponentHasNothingDrawn)
{
    // Made bare, without a scene, so each query must answer null, empty or 0 instead of reaching
    // for a sheet component.
    auto component = kvld::MakeObject<TCaComponent>();
    kvld::IRuleBuildComponent& build = *component;
    EXPECT_EQ(build.GetOwnDrawShape(), nullptr);
    EXPECT_EQ(build.GetDrawnFloorPolygons(), nullptr);
    EXPECT_TRUE(build.GetSectionComponentsOnFloor().empty());
    EXPECT_DOUBLE_EQ(build.GetFloorBottom(), 0);
}

} // namespace
