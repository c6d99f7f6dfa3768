/*
 * Tests the cross-shaped pillar in three ways: its twelve-point outline with the results and
 * offsets derived from it, the texts for its long bars, and its sketch. The outline's point
 * numbers, counted from 1, also name the edges on which the layout holds bars, so a change in
 * point order would affect both the geometry and the bar pairs.
 */
#include "BusiModel/SectionShapes/unCaCrissCrossPillarParameterizeShape.h"

#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using kvld::test::NewShape;
using kvld::test::OutlineExpr;
using kvld::test::TBar;
using kvld::test::TLayout;
using kvld::test::TXY;

TEST(CrissCrossPillarParameterizeShape, TwelvePointOutlineAroundTheBasePoint)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaCrissCrossPillarParameterizeShape");
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->GetName(), "十字形");
    EXPECT_EQ(shape->GetStretchSteelExpr(), "A10@100");
    ASSERT_EQ(shape->GetSteelParamList()->Count(), 2);
    EXPECT_EQ(shape->GetSteelParamList()->Items(0)->GetCode(), "全部纵筋");
    EXPECT_EQ(shape->GetSteelParamList()->Items(1)->GetParamEditType(), etEditBox);
    // With the base point at the origin the outline comes out as plain distances from the centre.
    shape->SetBasePoint(0, 0);
    const std::vector<TXY> outline = kvld::test::OutlineOf(*shape);
    EXPECT_EQ(outline, (std::vector<TXY>{{-150, -450},
                                         {150, -450},
                                         {150, -150},
                                         {450, -150},
                                         {450, 150},
                                         {150, 150},
                                         {150, 450},
                                         {-150, 450},
                                         {-150, 150},
                                         {-450, 150},
                                         {-450, -150},
                                         {-150, -150}}));
    // Two bars of 900 by 300 overlap in a 300 by 300 square: 270000 + 270000 - 90000 = 450000. The
    // perimeter equals that of the 900 square around the cross, 4 * 900 = 3600.
    EXPECT_DOUBLE_EQ(kvld::test::ResultOf(*shape, "断面面积"), 450000);
    EXPECT_DOUBLE_EQ(kvld::test::ResultOf(*shape, "断面周长"), 3600);
    // The area is also computed from the points, so the result formula and the outline expressions
    // cannot drift apart unnoticed.
    EXPECT_DOUBLE_EQ(kvld::test::PolygonArea(outline), 450000);
    EXPECT_EQ(shape->GetStorageFileName(), "十字形柱.xml");
    EXPECT_TRUE(shape->MatchesCategory("墙", "暗柱"));
    EXPECT_FALSE(shape->MatchesCategory("梁", "框架梁"));

    shape->ApplyOffset(10, -5);
    // Index 11 is the twelfth point, (-150, -150). The offset is subtracted and kept in brackets,
    // so that -5 gives "-(-5)" and not two minus signs in a row.
    EXPECT_EQ(OutlineExpr(*shape, 11, "X"), "[JD!X]-[pm!b]/2-(10)");
    EXPECT_EQ(OutlineExpr(*shape, 11, "Y"), "[JD!Y]-[pm!e]/2-(-5)");
    EXPECT_EQ(shape->GetOutlinePointList()->Count(), 12);
}

TEST(CrissCrossPillarParameterizeShape, PairsNeedAllEightEdges)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaCrissCrossPillarParameterizeShape");
    // Each arm gives its end edge and the side that follows it; the sides (3,4), (6,7), (9,10) and
    // (12,1) take no part.
    const std::pair<int, int> edges[] = {{1, 2}, {2, 3}, {4, 5}, {5, 6}, {7, 8}, {8, 9}, {10, 11}, {11, 12}};
    TLayout layout;
    // The old entry shows that the call clears the list even when it has nothing to put in.
    std::vector<std::string> texts = {"old"};
    for (int i = 0; i < 7; ++i)
        layout.Add(edges[i].first, edges[i].second, std::make_unique<TBar>(21 + i));
    shape->DeriveLongSteelTexts(&layout, texts);
    EXPECT_TRUE(texts.empty()) << "seven edges clear the texts";
    layout.Add(11, 12, std::make_unique<TBar>(28));
    shape->DeriveLongSteelTexts(&layout, texts);
    // Bars 21 to 28 lie on the edges in the order above. The first edge pairs with the last, (1,2)
    // with (11,12), and the rest pair in sequence: 22 with 23, 24 with 25, 26 with 27.
    EXPECT_EQ(texts, (std::vector<std::string>{"21,28", "22,23", "24,25", "26,27"}));
    // First bar on (1,2), last on (2,3).
    layout.Add(1, 2, std::make_unique<TBar>(91));
    // Both edges now hold two bars. Edge (1,2) still gives 21, its first, while (2,3) gives 92,
    // its last, so the order in which bars are added matters.
    layout.Add(2, 3, std::make_unique<TBar>(92));
    shape->DeriveLongSteelTexts(&layout, texts);
    EXPECT_EQ(texts, (std::vector<std::string>{"21,28", "92,23", "24,25", "26,27"}));
}

TEST(CrissCrossPillarParameterizeShape, SketchHasThirtyOneElements)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaCrissCrossPillarParameterizeShape");
    const TCaParamDrawingList& sketch = *shape->GetDrawingList();
    // One letter stands for each element, so the string fixes their number and order; the indices
    // used below depend on it.
    EXPECT_EQ(kvld::test::SketchKinds(sketch), "RLLAANAANLLAANLLAANAANLLAANNDDP");
    EXPECT_EQ(kvld::test::SketchNotes(sketch), "a b c d e f 十字形 ");
    // The cross fills a square of 160 from (61, 52), and its first point lies a third of the way
    // in, as an arm is 300 of 900 wide. The centre is (141, 132).
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 0, 0), (TXY{61 + 160.0 / 3, 52}));
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 28, 0), (TXY{61, 132}));
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 29, 1), (TXY{141, 212}));
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 30, 0), (TXY{141, 132}));
}
