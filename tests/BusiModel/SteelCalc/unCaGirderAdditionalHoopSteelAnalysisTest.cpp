// Additional hoops of a beam: the check of a span's text and the hoops made
// from the span labels, laid out by the legs, the first hoop of each group
// tied to a symbol of the span.
#include "BusiModel/SteelCalc/unCaGirderAdditionalHoopSteelAnalysis.h"

#include "BusiModel/Steel/unCaCompSteelSectionShape.h"
#include "BusiModel/Steel/unCaCompSteelSectionShapeList.h"
#include "BusiModel/SteelCalc/unCaGirderCompHoopSteel.h"
#include "SpanSymbolScene.h"

#include <gtest/gtest.h>

using kvld::test::SpanSymbolScene;
using Texts = std::vector<std::string>;

namespace {

// Turns the built hoops into one text each, so a test compares codes, numbering, spans and symbol
// links in a single step. The symbols themselves are checked separately.
class AdditionalHoops : public SpanSymbolScene {
protected:
    // "code index hoop-number count grade+diameter span position links" of every hoop.
    Texts Hoops()
    {
        // Build fills the list that the loop reads, so it has to come first; FBuilt then tells how
        // this build ended.
        Build("附加箍筋", TCaGirderAdditionalHoopSteel::StaticClassInfo());
        Texts texts;
        for (int i = 0; i < List()->GetCount(); ++i)
            if (auto* hoop = dynamic_cast<TCaGirderAdditionalHoopSteel*>(List()->Items(i)))
                texts.push_back(hoop->GetCode() + " " + std::to_string(hoop->GetSteelIndex()) + " "
                                + hoop->GetHoopSteelNo() + " " + hoop->GetSteelRadical() + " "
                                + hoop->GetSteelLevel() + hoop->GetSteelDiameter() + " " + hoop->GetStartSpanID()
                                + "-" + hoop->GetEndSpanID() + " " + std::to_string(hoop->GetPositionNo()) + " "
                                + std::to_string(hoop->GetSectionShapeList().GetCount()));
        return texts;
    }
};

} // namespace

TEST_F(AdditionalHoops, ChecksCountsLegsAndDiameterGroupByGroup)
{
    // A group may leave out its legs, as 6C8 does. In 8/0A10 the first group is valid and the
    // second alone fails the text, so a good start does not end the check.
    ExpectChecks("附加箍筋", {
        {"8", true, ""},
        {"8A10(4)/6C8", true, ""},
        {"30001", false, "附加箍筋请输入[0,30000]之间的整数或数量+级别+直径（肢数），肢数为空默认与箍筋肢数相同！"},
        {"8A10(12)", false, "附加箍筋肢数范围在[1,10]之间的整数!"},
        {"8A10(0)", false, "附加箍筋肢数范围在[1,10]之间的整数!"},
        {"8/0A10", false, "附加箍筋数量应为[0,30000]之间的数字！"},
        {"8A11", false, "附加箍筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
        {"8A", false, "附加箍筋信息格式输入有误，请输入[0,30000]之间的整数或数量+级别+直径（肢数），\n\r"
                      "肢数为空默认与箍筋肢数相同！"},
    });
    ExpectChecks("附加箍筋", {{"8", true, ""}}, "过梁");
}

TEST_F(AdditionalHoops, ACountAloneTakesTheBeamHoopAndItsLegs)
{
    SetSpans({6000});
    TCaGirderLable& all = Collective(1);
    all.SetHoopSteel("A8@100/200(4)");
    all.SetSteelLimbs("4");
    all.SetHoopShapeNo("1");
    // A bare count carries no grade, diameter or legs. The collective label supplies A8 and four
    // legs, which shape 1 lays out as an outer hoop and a second one. These hoops take the code of
    // the beam's hoops, not that of the additional ones.
    Span(1).SetAdditionalHoopSteel("8");
    Span(1).SetAdditionalSteelShapePaths({"h1"});
    kvld::test::TSpanSymbol& symbol = AddSymbol("h1", "");
    // The last number is the count of linked shapes: the outer hoop has the symbol's one, the
    // second hoop has none.
    EXPECT_EQ(Hoops(), (Texts{"箍筋 1 外侧箍筋(1#) 8 A8 1-1 0 1", "箍筋 2 2# 8 A8 1-1 0 0"}));
    EXPECT_TRUE(FBuilt);
    const auto& first = dynamic_cast<TCaGirderAdditionalHoopSteel&>(*List()->Items(0));
    EXPECT_EQ(first.GetSectionShapeList().GetShape(0)->GetDrawShapeIdPath(), "h1");
    // The tie runs both ways: the hoop's shape keeps the symbol's path, and the symbol keeps the
    // path of that shape.
    EXPECT_EQ(symbol.FLink, first.GetSectionShapeList().GetShape(0)->GetIDPath());
    EXPECT_FALSE(symbol.FRemoved);
}

TEST_F(AdditionalHoops, EachGroupHasItsOwnOuterHoopAndPosition)
{
    SetSpans({6000});
    Collective(1);
    // The two groups of four legs make two hoops each. The group with 12 legs and the unreadable x
    // make none and do not stop the others.
    Span(1).SetAdditionalHoopSteel("6A10(4)/6A10(4)/6A10(12)/x");
    // The index runs on from 1 to 4 across the groups, while the hoop numbers start again in each.
    // The position 1 of the second group stands on its outer hoop only; its inner hoop keeps 0.
    EXPECT_EQ(Hoops(), (Texts{"附加箍筋 1 外侧箍筋(1#) 6 A10 1-1 0 0", "附加箍筋 2 2# 6 A10 1-1 0 0",
                              "附加箍筋 3 外侧箍筋(1#) 6 A10 1-1 1 0", "附加箍筋 4 2# 6 A10 1-1 0 0"}));
}

TEST_F(AdditionalHoops, LegsOfAShapeWithoutLayoutMakeNothing)
{
    SetSpans({6000, 6000});
    TCaGirderLable& all = Collective(2);
    all.SetHoopSteel("A8@100/200(4)");
    all.SetSteelLimbs("4");
    // Four legs with shape 3 give no layout, so the valid count of 8 still yields no hoop and the
    // build reports that it made nothing.
    all.SetHoopShapeNo("3");
    Span(1).SetAdditionalHoopSteel("8");
    EXPECT_TRUE(Hoops().empty());
    EXPECT_FALSE(FBuilt);
}

TEST_F(AdditionalHoops, SymbolsOfASpanFollowItsGroups)
{
    SetSpans({6000, 6000});
    Collective(2);
    // Two symbols for two groups: freed and tied to the new first hoops.
    Span(1).SetAdditionalHoopSteel("6A10(2)/6A10(2)");
    // Two paths match two groups, so both symbols stay and each gets a link of its own.
    Span(1).SetAdditionalSteelShapePaths({"h1", "h2"});
    kvld::test::TSpanSymbol& first = AddSymbol("h1");
    kvld::test::TSpanSymbol& second = AddSymbol("h2");
    // One symbol for two groups, and a span without additional hoops: removed.
    Span(2).SetAdditionalHoopSteel("6A10(2)/6A10(2)");
    // One path cannot be matched to two groups, so the symbol is removed and the span's stored
    // paths are emptied.
    Span(2).SetAdditionalSteelShapePaths({"h3"});
    kvld::test::TSpanSymbol& lone = AddSymbol("h3");
    // A group of two legs makes one hoop, so two spans with two groups give four. Span 2 keeps its
    // hoops although its symbol goes.
    EXPECT_EQ(Hoops().size(), 4u);
    EXPECT_FALSE(first.FRemoved || second.FRemoved);
    EXPECT_NE(first.FLink, "link");
    EXPECT_NE(first.FLink, second.FLink);
    EXPECT_NE(second.FLink, "");
    EXPECT_TRUE(lone.FRemoved);
    EXPECT_TRUE(Span(2).GetAdditionalSteelShapePaths().empty());
}

TEST_F(AdditionalHoops, EverySpanTiesItsOwnFirstHoop)
{
    SetSpans({6000, 6000});
    Collective(2);
    for (int span : {1, 2}) {
        Span(span).SetAdditionalHoopSteel("6A10(2)");
        Span(span).SetAdditionalSteelShapePaths({"h" + std::to_string(span)});
    }
    kvld::test::TSpanSymbol& first = AddSymbol("h1", "");
    kvld::test::TSpanSymbol& second = AddSymbol("h2", "");
    // The index starts again at 1 in the second span, and each span's first hoop has its own
    // linked shape.
    EXPECT_EQ(Hoops(), (Texts{"附加箍筋 1 外侧箍筋(1#) 6 A10 1-1 0 1", "附加箍筋 1 外侧箍筋(1#) 6 A10 2-2 0 1"}));
    EXPECT_NE(first.FLink, "");
    EXPECT_NE(second.FLink, "");
}
