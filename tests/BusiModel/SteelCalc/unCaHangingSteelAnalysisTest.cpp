// Hanging bars of a beam: the check of a span's text and the bars made from
// the span labels, with the span's drawn symbols kept or removed.
#include "BusiModel/SteelCalc/unCaHangingSteelAnalysis.h"

#include "BusiModel/SteelCalc/unCaGirderCompHangSteel.h"
#include "SpanSymbolScene.h"

#include <gtest/gtest.h>

using kvld::test::SpanSymbolScene;
using Texts = std::vector<std::string>;

namespace {

class HangingBars : public SpanSymbolScene {
protected:
    // "code index grade+diameter span position count picture formula" of every bar.
    Texts Hangs()
    {
        // The build fills the list, so it has to run before the loop reads it. The cast leaves out
        // bars of other classes.
        Build("吊筋", TCaGirderCompHangSteel::StaticClassInfo());
        Texts texts;
        for (int i = 0; i < List()->GetCount(); ++i)
            if (auto* bar = dynamic_cast<TCaGirderCompHangSteel*>(List()->Items(i)))
                texts.push_back(bar->GetCode() + " " + std::to_string(bar->GetSteelIndex()) + " "
                                + bar->GetSteelLevel() + bar->GetSteelDiameter() + " " + bar->GetStartSpanID() + "-"
                                + bar->GetEndSpanID() + " " + std::to_string(bar->GetPositionNo()) + " "
                                + bar->GetSteelRadical() + " " + bar->GetSteelPicNum() + " " + bar->GetSteelFormula());
        return texts;
    }
};

} // namespace

TEST_F(HangingBars, ChecksCountsAndDiameterGroupByGroup)
{
    // The count limit is probed at 1000 and 1001. One bad group fails the whole text, as in
    // 2C16/0C20, where the first group alone would pass.
    ExpectChecks("吊筋", {
        {"2C16", true, ""},
        {"2C16/2C20", true, ""},
        {"1000A10", true, ""},
        {"1001C16", false, "钢筋根数范围为(0,1000]，正确格式如1A10"},
        {"2C16/0C20", false, "钢筋根数范围为(0,1000]，正确格式如1A10"},
        {"2C15", false, "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
        {"2C16+", false, "钢筋信息格式输入有误，正确格式如1A8、1A8/1A10等"},
    });
    ExpectChecks("吊筋", {{"2C16", true, ""}}, "过梁");
    // The last argument turns on the check of the bracketed number. A 3 is refused because it is
    // not less than the 2 bars of the group.
    ExpectChecks("吊筋", {
        {"2C16(3)", false, "钢筋输入格式有误，有架立钢筋数量必须大于0并且小于总数量！"},
        {"2C16(-2)", true, ""},
    }, "框架梁", true);
}

TEST_F(HangingBars, EachBarOfASpanTakesTheAnchorageOfItsLabel)
{
    SetSpans({6000, 6000});
    Collective(2);
    Span(1).SetHangingSteel("2C16");
    Span(1).SetHangingSteelAnchor("20*d");
    // The label's own anchorage text is set together with this flag. Its 20*d then appears doubled
    // in the formula, as 2*20*[d].
    Span(1).SetIsHangingSteelAnchorChanged(true);
    const std::string formula = "[单筋!支座宽]+2*50+2*[单筋!吊筋斜长]+2*20*[d]";
    // A group of two becomes two bars with a count of 1 each, told apart by the running index.
    EXPECT_EQ(Hangs(), (Texts{"吊筋 1 C16 1-1 0 1 4011 " + formula, "吊筋 2 C16 1-1 0 1 4011 " + formula}));
    EXPECT_TRUE(FBuilt);
}

TEST_F(HangingBars, PlainRoundBarsGetHooksAndGroupsTheirPositions)
{
    SetSpans({6000, 6000});
    Collective(2);
    // The index runs on through both groups, from 1 to 4, while the position number is shared
    // within a group and counts from 0.
    Span(2).SetHangingSteel("2A14/2A12");
    Span(2).SetHangingSteelAnchor("20*d");
    Span(2).SetIsHangingSteelAnchorChanged(true);
    // The plain grade A adds a hook term that the C16 bars above lack. For a diameter of 14 it is
    // 2 * 6.25 * 14 = 175.
    const std::string formula = "[单筋!支座宽]+2*50+2*[单筋!吊筋斜长]+2*20*[d]+2*6.25*[单筋!d]";
    EXPECT_EQ(Hangs(), (Texts{"吊筋 1 A14 2-2 0 1 4202 " + formula, "吊筋 2 A14 2-2 0 1 4202 " + formula,
                              "吊筋 3 A12 2-2 1 1 4202 " + formula, "吊筋 4 A12 2-2 1 1 4202 " + formula}));
}

TEST_F(HangingBars, SymbolsStayWhileTheyMatchTheGroups)
{
    SetSpans({6000, 6000});
    Collective(2);
    Span(1).SetHangingSteel("2C16/2C20");
    Span(1).SetHangingSteelAnchor("20*d");
    Span(1).SetIsHangingSteelAnchorChanged(true);
    // No symbol is created for "gone". Only existing symbols are compared with the groups, so
    // three paths with two symbols still match the two groups of this span.
    Span(1).SetHangingSteelShapePaths({"s1", "s2", "gone"});
    kvld::test::TSpanSymbol& first = AddSymbol("s1");
    kvld::test::TSpanSymbol& second = AddSymbol("s2");
    Span(2).SetHangingSteel("2C16/2C20");
    Span(2).SetHangingSteelShapePaths({"s3", "gone"});
    kvld::test::TSpanSymbol& lone = AddSymbol("s3");
    // Two spans with two groups of two bars give 8. This call also settles the symbols, so the
    // checks below must follow it.
    EXPECT_EQ(Hangs().size(), 8u);
    // Two existing symbols for two groups: kept, free for new links.
    EXPECT_FALSE(first.FRemoved || second.FRemoved);
    // Joining the two links checks both at once, since the result is empty only if each of them
    // is.
    EXPECT_EQ(first.FLink + second.FLink, "");
    // The stale path stays as well: a matching span keeps its list untouched.
    EXPECT_EQ(Span(1).GetHangingSteelShapePaths(), (Texts{"s1", "s2", "gone"}));
    // One symbol for two groups: it leaves the sheet and the label forgets it.
    EXPECT_TRUE(lone.FRemoved);
    EXPECT_TRUE(Span(2).GetHangingSteelShapePaths().empty());
}

TEST_F(HangingBars, ASpanWithoutBarsLosesItsSymbols)
{
    SetSpans({6000});
    Collective(1);
    // This text yields no bars, so there are no groups and the one existing symbol cannot match.
    Span(1).SetHangingSteel("?");
    Span(1).SetHangingSteelShapePaths({"s1"});
    kvld::test::TSpanSymbol& symbol = AddSymbol("s1");
    EXPECT_TRUE(Hangs().empty());
    EXPECT_FALSE(FBuilt);
    EXPECT_TRUE(symbol.FRemoved);
    EXPECT_TRUE(Span(1).GetHangingSteelShapePaths().empty());
}

TEST_F(HangingBars, NothingOutsideAProjectOrForAnotherKind)
{
    SetSpans({6000});
    Collective(1);
    Span(1).SetHangingSteel("2C16");
    TCaHangingSteelAnalysis analysis;
    // The label has a valid text and the beam is still in its project here, so the kind 箍筋 alone
    // causes the refusal.
    EXPECT_FALSE(analysis.CreateCompSteels(FGirder.get(), "箍筋", TCaGirderCompHangSteel::StaticClassInfo(), List(), {}));
    FGirder->FChildren = 0;
    // Without its owner the beam has no project to reach, and the right kind no longer helps. The
    // list stays empty after both refusals.
    FGirder->SetOwner(nullptr);
    EXPECT_FALSE(analysis.CreateCompSteels(FGirder.get(), "吊筋", TCaGirderCompHangSteel::StaticClassInfo(), List(), {}));
    EXPECT_EQ(List()->GetCount(), 0);
}
