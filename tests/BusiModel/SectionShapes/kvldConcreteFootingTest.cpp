/*
 * Checks five concrete strip footing profiles against areas, side lengths and sketches worked out
 * beforehand. A table drives the defaults: each shape is made by class name, its results are
 * compared with the row, and its outline must enclose the same area as the reported one. The later
 * tests change parameters to see results and outline follow, and pin single sketch elements by
 * their index.
 */
#include "BusiModel/SectionShapes/kvldConcreteFooting.h"

#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using kvld::test::NewShape;
using kvld::test::OutlineOf;
using kvld::test::PolygonArea;
using kvld::test::ResultOf;
using kvld::test::TXY;

namespace {

// Area, Side and Width hold for the default parameters, and Points is the number of outline
// corners. Kinds has one letter per sketch element in drawing order, so a letter's position is
// also the element's index.
struct TFootingCase {
    const char* ClassName;
    const char* Name;
    double Area;
    double Side;
    double Width;
    int Points;
    const char* Kinds; // of the sketch
    const char* Notes;
};

const double kSlope = 600 + std::sqrt(2.0) * 300; // 600 + sqrt(300^2 + 300^2)

const TFootingCase kCases[] = {
    {"TCaConcreteBaseAParameterizeShape", "砼条基-A", 1080000, kSlope, 1500, 8, "RPLLLLLLLLAAAAAAAAAANNNNNN",
     "B A H1 H2 H3 砼条基-A "},
    {"TCaConcreteBaseBParameterizeShape", "砼条基-B", 900000, kSlope, 1500, 10, "RLLLLLLLLLAAAAAAAAAAAAPNNNNNNN",
     "b a1 a2 h1 h2 h3 砼条基-B "},
    {"TCaConcreteBaseCParameterizeShape", "砼条基-C", 720000, 600, 1500, 8, "RLLLLLLLAAAAAAAAPNNNNN",
     "B A h1 h2 砼条基-C "},
    {"TCaConcreteBaseDParameterizeShape", "砼条基-D", 1350000, kSlope, 2100, 14,
     "RLLLLLLLLLLLLLAAAAAAAAAAAAAAAAAAAAPNNNNNNNNNNN", "b a1 a2 a3 a4 a5 a6 h1 h2 h3 砼条基-D "},
    {"TCaTrapeZoidParameterizeShape", "梯形截面条基", 1440000, std::sqrt(300.0 * 300 + 1200 * 1200), 1500, 4,
     "RLLAANLLAANLLAAPNN", "a b h 梯形截面条基 "},
};

} // namespace

TEST(ConcreteFooting, DefaultsOfTheFiveProfiles)
{
    kvld::test::TProgramSeparator separator;
    for (const TFootingCase& c : kCases) {
        SCOPED_TRACE(c.ClassName);
        auto shape = NewShape(c.ClassName);
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->GetName(), c.Name);
        EXPECT_EQ(shape->GetStorageFileName(), std::string(c.Name) + ".xml");
        EXPECT_DOUBLE_EQ(ResultOf(*shape, "断面面积"), c.Area);
        EXPECT_NEAR(ResultOf(*shape, "侧边"), c.Side, 0.005) << "results are kept at two decimals";
        EXPECT_DOUBLE_EQ(ResultOf(*shape, "宽"), c.Width);
        const std::vector<TXY> outline = OutlineOf(*shape);
        EXPECT_EQ(static_cast<int>(outline.size()), c.Points);
        // The area is taken from the corner points, so a mistake in either the outline or the
        // result formula shows up here.
        EXPECT_NEAR(PolygonArea(outline), c.Area, 1e-6) << "the outline has the section's area";
        ASSERT_EQ(shape->GetDigShapeParamList()->Count(), 1);
        EXPECT_EQ(shape->GetDigShapeParamList()->Items(0)->GetCode(), "垫层外扩值");
        // Asserted because the items at 0 and 1 are read next.
        ASSERT_EQ(shape->GetSteelParamList()->Count(), 2) << "declared even without steel";
        EXPECT_EQ(shape->GetSteelParamList()->Items(0)->GetCode(), "受力筋");
        EXPECT_EQ(shape->GetSteelParamList()->Items(1)->GetCode(), "分布筋");
        EXPECT_EQ(shape->GetSteelParamList()->Items(1)->GetParamEditType(), etEditBox);
        EXPECT_TRUE(shape->MatchesCategory("基础工程", "砼条基"));
        EXPECT_FALSE(shape->MatchesCategory("基础工程", "独立基础"));
        EXPECT_EQ(kvld::test::SketchKinds(*shape->GetDrawingList()), c.Kinds);
        EXPECT_EQ(kvld::test::SketchNotes(*shape->GetDrawingList()), c.Notes);
    }
}

TEST(ConcreteFooting, ResultsAndOutlinesFollowTheParameters)
{
    kvld::test::TProgramSeparator separator;
    // The results of 砼条基-C name H1 and H2; the parameters are h1 and h2.
    auto c = NewShape("TCaConcreteBaseCParameterizeShape");
    // The new h1 and h2 must reach formulas written with H1 and H2, so the match of codes has to
    // ignore case.
    c->GetShapeParamList()->FindParamByCode("h1")->SetParamExpr("200");
    c->GetShapeParamList()->FindParamByCode("h2")->SetParamExpr("500");
    // From the origin the 200 + 500 = 700 of height runs from -350 to 350, with the blocks meeting
    // at -350 + 200 = -150. The widths 900 and 1500 are centred, giving x -450 and -750.
    c->SetBasePoint(0, 0);
    const std::vector<TXY> outline = OutlineOf(*c);
    EXPECT_EQ(outline[0], (TXY{-450, -350}));
    EXPECT_EQ(outline[1], (TXY{-450, -150})) << "the upper block 200 high";
    EXPECT_EQ(outline[3], (TXY{-750, 350})) << "the lower one 500 high";
    EXPECT_DOUBLE_EQ(ResultOf(*c, "高"), 700);
    EXPECT_DOUBLE_EQ(ResultOf(*c, "断面面积"), 900 * 200 + 1500 * 500);

    auto t = NewShape("TCaTrapeZoidParameterizeShape");
    // Top 900, bottom 1500 and two slanted sides of 1236.93 each add up to 4873.86.
    EXPECT_NEAR(ResultOf(*t, "断面周长"), 4873.86, 0.005);
    t->GetShapeParamList()->FindParamByCode("a")->SetParamExpr("1800");
    // The width is the larger of the two parallel sides: 1800 now exceeds the bottom's 1500.
    EXPECT_DOUBLE_EQ(ResultOf(*t, "宽"), 1800) << "the wider top";
    // The trapezoid belongs to this category as well as to 砼条基, which the table test checks.
    EXPECT_TRUE(t->MatchesCategory("基础工程", "砖石条基"));
}

TEST(ConcreteFooting, SketchLinesSharedByTwoDimensionsAreDrawnOnce)
{
    kvld::test::TProgramSeparator separator;
    auto b = NewShape("TCaConcreteBaseBParameterizeShape");
    // Six dimensions drawn separately would need 12 lines. Neighbours share one, which leaves 2 +
    // 3 + 4 = 9, at indices 1 to 9 behind the area.
    const TCaParamDrawingList& sketch = *b->GetDrawingList();
    // b: 2 lines; a1, a2: 3; h1, h2, h3: 4.
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 5, 0), (TXY{193.5, 97.5}));
    // The last of the nine lines; one line too many or too few would put another element here.
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 9, 0), (TXY{213, 164.5}));
    // The point follows the 12 arrows at 10 to 21.
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 22, 0), (TXY{141, 132}));
    // The last element, the title note.
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 29, 0), (TXY{103, 204.5}));
    auto a = NewShape("TCaConcreteBaseAParameterizeShape");
    EXPECT_EQ(kvld::test::SketchPoint(*a->GetDrawingList(), 0, 0), (TXY{111, 72}));
    // In this profile the point comes right after the area, before the lines, as its Kinds string
    // also shows.
    EXPECT_EQ(kvld::test::SketchPoint(*a->GetDrawingList(), 1, 0), (TXY{141, 132}));
}
