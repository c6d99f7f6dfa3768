/*
 * Checks the rectangular pile caps: quantities, outline, piles, sketch and steel rows with the
 * default parameters, then how offsets and changed parameters reach the points. A table holds the
 * expected figures of the seven classes, and one loop takes a new shape through all of them. The
 * later tests compare expression texts rather than values, because an offset works by rewriting
 * these texts. Shapes are made by class name, with or without their parameters declared.
 */
#include "BusiModel/FoundationShapes/unCaRectPileCapParameterizeShape.h"

#include "BusiModel/FoundationShapes/PileCapTestSupport.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompHoopSteelParamList.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kvld::test::NewShape;
using kvld::test::OutlineOf;
using kvld::test::PilesOf;
using kvld::test::PointExpr;
using kvld::test::ResultOf;
using kvld::test::TXY;

namespace {

// Compares the full class name, so a drawing of a derived class is not counted. The string_view
// compares the characters; two plain pointers would compare addresses.
int CountOf(const TCaParamDrawingList& Sketch, std::string_view ClassName)
{
    int count = 0;
    for (int i = 0; i < Sketch.Count(); ++i)
        count += std::string_view(Sketch.GetDrawing(i)->ClassInfo().FName) == ClassName;
    return count;
}

// The expectations for one cap. Width and Length also give the outline, which is centred on the
// base point, and an empty Piles stands for a cap without piles.
struct TCapCase {
    const char* ClassName;
    const char* Name;
    const char* File;
    double Volume;
    double SideArea;
    double Length;
    double Width;
    std::vector<TXY> Piles;
    const char* Notes;
};

} // namespace

TEST(RectPileCaps, EvaluateTheirDefaultsToTheirQuantitiesOutlinesAndPiles)
{
    kvld::test::TProgramSeparator separator;
    // Volume and side area follow from the plan and the height of 800. For the cap with two piles:
    // 1700 * 700 * 800 = 952000000 and 2 * (1700 + 700) * 800 = 3840000. The piles are listed in
    // the order the shape declares them, with a centre pile last.
    const TCapCase cases[] = {
        {"TCaRectOnePegStageParameterizeShape",
         "矩形(一桩)",
         "矩形一桩桩承台.xml",
         1800000000,
         4800000,
         1500,
         1500,
         {{0, 0}},
         "a b 矩形(一桩) h为桩承台高度 "},
        {"TCaRectTwoPegStageParameterizeShape",
         "矩形(二桩)",
         "矩形二桩桩承台.xml",
         952000000,
         3840000,
         1700,
         700,
         {{-550, 0}, {550, 0}},
         "b b d e e d 矩形(二桩) h为基础高度 "},
        {"TCaRectFourPegStageParameterizeShape",
         "矩形(四桩)",
         "矩形四桩桩承台.xml",
         2312000000,
         5440000,
         1700,
         1700,
         {{-550, -550}, {-550, 550}, {550, 550}, {550, -550}},
         "d e e d b c c b 矩形(四桩) h为桩承台高度 "},
        {"TCaRectFivePegStageParameterizeShape",
         "矩形(五桩)",
         "矩形五桩桩承台.xml",
         3528000000,
         6720000,
         2100,
         2100,
         {{-750, -750}, {-750, 750}, {750, 750}, {750, -750}, {0, 0}},
         "d e e d b c c b 矩形(五桩) h为桩承台高度 "},
        {"TCaRectFivePegStageAParameterizeShape",
         "矩形(五桩-A)",
         "矩形五桩-A桩承台.xml",
         3264000000,
         6560000,
         2400,
         1700,
         {{-900, -550}, {-900, 550}, {900, 550}, {900, -550}, {0, 0}},
         "d e e d b c c b 矩形(五桩-A) h为桩承台高度 "},
        {"TCaRectSixPegStageParameterizeShape",
         "矩形(六桩)",
         "矩形六桩桩承台.xml",
         3672000000,
         7040000,
         2700,
         1700,
         {{-1050, -550}, {-1050, 550}, {0, 550}, {1050, 550}, {1050, -550}, {0, -550}},
         "d e e d b c c b 矩形(六桩) h为桩承台高度 "},
        {"TCaRectPegStageParameterizeShape",
         "矩形",
         "矩形桩承台.xml",
         1800000000,
         4800000,
         1500,
         1500,
         {},
         "a b 矩形 h为桩承台高度 "},
    };
    for (const TCapCase& c : cases) {
        SCOPED_TRACE(c.ClassName);
        auto shape = NewShape(c.ClassName);
        ASSERT_TRUE(shape);
        // At a zero base point the outline and pile coordinates are distances from the centre and
        // can be compared with the table directly.
        shape->SetBasePoint(0, 0);
        EXPECT_EQ(shape->GetName(), c.Name);
        EXPECT_EQ(shape->GetStorageFileName(), c.File);
        shape->SetName("改名");
        EXPECT_EQ(shape->GetStorageFileName(), c.File) << "the file does not follow the name";
        EXPECT_DOUBLE_EQ(ResultOf(*shape, "体积"), c.Volume);
        EXPECT_DOUBLE_EQ(ResultOf(*shape, "侧面积"), c.SideArea);
        EXPECT_DOUBLE_EQ(ResultOf(*shape, "长"), c.Length);
        EXPECT_DOUBLE_EQ(ResultOf(*shape, "宽"), c.Width);
        EXPECT_DOUBLE_EQ(ResultOf(*shape, "高"), 800);
        // Half the length goes along X and half the width along Y; the cap with two piles, 1700 x
        // 700, would show a swap.
        const double x = c.Length / 2;
        const double y = c.Width / 2;
        EXPECT_EQ(OutlineOf(*shape), (std::vector<TXY>{{-x, -y}, {-x, y}, {x, y}, {x, -y}}));
        EXPECT_EQ(PilesOf(*shape), c.Piles);
        ASSERT_TRUE(shape->GetDigShapeParamList()->FindParamByCode("垫层外扩值"));
        EXPECT_EQ(shape->GetDigShapeParamList()->GetParamFloatByCode("垫层外扩值"), 100);
        EXPECT_EQ(shape->GetHoopSteelParamList()->Count(), 0);
        EXPECT_TRUE(shape->MatchesCategory("基础工程", "桩承台"));
        EXPECT_FALSE(shape->MatchesCategory("基础工程", "独立基础"));
        EXPECT_FALSE(shape->MatchesCategory("柱", "框架柱"));

        const TCaParamDrawingList& sketch = *shape->GetDrawingList();
        EXPECT_EQ(kvld::test::SketchNotes(sketch), c.Notes);
        EXPECT_EQ(CountOf(sketch, "TCaParamDrawingPegPoint"), static_cast<int>(c.Piles.size()));
        EXPECT_EQ(CountOf(sketch, "TCaParamDrawingArea"), 1);
        EXPECT_EQ(CountOf(sketch, "TCaParamDrawingDashLine"), 2);
        EXPECT_STREQ(sketch.GetDrawing(0)->ClassInfo().FName, "TCaParamDrawingArea");
        // The last two notes are the cap's name and the remark on its height, and neither has a
        // dimension line. With one pile there are 4 notes and so 4 arrows; with two piles there
        // are 8 notes and 12 arrows.
        EXPECT_EQ(CountOf(sketch, "TCaParamDrawingArrow"), 2 * (CountOf(sketch, "TCaParamDrawingNote") - 2))
            << "two arrows per dimension";
        kvld::TBitmap32 picture(300, 300);
        // The picture is filled with one known colour first, so a pixel that differs afterwards
        // must have been painted by the sketch.
        picture.Clear(0xFFFFFFFF);
        EXPECT_TRUE(shape->DrawExample(picture));
        EXPECT_NE(picture.PixelS(100, 139), 0xFFFFFFFFu) << "the cap is drawn";

        // Comes last because it calls InitParams on a shape that is already complete, and the
        // checks above should see the shape untouched.
        kvld::test::ExpectSecondDeclarationRefused(*shape);
    }
    // The plain block also serves as an equipment foundation; the cap with one pile, which has the
    // same size, does not.
    auto block = NewShape("TCaRectPegStageParameterizeShape");
    EXPECT_TRUE(block->MatchesCategory("基础工程", "设备基础"));
    auto one = NewShape("TCaRectOnePegStageParameterizeShape");
    EXPECT_FALSE(one->MatchesCategory("基础工程", "设备基础"));
}

// The shapes are made without declaring their parameters, so the twelve rows must come from
// construction. Their order is checked through the joined codes, and the loops below depend on it.
TEST(RectPileCaps, HaveTheTwelveSteelRowsAsSoonAsTheyAreMade)
{
    for (const char* name : {"TCaRectOnePegStageParameterizeShape", "TCaRectSixPegStageParameterizeShape",
                             "TCaRectPegStageParameterizeShape"}) {
        SCOPED_TRACE(name);
        auto shape = NewShape(name, false);
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->GetShapeParamList()->Count(), 0);
        TCaCompSteelParamList& steel = *shape->GetSteelParamList();
        ASSERT_EQ(steel.Count(), 12);
        std::string codes;
        for (int i = 0; i < steel.Count(); ++i)
            codes += steel.Items(i)->GetCode() + " ";
        EXPECT_EQ(codes,
                  "配筋形式 横向受力筋 纵向受力筋 环式横向受力筋 环式纵向受力筋 侧面受力筋 上部受力筋 "
                  "下部受力筋 箍筋 肢数 拉筋 B ");
        // Covers the first eleven rows, which can be edited and are ticked. The twelfth, B,
        // differs: it is read-only, unticked and fixed at the expression 1.
        for (int i = 0; i < 11; ++i) {
            EXPECT_TRUE(steel.Items(i)->GetIsChecked()) << i;
            EXPECT_EQ(steel.Items(i)->GetParamEditType(), etEditBox) << i;
            EXPECT_EQ(steel.Items(i)->GetGroup(), "钢筋属性");
        }
        TCaCompSteelParam* b = steel.Items(11);
        EXPECT_EQ(b->GetParamEditType(), etReadOnlyItem);
        EXPECT_EQ(b->GetParamExpr(), "1");
        EXPECT_FALSE(b->GetIsChecked());
        EXPECT_THROW(shape->InitSteelParams(), kvld::Exception);
    }
}

// Several caps are needed because their rebuilt texts differ in spacing, in the units of the
// coordinates and in how a corner is expressed. What they share is that offsets accumulate and
// appear as one subtracted term in brackets.
TEST(RectPileCaps, MovingRebuildsOutlineAndPilesWithTheAccumulatedOffsets)
{
    kvld::test::TProgramSeparator separator;
    auto two = NewShape("TCaRectTwoPegStageParameterizeShape");
    ASSERT_TRUE(two);
    TCaParameterizePointList& piles = *two->GetPegPointList();
    TCaParameterizePointList& outline = *two->GetOutlinePointList();
    two->ApplyOffset(0, 0);
    EXPECT_EQ(PointExpr(piles, 0, "X"), "[JD!X]-[pm!e]") << "no offset, no change";
    two->ApplyOffset(10, 0);
    two->ApplyOffset(5, 0);
    // The two calls merge into 15, and Y receives -(0) although it has no offset.
    EXPECT_EQ(PointExpr(piles, 0, "X"), "[JD!X]-[pm!e]-(15)");
    EXPECT_EQ(PointExpr(piles, 0, "Y"), "[JD!Y]-(0)");
    EXPECT_EQ(PointExpr(outline, 2, "X"), "[JD!X]+([pm!d]+[pm!e])-(15)");
    // The rebuilt coordinates of this cap have no unit, whereas those of the cap with one pile
    // further down keep mm.
    EXPECT_EQ(piles.Items(0)->FindParamByCode("X")->GetUnits(), "");
    // Brings the sum to 15 - 27.5 = -12.5. The counts after it show that the points have been
    // replaced, not added to the old ones.
    two->ApplyOffset(-27.5, 0);
    EXPECT_EQ(PointExpr(piles, 1, "X"), "[JD!X]+[pm!e]-(-12.5)");
    EXPECT_EQ(piles.Count(), 2);
    EXPECT_EQ(outline.Count(), 4);

    auto tiny = NewShape("TCaRectFourPegStageParameterizeShape");
    // The rebuild depends on the offset passed in, not on the rounded sum: 0.00004 is stored as 0,
    // yet the corner gains its -(0). An offset of exactly zero, as above, leaves the text alone.
    tiny->ApplyOffset(0.00004, 0);
    EXPECT_EQ(tiny->GetOffsetX(), 0);
    EXPECT_EQ(PointExpr(*tiny->GetOutlinePointList(), 0, "X"), "[JD!X]-([pm!d]+[pm!e])-(0)") << "rebuilt all the same";

    auto five = NewShape("TCaRectFivePegStageParameterizeShape");
    // The centre pile has index 4 and no distance of its own, so its expression is just the base
    // point and the offset.
    five->ApplyOffset(15, 0);
    EXPECT_EQ(PointExpr(*five->GetPegPointList(), 4, "X"), "[JD!X]-(15)") << "the centre pile";

    auto one = NewShape("TCaRectOnePegStageParameterizeShape");
    // The text before an offset has no blanks round the minus sign and the rebuilt one has;
    // comparing the two as strings would find a difference even where the values agree.
    EXPECT_EQ(PointExpr(*one->GetOutlinePointList(), 0, "X"), "[JD!X]-[pm!a]/2");
    one->ApplyOffset(12.5, -5);
    EXPECT_EQ(PointExpr(*one->GetOutlinePointList(), 0, "X"), "[JD!X] - [pm!a]/2-(12.5)");
    EXPECT_EQ(PointExpr(*one->GetOutlinePointList(), 0, "Y"), "[JD!Y] - [pm!b]/2-(-5)");
    EXPECT_EQ(PointExpr(*one->GetOutlinePointList(), 2, "Y"), "[JD!Y] + [pm!b]/2-(-5)");
    EXPECT_EQ(PointExpr(*one->GetPegPointList(), 0, "X"), "[JD!X]-(12.5)");
    EXPECT_EQ(one->GetOutlinePointList()->Items(0)->FindParamByCode("X")->GetUnits(), "mm");
    EXPECT_EQ(one->GetPegPointList()->Items(0)->FindParamByCode("Y")->GetUnits(), "mm");

    auto block = NewShape("TCaRectPegStageParameterizeShape");
    block->ApplyOffset(-20, 7.5);
    EXPECT_EQ(PointExpr(*block->GetOutlinePointList(), 2, "X"), "[JD!X] + [pm!a]/2-(-20)");
    EXPECT_EQ(PointExpr(*block->GetOutlinePointList(), 2, "Y"), "[JD!Y] + [pm!b]/2-(7.5)");
    EXPECT_EQ(block->GetOutlinePointList()->Items(2)->FindParamByCode("X")->GetUnits(), "");
    // With no piles to rebuild, moving the block must not create one.
    EXPECT_EQ(block->GetPegPointList()->Count(), 0);
    block->SetBasePoint(0, 0);
    // Follows the texts through to numbers: the lower left corner is at -750 - (-20) = -730 in X
    // and at -750 - 7.5 = -757.5 in Y. A positive offset therefore moves the outline towards
    // smaller coordinates.
    EXPECT_EQ(OutlineOf(*block)[0], (TXY{-750 + 20, -750 - 7.5}));
}

TEST(RectPileCaps, FollowingParametersMoveWithTheOnesTheyName)
{
    kvld::test::TProgramSeparator separator;
    auto four = NewShape("TCaRectFourPegStageParameterizeShape");
    ASSERT_TRUE(four);
    // Only b and c are set, yet the length changes along with the width, because d and e follow
    // them by default: 2 * (400 + 600) = 2000 both ways.
    four->GetShapeParamList()->SetParamExprByCode("b", "400");
    four->GetShapeParamList()->SetParamExprByCode("c", "600");
    four->NotifyShapeParams();
    EXPECT_DOUBLE_EQ(ResultOf(*four, "长"), 2000);
    EXPECT_DOUBLE_EQ(ResultOf(*four, "宽"), 2000);

    // The flag says whether the pile columns move when c changes. In the cap named with A the
    // distance e keeps its own value, so X stays; in the other e follows c.
    for (const auto& [name, columnMoves] : {std::pair{"TCaRectFivePegStageAParameterizeShape", false},
                                            std::pair{"TCaRectFivePegStageParameterizeShape", true}}) {
        SCOPED_TRACE(name);
        auto five = NewShape(name);
        five->SetBasePoint(0, 0);
        // Taken before c is changed. PilesOf returns values, so the later evaluation does not
        // alter this pair.
        const TXY before = PilesOf(*five)[0];
        five->GetShapeParamList()->SetParamExprByCode("c", "1000");
        five->NotifyShapeParams();
        const TXY after = PilesOf(*five)[0];
        // The first pile is the lower left one, so its Y is -c whichever cap it is.
        EXPECT_EQ(after.second, -1000) << "the rows move";
        EXPECT_EQ(after.first != before.first, columnMoves);
    }
}
