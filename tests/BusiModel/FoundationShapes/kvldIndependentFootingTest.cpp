// The three independent footings: their rows, formulas, outlines, offsets and
// sketches, made by class name as the shape store makes them.
#include "BusiModel/FoundationShapes/kvldIndependentFooting.h"

#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ErrorText.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kvld::test::NewShape;
using kvld::test::OutlineExpr;
using kvld::test::OutlineOf;
using kvld::test::ResultOf;
using kvld::test::TXY;

namespace {

// One row of expectations for a footing with its default parameters. Half is half the side of the
// square outline, and Notes joins the sketch's texts in drawing order, each followed by a blank.
struct TFootingCase {
    const char* ClassName;
    const char* Name;
    const char* File;
    double Volume;
    double Side;
    double Height;
    double Half; // of the outline's square
    const char* Notes;
};

std::string Repeat(char Kind, int Count) { return std::string(static_cast<std::size_t>(Count), Kind); }

// The pyramid's volume is what a = b = h = h1 = 400 with a1 = b1 = 200 gives: 400 * 400 * 400 +
// 400 * 560000 / 6 = 101333333.33. Its side area adds four upright faces, 640000, to four sloping
// ones, 494772.68.
const TFootingCase kFootings[] = {
    {"TCaFourPyramidParameterizeShape", "四棱椎台型独立基础", "四棱椎台型独立基础.xml", 101333333.33333333,
     1134772.68, 800, 200, "a b b1 h1 h a1 四棱椎台型独立基础 "},
    {"TCaIndependenceBaseThreeShape", "独立基础三台", "独立基础三台.xml", 2.7e9, 8.64e6, 1800, 750,
     "b a b1 a1 b2 a2 h3 h2 h1 独立基础三台 "},
    {"TCaIndependenceBaseScdpShape", "独立基础双层带坡", "独立基础双层带坡.xml", 2.016e9, 6197556.54, 1200, 750,
     "a b a1 b1 a2 b2 h2 h1 独立基础双层带坡 "},
};

// Spells out the expected sketch as one letter per drawing, in drawing order. A drawing added,
// dropped or moved between the groups changes the string. Names other than the first two fall
// through to the sloped footing.
std::string KindsOf(std::string_view ClassName)
{
    if (ClassName == "TCaFourPyramidParameterizeShape")
        return Repeat('R', 7) + Repeat('L', 11) + Repeat('A', 12) + Repeat('N', 7);
    if (ClassName == "TCaIndependenceBaseThreeShape")
        return Repeat('R', 6) + Repeat('L', 16) + Repeat('A', 18) + Repeat('N', 10);
    return Repeat('R', 5) + Repeat('L', 19) + Repeat('A', 16) + Repeat('N', 9);
}

// Collects the codes in list order, so the comparison covers the order of the rows as well as
// their presence.
std::vector<std::string> SteelCodes(TCaListParameterizeShape& Shape)
{
    std::vector<std::string> codes;
    for (int i = 0; i < Shape.GetSteelParamList()->Count(); ++i)
        codes.push_back(Shape.GetSteelParamList()->Items(i)->GetCode());
    return codes;
}

} // namespace

TEST(IndependentFootings, NewFootingsEvaluateTheirFormulas)
{
    kvld::test::TProgramSeparator separator;
    for (const TFootingCase& c : kFootings) {
        SCOPED_TRACE(c.ClassName);
        // The false argument gives a shape whose parameters have not been declared. It shows which
        // rows exist from construction on: the two steel rows do, the shape parameters do not.
        auto created = NewShape(c.ClassName, false);
        ASSERT_TRUE(created);
        EXPECT_EQ(SteelCodes(*created), (std::vector<std::string>{"横向受力筋", "纵向受力筋"}))
            << "the steel rows come with the shape";
        EXPECT_EQ(created->GetShapeParamList()->Count(), 0);
        TCaCompSteelParam* bars = created->GetSteelParamList()->Items(0);
        EXPECT_EQ(bars->GetGroup(), "钢筋属性");
        EXPECT_EQ(bars->GetParamEditType(), etEditBox);
        EXPECT_TRUE(bars->GetIsChecked());

        auto shape = NewShape(c.ClassName);
        shape->SetBasePoint(0, 0);
        EXPECT_EQ(shape->GetName(), c.Name);
        // The results carry two decimals, so repeating fractions such as the pyramid's volume are
        // compared within 0.01.
        EXPECT_NEAR(ResultOf(*shape, "体积"), c.Volume, 0.01);
        EXPECT_NEAR(ResultOf(*shape, "侧面积"), c.Side, 0.01);
        EXPECT_DOUBLE_EQ(ResultOf(*shape, "高"), c.Height);
        EXPECT_DOUBLE_EQ(ResultOf(*shape, "长"), shape->GetShapeParamList()->GetParamFloatByCode("a"));
        EXPECT_DOUBLE_EQ(ResultOf(*shape, "宽"), shape->GetShapeParamList()->GetParamFloatByCode("b"));
        ASSERT_EQ(shape->GetDigShapeParamList()->Count(), 1);
        EXPECT_EQ(shape->GetDigShapeParamList()->FindParamByCode("垫层外扩值")->GetParamExpr(), "100");
        EXPECT_EQ(shape->GetPegPointList()->Count(), 0);
        EXPECT_TRUE(shape->MatchesCategory("基础工程", "独立基础"));
        EXPECT_FALSE(shape->MatchesCategory("基础工程", "设备基础"));
        EXPECT_EQ(kvld::test::SketchKinds(*shape->GetDrawingList()), KindsOf(c.ClassName));
        EXPECT_EQ(kvld::test::SketchNotes(*shape->GetDrawingList()), c.Notes);

        // The corners run from lower left to upper left, upper right and lower right. The offset
        // tests rely on this order when they pick a corner by its index.
        const double half = c.Half;
        EXPECT_EQ(OutlineOf(*shape), (std::vector<TXY>{{-half, -half}, {-half, half}, {half, half}, {half, -half}}));

        shape->SetName("别名");
        EXPECT_EQ(shape->GetStorageFileName(), c.File) << "the file does not follow the display name";

        // Declaring again fails for the parameters and for the steel rows alike, since the codes
        // are already taken. The count of 2 below shows that the refused call has left no extra
        // row behind.
        EXPECT_EQ(kvld::test::ErrorText<kvld::Exception>([&] { shape->InitParams(); }), "参数代号重复,无法新增!");
        EXPECT_EQ(kvld::test::ErrorText<kvld::Exception>([&] { shape->InitSteelParams(); }),
                  "参数代号重复,无法新增!");
        EXPECT_EQ(shape->GetSteelParamList()->Count(), 2);
    }
}

// Drives the volume formula to its two limits by changing the top face alone. With the top as
// large as the base the bracket becomes 6 * a * b and the body is a prism 800 high; with no top it
// becomes 2 * a * b, and the upper part holds a third of its prism.
TEST(IndependentFootings, PyramidBecomesPrismOrFullPyramid)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaFourPyramidParameterizeShape");
    ASSERT_TRUE(shape);
    std::string volume;
    shape->GetShapeResultList()->GetParamExprByCode("体积", volume);
    EXPECT_EQ(volume, "[pm!a]*[pm!b]*[pm!h]+[pm!h1]*([pm!a]*[pm!b]+([pm!a]+[pm!a1])*([pm!b]+[pm!b1]) +[pm!a1]*[pm!b1])/6");
    TCaParameterizeShapeParamList& params = *shape->GetShapeParamList();
    params.SetParamExprByCode("a1", "400");
    params.SetParamExprByCode("b1", "400");
    shape->NotifyShapeParams();
    EXPECT_NEAR(ResultOf(*shape, "体积"), 400.0 * 400 * 800, 1e-6);
    // Four upright faces, each 400 wide and 800 high, come to 1280000, which is the perimeter 2 *
    // 800 times the height.
    EXPECT_NEAR(ResultOf(*shape, "侧面积"), 2.0 * 800 * 800, 1e-6);
    params.SetParamExprByCode("a1", "0");
    params.SetParamExprByCode("b1", "0");
    shape->NotifyShapeParams();
    EXPECT_NEAR(ResultOf(*shape, "体积"), 400.0 * 400 * 400 + 400.0 * 400 * 400 / 3, 0.005) << "results keep two decimals";
}

// Giving b a value other than a shows which axis it drives; with the equal defaults a swap would
// go unseen. At b = 2000 the X coordinates go to 1000 on either side while Y stays at 750. The
// length still reports a and the width b, even though b is now the larger.
TEST(IndependentFootings, ThreeStepsRunBAlongX)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaIndependenceBaseThreeShape");
    ASSERT_TRUE(shape);
    shape->SetBasePoint(0, 0);
    EXPECT_EQ(shape->GetShapeParamList()->Items(0)->GetCode(), "b");
    shape->GetShapeParamList()->SetParamExprByCode("b", "2000");
    shape->NotifyShapeParams();
    EXPECT_EQ(OutlineOf(*shape), (std::vector<TXY>{{-1000, -750}, {-1000, 750}, {1000, 750}, {1000, -750}}));
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "长"), 1500);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "宽"), 2000);
}

// An offset replaces the text of the corner expressions. Offsets add up over calls and are
// subtracted from the coordinate, in brackets so that a negative one still reads as a valid term.
TEST(IndependentFootings, OffsetsRewriteTheCornersWithHalfFactors)
{
    kvld::test::TProgramSeparator separator;
    auto three = NewShape("TCaIndependenceBaseThreeShape");
    ASSERT_TRUE(three);
    three->ApplyOffset(0, 0);
    EXPECT_EQ(OutlineExpr(*three, 0, "X"), "[JD!X] - [pm!b]/2") << "no offset, no new text";
    // 10 and then 5 give 15 in a single term, not two terms one after the other. Y is rewritten
    // too and gets -(0), although nothing has moved along it.
    three->ApplyOffset(10, 0);
    three->ApplyOffset(5, 0);
    EXPECT_EQ(OutlineExpr(*three, 0, "X"), "[JD!X]-0.5*[pm!b]-(15)");
    EXPECT_EQ(OutlineExpr(*three, 0, "Y"), "[JD!Y]-0.5*[pm!a]-(0)");
    EXPECT_EQ(three->GetOutlinePointList()->Count(), 4);

    // Here a runs along X, where the three-step footing has b. Corner 1 is the upper left one,
    // hence minus in X and plus in Y.
    auto pyramid = NewShape("TCaFourPyramidParameterizeShape");
    pyramid->ApplyOffset(10, 0);
    EXPECT_EQ(OutlineExpr(*pyramid, 1, "X"), "[JD!X]-0.5*[pm!a]-(10)");
    EXPECT_EQ(OutlineExpr(*pyramid, 1, "Y"), "[JD!Y]+0.5*[pm!b]-(0)");

    auto sloped = NewShape("TCaIndependenceBaseScdpShape");
    // This footing has the 0.5 factor in its text before any offset, so an offset only adds the
    // bracketed term.
    EXPECT_EQ(OutlineExpr(*sloped, 2, "X"), "[JD!X]+0.5*[pm!a]");
    // The tiny X offset is rounded away to 0, while -250 in Y still has all four corners
    // rewritten.
    sloped->ApplyOffset(0.00004, -250);
    EXPECT_EQ(sloped->GetOffsetX(), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(OutlineExpr(*sloped, i, "X").ends_with("-(0)")) << i;
    EXPECT_EQ(OutlineExpr(*sloped, 3, "Y"), "[JD!Y]-0.5*[pm!b]-(-250)");
}
