// A list regenerates its own component's lines from the shapes beside its
// drawn shape and from its holes, keeping what the user chose.
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "support/RuleBuildComponent.h"
#include "support/RuleLineEvaluator.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::TBuildComponent;

// A sheet holding plan shapes, drawn 1:1.
class TRuleSheet : public kvld::test::TPlainList, public ICaBluePrint {
    KVLD_CLASS(TRuleSheet, kvld::test::TPlainList)

public:
    double GetHorzScale() override { return 1; }
    double GetVertScale() override { return 1; }
    double ImageToModelX(double X) override { return X; }
    double ImageToModelY(double Y) override { return Y; }
    GPointF ModelToImage(const GPointF& P) override { return P; }
    GPointF AddAxisNetOrigin(const GPointF& P) override { return P; }
    std::int8_t GetRoundDigit() override { return -2; }
};

void Deducts(TCaResvLenRuleListBase& Rules, std::string_view Code, std::string_view Item)
{
    Rules.AddRule(Code, Code)->AddBranch("扣减项目", Item)->SetValue("是");
}

std::string Lines(const TCaBaseRuleResultList& List)
{
    std::string text;
    for (int i = 0; i < List.Count(); ++i) {
        const TCaRuleItem& item = *List.GetItem(i);
        text += item.GetParamExpr() + (item.GetIsSelected() ? "" : "(off)") + ";";
    }
    return text;
}

// A slab with a hole of 1.2 m² drawn on a sheet beside another shape.
struct RuleResultRebuild : ::testing::Test {
    kvld::test::TRuleLineEvaluatorScope FEvaluator;
    std::unique_ptr<TCaResvLenRuleList> FRules = kvld::MakeObject<TCaResvLenRuleList>();
    // A sheet is found only below an owner.
    TCaBaseItem FRoot;
    std::unique_ptr<TRuleSheet> FSheet = kvld::MakeObject<TRuleSheet>();
    TBuildComponent FSlab{"B1", "板", "现浇板"};
    TCaBaseRuleResultList& FList = *FSlab.FQuota;

    RuleResultRebuild()
    {
        Deducts(*FRules, "定额模板", "洞");
        Deducts(*FRules, "定额实体", "洞");
        FSheet->SetOwner(&FRoot);
        FList.SetOwner(&FSlab);
        FSlab.FProjectQuota = FRules.get();
        FSlab.Set("面积", 20, "m2");
        FSlab.Set("板厚", 120, "mm");
        FSlab.Set("模板支撑高度", 3.0, "m");
        FSlab.Set("超高模板起算高度", 3.6, "m");
        FSlab.Set("顶标高", 3, "m");
        FSlab.Set("底标高", 2.88, "m");
        FSlab.FHoles = {{1.2e6, 4400}};
        FSlab.FQuantities = {"定额模板", "定额实体"};
        FSheet->AddNew<TCaDigitizerShape>();
        FSlab.FShape = FSheet->AddNew<TCaDigitizerShape>();
    }
};

TEST_F(RuleResultRebuild, RegenerationIsStableAndKeepsTheUsersChoices)
{
    EXPECT_EQ(FList.Rebuild(), 0);
    const std::string first = Lines(FList);
    // The hole's side faces; its area and volume are already out of the
    // slab's area.
    EXPECT_EQ(first, "4.4*0.12;");
    EXPECT_EQ(FList.Rebuild(), 0);
    EXPECT_EQ(Lines(FList), first);

    FList.GetItem(0)->SetIsSelected(false);
    auto custom = kvld::MakeObject<TCaDERuleItem>();
    custom->SetIsCustom(true);
    custom->SetParamExpr("-1");
    FList.AddItem(custom.release());
    EXPECT_EQ(FList.Rebuild(), 0);
    // The custom line stays in front of the regenerated ones.
    EXPECT_EQ(Lines(FList), "-1;4.4*0.12(off);");
}

TEST_F(RuleResultRebuild, NoLinesWithoutAShapeOrHeight)
{
    FList.Rebuild();
    FSlab.Set("顶标高", 2.88, "m");
    EXPECT_EQ(FList.Rebuild(), 0);
    EXPECT_EQ(FList.Count(), 0);
    FSlab.FParams["顶标高"].FCalculable = false; // not evaluable: the run reports it
    EXPECT_EQ(FList.Rebuild(), 1);
    FSlab.Set("顶标高", 3, "m");
    FSlab.FShape = nullptr;
    EXPECT_EQ(FList.Rebuild(), 0);
    EXPECT_EQ(FList.Count(), 0);
}

} // namespace

KVLD_DEFINE_CLASS_INLINE(TRuleSheet, kvld::test::TPlainList, nullptr, {})
