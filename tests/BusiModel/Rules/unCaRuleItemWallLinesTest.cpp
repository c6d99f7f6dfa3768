// The lines that the components in a wall's sections, a coping on a concrete
// wall and a pillar in a foundation beam make, and the openings' entity lines.
#include "BusiModel/Rules/unCaRuleItem.h"
#include "support/RuleBuildComponent.h"
#include "support/RuleLineEvaluator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kvld::test::TBuildComponent;

struct WallLines : ::testing::Test {
    kvld::test::TRuleLineEvaluatorScope FEvaluator;
    TBuildComponent FWall{"Q1", "墙", "填充墙"};
    WallLines()
    {
        FWall.Set("墙体厚度", 240, "mm");
        FWall.AddRect(0, 0, 6000, 240);
    }
    // DeductionResult of a brick-wall line of Other under the result type.
    std::string Brick(TBuildComponent& Other, std::string_view ResultType)
    {
        TCaRuleItem item;
        EXPECT_EQ(item.FillBrickWallLine(&FWall, &Other, ResultType), 0);
        return item.GetDeductionResult();
    }
};

TEST_F(WallLines, OpeningsAndVolumesByTheirParameterOfTheResultType)
{
    TBuildComponent door("M1", "门窗洞口", "门");
    door.Set("清单门面积", 2.1, "m2");
    door.Set("定额门面积", 1.0, "m2");
    // 2.1 m² through 240 mm; without a project volumes round to 2 decimals.
    EXPECT_EQ(Brick(door, "清单实体"), "-0.5");
    EXPECT_EQ(Brick(door, "定额实体"), "-0.24");
    EXPECT_EQ(Brick(door, "清单模板"), "0"); // no parameter for other result types
    EXPECT_EQ(door.FCalculations, 3);

    TBuildComponent beam("GL1", "梁", "过梁");
    beam.Set("清单实体", 0.3, "m3");
    beam.FShapeParams["b"] = 300; // wider than the wall: only its part inside counts
    EXPECT_EQ(Brick(beam, "清单实体"), "-0.24");
    beam.FShapeParams["b"] = 200;
    EXPECT_EQ(Brick(beam, "清单实体"), "-0.3");
}

TEST_F(WallLines, ConstructPillarsByPolygonOnlyWhenShaped)
{
    TBuildComponent pillar("GZ1", "柱", "构造柱");
    pillar.AddRect(0, 0, 240, 240);
    pillar.Set("柱净高", 3, "m");
    pillar.Set("马牙槎清单体积", 0.02, "m3");
    pillar.Set("清单实体", 0.5, "m3");
    // 0.0576 m² by 3 m and the toothing: -0.1928.
    EXPECT_EQ(Brick(pillar, "砖墙清单实体"), "-0.19");
    pillar.FRect = true; // a rectangular one by its volume
    EXPECT_EQ(Brick(pillar, "清单实体"), "-0.5");
}

TEST_F(WallLines, ABrickWallCountsTheShareAboveOrBelowItsFloor)
{
    FWall.FSubClass = "砖墙";
    TBuildComponent beam("DL1", "梁", "圈梁");
    beam.Set("清单实体", 1.0, "m3");
    beam.FFloorBottom = 0;
    struct Case {
        double Top, Bottom;
        const char* ResultType;
        const char* Expected;
    };
    for (const Case& c : {Case{3, 0, "砖墙清单实体", "-1"}, Case{3, 0, "砖基础清单实体", "0"},
                          Case{0, -1, "砖墙清单实体", "0"}, Case{0, -1, "砖基础清单实体", "-1"},
                          Case{1, -3, "砖墙清单实体", "-0.25"}, Case{1, -3, "砖基础清单实体", "-0.75"}}) {
        beam.Set("顶标高", c.Top, "m");
        beam.Set("底标高", c.Bottom, "m");
        EXPECT_EQ(Brick(beam, c.ResultType), c.Expected) << c.Top << " " << c.ResultType;
    }
    TBuildComponent lintel("GL1", "梁", "过梁");
    lintel.Set("清单实体", 0.2, "m3");
    EXPECT_EQ(Brick(lintel, "砖墙清单实体"), "-0.2");
    EXPECT_EQ(Brick(lintel, "砖基础清单实体"), "0"); // a lintel has no foundation part
}

TEST_F(WallLines, CopingsByTheirOverlapAndHeightShare)
{
    FWall.FSubClass = "砼墙";
    FWall.Set("顶标高", 3000, "mm");
    FWall.Set("底标高", 0, "mm");
    TBuildComponent coping("YD1", "其它", "压顶");
    coping.AddRect(0, 0, 3000, 240);
    coping.AddRect(3000, 0, 6000, 240);
    coping.Set("压顶高", 0.1, "m");
    const auto line = [&](std::string_view ResultType) {
        TCaRuleItem item;
        EXPECT_EQ(item.FillCopingLine(&FWall, &coping, ResultType), 0);
        return item.GetDeductionResult();
    };
    // 1.44 m² by 0.1 m; without elevations of the coping the share is 1.
    EXPECT_EQ(line("清单实体"), "-0.14");
    EXPECT_EQ(line("定额模板"), "0");
    coping.Set("顶标高", 3200, "mm");
    coping.Set("底标高", 2800, "mm");
    EXPECT_EQ(line("定额实体"), "-0.07"); // half its height inside the wall
    coping.Set("底标高", 3000.005, "mm");
    EXPECT_EQ(line("定额实体"), "0"); // resting on the wall's top
    FWall.FSubClass = "砖墙";
    EXPECT_EQ(line("定额实体"), "0");
}

TEST_F(WallLines, APillarInAFoundationBeamAddsItsDig)
{
    TBuildComponent beam("JL1", "梁", "基础梁");
    beam.AddRect(0, 0, 6000, 400);
    beam.Set("开挖深度", 1.5, "m");
    TBuildComponent pillar("KZ1", "柱", "砼柱");
    pillar.AddRect(1000, 0, 1400, 400);
    TCaRuleItem item;
    EXPECT_EQ(item.FillFoundationBeamDigLine(&beam, &pillar, "清单土方开挖"), 0);
    EXPECT_EQ(item.GetDeductionResult(), "0.24");
    EXPECT_EQ(item.GetCompName(), "KZ1");
    EXPECT_EQ(item.GetUnits(), "m3");
}

TEST(OpeningEntityLines, EachListTakesItsOwnEntityOfTheOpening)
{
    kvld::test::TRuleLineEvaluatorScope evaluator;
    kvld::test::TLineComponent wall("Q1", "墙", "砼墙");
    kvld::test::TLineComponent window("C1", "门窗洞口", "窗");
    window.Set("体积", 0.123456, "m3");
    window.Set("定额实体", 0.5, "m3");
    struct Case {
        TCaRuleItem* Item;
        const char* ResultType;
        const char* Expected;
    };
    TCaQDRuleItem bill;
    TCaQDRuleItem billOther;
    TCaDERuleItem quota;
    TCaDERuleItem quotaOther;
    for (const Case& c : {Case{&bill, "清单实体", "-0.1235"}, Case{&billOther, "定额实体", "0"},
                          Case{&quota, "定额实体", "-0.5"}, Case{&quotaOther, "清单实体", "0"}}) {
        EXPECT_EQ(c.Item->CalcEntityLine(&wall, &window, c.ResultType), 0);
        EXPECT_EQ(c.Item->GetDeductionResult(), c.Expected) << c.ResultType;
    }
    window.FParams["体积"].FCalculable = false;
    TCaQDRuleItem stale;
    EXPECT_EQ(stale.CalcEntityLine(&wall, &window, "清单实体"), 1);
    EXPECT_EQ(stale.GetDeductionResult(), "0");
}

} // namespace
