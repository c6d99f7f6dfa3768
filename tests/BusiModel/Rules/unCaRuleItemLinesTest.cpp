#include "BusiModel/Rules/unCaRuleItem.h"

#include "BusiModel/Rules/kvldRuleLineModelIntf.h"
#include "support/RuleLineEvaluator.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using kvld::TRuleLineParam;

class TLineComponent : public TObject, public kvld::IRuleLineComponent {
public:
    TLineComponent(std::string Name, std::string Category, std::string SubClass)
        : FName(std::move(Name)), FCategory(std::move(Category)), FSubClass(std::move(SubClass))
    {
    }
    std::string GetCompName() override { return FName; }
    std::string GetCompCategory() override { return FCategory; }
    std::string GetCompSubClass() override { return FSubClass; }
    std::string GetPositionText() override { return "A/1"; }
    std::string GetIDPath() override { return "7"; }
    std::string GetQDYear() override { return FYear; }
    bool GetParam(std::string_view Name, TRuleLineParam& Param) override
    {
        const auto it = FParams.find(std::string(Name));
        if (it == FParams.end())
            return false;
        Param = it->second;
        return true;
    }
    // A calculable number parameter.
    void Set(const char* Name, double Value, const char* Unit)
    {
        FParams[Name] = TRuleLineParam{true, true, Value, Value, Unit};
    }

    std::string FName, FCategory, FSubClass;
    std::string FYear = "2008";
    std::map<std::string, TRuleLineParam> FParams;
};

class TRuleItemLines : public ::testing::Test {
protected:
    kvld::test::TRuleLineEvaluatorScope FEvaluator;
};

TEST_F(TRuleItemLines, OpeningsGiveFormworkVolumeOrWallThicknessLines)
{
    TLineComponent wall("Q1", "墙", "砼墙");
    wall.Set("清单墙厚", 240, "mm");
    TLineComponent window("C1", "门窗洞口", "窗");
    window.Set("洞口面积", 1.8, "m2");
    window.Set("洞侧壁模板", 0.72, "m2");
    window.Set("洞口体积", 0.432, "m3");

    auto quota = kvld::MakeObject<TCaDERuleItem>();
    ASSERT_EQ(quota->CalcOpeningLine(&wall, &window, "定额模板"), 0);
    EXPECT_EQ(quota->GetParamExpr(), "-1.8 * 2 + 0.72");
    EXPECT_EQ(quota->GetDeductionResult(), "-2.88");
    EXPECT_EQ(quota->GetUnits(), "m2");
    EXPECT_EQ(quota->GetCompName(), "C1");
    EXPECT_EQ(quota->GetResultType(), "定额模板");

    // Bills: the formwork line only under the 2013 bills; a door in a wall
    // takes its area times the bill wall thickness.
    TLineComponent door("M1", "门窗洞口", "门");
    door.Set("洞口面积", 2.1, "m2");
    auto bill = kvld::MakeObject<TCaQDRuleItem>();
    ASSERT_EQ(bill->CalcOpeningLine(&wall, &door, "清单模板"), 0);
    EXPECT_EQ(bill->GetDeductionResult(), "-0.504");
    EXPECT_EQ(bill->GetParamExpr(), "-0.504");
    EXPECT_EQ(bill->GetUnits(), "m3");
    wall.FYear = "2013";
    auto bill13 = kvld::MakeObject<TCaQDRuleItem>();
    bill13->CalcOpeningLine(&wall, &window, "清单模板");
    EXPECT_EQ(bill13->GetDeductionResult(), "-2.88");

    // Outside a wall: the quota item gives no line, the bill item the volume.
    TLineComponent board("B1", "板", "现浇板");
    auto quotaOutside = kvld::MakeObject<TCaDERuleItem>();
    quotaOutside->CalcOpeningLine(&board, &window, "定额实体");
    EXPECT_EQ(quotaOutside->GetDeductionResult(), "0");
    auto billOutside = kvld::MakeObject<TCaQDRuleItem>();
    billOutside->CalcOpeningLine(&board, &window, "清单实体");
    EXPECT_EQ(billOutside->GetDeductionResult(), "-0.432");

    // A wall without either thickness gives "0"; 4 decimals in the formwork.
    TLineComponent bare("Q2", "墙", "砖墙");
    auto none = kvld::MakeObject<TCaQDRuleItem>();
    none->CalcOpeningLine(&bare, &door, "清单实体");
    EXPECT_EQ(none->GetDeductionResult(), "0");
    window.Set("洞口面积", 1.23456, "m2");
    auto rounded = kvld::MakeObject<TCaRuleItem>();
    rounded->CalcOpeningLine(&wall, &window, "定额模板");
    EXPECT_EQ(rounded->GetParamExpr(), "-1.2346 * 2 + 0.72");

    // A parameter that cannot be calculated stops the line.
    window.FParams["洞口面积"].FCalculable = false;
    auto stale = kvld::MakeObject<TCaDERuleItem>();
    EXPECT_EQ(stale->CalcOpeningLine(&wall, &window, "定额模板"), 1);
    EXPECT_EQ(stale->GetDeductionResult(), "0");
}

TEST_F(TRuleItemLines, SlabHolesGiveAreaAndSideFormworkLinesAboveOneSquareMetre)
{
    TLineComponent slab("B1", "板", "现浇板");
    slab.Set("面积", 20, "m2");
    slab.Set("板厚", 120, "mm");
    slab.Set("模板支撑高度", 3.0, "m");
    slab.Set("超高模板起算高度", 3.6, "m");
    struct TCase {
        const char* FWhat;
        const char* FResultType;
        double FPerimeter, FArea;
        const char* FName;
        const char* FExpr;
        const char* FResult;
    };
    for (const TCase& c : {
             TCase{"area line", "定额模板", 0, 1.2e6, "B1板洞面积", "-1.2", "-1.2"},
             TCase{"side line", "定额模板", 4400, 1.2e6, "B1板洞位置侧模", "4.4*0.12", "0.528"},
             TCase{"exactly 1 m²", "定额模板", 0, 1.0e6, "B1板洞", "0", "0"},
             TCase{"exactly 1 m², side", "定额模板", 4000, 1.0e6, "B1板洞", "0", "0"},
             TCase{"2008 bills: volume", "清单模板", 0, 1.2e6, "B1板洞", "-0.144", "-0.144"},
             TCase{"support below the extra height", "定额超高模板", 0, 1.2e6, "B1板洞", "0", "0"},
         }) {
        auto item = kvld::MakeObject<TCaDERuleItem>();
        ASSERT_EQ(item->FillSlabHoleLine(&slab, c.FResultType, c.FPerimeter, c.FArea), 0) << c.FWhat;
        EXPECT_EQ(item->GetCompName(), c.FName) << c.FWhat;
        EXPECT_EQ(item->GetParamExpr(), c.FExpr) << c.FWhat;
        EXPECT_EQ(item->GetDeductionResult(), c.FResult) << c.FWhat;
    }
    slab.Set("模板支撑高度", 4.5, "m");
    auto high = kvld::MakeObject<TCaDERuleItem>();
    high->FillSlabHoleLine(&slab, "定额超高模板", 0, 1.2e6);
    EXPECT_EQ(high->GetDeductionResult(), "-1.2");
    slab.FParams["面积"].FCalculable = false;
    auto stale = kvld::MakeObject<TCaDERuleItem>();
    EXPECT_EQ(stale->FillSlabHoleLine(&slab, "定额模板", 0, 1.2e6), 1);
}

} // namespace
