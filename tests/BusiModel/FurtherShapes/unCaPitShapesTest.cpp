/*
 * Checks two foundation pits with sloping sides, a well pit and a sump pit with a hole in its
 * concrete body. Volumes follow the prismoidal rule, height / 6 x (bottom + 4 x middle + top),
 * with the wider level found from depth / tan(angle). The tests pin the long result expressions as
 * text, compare their values with figures worked out separately, then change inputs to reach other
 * cases. Input changes accumulate within a test.
 */
#include "BusiModel/FurtherShapes/FurtherShapeTestSupport.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using kvld::test::NewShape;
using kvld::test::OutlineOf;
using kvld::test::ResultExpr;
using kvld::test::ResultOf;
using kvld::test::SetInput;
using kvld::test::TXY;
using kvld::test::kTwoDecimals;

TEST(PitShapes, WellPitAddsItsVolumeAndBottomArea)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaBaseWellPitParameterizeShape");
    ASSERT_TRUE(shape);
    shape->SetBasePoint(0, 0);
    EXPECT_EQ(shape->GetName(), "基础井坑");
    EXPECT_EQ(shape->GetStorageFileName(), "基础井坑.xml");
    EXPECT_TRUE(shape->MatchesCategory("基础工程", "井坑"));
    EXPECT_FALSE(shape->MatchesCategory("基础工程", "集水井"));
    EXPECT_EQ(shape->GetShapeParamList()->Count(), 8);
    EXPECT_EQ(shape->GetSteelParamList()->Count(), 0);
    EXPECT_EQ(shape->GetDigShapeParamList()->Count(), 0);
    EXPECT_EQ(ResultExpr(*shape, "底面积增加"),
              "((([pm!a1]+[pm!b1])*2+(([pm!h1]/_Tan(_DTOR([pm!Deg]))*2+[pm!a1])+([pm!h1]/_Tan(_DTOR([pm!Deg]))*2+[pm!"
              "b1]))*2)/2*[pm!h1]/_Sin(_DTOR([pm!Deg]))+[pm!a1]*[pm!b1]-([pm!h1]/_Tan(_DTOR([pm!Deg]))*2+[pm!a1])*([pm!"
              "h1]/_Tan(_DTOR([pm!Deg]))*2+[pm!b1]))");

    // This result is the horizontal run of the slope, h1 / tan(Deg) = 1000 / tan 45°, not the
    // width of the pit's floor.
    EXPECT_NEAR(ResultOf(*shape, "底宽"), 1000, kTwoDecimals);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "井坑深度"), 1000);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "总深度"), 1800);
    // The floor is 2000 square and the upper level 2000 + 2 x 1000 = 4000 square. Four times the
    // middle area is (2000 + 4000)² = 36e6, and 360e6 is 600 x 600 x 1000 taken off for the
    // opening.
    EXPECT_NEAR(ResultOf(*shape, "基底增加体积"), 1000.0 / 6 * (4e6 + 36e6 + 16e6) - 360e6, 0.01);
    EXPECT_NEAR(ResultOf(*shape, "基底增加体积"), 8.9733e9, 1e5);
    // The sloping faces are the mean of the two perimeters, (8000 + 16000) / 2, times the slant
    // height 1000 / sin 45°. The floor is added and the upper level it replaces is subtracted:
    // 16.97e6 + 4e6 - 16e6.
    EXPECT_NEAR(ResultOf(*shape, "底面积增加"), 24000.0 / 2 * 1000 / std::sin(std::numbers::pi / 4) + 4e6 - 16e6,
                0.01);
    EXPECT_NEAR(ResultOf(*shape, "底面积增加"), 4.9706e6, 1e2);
    EXPECT_EQ(OutlineOf(*shape), (std::vector<TXY>{{-300, -300}, {-300, 300}, {300, 300}, {300, -300}}));

    SetInput(*shape, "a1", "3000");
    SetInput(*shape, "Deg", "60");
    EXPECT_EQ(OutlineOf(*shape), (std::vector<TXY>{{-300, -300}, {-300, 300}, {300, 300}, {300, -300}}))
        << "the outline is the opening whatever the pit is";

    const TCaParamDrawingList& sketch = *shape->GetDrawingList();
    EXPECT_EQ(kvld::test::SketchNotes(sketch), "1 1 1-1 底宽 底宽 h2 h1 h3 Deg a1 (b1) b (b) a a 洞口 基础井坑 ");
    std::string kinds = kvld::test::SketchKinds(sketch);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 'A'), 18);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 'N'), 17);
}

TEST(PitShapes, SumpPitHolesAndConcreteBody)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaWaterPitAParameterizeShape");
    ASSERT_TRUE(shape);
    shape->SetBasePoint(0, 0);
    EXPECT_EQ(shape->GetName(), "集水坑(单井)");
    EXPECT_EQ(shape->GetStorageFileName(), "集水坑(单井).xml");
    EXPECT_TRUE(shape->MatchesCategory("基础工程", "集水井"));
    EXPECT_FALSE(shape->MatchesCategory("基础工程", "井坑"));
    EXPECT_EQ(shape->GetShapeParamList()->Count(), 11);
    EXPECT_EQ(shape->GetSteelParamList()->Count(), 0);
    EXPECT_EQ(ResultExpr(*shape, "砼体积"),
              "[pm!h2]/6*((([pm!a1]+[pm!b1]+[pm!c1])+2*[pm!h2]/_Tan(_DTOR([pm!Deg1])))*(([pm!a2]+[pm!b2]+[pm!c2])+2*[pm!"
              "h2]/_Tan(_DTOR([pm!Deg2])))+(([pm!a1]+[pm!b1]+[pm!c1])+[pm!h2]/_Tan(_DTOR([pm!Deg1])))*2*(([pm!a2]+[pm!"
              "b2]+[pm!c2])+[pm!h2]/_Tan(_DTOR([pm!Deg2])))*2+([pm!a1]+[pm!b1]+[pm!c1])*([pm!a2]+[pm!b2]+[pm!c2]))-([pm!"
              "a1]*[pm!a2]*([pm!h3]-[pm!h1]))");

    // Both angles start at 60 degrees, so the run is the same in the two sections.
    const double run = 1500 / std::tan(std::numbers::pi / 3);
    EXPECT_NEAR(ResultOf(*shape, "A截面底宽"), 866.03, kTwoDecimals);
    EXPECT_NEAR(ResultOf(*shape, "B截面底宽"), run, kTwoDecimals);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "井坑深度"), 1500);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "总深度"), 2500);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "孔洞周长"), 7000);
    // The hole's walls and floor together: 7000 x 1500 + 1500 x 2000.
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "孔洞面积"), 13500000);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "孔洞体积"), 4500000000);
    // The body is 2700 x 3200 at the bottom and wider by two runs at the top. The last term
    // removes only the 500 of the hole that reaches into the body, h3 - h1.
    const double body = 1500.0 / 6
                            * ((2700 + 2 * run) * (3200 + 2 * run) + 4 * (2700 + run) * (3200 + run) + 2700.0 * 3200)
                        - 1500.0 * 2000 * 500;
    EXPECT_NEAR(ResultOf(*shape, "砼体积"), body, 1);
    EXPECT_NEAR(ResultOf(*shape, "砼体积"), 2.0624e10, 1e6);

    // Now h3 - h1 is 500 - 1000 = -500, and subtracting it adds 1.5e9 where 1.5e9 was taken away
    // before, a change of 1500 x 2000 x 1000.
    SetInput(*shape, "h3", "500");
    EXPECT_NEAR(ResultOf(*shape, "砼体积"), body + 1500.0 * 2000 * 1000, 1) << "a hole above the slab's underside adds";
    // Deg1 and Deg2 slope different pairs of sides, so both must be upright to get a prism. The
    // tangent of 90 degrees evaluates to a huge number, not an error, and the run shrinks to
    // practically zero.
    SetInput(*shape, "Deg1", "90");
    SetInput(*shape, "Deg2", "90");
    // Put back to its starting value, so the hole again takes 500 out of the body.
    SetInput(*shape, "h3", "1500");
    EXPECT_NEAR(ResultOf(*shape, "砼体积"), 2700.0 * 3200 * 1500 - 1500.0 * 2000 * 500, 1)
        << "upright sides: a straight prism";
    EXPECT_EQ(OutlineOf(*shape), (std::vector<TXY>{{-750, -1000}, {-750, 1000}, {750, 1000}, {750, -1000}}));

    const TCaParamDrawingList& sketch = *shape->GetDrawingList();
    EXPECT_EQ(kvld::test::SketchNotes(sketch), "A A B B h3 h2 h1 Deg1 底宽 b1 a1 c1 底宽 h3 h2 h1 Deg2 底宽 b2 a2 c2 底宽 "
                                               "A-A B-B 集水坑(单井) ");
    const std::string kinds = kvld::test::SketchKinds(sketch);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 'A'), 32);
    EXPECT_EQ(kinds.substr(0, 11), "LLLLLLLLLLL") << "sections, plan and cuts";
}
