// The definitions wall recognition finds again or makes from the system
// library, by kind, name, thickness, position and floor.
#include "BusiModel/Commands/CadRecognition/unCaWallDistinguishCommand.h"

#include "BusiModel/CadRecognition/unCaWallDistinguish.h"
#include "BusiModel/Commands/CadRecognition/kvldWallTexts.h"

#include "BusiModel/Commands/PlanView/PlanMediatorScene.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/SystemLibrary.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kvld::wall::TWallTexts;

class WallDistinguishSets : public kvld::test::PlanMediatorScene {
protected:
    WallDistinguishSets()
    {
        kvld::test::LoadShippedSystemLibrary();
        FMediator.SetBluePrint(FSheet);
        FCommand.SetMediator(&FMediator);
        FCommand.Start();
    }
    static std::string Param(TCaComponentSet& Set, const char* Code)
    {
        return Set.GetCurrentTemplate()->GetParamList()->GetParamResultByCode(Code);
    }
    int Count() const { return FProject.GetComponentSetList()->GetCount(); }

    TCaImageMediator FMediator;
    TCaWallDistinguishCommand FCommand;
};

TEST_F(WallDistinguishSets, BrickWallsAreFoundAgainByNameThicknessPositionAndFloor)
{
    TCaComponentSet* thick = FCommand.FindOrCreateWallSet({"240", "内墙", "砖内墙(240)"});
    ASSERT_NE(thick, nullptr);
    EXPECT_EQ(thick->GetName(), "砖内墙(240)");
    EXPECT_EQ(thick->GetCompSubClass(), "砖墙");
    EXPECT_EQ(Param(*thick, "墙体厚度"), "240");
    EXPECT_EQ(Param(*thick, "墙位置"), "内墙");
    EXPECT_EQ(thick->GetFloorIDPath(), FSheet->GetMapToFloor()->GetIDPath());
    ASSERT_NE(thick->GetParameterizeShape(), nullptr);
    EXPECT_EQ(std::string(thick->GetParameterizeShape()->ClassName()), "TCaWallCompParameterizeShape");

    TCaComponentSet* thin = FCommand.FindOrCreateWallSet({"200", "内墙", "砖内墙(200)"});
    ASSERT_NE(thin, nullptr);
    EXPECT_EQ(thin->GetName(), "砖内墙(200)");
    EXPECT_EQ(FCommand.FindOrCreateWallSet({"240", "内墙", "砖内墙(240)"}), thick);
    EXPECT_EQ(Count(), 2);

    // The same name with another position is a wall of its own.
    thick->GetCurrentTemplate()->GetParamList()->SetParamExprByCode("墙位置", "外墙");
    thick->GetCurrentTemplate()->GetParamList()->CalculateAll();
    ASSERT_EQ(Param(*thick, "墙位置"), "外墙");
    TCaComponentSet* other = FCommand.FindOrCreateWallSet({"240", "内墙", "砖内墙(240)"});
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, thick);
    EXPECT_EQ(other->GetName(), "砖内墙(240)1");
    EXPECT_EQ(FCommand.FindOrCreateWallSet({"240", "内墙", "砖内墙(240)"}), other);
    EXPECT_EQ(FCommand.FindOrCreateWallSet({"240", "外墙", "砖内墙(240)"}), thick) << "names are kept as given";

    // Another floor makes its own definition of the name.
    TCaBluePrint* upper = kvld::test::AddFloorSheet(FProject, "2");
    FProject.GetBluePrintList()->SetCurrentBluePrintID(upper->GetID());
    FMediator.SetBluePrint(upper);
    TCaComponentSet* above = FCommand.FindOrCreateWallSet({"200", "内墙", "砖内墙(200)"});
    ASSERT_NE(above, nullptr);
    EXPECT_NE(above, thin);
    EXPECT_EQ(above->GetName(), "砖内墙(200)");
    EXPECT_EQ(above->GetFloorIDPath(), upper->GetMapToFloor()->GetIDPath());
}

TEST_F(WallDistinguishSets, LabelledConcreteWallsAreFoundByNameAlone)
{
    FCommand.SetWallKind(kvld::wall::kLabelledConcreteWalls);
    TCaComponentSet* q1 = FCommand.FindOrCreateWallSet({"200", "外墙", "Q1"});
    ASSERT_NE(q1, nullptr);
    EXPECT_EQ(q1->GetCompSubClass(), "砼墙");
    EXPECT_EQ(Param(*q1, "墙体厚度"), "200");
    EXPECT_EQ(FCommand.FindOrCreateWallSet({"300", "内墙", "Q1"}), q1);
    // A brick kind looks only among brick walls.
    FCommand.SetWallKind(kvld::wall::kBrickWalls);
    TCaComponentSet* brick = FCommand.FindOrCreateWallSet({"200", "外墙", "Q1"});
    ASSERT_NE(brick, nullptr);
    EXPECT_NE(brick, q1);
    EXPECT_EQ(brick->GetCompSubClass(), "砖墙");
}

TEST_F(WallDistinguishSets, HintAndSettingsInDrawingUnits)
{
    std::string hint;
    FCommand.GetHint(hint);
    EXPECT_EQ(hint, "请选择CAD图纸上的一根墙边线");
    // The shipped options' model lengths through the sheet's scale of 1:2.
    FSheet->SetHorzScale(2);
    FCommand.ReadSettings();
    EXPECT_EQ(FCommand.GetTextDistance(), 250);
    EXPECT_EQ(FCommand.GetOutlineExtendLength(), 50);
    EXPECT_EQ(FCommand.GetMergeDistance(), 25);
    EXPECT_EQ(FCommand.GetLineExtend(), 100);
}

TEST_F(WallDistinguishSets, TheEngineConvertsThroughTheViewsMediator)
{
    TCaDistinguishList* working = FCommand.GetEngine().GetWorkingSet();
    ASSERT_NE(working, nullptr);
    ASSERT_NE(FCommand.GetRecognitionMediator(), nullptr);
    EXPECT_EQ(working->GetMediator(), FCommand.GetRecognitionMediator());
    EXPECT_EQ(working->GetMediator()->GetCurrentSheet(), FSheet);
}

} // namespace
