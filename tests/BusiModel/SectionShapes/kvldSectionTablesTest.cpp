// What the six girder sections share: their results against hand-computed
// values, their outlines against their results, their categories and their
// adaptation to the component kind.
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/SectionShapes/unCaGirderParameterizeShape.h"
#include "BusiModel/Steel/unCaCompDigShapeParam.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

using kvld::test::NewShape;
using kvld::test::OutlineOf;
using kvld::test::PolygonArea;
using kvld::test::PolygonLength;
using kvld::test::ResultOf;

namespace {

// Expected results of one section at its default sizes. Perimeter and Side are stored unrounded:
// the outline is compared with the exact perimeter, while the shape's results are compared after
// rounding with Cents.
struct TGirderCase {
    const char* Class;
    const char* Name;
    const char* File;
    // 断面面积, 断面面积(扣板) with 板厚 120, 断面周长, 宽, 高, 侧边 with 板厚 120
    double Area;
    // The slab takes away its thickness times the width of the piece at the top, which need not be
    // the overall width. The L section is 700 wide but loses only 300 * 120 = 36000, giving 330000
    // - 36000 = 294000; the T section loses 900 * 120 = 108000.
    double AreaLessSlab;
    double Perimeter;
    double Width;
    double Height;
    double Side;
};

// By hand, from the section's pieces with the default sizes.
const TGirderCase kGirders[] = {
    // 300 x 700 web + 400 x 300 flange
    {"TCaLShapedGirderParameterizeShape", "L形", "L形梁.xml", 330000, 294000, 2800, 700, 700, 580},
    // 900 x 300 flange + 300 x 300 web
    {"TCaTShapedGirderParameterizeShape", "T形", "T形梁.xml", 360000, 252000, 3000, 900, 600, 480},
    // two 900 x 300 flanges + 300 x 600 web
    {"TCaIShapedGirderParameterizeShape", "工形", "工形梁.xml", 720000, 612000, 5400, 900, 1200, 1080},
    // stem 200 x 100, trapezoid (600 + 300) / 2 x 400; slopes √(400² + 150²) = 427.2001872658765
    {"TCaFBShapedGirderParameterizeShape", "花篮形梁-a", "花篮形梁-a.xml", 200000, 176000, 1100 + 2 * 427.2001872658765,
     600, 500, 100 + 427.2001872658765 - 120},
    // stem 200 x 100, block 300 x 100, trapezoid (600 + 300) / 2 x 400
    {"TCaAShapedGirderParameterizeShape", "花篮形梁-b", "花篮形梁-b.xml", 230000, 206000, 1300 + 2 * 427.2001872658765,
     600, 600, 200 + 427.2001872658765 - 120},
    // two 900 x 300 flanges, two haunches (900 + 300) / 2 x 300, web 300 x 300; slopes √2 · 300
    {"TCaIIShapedGirderParameterizeShape", "斜面工字形梁", "斜面工字形梁.xml", 990000, 882000,
     3600 + 1200 * std::sqrt(2.0), 900, 1500, 780 + 600 * std::sqrt(2.0)},
};

// Results are kept to two decimals.
double Cents(double Value) { return std::round(Value * 100) / 100; }

void SetInput(TCaListParameterizeShape& Shape, const char* Code, const char* Expr)
{
    Shape.GetShapeParamList()->SetParamExprByCode(Code, Expr);
}

} // namespace

// Each section is checked twice: the result formulas against the hand values, and the outline's
// polygon against the same area and perimeter. A slip in either the formulas or the outline points
// therefore shows on its own.
TEST(GirderSections, ResultsMatchTheSectionsByHand)
{
    kvld::test::TProgramSeparator separator;
    for (const TGirderCase& c : kGirders) {
        SCOPED_TRACE(c.Class);
        auto shape = NewShape(c.Class);
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->GetName(), c.Name);
        EXPECT_EQ(shape->GetTypeName(), "系统");
        EXPECT_EQ(shape->GetStorageFileName(), c.File);
        // The declared default is an expression that refers to the component's 板厚. A plain number
        // replaces it so that the results match the 120 assumed in the table.
        SetInput(*shape, "板厚", "120");
        EXPECT_DOUBLE_EQ(ResultOf(*shape, "断面面积"), c.Area);
        EXPECT_DOUBLE_EQ(ResultOf(*shape, "断面面积(扣板)"), c.AreaLessSlab);
        EXPECT_DOUBLE_EQ(ResultOf(*shape, "断面周长"), Cents(c.Perimeter));
        EXPECT_DOUBLE_EQ(ResultOf(*shape, "宽"), c.Width);
        EXPECT_DOUBLE_EQ(ResultOf(*shape, "高"), c.Height);
        EXPECT_DOUBLE_EQ(ResultOf(*shape, "侧边"), Cents(c.Side));
        // The outline has the section's area and perimeter.
        EXPECT_NEAR(PolygonArea(OutlineOf(*shape)), c.Area, 1e-6);
        EXPECT_NEAR(PolygonLength(OutlineOf(*shape)), c.Perimeter, 1e-6);
    }
    // The figures the sloped sections are quoted with.
    auto haunched = NewShape("TCaIIShapedGirderParameterizeShape");
    // Written as literals, these do not depend on the table's arithmetic or on Cents: 3600 +
    // 1200√2 = 5297.056 becomes 5297.06, and 780 + 600√2 = 1628.528 becomes 1628.53.
    SetInput(*haunched, "板厚", "120");
    EXPECT_DOUBLE_EQ(ResultOf(*haunched, "断面周长"), 5297.06);
    EXPECT_DOUBLE_EQ(ResultOf(*haunched, "侧边"), 1628.53);
    auto basket = NewShape("TCaFBShapedGirderParameterizeShape");
    SetInput(*basket, "板厚", "120");
    EXPECT_DOUBLE_EQ(ResultOf(*basket, "断面周长"), 1954.40);
    EXPECT_DOUBLE_EQ(ResultOf(*basket, "侧边"), 407.20);
}

// There are no hand values here: the polygon of the outline supplies the expected figures for the
// result formulas. The test shows that the two agree, not that either is right; the default sizes
// above cover that.
TEST(GirderSections, OutlinesKeepTheirAreaAndPerimeterForOtherSizes)
{
    kvld::test::TProgramSeparator separator;
    // Sizes that differ from one another, so that a term taking one size for
    // another shows.
    const std::map<std::string, const char*> sizes
        = {{"a", "310"},  {"b", "170"},  {"c", "430"}, {"d", "290"},  {"e", "1130"},
           {"a1", "210"}, {"a2", "130"}, {"h1", "90"}, {"h2", "370"}, {"h3", "110"}};
    for (const TGirderCase& c : kGirders) {
        SCOPED_TRACE(c.Class);
        auto shape = NewShape(c.Class);
        ASSERT_TRUE(shape);
        // The map holds the codes of all the sections together, so a code that a section lacks is
        // skipped. A misspelt code would be skipped as well, leaving that size at its default.
        for (const auto& [code, value] : sizes)
            if (shape->GetShapeParamList()->FindParamByCode(code))
                SetInput(*shape, code.c_str(), value);
        // Taken after the sizes are set, so that outline and results describe the same section.
        const auto outline = OutlineOf(*shape);
        EXPECT_DOUBLE_EQ(ResultOf(*shape, "断面面积"), Cents(PolygonArea(outline)));
        EXPECT_DOUBLE_EQ(ResultOf(*shape, "断面周长"), Cents(PolygonLength(outline)));
    }
}

TEST(GirderSections, DeclareTheSlabCushionAndCategoriesAlike)
{
    kvld::test::TProgramSeparator separator;
    for (const TGirderCase& c : kGirders) {
        SCOPED_TRACE(c.Class);
        // With false the shape comes without its declarations, which shows that creating the
        // object alone fills none of these lists.
        auto fresh = NewShape(c.Class, false);
        ASSERT_TRUE(fresh);
        EXPECT_EQ(fresh->GetShapeParamList()->Count(), 0);
        EXPECT_EQ(fresh->GetOutlinePointList()->Count(), 0);
        EXPECT_EQ(fresh->GetSteelParamList()->Count(), 0);

        auto shape = NewShape(c.Class);
        TCaParameterizeShapeParamList& inputs = *shape->GetShapeParamList();
        // 板厚 is expected as the last input, so a size declared after it would fail here.
        TCaParameterizeShapeParam* board = inputs.Items(inputs.Count() - 1);
        EXPECT_EQ(board->GetCode(), "板厚");
        EXPECT_EQ(board->GetParamExpr(), "[构件!板厚]");
        EXPECT_EQ(board->GetDispExprType(), deNotDisp);
        EXPECT_EQ(shape->GetDigShapeParamList()->Count(), 1);
        ASSERT_TRUE(shape->GetDigShapeParamList()->FindParamByCode("垫层外扩值"));
        EXPECT_EQ(shape->GetDigShapeParamList()->FindParamByCode("垫层外扩值")->GetParamExpr(), "100");
        TCaParameterizeShapeParamList& results = *shape->GetShapeResultList();
        // Has to be an ASSERT, since the loop below reads six results by index. Their order is
        // checked too, not just their presence.
        ASSERT_EQ(results.Count(), 6);
        const char* order[] = {"断面面积", "断面面积(扣板)", "断面周长", "宽", "高", "侧边"};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(results.Items(i)->GetCode(), order[i]);
        EXPECT_TRUE(shape->MatchesCategory("梁", "框架梁"));
        // Matching goes by sub-class within the category: 梁 accepts 框架梁 but refuses these three.
        for (const char* refused : {"圈梁", "过梁", "连梁"})
            EXPECT_FALSE(shape->MatchesCategory("梁", refused)) << refused;
        EXPECT_TRUE(shape->MatchesCategory("基础工程", "基础梁"));
        EXPECT_FALSE(shape->MatchesCategory("基础工程", "砖石条基"));
        EXPECT_FALSE(shape->MatchesCategory("柱", "框架柱"));
        EXPECT_EQ(shape->GetA(), 0) << "no girder section has an h";
        // Calling InitParams on a shape that already has its declarations throws. It stands last,
        // after the lists have been checked.
        EXPECT_THROW(shape->InitParams(), kvld::Exception);
    }
}

// SetCategory drops what a kind has no use for. The 板厚 input and the area less slab go together,
// and 侧边 loses its slab term when the input is gone, as it would otherwise refer to a removed
// parameter. At default sizes that is 700 for 次梁 against 700 - 120 = 580 for 框架梁.
TEST(GirderSections, AdaptToTheKindOfTheirComponent)
{
    kvld::test::TProgramSeparator separator;
    const struct {
        const char* Category;
        const char* SubClass;
        bool Board;
        bool Side;
        bool Cushion;
        const char* SideExpr;
    } kinds[] = {
        {"梁", "框架梁", true, true, false, "[pm!c]+[pm!d]-[pm!板厚]"},
        {"梁", "次梁", false, true, false, "[pm!c]+[pm!d]"},
        {"梁", "圈梁", false, false, false, nullptr},
        {"基础工程", "基础梁", true, true, true, "[pm!c]+[pm!d]-[pm!板厚]"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.SubClass);
        // A new shape for each kind, because parameters removed for one kind would be missing for
        // the next.
        auto shape = NewShape("TCaLShapedGirderParameterizeShape");
        shape->SetCategory(k.Category, k.SubClass, "");
        EXPECT_EQ(shape->GetShapeParamList()->FindParamByCode("板厚") != nullptr, k.Board);
        EXPECT_EQ(shape->GetShapeResultList()->FindParamByCode("断面面积(扣板)") != nullptr, k.Board);
        EXPECT_EQ(shape->GetDigShapeParamList()->FindParamByCode("垫层外扩值") != nullptr, k.Cushion);
        TCaParameterizeShapeParam* side = shape->GetShapeResultList()->FindParamByCode("侧边");
        // The expected expression is null for 圈梁, which has no 侧边. This ASSERT ends the test on a
        // mismatch, so the comparison below is not reached with a null expectation.
        ASSERT_EQ(side != nullptr, k.Side);
        if (side) {
            EXPECT_EQ(side->GetParamExpr(), k.SideExpr);
        }
    }
}
