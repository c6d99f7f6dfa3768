/*
 * Covers the Z-shaped column section from construction to file: its outline and results, offsets,
 * the 29 elements of its sketch, the pairing of bars along its edges, and a round trip through
 * XML. Inputs feed the outline expressions, which are evaluated around the base point. The bar
 * pairing works apart from that, on a layout that maps edges, given as two point numbers, to bars.
 * The tests depend on fixed element and edge positions, so a change of order breaks them.
 */
#include "BusiModel/SectionShapes/unCaZShapedPillarParameterizeShape.h"

#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/SectionShapes/kvldLongSteelBars.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "support/ElementHolder.h"
#include "support/ProgramSeparator.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using kvld::test::NewShape;
using kvld::test::OutlineExpr;
using kvld::test::TXY;

using kvld::test::TBar;
using kvld::test::TLayout;

TEST(ZShapedPillarParameterizeShape, OutlineAndResultsAroundTheBasePoint)
{
    kvld::test::TProgramSeparator separator;
    // With false only the constructor's work is visible: the steel parameters are there, while
    // inputs and sketch are still empty.
    auto fresh = NewShape("TCaZShapedPillarParameterizeShape", false);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->GetName(), "Z字形");
    EXPECT_EQ(fresh->GetStretchSteelExpr(), "A10@100");
    ASSERT_EQ(fresh->GetSteelParamList()->Count(), 2) << "the steel parameters come with construction";
    EXPECT_EQ(fresh->GetSteelParamList()->Items(0)->GetCode(), "全部纵筋");
    EXPECT_EQ(fresh->GetSteelParamList()->Items(0)->GetParamEditType(), etPopuWindow);
    EXPECT_EQ(fresh->GetSteelParamList()->Items(1)->GetCode(), "箍筋");
    EXPECT_EQ(fresh->GetShapeParamList()->Count(), 0);
    EXPECT_EQ(fresh->GetDrawingList()->Count(), 0);

    auto shape = NewShape("TCaZShapedPillarParameterizeShape");
    // Puts the base point at the origin, so the coordinates below are pure offsets: the first is
    // -300/2 = -150 and -300/2 - 300 = -450.
    shape->SetBasePoint(0, 0);
    const std::vector<TXY> outline = kvld::test::OutlineOf(*shape);
    EXPECT_EQ(
        outline,
        (std::vector<TXY>{
            {-150, -450}, {150, -450}, {150, -150}, {750, -150}, {750, 450}, {450, 450}, {450, 150}, {-150, 150}}));
    // The section is two 300 x 300 ends and a 900 x 300 middle: 90000 + 270000 + 90000 = 450000.
    EXPECT_DOUBLE_EQ(kvld::test::ResultOf(*shape, "断面面积"), 450000);
    EXPECT_DOUBLE_EQ(kvld::test::ResultOf(*shape, "断面周长"), 3600);
    // The same figures are worked out from the points themselves, which ties the result formulas
    // to the outline.
    EXPECT_DOUBLE_EQ(kvld::test::PolygonArea(outline), 450000);
    EXPECT_DOUBLE_EQ(kvld::test::PolygonLength(outline), 3600);
    EXPECT_EQ(shape->GetStorageFileName(), "Z字形柱.xml");
    EXPECT_TRUE(shape->MatchesCategory("柱", "框架柱"));
    EXPECT_TRUE(shape->MatchesCategory("墙", "端柱"));
    EXPECT_FALSE(shape->MatchesCategory("墙", "砼墙"));
}

TEST(ZShapedPillarParameterizeShape, OffsetsAccumulate)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaZShapedPillarParameterizeShape");
    shape->ApplyOffset(10, -5);
    EXPECT_EQ(OutlineExpr(*shape, 0, "X"), "[JD!X]-[pm!a]/2-(10)");
    EXPECT_EQ(OutlineExpr(*shape, 0, "Y"), "[JD!Y]-[pm!e]/2-[pm!f]-(-5)");
    shape->ApplyOffset(2.5, 5);
    EXPECT_EQ(OutlineExpr(*shape, 7, "X"), "[JD!X]-[pm!a]/2-(12.5)");
    // The offsets -5 and 5 cancel out, yet the term stays as "-(0)" once an offset has been
    // applied.
    EXPECT_EQ(OutlineExpr(*shape, 7, "Y"), "[JD!Y]+[pm!e]/2-(0)");
    // Applying offsets rewrites the eight points in place and adds none.
    EXPECT_EQ(shape->GetOutlinePointList()->Count(), 8);
}

TEST(ZShapedPillarParameterizeShape, SketchHasItsTwentyNineElements)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaZShapedPillarParameterizeShape");
    const TCaParamDrawingList& sketch = *shape->GetDrawingList();
    // Per dimension: lines (where drawn), two arrows, the note.
    const std::string groupWithLines = "LLAAN";
    const std::string groupWithout = "AAN";
    const std::string expected
        = "R" + groupWithLines + groupWithout + groupWithLines + groupWithLines + groupWithout + groupWithLines + "NP";
    std::string kinds;
    std::string labels;
    for (int i = 0; i < sketch.Count(); ++i) {
        const std::string name = sketch.GetDrawing(i)->ClassInfo().FName;
        // A class not listed here becomes a question mark, so an unexpected element shows up in
        // the comparison instead of vanishing.
        kinds += name == "TCaParamDrawingArea"    ? 'R'
                 : name == "TCaParamDrawingLine"  ? 'L'
                 : name == "TCaParamDrawingArrow" ? 'A'
                 : name == "TCaParamDrawingNote"  ? 'N'
                 : name == "TCaParamDrawingPoint" ? 'P'
                                                  : '?';
        if (name == "TCaParamDrawingNote")
            labels += sketch.GetDrawing(i)->GetText() + " ";
    }
    EXPECT_EQ(sketch.Count(), 29);
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(labels, "a b c d e f Z字形 ");
    const auto at = [&](int Index, int Point) {
        const TCaPoint* p = sketch.GetDrawing(Index)->GetPointList()->GetPoint(Point);
        return TXY{p->GetX(), p->GetY()};
    };
    EXPECT_EQ(at(27, 0), (TXY{103, 236}));
    EXPECT_EQ(at(27, 1), (TXY{183, 248}));
    // The box is 160 wide from 61 for a section of 900, so a takes 160 x 300 / 900 = 53.33, and
    // its middle is 61 + 26.67 = 87.67. The point stands there, at half the box's height, 52 + 80
    // = 132, where the base point lies in the section.
    EXPECT_NEAR(at(28, 0).first, 87 + 2.0 / 3, 1e-12);
    EXPECT_EQ(at(28, 0).second, 132);
    // "a" below the box: lines from 2 to 18 below it, arrows on the line 10
    // below, the note's box 16 wide around the middle.
    EXPECT_EQ(at(1, 0), (TXY{61, 214}));
    EXPECT_EQ(at(1, 1), (TXY{61, 230}));
    // The arrow starts 10 before the middle of a, leaving room for the note, and ends 2 short of
    // the extension line at 61.
    EXPECT_NEAR(at(3, 0).first, 61 + 80.0 / 3 - 10, 1e-12);
    EXPECT_EQ(at(3, 1), (TXY{63, 222}));
    // "d" right of the box: lines from the outer side in, the note likewise.
    EXPECT_EQ(at(14, 0), (TXY{239, 52 + 320.0 / 3}));
    EXPECT_EQ(at(14, 1), (TXY{223, 52 + 320.0 / 3}));
    EXPECT_EQ(at(18, 0).first, 239);
    EXPECT_EQ(at(18, 1).first, 223);
}

TEST(ZShapedPillarParameterizeShape, PairsTheSideBarsOfItsEdges)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaZShapedPillarParameterizeShape");
    std::vector<std::string> texts = {"kept"};
    // Without a layout the texts are left as they were, whereas a layout that yields no pairs
    // empties them.
    shape->DeriveLongSteelTexts(nullptr, texts);
    EXPECT_EQ(texts, std::vector<std::string>{"kept"});

    // The order matters: bars are numbered 11 to 16 along this table, and the expected pairs join
    // entries 0 and 3, 1 and 2, 4 and 5.
    const std::pair<int, int> edges[] = {{18, 2}, {2, 3}, {4, 19}, {20, 6}, {6, 7}, {8, 17}};
    TLayout layout;
    for (int i = 0; i < 5; ++i)
        layout.Add(edges[i].first, edges[i].second, std::make_unique<TBar>(11 + i));
    shape->DeriveLongSteelTexts(&layout, texts);
    EXPECT_TRUE(texts.empty()) << "five edges give no pairs";

    // The last edge is added with its ends swapped and must still be found as 8 to 17.
    layout.Add(edges[5].second, edges[5].first, std::make_unique<TBar>(16));
    shape->DeriveLongSteelTexts(&layout, texts);
    EXPECT_EQ(texts, (std::vector<std::string>{"11,14", "12,13", "15,16"}));

    // "first" and "last" of several bars on one edge.
    layout.Add(18, 2, std::make_unique<TBar>(99));
    layout.Add(2, 3, std::make_unique<TBar>(98));
    shape->DeriveLongSteelTexts(&layout, texts);
    EXPECT_EQ(texts, (std::vector<std::string>{"11,14", "98,13", "15,16"}));
    // An entry that is no drawn bar gives no number: five numbers, no pairs.
    layout.Add(20, 6, std::make_unique<TObject>());
    shape->DeriveLongSteelTexts(&layout, texts);
    EXPECT_TRUE(texts.empty());
}

TEST(ZShapedPillarParameterizeShape, ItsFileReadsBackIntoAShapeOfTheClass)
{
    kvld::test::TProgramSeparator separator;
    kvld::test::TTempFolder folder;
    auto shape = NewShape("TCaZShapedPillarParameterizeShape");
    // The offset is applied before saving so that the file has to carry it, both as a value and
    // inside the expressions.
    shape->ApplyOffset(10, -5);
    ASSERT_EQ(shape->SaveToFolder(folder.Path()), 0);
    ASSERT_TRUE(std::filesystem::exists(folder.Path() / "Z字形柱.xml"));

    // This shape starts without inputs or sketch, so what is found in it after loading came from
    // the file.
    auto read = NewShape("TCaZShapedPillarParameterizeShape", false);
    ASSERT_EQ(read->LoadFromFile(folder.Path() / "Z字形柱.xml"), 0);
    EXPECT_EQ(kvld::test::Written(*read), kvld::test::Written(*shape));
    EXPECT_EQ(read->GetDrawingList()->Count(), 29) << "notes and the point marker come back by class name";
    EXPECT_EQ(read->GetOffsetX(), 10);
    // The term appears once: loading restores the expression without applying the stored offset a
    // second time.
    EXPECT_EQ(OutlineExpr(*read, 0, "X"), "[JD!X]-[pm!a]/2-(10)");
    EXPECT_DOUBLE_EQ(kvld::test::ResultOf(*read, "断面面积"), 450000);
}
