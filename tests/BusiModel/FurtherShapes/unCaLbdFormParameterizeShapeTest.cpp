/*
 * Checks two L-shaped column sections that share their dimensions but point opposite ways. The
 * first test runs the same expectations over both from a table; the second fills a bar layout by
 * hand and reads which bars the sections pair into ties. The pairing depends on the edge a bar
 * belongs to, and the two classes ask about different edges.
 */
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <string>
#include <vector>

using kvld::test::NewShape;
using kvld::test::OutlineExpr;
using kvld::test::OutlineOf;
using kvld::test::ResultOf;
using kvld::test::TBar;
using kvld::test::TLayout;
using kvld::test::TXY;

TEST(LbdFormSections, MirrorImagesAboutTheCornerBlock)
{
    kvld::test::TProgramSeparator separator;
    struct TCase {
        const char* ClassName;
        const char* Name;
        const char* FileName;
        std::vector<TXY> Outline;
        const char* Notes;
    };
    // The second outline is the first with both coordinates negated, a half turn about the base
    // point, so area and perimeter are equal: 300 x 300 + 2 x 400 x 300 = 330000, and 4 x 700 =
    // 2800 around.
    const TCase cases[] = {
        {"TCaLbFormParameterizeShape", "L-b形", "L-b形柱.xml",
         {{-150, -550}, {-150, -150}, {-550, -150}, {-550, 150}, {150, 150}, {150, -550}}, "b a c d L-b形 "},
        {"TCaLdFormParameterizeShape", "L-d形", "L-d形柱.xml",
         {{-150, -150}, {-150, 550}, {150, 550}, {150, 150}, {550, 150}, {550, -150}}, "a b d c L-d形 "},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.ClassName);
        auto shape = NewShape(c.ClassName);
        ASSERT_TRUE(shape);
        shape->SetBasePoint(0, 0);
        EXPECT_EQ(shape->GetName(), c.Name);
        EXPECT_EQ(shape->GetStorageFileName(), c.FileName);
        EXPECT_EQ(shape->GetStretchSteelExpr(), "A10@100");
        EXPECT_TRUE(shape->MatchesCategory("柱", "框架柱"));
        EXPECT_TRUE(shape->MatchesCategory("墙", "端柱"));
        EXPECT_FALSE(shape->MatchesCategory("墙", "砼墙"));
        ASSERT_EQ(shape->GetSteelParamList()->Count(), 2);
        EXPECT_EQ(shape->GetSteelParamList()->Items(0)->GetParamEditType(), etPopuWindow);
        EXPECT_DOUBLE_EQ(ResultOf(*shape, "断面面积"), 330000);
        EXPECT_DOUBLE_EQ(ResultOf(*shape, "断面周长"), 2800);
        EXPECT_EQ(OutlineOf(*shape), c.Outline);
        EXPECT_EQ(shape->GetSizeText(), "");
        EXPECT_EQ(kvld::test::SketchNotes(*shape->GetDrawingList()), c.Notes);

        // Taken before the offsets, because the stored text must survive unchanged in front of the
        // appended term.
        const std::string firstY = OutlineExpr(*shape, 1, "Y");
        shape->ApplyOffset(12.5, 0);
        // The offsets add up by component: 12.5 - 2.5 = 10 and 0 + 3 = 3.
        shape->ApplyOffset(-2.5, 3);
        EXPECT_EQ(OutlineExpr(*shape, 1, "Y"), firstY + "-(3)");
        EXPECT_EQ(OutlineExpr(*shape, 0, "X"), "[JD!X] - [pm!a]/2-(10)");
    }
    auto lb = NewShape("TCaLbFormParameterizeShape");
    EXPECT_EQ(OutlineExpr(*lb, 0, "Y"), "[JD!Y] - [pm!d]/2 -[pm!c]") << "the blanks as stored";
    auto ld = NewShape("TCaLdFormParameterizeShape");
    EXPECT_EQ(OutlineExpr(*ld, 1, "Y"), "[JD!Y] + [pm!d]/2 +[pm!c]");
}

TEST(LbdFormSections, TiesJoinTheBarsOfFourEdges)
{
    kvld::test::TProgramSeparator separator;
    auto lb = NewShape("TCaLbFormParameterizeShape");
    auto ld = NewShape("TCaLdFormParameterizeShape");
    ASSERT_TRUE(lb && ld);
    TLayout layout;
    // Two bars on every edge the L-b asks about, numbered so the picks show.
    for (const auto& [p, q, first] : std::vector<std::tuple<int, int, int>>{{3, 14, 20}, {4, 5, 30}, {5, 6, 40}, {13, 1, 50}}) {
        // The layout takes ownership of the bars; the order of adding decides which is first and
        // last on an edge.
        layout.Add(p, q, std::make_unique<TBar>(first));
        layout.Add(p, q, std::make_unique<TBar>(first + 1));
    }
    std::vector<std::string> texts{"stale"};
    lb->DeriveLongSteelTexts(&layout, texts);
    // A tie joins the last bar of one edge to the first of another: 21 from edge 3-14 with 30 from
    // 4-5, then 41 from 5-6 with 50 from 13-1. The earlier content of the list is replaced.
    EXPECT_EQ(texts, (std::vector<std::string>{"21,30", "41,50"}));

    // A layout without the needed bars still clears the list, so the L-b's texts must not linger.
    ld->DeriveLongSteelTexts(&layout, texts);
    EXPECT_TRUE(texts.empty()) << "the L-d's edge 2-3 carries no bar here";

    // An object of another type is told apart from an empty layout: the call returns without
    // touching the list.
    TObject other;
    texts = {"kept"};
    lb->DeriveLongSteelTexts(&other, texts);
    EXPECT_EQ(texts, (std::vector<std::string>{"kept"})) << "no long-bar layout: untouched";
}
