#include "BusiModel/Rules/kvldRuleCollectModelIntf.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "BusiModel/Rules/unCaRuleItem.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "support/RuleBuildComponent.h"
#include "support/RuleLineEvaluator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A component with the holes of its slab, the related components of a ring
// beam and the components in its sections.
using TCollectComponent = kvld::test::TBuildComponent;

// "是" for every deduct item of the result type.
void Deducts(TCaResvLenRuleListBase& Rules, std::string_view Code, std::string_view Item)
{
    Rules.AddRule(Code, Code)->AddBranch("扣减项目", Item)->SetValue("是");
}

std::string Lines(const TCaBaseRuleResultList& List)
{
    std::string text;
    for (int i = 0; i < List.Count(); ++i)
        text += List.GetItem(i)->GetParamExpr() + ";";
    return text;
}

struct CollectPasses : ::testing::Test {
    kvld::test::TRuleLineEvaluatorScope FEvaluator;
    std::unique_ptr<TCaResvLenRuleList> FQuotaRules = kvld::MakeObject<TCaResvLenRuleList>();
};

// The slab's area is net of the holes cut out of it: a hole adds only its
// side faces to the formwork (4.4 m x 0.12 m) and takes nothing off again.
TEST_F(CollectPasses, SlabHolesAboveTheThresholdAddOnlyTheirSideFacesToTheFormwork)
{
    TCollectComponent slab("B1", "板", "现浇板");
    slab.FQuota->SetOwner(&slab);
    slab.FProjectQuota = FQuotaRules.get();
    slab.Set("面积", 20, "m2");
    slab.Set("板厚", 120, "mm");
    slab.Set("模板支撑高度", 3.0, "m");
    slab.Set("超高模板起算高度", 3.6, "m");
    slab.FHoles = {{1.2e6, 4400}, {0.3e6, 2200}};
    EXPECT_FALSE(slab.FQuota->AddSlabHoleLines("定额模板"));
    EXPECT_EQ(Lines(*slab.FQuota), ""); // no rule: nothing
    Deducts(*FQuotaRules, "定额模板", "洞");
    Deducts(*FQuotaRules, "定额实体", "洞");
    EXPECT_FALSE(slab.FQuota->AddSlabHoleLines("定额模板"));
    // The 0.3 m² hole is not above the threshold.
    EXPECT_EQ(Lines(*slab.FQuota), "4.4*0.12;");
    EXPECT_FALSE(slab.FQuota->AddSlabHoleLines("定额实体"));
    EXPECT_EQ(slab.FQuota->Count(), 1); // no volume line
}

TEST_F(CollectPasses, ARingBeamBelowTheHostTopGivesOneLinePerReferenceToIt)
{
    Deducts(*FQuotaRules, "定额实体", "圈梁");
    // Lines of the wall from a ring beam changed by Change.
    const auto linesWith = [&](void (*Change)(TCollectComponent&)) {
        TCollectComponent wall("Q1", "墙", "砖墙");
        wall.FIDPath = "5";
        wall.FProjectQuota = FQuotaRules.get();
        wall.Set("顶标高", 3, "m");
        TCollectComponent ring("QL1", "梁", "圈梁");
        ring.Set("底标高", 2.76, "m");
        ring.Set("清单实体", 0.5, "m3");
        ring.FRelated = {"4", "5"};
        Change(ring);
        EXPECT_EQ(wall.FQuota->AddRingBeamLines(&wall, &ring, "定额实体"), 0);
        return Lines(*wall.FQuota);
    };
    EXPECT_EQ(linesWith([](TCollectComponent&) {}), "-0.5;");
    EXPECT_EQ(linesWith([](TCollectComponent& R) { R.FRelated = {"5", "5"}; }), "-0.5;-0.5;");
    // Not below the top, not a line-area shape, not related: none.
    EXPECT_EQ(linesWith([](TCollectComponent& R) { R.Set("底标高", 3, "m"); }), "");
    EXPECT_EQ(linesWith([](TCollectComponent& R) { R.FLineArea = false; }), "");
    EXPECT_EQ(linesWith([](TCollectComponent& R) { R.FRelated = {"4"}; }), "");
}

TEST_F(CollectPasses, BrickWallSectionsAskTheRuleWithTheEntityOfTheirResultType)
{
    Deducts(*FQuotaRules, "定额实体", "门");
    Deducts(*FQuotaRules, "定额实体", "洞");
    TCollectComponent wall("Q1", "墙", "填充墙");
    wall.FQuota->SetOwner(&wall);
    wall.FProjectQuota = FQuotaRules.get();
    wall.Set("墙体厚度", 200, "mm");
    TCollectComponent door("M1", "门窗洞口", "门");
    door.Set("定额门面积", 2, "m2");
    TCollectComponent hole("D1", "门窗洞口", "洞");
    hole.Set("定额墙洞面积", 1, "m2");
    hole.Set("洞口面积", 1, "m2");
    TCollectComponent window("C1", "门窗洞口", "窗"); // the rule does not deduct it
    window.Set("定额窗面积", 1.5, "m2");
    wall.FSectionComponents = {&door, &window, &hole};
    door.FIDPath = "M";
    window.FIDPath = "C";
    hole.FIDPath = "D";
    // Asked as "定额实体", written as the wall's own result type.
    EXPECT_EQ(wall.FQuota->AddBrickWallLines(&wall, "砖墙定额实体"), 0);
    EXPECT_EQ(Lines(*wall.FQuota), "-0.4;-0.2;");
    EXPECT_EQ(wall.FQuota->GetItem(0)->GetResultType(), "砖墙定额实体");
    // The wall calculated again outside the list's pass adds no line twice.
    EXPECT_EQ(wall.FQuota->AddBrickWallLines(&wall, "砖墙定额实体"), 0);
    EXPECT_EQ(Lines(*wall.FQuota), "-0.4;-0.2;");
    EXPECT_EQ(wall.FQuota->AddBrickWallLines(&wall, "定额模板"), 0);
    EXPECT_EQ(wall.FQuota->Count(), 2); // no rule of formwork
}

TEST_F(CollectPasses, CopingAndFoundationDigPassesNeedTheirKindsAndShapes)
{
    TCollectComponent wall("Q1", "墙", "砼墙");
    TCollectComponent coping("YD1", "其它", "压顶");
    // Without drawn shapes neither the parallel test nor the pillar test can run.
    EXPECT_EQ(wall.FQuota->AddCopingLines(&wall, &coping, "定额实体"), 0);
    EXPECT_EQ(wall.FQuota->Count(), 0);

    TCollectComponent beam("JL1", "梁", "基础梁");
    beam.AddRect(0, 0, 6000, 400);
    beam.Set("开挖深度", 1.5, "m");
    beam.Set("顶标高", -0.5, "m");
    TCollectComponent pillar("KZ1", "柱", "砼柱");
    pillar.AddRect(1000, 0, 1400, 400);
    pillar.Set("底标高", -1.5, "m");
    EXPECT_EQ(beam.FBill->AddFoundationBeamDigLines(&beam, &pillar, "清单土方开挖"), 0);
    EXPECT_EQ(Lines(*beam.FBill), "0.24;");
    EXPECT_EQ(beam.FBill->AddFoundationBeamDigLines(&beam, &pillar, "清单实体"), 0);
    pillar.Set("底标高", -0.505, "m"); // not more than 0.01 below the beam's top
    EXPECT_EQ(beam.FBill->AddFoundationBeamDigLines(&beam, &pillar, "清单土方开挖"), 0);
    pillar.FSubClass = "构造柱";
    pillar.Set("底标高", -1.5, "m");
    EXPECT_EQ(beam.FBill->AddFoundationBeamDigLines(&beam, &pillar, "清单土方开挖"), 0);
    EXPECT_EQ(beam.FBill->Count(), 1);
}

TEST_F(CollectPasses, AnOpeningMustBeAPointComponent)
{
    Deducts(*FQuotaRules, "定额模板", "窗");
    TCollectComponent wall("Q1", "墙", "砼墙");
    wall.FProjectQuota = FQuotaRules.get();
    TCollectComponent window("C1", "门窗洞口", "窗");
    window.Set("洞口面积", 1.8, "m2");
    window.Set("洞侧壁模板", 0.72, "m2");
    // Shapes that are no plan shapes, or a neighbour not drawn as a point: none.
    EXPECT_EQ(wall.FQuota->AddOpeningLine(&wall, &window, &wall, &window, "定额模板"), 0);
    window.FPoint = true;
    EXPECT_EQ(wall.FQuota->AddOpeningLine(&wall, &window, nullptr, nullptr, "定额模板"), 0);
    EXPECT_EQ(wall.FQuota->Count(), 0);
}

} // namespace
