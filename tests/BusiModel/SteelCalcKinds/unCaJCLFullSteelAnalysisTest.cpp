// The through bars of a foundation beam: bottom bars walk as a beam's top
// bars do, top bars as its bottom bars, each side passing supports where its
// faces are level.
#include "BusiModel/SteelCalcKinds/unCaJCLFullSteelAnalysis.h"

#include "BusiModel/Steel/unCaJCLCompLongSteel.h"
#include "BusiModel/Steel/unCaSteelParamConst.h"
#include "JCLNotationScene.h"

#include <gtest/gtest.h>

using Texts = std::vector<std::string>;

namespace {

// The two builders differ in the kind word and the bar class they pass, and both must match for an
// analyser to make bars.
class JCLThroughBars : public kvld::test::JCLNotationScene {
protected:
    Texts Top() { return BuildJCL("面筋", TCaJCLCompTopSteel::StaticClassInfo()); }
    Texts Bottom() { return BuildJCL("底筋", TCaJCLCompBottomSteel::StaticClassInfo()); }
};

} // namespace

TEST_F(JCLThroughBars, EachSidePassesWhereItsFacesAreLevel)
{
    SetSpans({6000, 6000});
    TCaGirderLable& collective = Collective(2);
    collective.SetTopSteel("2C25");
    collective.SetDownSteel("2C22");
    // Only the bottom faces step here, the top ones stay level. So the two top bars run 1-2 as one
    // piece, while each bottom bar is cut at the middle support into 1-1 and 2-2, giving four
    // pieces listed bar by bar.
    FGirder->FBottomStep = 100;
    EXPECT_EQ(Top(), (Texts{"面筋 C25 1-2", "面筋 C25 1-2"}));
    EXPECT_TRUE(FBuilt);
    EXPECT_EQ(FConnect.FColumn, "基础");

    List()->ClearGenerated();
    EXPECT_EQ(Bottom(), (Texts{"底筋 C22 1-1", "底筋 C22 2-2", "底筋 C22 1-1", "底筋 C22 2-2"}));
    // The end types form a bit set, each type being the bit at its enumerator's position.
    // Comparing the whole value also proves that no other change was recorded at either end of the
    // bar.
    EXPECT_EQ(BarAt<TCaJCLCompBottomSteel>(0).GetEndSectionChanges(), 1U << etRightBigEndian)
        << "the first span's bottom is the lower";
    EXPECT_EQ(BarAt<TCaJCLCompBottomSteel>(1).GetEndSectionChanges(), 1U << etLeftLittleEndian);
}

TEST_F(JCLThroughBars, TopBarsFollowTheRulesOfTheBeamKind)
{
    SetSpans({6000, 6000});
    Collective(2).SetTopSteel("2C25");
    // The rule is looked up under the beam kind's code, so it cuts the bars of the 基础次梁. It stays
    // set for the second build below, where the 承台梁 does not read it and its bars pass again.
    FSettings.FTyped[{"上部通长筋遇支座做法", "JCCL"}] = "遇支座断开";
    FGirder->FBeamKind = "基础次梁";
    EXPECT_EQ(Top(), (Texts{"面筋 C25 1-1", "面筋 C25 2-2", "面筋 C25 1-1", "面筋 C25 2-2"}));

    List()->ClearGenerated();
    FGirder->FBeamKind = "承台梁";
    EXPECT_EQ(Top(), (Texts{"面筋 C25 1-2", "面筋 C25 1-2"})) << "a pile-cap beam reads the main beams' rules";
}

TEST_F(JCLThroughBars, BottomRowsCountFromTheLastWrittenRow)
{
    SetSpans({6000});
    // "2/4" writes two bars in the upper row and four in the lower. Bottom rows are numbered from
    // the lower one, so bars 0 to 3 get row 0 and bars 4 and 5 row 1.
    Collective(1).SetDownSteel("6C25 2/4");
    ASSERT_EQ(Bottom().size(), 6U);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(BarAt<TCaJCLCompBottomSteel>(i).GetRowNo(), i < 4 ? 0 : 1) << i;
}

TEST_F(JCLThroughBars, ASpanTakesItsBottomNotationBeforeTheErectionBars)
{
    SetSpans({6000});
    Collective(1);
    // Neither label has a bottom text. The four C25 outside the brackets become the bottom bars,
    // and the bracketed 2C12 must not appear among them.
    Span(1).SetErectionSteel("4C25+(2C12)");
    EXPECT_EQ(Bottom(), (Texts{"底筋 C25 1-1", "底筋 C25 1-1", "底筋 C25 1-1", "底筋 C25 1-1"}));
}
