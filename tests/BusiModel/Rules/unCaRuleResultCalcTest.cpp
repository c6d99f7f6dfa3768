#include "BusiModel/Rules/unCaRuleResultCalc.h"

#include "BusiModel/Rules/kvldDeductionModelIntf.h"
#include "BusiModel/Rules/unCaDeductItemScratchpad.h"
#include "BusiModel/Rules/unCaRuleItem.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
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

} // namespace
