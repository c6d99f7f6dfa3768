#include "BusiModel/Rules/unCaRuleResultCalc.h"

#include "BusiModel/Rules/kvldDeductionModelIntf.h"
#include "BusiModel/Rules/unCaDeductItemScratchpad.h"
#include "BusiModel/Rules/unCaRuleItem.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "support/DeductionScene.h"
#include "support/RuleLineComponent.h"
#include "support/RuleLineEvaluator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kvld::test::TLineComponent;
using kvld::test::TResultComponent;

// A wall with its scratch pad and one neighbour it can find by ID path.
class TResultWall : public TResultComponent, public kvld::IDeductionComponent {
public:
    TResultWall() : TResultComponent("Q1", "墙", "砼墙")
    {
        FNeighbour.FIDPath = "12";
        FObjects["12"] = &FNeighbour;
    }
    bool GetTopBottomElevation(double&, double&, bool&) override { return false; }
    std::string GetFloorNo() override { return "1"; }
    TCaDeductItemScratchpad* GetDeductScratchpad() override { return FScratchpad.get(); }

    void Record(const char* ParamName, const char* Group, const char* NeighbourIDPath = "12")
    {
        auto item = kvld::MakeObject<TCaDeductItemScratchpadItem>();
        item->SetNeighbourIDPath(NeighbourIDPath);
        item->SetParamName(ParamName);
        item->SetParamGroup(Group);
        item->SetValue1(3000);
        item->SetValue2(2000);
        item->SetSign(0);
        FScratchpad->AddItem(item.release());
    }

    TLineComponent FNeighbour{"Z1", "柱", "砼柱"};
    std::unique_ptr<TCaDeductItemScratchpad> FScratchpad = kvld::MakeObject<TCaDeductItemScratchpad>();
};

struct ScratchpadPass : ::testing::Test {
    kvld::test::TRuleLineEvaluatorScope FEvaluator;
    TResultWall FWall;
};

TEST_F(ScratchpadPass, BillFormworkGoesToTheBillListOnlyUnderThe2013Bills)
{
    FWall.FYear = "2013";
    FWall.Record("清单模板", "清单工程量");
    TCaRuleResultCalc::DrainScratchpad(&FWall);
    ASSERT_EQ(FWall.FBill->Count(), 1);
    EXPECT_EQ(FWall.FQuota->Count(), 0);
    EXPECT_EQ(FWall.FBill->GetItem(0)->GetParamExpr(), "-(2*3)");
    EXPECT_TRUE(FWall.FBill->GetItem(0)->GetIsSelected());
    EXPECT_EQ(FWall.FScratchpad->GetCount(), 0);

    // Under the 2008 bills the record goes to the quota list, where a bill
    // formwork line is "0" and is dropped; quota formwork stays.
    FWall.FYear = "2008";
    FWall.Record("清单模板", "清单工程量");
    FWall.Record("定额模板", "定额工程量");
    TCaRuleResultCalc::DrainScratchpad(&FWall);
    EXPECT_EQ(FWall.FBill->Count(), 1);
    ASSERT_EQ(FWall.FQuota->Count(), 1);
    EXPECT_EQ(FWall.FQuota->GetItem(0)->GetResultType(), "定额模板");
    EXPECT_NE(dynamic_cast<TCaDERuleItem*>(FWall.FQuota->GetItem(0)), nullptr);
}

TEST_F(ScratchpadPass, EntityRecordsAndLostNeighbours)
{
    FWall.Set("线宽", 200, "mm");
    FWall.Set("清单墙厚", 200, "mm");
    FWall.Record("清单实体", "清单工程量");
    FWall.Record("定额实体", "定额工程量", "99"); // no longer in the project
    FWall.Record("墙净长", "定额工程量");          // no line for this result type
    TCaRuleResultCalc::DrainScratchpad(&FWall);
    ASSERT_EQ(FWall.FBill->Count(), 1);
    EXPECT_EQ(FWall.FBill->GetItem(0)->GetCompName(), "Z1位置工程量");
    EXPECT_EQ(FWall.FBill->GetItem(0)->GetParamExpr(), "0.002*3");
    EXPECT_EQ(FWall.FQuota->Count(), 0);
    EXPECT_EQ(FWall.FScratchpad->GetCount(), 0);
}

// The collection passes of the drawn shape's floor instances against the
// shapes crossing it.
struct ShapeCollection : ::testing::Test {
    kvld::test::TRuleLineEvaluatorScope FEvaluator;
    kvld::test::TDeductionScene FScene;

    // A foundation beam on floor 3 and a pillar drawn only for floor 1.
    static kvld::test::TSceneShape& Beam(kvld::test::TDeductionScene& Scene)
    {
        auto& beam = Scene.AddShape("梁", "基础梁", {0, 0, 6000, 400}, -500, 0, {"3"});
        auto& pillar = Scene.AddShape("柱", "砼柱", {1000, 0, 1400, 400}, -1500, 3000, {"1"});
        kvld::test::TSceneComponent& instance = *beam.FComponent.FInstances[0];
        instance.FParams["开挖深度"] = {"", "", "m", 1.5};
        instance.FParams["顶标高"] = {"", "", "m", -0.5};
        instance.FQuantities = {"清单土方开挖", "墙净长"};
        instance.FGroups["清单土方开挖"] = "清单工程量";
        pillar.FComponent.FInstances[0]->FParams["底标高"] = {"", "", "m", -1.5};
        kvld::test::TDeductionScene::Meet(beam, pillar);
        return beam;
    }
    static std::string Lines(const TCaBaseRuleResultList& List)
    {
        std::string text;
        for (int i = 0; i < List.Count(); ++i)
            text += List.GetItem(i)->GetCompName() + "=" + List.GetItem(i)->GetDeductionResult() + ";";
        return text;
    }
};

TEST_F(ShapeCollection, AFoundationBeamDigsWhereAPillarOfTheFirstFloorStands)
{
    auto& beam = Beam(FScene);
    EXPECT_EQ(TCaRuleResultCalc::CalcShape(&beam), 0);
    // Only the bill quantity of its group runs the passes.
    EXPECT_EQ(Lines(*beam.FComponent.FInstances[0]->FBill), "砼柱@1=0.24;");
    EXPECT_EQ(beam.FComponent.FInstances[0]->FQuota->Count(), 0);
}

TEST_F(ShapeCollection, ShapesOffTheAxisNetOrNotPlacedGiveNothing)
{
    for (const int variant : {0, 1}) {
        kvld::test::TDeductionScene scene;
        auto& beam = Beam(scene);
        kvld::test::TSceneShape& pillar = *scene.FShapes[1];
        if (variant == 0)
            pillar.FIsAdded = false;
        else
            scene.FSheet.FHasAxisNet = false;
        EXPECT_EQ(TCaRuleResultCalc::CalcShape(&beam), 0) << variant;
        EXPECT_EQ(beam.FComponent.FInstances[0]->FBill->Count(), 0) << variant;
    }
}

TEST_F(ShapeCollection, ABrickWallTakesOnlyItsSectionLines)
{
    std::unique_ptr<TCaResvLenRuleList> rules = kvld::MakeObject<TCaResvLenRuleList>();
    rules->AddRule("定额实体", "定额实体")->AddBranch("扣减项目", "门")->SetValue("是");
    auto& wall = FScene.AddShape("墙", "砖墙", {0, 0, 6000, 240}, 0, 3000);
    auto& door = FScene.AddShape("门窗洞口", "门", {1000, 0, 2000, 240}, 0, 2100);
    kvld::test::TDeductionScene::Meet(wall, door);
    kvld::test::TSceneComponent& instance = *wall.FComponent.FInstances[0];
    kvld::test::TSceneComponent& opening = *door.FComponent.FInstances[0];
    instance.FQuotaRules = rules.get();
    instance.FParams["墙体厚度"] = {"", "", "mm", 240};
    instance.FQuantities = {"砖墙定额实体"};
    instance.FGroups["砖墙定额实体"] = "定额工程量";
    opening.FParams["定额门面积"] = {"", "", "m2", 2.1};
    EXPECT_EQ(TCaRuleResultCalc::CalcShape(&wall), 0);
    EXPECT_EQ(instance.FQuota->Count(), 0); // the door is not in the wall's section
    instance.FSectionComponents = {&opening};
    EXPECT_EQ(TCaRuleResultCalc::CalcShape(&wall), 0);
    EXPECT_EQ(Lines(*instance.FQuota), "门@1=-0.5;");
}

} // namespace
