// Hanging bars and additional hoops of a foundation beam: the bars of every
// span label as foundation-beam bars with the foundation joint column, and
// the symbols named in the beam's steel data kept in step with the groups.
#include "BusiModel/SteelCalcKinds/unCaJCLHangSteelAnalysis.h"

#include "BusiModel/Steel/unCaCompSteelSectionShapeList.h"
#include "BusiModel/Steel/unCaJCLCompSteelData.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "BusiModel/SteelCalc/SpanSymbolScene.h"
#include "BusiModel/SteelCalcKinds/unCaJCLCompHangSteel.h"
#include "BusiModel/SteelCalcKinds/unCaJCLCompHoopSteel.h"
#include "JCLNotationScene.h"

#include <gtest/gtest.h>

using Texts = std::vector<std::string>;

namespace {

// The beam gets a project as its owner, because the symbols named in its steel data are found
// there by path. Each test fills the label texts and symbol lists first and then builds through
// Made, which triggers the tying, freeing and removal of symbols.
class JCLHangingAndAdditional : public kvld::test::JCLNotationScene {
protected:
    void SetUp() override
    {
        JCLNotationScene::SetUp();
        FGirder->SetOwner(&FProject);
    }
    // FProject belongs to this derived fixture and is destroyed before the members of the base.
    // The beam must let go of its owner here, or it would keep a pointer to a dead object.
    void TearDown() override
    {
        FGirder->FChildren = 0;
        FGirder->SetOwner(nullptr);
        JCLNotationScene::TearDown();
    }
    TCaJCLCompSteelData& Data()
    {
        // The reference cast throws std::bad_cast if the beam carries another kind of steel data,
        // so a wrong set-up ends the test at once.
        return dynamic_cast<TCaJCLCompSteelData&>(*kvld::CompSteelDataOf(FGirder.get()));
    }
    // Writes a line such as "1=s1" into the list and puts the symbol under the same path in the
    // project. The symbol lives on the heap, so the returned reference stays valid while more
    // paths are added, but using a path again would destroy the earlier symbol.
    kvld::test::TSpanSymbol& AddSymbol(TStringList& List, int Span, const std::string& Path, std::string Link)
    {
        List.Add(std::to_string(Span) + "=" + Path);
        auto& symbol = FProject.FSymbols[Path];
        symbol = std::make_unique<kvld::test::TSpanSymbol>();
        symbol->FLink = std::move(Link);
        return *symbol;
    }
    // "code index grade+diameter span group shapes joint" of every bar of the class.
    template <class TBar> Texts Made(std::string_view Kind)
    {
        // The build adds to whatever the list already holds, so a test that builds twice must
        // empty it in between. Bars of other classes are passed over in the texts.
        BuildJCL(Kind, TBar::StaticClassInfo());
        Texts texts;
        for (int i = 0; i < List()->GetCount(); ++i)
            if (auto* bar = dynamic_cast<TBar*>(List()->Items(i)))
                texts.push_back(bar->GetCode() + " " + std::to_string(bar->GetSteelIndex()) + " "
                                + bar->GetSteelLevel() + bar->GetSteelDiameter() + " " + bar->GetStartSpan() + "-"
                                + bar->GetEndSpan() + " " + std::to_string(bar->GetPositionNo()) + " "
                                + std::to_string(bar->GetSectionShapeList().GetCount()) + " "
                                + bar->GetSteelJoinType());
        return texts;
    }

    kvld::test::TSymbolProject FProject;
};

} // namespace

TEST_F(JCLHangingAndAdditional, ChecksAsBeamNotations)
{
    ExpectChecks("吊筋", {{"1A8/1A10", true, ""}, {"1A7", false, "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"}},
                 "基础梁", false, "基础工程");
    // In "8/8A12(2)" the first group is a bare count, which the check accepts. Eleven legs fall
    // just outside the allowed range.
    ExpectChecks("附加箍筋", {{"8/8A12(2)", true, ""}, {"8A12(11)", false, "附加箍筋肢数范围在[1,10]之间的整数!"}},
                 "基础梁", false, "基础工程");
}

TEST_F(JCLHangingAndAdditional, HangingBarsOfEveryLabelTieEachGroupToAFreeSymbol)
{
    SetSpans({6000, 6000});
    Collective(2);
    // Two groups split at the slash make three bars. The index runs on through both groups as 1,
    // 2, 3, while the group number is 0, 0, 1. A section shape is found only on the first bar of
    // each group, hence the counts 1, 0, 1.
    Span(1).SetHangingSteel("2A8/1C10");
    Span(1).SetHangingSteelAnchor("20*d");
    Span(1).SetIsHangingSteelAnchorChanged(true);
    // Two symbols for two groups: freed, then tied to the first bar of each group.
    TStringList& symbols = Data().GetSteelShapeList();
    kvld::test::TSpanSymbol& first = AddSymbol(symbols, 1, "s1", "elsewhere");
    kvld::test::TSpanSymbol& second = AddSymbol(symbols, 1, "s2", "");
    // One symbol for a span without hanging bars: removed.
    kvld::test::TSpanSymbol& stale = AddSymbol(symbols, 2, "s3", "");
    EXPECT_EQ(Made<TCaJCLCompHangSteel>("吊筋"),
              (Texts{"吊筋 1 A8 1-1 0 1 绑扎", "吊筋 2 A8 1-1 0 0 绑扎", "吊筋 3 C10 1-1 1 1 绑扎"}));
    EXPECT_TRUE(FBuilt);
    EXPECT_EQ(FConnect.FColumn, "基础");
    // The label's own anchorage of 20*d enters the formula as the term 2*20*[d].
    EXPECT_EQ(List()->Items(0)->GetSteelFormula(),
              "[单筋!支座宽]+2*50+2*[单筋!吊筋斜长]+2*20*[d]+2*6.25*[单筋!d]");
    EXPECT_EQ(List()->Items(0)->GetSteelPicNum(), "4202");
    // The link values are not fixed by the test. It is enough that both are filled, that the old
    // one is gone and that the two differ, so that each group has a symbol of its own.
    EXPECT_NE(first.FLink, "");
    EXPECT_NE(first.FLink, "elsewhere");
    EXPECT_NE(second.FLink, "");
    EXPECT_NE(first.FLink, second.FLink);
    EXPECT_TRUE(stale.FRemoved);
    // Three lines went in and the one of span 2 is dropped, so the list shrinks along with the
    // removed symbol.
    EXPECT_EQ(symbols.Count(), 2);
}

TEST_F(JCLHangingAndAdditional, AdditionalHoopsCountAloneTakesTheSpanHoop)
{
    SetSpans({6000, 6000});
    Collective(2).SetHoopSteel("A10@100/200(4)");
    // The bare "8" takes grade and diameter from the span's hoop, here the collective A10, and its
    // four legs in shape 1 need two hoops. The second group brings its own A12 with two legs and
    // needs one. That makes three bars, with the index running on and the code changing to 附加箍筋
    // for the second group.
    Span(2).SetAdditionalHoopSteel("8/8A12(2)");
    Span(2).SetSteelLimbs("4");
    Span(2).SetHoopShapeNo("1");
    TStringList& symbols = Data().GetAdditionalSteelShapeList();
    kvld::test::TSpanSymbol& first = AddSymbol(symbols, 2, "a1", "gone");
    kvld::test::TSpanSymbol& second = AddSymbol(symbols, 2, "a2", "gone");
    EXPECT_EQ(Made<TCaJCLAdditionalHoopSteel>("附加箍筋"),
              (Texts{"箍筋 1 A10 2-2 0 1 绑扎", "箍筋 2 A10 2-2 0 0 绑扎", "附加箍筋 3 A12 2-2 1 1 绑扎"}));
    EXPECT_TRUE(FBuilt);
    EXPECT_NE(first.FLink, "") << "the old links lead nowhere: both symbols are free";
    EXPECT_NE(second.FLink, "") << "the second group takes the symbol the first left";
    EXPECT_NE(first.FLink, second.FLink);
    EXPECT_FALSE(first.FRemoved || second.FRemoved);

    // With one group left both symbols go.
    List()->Clear();
    // The bars are cleared first, so both symbols' links lead nowhere again. A single group needs
    // no symbols to tell groups apart, and both lines leave the list.
    Span(2).SetAdditionalHoopSteel("8A12(2)");
    Made<TCaJCLAdditionalHoopSteel>("附加箍筋");
    EXPECT_TRUE(first.FRemoved && second.FRemoved);
    EXPECT_EQ(symbols.Count(), 0);
}

TEST_F(JCLHangingAndAdditional, OnlyTheirOwnBarClasses)
{
    SetSpans({6000});
    Collective(1);
    Span(1).SetHangingSteel("2A8");
    // Kind and class must belong together: a hanging bar class under the hoop kind makes nothing,
    // and neither does the general beam's hanging bar class under the right kind below.
    EXPECT_EQ(Made<TCaJCLCompHangSteel>("附加箍筋"), Texts{});
    BuildJCL("吊筋", TCaGirderCompHangSteel::StaticClassInfo());
    EXPECT_EQ(List()->GetCount(), 0);
}
