#include "BusiModel/Rules/unCaResvLenQDRuleList.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "support/RuleLineComponent.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using kvld::test::TLineComponent;
using kvld::test::TResultComponent;

// "是" for the item when the "面积" condition is Area (empty: when there is none).
void DeductsWhen(TCaResvLenRuleListBase& List, std::string_view Code, std::string_view Item, std::string_view Area)
{
    TRuleBranch* item = List.AddRule(Code, Code)->AddBranch("扣减项目", Item);
    if (Area.empty())
        item->SetValue("是");
    else
        item->AddBranch("面积", Area)->SetValue("是");
}

struct RuleFilter : ::testing::Test {
    TResultComponent FWall{"Q1", "墙", "砼墙"};
    std::unique_ptr<TCaResvLenQDRuleList> FBill = kvld::MakeObject<TCaResvLenQDRuleList>();
    std::unique_ptr<TCaResvLenRuleList> FQuota = kvld::MakeObject<TCaResvLenRuleList>();

    RuleFilter()
    {
        FWall.FProjectBill = FBill.get();
        FWall.FProjectQuota = FQuota.get();
    }
};

TEST_F(RuleFilter, BillHolesByTheBillYear)
{
    DeductsWhen(*FBill, "清单模板", "洞", "单孔面积大于0.3m2");
    DeductsWhen(*FBill, "清单模板", "门", "单孔面积大于1.0m2");
    struct TCase {
        const char* FYear;
        const char* FItem;
        double FArea;
        bool FDeducts;
    };
    const TCase cases[] = {
        {"2008", "洞", 0.5, true}, {"2008", "洞", 0.3, false}, {"2013", "洞", 0.5, false},
        {"2008", "门", 1.5, false}, {"2013", "门", 1.5, true}, {"2013", "门", 1.0, false},
    };
    for (const TCase& c : cases) {
        FWall.FYear = c.FYear;
        EXPECT_EQ(TCaQDRuleResultList::IsRuleDeduct(&FWall, "清单模板", c.FArea, c.FItem), c.FDeducts)
            << c.FYear << c.FItem << c.FArea;
    }
}

TEST_F(RuleFilter, QuotaConditionsAndTheConcreteWallFormwork)
{
    DeductsWhen(*FQuota, "定额模板", "洞", "单孔面积大于1.0m2");
    EXPECT_TRUE(TCaDERuleResultList::IsRuleDeduct(&FWall, "砼墙定额模板", 1.2, "洞"));
    EXPECT_FALSE(TCaDERuleResultList::IsRuleDeduct(&FWall, "定额模板", 1.0, "洞"));
    EXPECT_FALSE(TCaDERuleResultList::IsRuleDeduct(&FWall, "定额实体", 1.2, "洞")); // no rule

    TResultComponent slab("B1", "板", "现浇板");
    slab.FProjectQuota = FQuota.get();
    DeductsWhen(*FQuota, "定额实体", "砼柱", "柱截面面积大于0.3m2");
    EXPECT_TRUE(TCaDERuleResultList::IsRuleDeduct(&slab, "定额实体", 0.5, "砼柱"));
    EXPECT_FALSE(TCaDERuleResultList::IsRuleDeduct(&slab, "定额实体", 0.2, "砼柱"));
    EXPECT_FALSE(TCaDERuleResultList::IsRuleDeduct(&FWall, "定额实体", 0.5, "砼柱")); // a wall host
}

// The shipped quota and 2013 bill rules take a door or window of more than
// 1 m2 out of a wall's entity, on the "面积" conditions the filter gives them.
TEST_F(RuleFilter, TheShippedRulesTakeLargeOpeningsOutOfAWall)
{
    const std::filesystem::path data = std::filesystem::path(KVLD_RESOURCES) / "系统数据";
    ASSERT_EQ(FQuota->LoadFromFile(data / "定额规则" / "默认计算规则.rul"), 0);
    ASSERT_EQ(FBill->LoadFromFile(data / "清单规则" / "13清单" / "清单规则.rul"), 0);
    TResultComponent brick{"Q1", "墙", "砖墙"};
    brick.FProjectBill = FBill.get();
    brick.FProjectQuota = FQuota.get();
    brick.FYear = "2013";
    struct TCase {
        const char* FItem;
        double FArea;
        bool FDeducts;
    };
    const TCase cases[] = {{"门", 0.9 * 2.1, true}, {"窗", 1.5 * 1.5, true}, {"窗", 0.6 * 0.6, false}};
    for (const TCase& c : cases) {
        EXPECT_EQ(TCaDERuleResultList::IsRuleDeduct(&brick, "定额实体", c.FArea, c.FItem), c.FDeducts)
            << c.FItem << c.FArea;
        EXPECT_EQ(TCaQDRuleResultList::IsRuleDeduct(&brick, "清单实体", c.FArea, c.FItem), c.FDeducts)
            << c.FItem << c.FArea;
    }
}

TEST_F(RuleFilter, TheComponentsOwnRulesComeFirstWhenItHasAny)
{
    DeductsWhen(*FBill, "清单实体", "窗", "");
    auto own = kvld::MakeObject<TCaResvLenQDRuleList>();
    FWall.FOwnBill = own.get();
    EXPECT_EQ(TCaQDRuleResultList::GetRule(&FWall, "清单实体"), FBill->FindRule("清单实体"));
    own->AddRule("清单模板", "清单模板");
    EXPECT_EQ(TCaQDRuleResultList::GetRule(&FWall, "清单实体"), nullptr);
    FWall.FProjectBill = nullptr;
    FWall.FOwnBill = nullptr;
    EXPECT_EQ(TCaQDRuleResultList::GetRule(&FWall, "清单实体"), nullptr);
}

TEST_F(RuleFilter, NeighboursAreAskedWithTheirSubClassAndOpeningArea)
{
    FWall.FYear = "2013";
    DeductsWhen(*FBill, "清单模板", "窗", "单孔面积大于1.0m2");
    TLineComponent window("C1", "门窗洞口", "窗");
    window.Set("洞口面积", 1800000, "mm2");
    EXPECT_TRUE(TCaQDRuleResultList::IsNeighbourRuleDeduct(&FWall, &window, "清单模板"));
    window.Set("洞口面积", 900000, "mm2");
    EXPECT_FALSE(TCaQDRuleResultList::IsNeighbourRuleDeduct(&FWall, &window, "清单模板"));
    EXPECT_FALSE(TCaQDRuleResultList::IsNeighbourRuleDeduct(&FWall, nullptr, "清单模板"));
}

} // namespace
