#include "BusiModel/Rules/kvldRuleCollectModelIntf.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "BusiModel/Rules/unCaRuleItem.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "support/RuleLineComponent.h"
#include "support/RuleLineEvaluator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::test::TResultComponent;

// A component with the holes of its slab and the related components of a ring beam.
class TCollectComponent : public TResultComponent, public kvld::IRuleCollectComponent {
public:
    using TResultComponent::TResultComponent;
    int GetSlabHoleCount() override { return static_cast<int>(FHoles.size()); }
    void GetSlabHole(int Index, double& Area, double& Perimeter) override
    {
        Area = FHoles.at(static_cast<std::size_t>(Index)).first;
        Perimeter = FHoles.at(static_cast<std::size_t>(Index)).second;
    }
    bool IsLineAreaShaped() override { return FLineArea; }
    std::vector<std::string> GetRelatedComponentIDPaths() override { return FRelated; }

    std::vector<std::pair<double, double>> FHoles;
    bool FLineArea = true;
    std::vector<std::string> FRelated;
};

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

TEST_F(CollectPasses, SlabHolesAboveTheThresholdGiveAreaAndSideLines)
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
    EXPECT_EQ(Lines(*slab.FQuota), "-1.2;4.4*0.12;");
    EXPECT_FALSE(slab.FQuota->AddSlabHoleLines("定额实体"));
    EXPECT_EQ(slab.FQuota->Count(), 3); // the volume line only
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

} // namespace
