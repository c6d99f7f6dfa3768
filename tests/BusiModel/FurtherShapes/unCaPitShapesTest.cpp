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
using kvld::test::ResultOf;
using kvld::test::TXY;

namespace {

// Evaluated values are rounded to two decimals.
constexpr double kTwoDecimals = 0.005;

std::string ResultExpr(TCaListParameterizeShape& Shape, const char* Code)
{
    TCaParameterizeShapeParam* row = Shape.GetShapeResultList()->FindParamByCode(Code);
    return row ? row->GetParamExpr() : "(none)";
}

void SetInput(TCaListParameterizeShape& Shape, const char* Code, const char* Expr)
{
    Shape.GetShapeParamList()->SetParamExprByCode(Code, Expr);
    Shape.Calculate();
}

} // namespace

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

    EXPECT_NEAR(ResultOf(*shape, "底宽"), 1000, kTwoDecimals);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "井坑深度"), 1000);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "总深度"), 1800);
    EXPECT_NEAR(ResultOf(*shape, "基底增加体积"), 1000.0 / 6 * (4e6 + 36e6 + 16e6) - 360e6, 0.01);
    EXPECT_NEAR(ResultOf(*shape, "底面积增加"), 24000.0 / 2 * 1000 / std::sin(std::numbers::pi / 4) + 4e6 - 16e6,
                0.01);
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
