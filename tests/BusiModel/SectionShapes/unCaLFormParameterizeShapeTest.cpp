/*
 * Checks the L-a and the one-line column sections made by class name: default outline, results,
 * example sketch and the bar texts derived from a layout. With the base point moved to (0, 0),
 * outline vertices read directly as offsets, and the polygon measured from them cross-checks the
 * area result of the L section. The sketch is compared as one letter per drawing in list order, so
 * the indexes used with SketchPoint follow from that string.
 */
#include "BusiModel/SectionShapes/unCaLFormParameterizeShape.h"

#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/SectionShapes/unCaOneFormParameterizeShape.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kvld::test::NewShape;
using kvld::test::TBar;
using kvld::test::TLayout;
using kvld::test::TXY;

TEST(LFormParameterizeShape, OutlineResultsAndFixedTitle)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaLFormParameterizeShape");
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->GetStretchSteelExpr(), "A10@100");
    EXPECT_EQ(shape->GetStorageFileName(), "L-a形柱.xml");
    shape->SetBasePoint(0, 0);
    const std::vector<TXY> outline = kvld::test::OutlineOf(*shape);
    EXPECT_EQ(outline,
              (std::vector<TXY>{{-150, -550}, {-150, 150}, {550, 150}, {550, -150}, {150, -150}, {150, -550}}));
    // The arm is 700 x 300 and the leg below it 300 x 400, so the area is 210000 + 120000 =
    // 330000. The perimeter equals that of the 700 x 700 box around the L: 4 * 700 = 2800.
    EXPECT_DOUBLE_EQ(kvld::test::ResultOf(*shape, "断面面积"), 330000);
    EXPECT_DOUBLE_EQ(kvld::test::ResultOf(*shape, "断面周长"), 2800);
    EXPECT_DOUBLE_EQ(kvld::test::PolygonArea(outline), 330000);
    // The arm reaches from -150 to 150, so d is 300. Vertex 0 at -550 is then -300 / 2 - c, which
    // makes c 400.
    EXPECT_EQ(kvld::test::OutlineExpr(*shape, 0, "Y"), "[JD!Y] - [pm!d]/2 -[pm!c]");

    const TCaParamDrawingList& sketch = *shape->GetDrawingList();
    EXPECT_EQ(kvld::test::SketchKinds(sketch), "RLLLLLLAAAAAAAAPNNNNN");
    EXPECT_EQ(kvld::test::SketchNotes(sketch), "a b c d L-a形 ");
    // Extension lines above from the figure outwards, right of it likewise.
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 2, 0), (TXY{111, 58}));
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 2, 1), (TXY{111, 42}));
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 4, 0), (TXY{233, 60}));
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 4, 1), (TXY{249, 60}));
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 7, 0), (TXY{71, 50}));
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 7, 1), (TXY{53, 50}));
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 15, 0), (TXY{81, 210}));
    // A note is placed by two corners: the box of "a" is 87 - 75 = 12 wide and 58 - 42 = 16 high.
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 16, 0), (TXY{75, 42}));
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 16, 1), (TXY{87, 58}));
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 18, 0), (TXY{233, 112}));
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 18, 1), (TXY{249, 128}));
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 20, 0), (TXY{103, 246}));

    // The title keeps its text when the shape is renamed and sketched again.
    auto named = NewShape("TCaRectangleParameterizeShape");
    // Assign brings over the rectangle's name as well, which sets up the case: name and title now
    // differ. The list is cleared first so that the notes read afterwards come from the new sketch
    // alone.
    shape->Assign(named.get());
    ASSERT_EQ(shape->GetName(), "矩形");
    shape->GetDrawingList()->Clear();
    shape->InitDrawing();
    EXPECT_EQ(kvld::test::SketchNotes(*shape->GetDrawingList()), "a b c d L-a形 ");
}

TEST(LFormParameterizeShape, PairsFromFourEdges)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaLFormParameterizeShape");
    TLayout layout;
    layout.Add(14, 2, std::make_unique<TBar>(51));
    layout.Add(3, 4, std::make_unique<TBar>(52));
    layout.Add(4, 5, std::make_unique<TBar>(53));
    // The old entry shows that the list is emptied even when no pair can be derived.
    std::vector<std::string> texts = {"old"};
    shape->DeriveLongSteelTexts(&layout, texts);
    EXPECT_TRUE(texts.empty()) << "three edges give nothing";
    layout.Add(6, 13, std::make_unique<TBar>(54));
    shape->DeriveLongSteelTexts(&layout, texts);
    // The fourth bar completes the set: the first is paired with the second and the third with the
    // fourth, in the order they were added.
    EXPECT_EQ(texts, (std::vector<std::string>{"51,52", "53,54"}));
}

TEST(OneFormParameterizeShape, OutlineResultsSketchAndMiddleBars)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaOneFormParameterizeShape");
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->GetName(), "一字形");
    EXPECT_EQ(shape->GetStorageFileName(), "一字形柱.xml");
    shape->SetBasePoint(0, 0);
    EXPECT_EQ(kvld::test::OutlineOf(*shape), (std::vector<TXY>{{-200, -100}, {-200, 100}, {200, 100}, {200, -100}}));
    EXPECT_DOUBLE_EQ(kvld::test::ResultOf(*shape, "断面面积"), 80000);
    EXPECT_DOUBLE_EQ(kvld::test::ResultOf(*shape, "断面周长"), 1200);

    const TCaParamDrawingList& sketch = *shape->GetDrawingList();
    EXPECT_EQ(kvld::test::SketchKinds(sketch), "RLLLLLLAAAAAAAADDPNNNNN");
    EXPECT_EQ(kvld::test::SketchNotes(sketch), "b1 b2 h1 h2 一字形 ");
    // The two D drawings at 15 and 16 push the base point to index 17 and the notes to 18 to 22,
    // two later than in the L-a sketch.
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 17, 0), (TXY{141, 132}));
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 18, 0), (TXY{85, 194}));
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 18, 1), (TXY{97, 210}));
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 22, 0), (TXY{103, 216}));
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 22, 1), (TXY{183, 228}));

    TLayout layout;
    for (int n = 31; n <= 33; ++n)
        layout.Add(1, 2, std::make_unique<TBar>(n));
    std::vector<std::string> texts = {"old"};
    shape->DeriveLongSteelTexts(&layout, texts);
    EXPECT_TRUE(texts.empty());
    for (int n = 41; n <= 44; ++n)
        layout.Add(4, 3, std::make_unique<TBar>(n));
    shape->DeriveLongSteelTexts(&layout, texts);
    // Each side gives its middle bar: 32 out of 31 to 33, and 42 out of 41 to 44, the lower of the
    // two middle ones in an even row. With bars on one side alone there was no text.
    EXPECT_EQ(texts, std::vector<std::string>{"32,42"});
}
