// The support bars of a foundation beam: the bottom-side walk of the support
// bars, rows from the last written row, passing where the bottoms are level,
// and the reach setting of the foundation-beam kind deciding the merges.
#include "BusiModel/SteelCalcKinds/unCaJCLBearingSteelAnalysis.h"

#include "BusiModel/Steel/unCaJCLCompSteel.h"
#include "BusiModel/Steel/unCaSteelParamConst.h"
#include "JCLNotationScene.h"

#include <gtest/gtest.h>

using Texts = std::vector<std::string>;

namespace {

// Builds the support bars from the notation a test has set and lists them as texts of code,
// picture, row and span range. What is expected is the written support group less the bottom
// through bars, then split or merged by the levels of the beam bottoms and by the reach setting.
// Tests that build again call ClearGenerated first, so that the texts show the bars of the latest
// build alone.
class JCLSupportBars : public kvld::test::JCLNotationScene {
protected:
    // "code picture row first-last" of every support bar built.
    Texts Support()
    {
        BuildJCL("负筋", TCaJCLCompBearingSteel::StaticClassInfo());
        Texts texts;
        for (int i = 0; i < List()->GetCount(); ++i) {
            const auto& bar = BarAt<TCaJCLCompBearingSteel>(i);
            texts.push_back(bar.GetCode() + " " + bar.GetSteelPicNum() + " " + std::to_string(bar.GetOrder()) + " "
                            + bar.GetStartSpan() + "-" + bar.GetEndSpan());
        }
        return texts;
    }
    // Three spans with support bars beyond the bottom through bars at both
    // supports of the middle one.
    void ThreeSpans(double Outer, double Middle)
    {
        // 5C25 at a support less the 4C25 running through leaves one bar, so each support yields
        // one text and a merge of both supports shows as a single bar 1-3.
        SetSpans({Outer, Middle, Outer});
        Collective(3).SetDownSteel("4C25");
        Span(1).SetRightBearingSteel("5C25");
        Span(2).SetRightBearingSteel("5C25");
    }
};

} // namespace

TEST_F(JCLSupportBars, ChecksGroupsAndRows)
{
    ExpectChecks("负筋", {
        {"6C25 2/4", true, ""},
        {"4C20+2C22 4/2", true, ""},
        {"4C20/2C22", true, ""},
        {"6C25 3/2", false, "各排钢筋数之和与配筋信息中的钢筋数之和不相等！"},
        {"0C25", false, "钢筋根数范围为(0,1000]，正确格式如4C20"},
        {"1001C25", false, "钢筋根数范围为(0,1000]，正确格式如4C20"},
    }, "基础梁", false, "基础工程");
}

TEST_F(JCLSupportBars, TheBottomThroughBarsTakeTheLastWrittenRow)
{
    // The through 4C25 use up the last written row, the 4 of 2/4, which counts as row 0. The 2
    // bars left are those of row 1.
    SetSpans({6000});
    Collective(1).SetDownSteel("4C25");
    Span(1).SetLeftBearingSteel("6C25 2/4");
    EXPECT_EQ(Support(), (Texts{"左支座筋 001 1 1-1", "左支座筋 001 1 1-1"}));
    EXPECT_TRUE(FBuilt);
    EXPECT_EQ(FConnect.FColumn, "基础");

    List()->ClearGenerated();
    Span(1).SetLeftBearingSteel("4C25");
    EXPECT_EQ(Support(), Texts{}) << "only the through bars";
}

TEST_F(JCLSupportBars, BarsCrossWhereTheBottomsAreLevel)
{
    SetSpans({6000, 6000});
    // 6C25 less the through 4C25 leaves 2 bars, each an entry of its own.
    Collective(2).SetDownSteel("4C25");
    Span(1).SetRightBearingSteel("6C25");
    EXPECT_EQ(Support(), (Texts{"右支座筋 002 0 1-2", "右支座筋 002 0 1-2"}));

    List()->ClearGenerated();
    // With a step of 100 between the bottoms no bar can cross: each of the 2 becomes a right bar
    // ending in span 1 and a left bar starting in span 2, 4 entries in all.
    FGirder->FBottomStep = 100;
    EXPECT_EQ(Support(), (Texts{"右支座筋 003 0 1-1", "左支座筋 001 0 2-2", "右支座筋 003 0 1-1", "左支座筋 001 0 2-2"}));
    // The section changes are a bit set indexed by the enumerator, so the whole value is compared
    // to show that no other bit is set.
    EXPECT_EQ(BarAt<TCaJCLCompBearingSteel>(0).GetSectionChanges(), 1U << etRightBigEndian);
    EXPECT_EQ(BarAt<TCaJCLCompBearingSteel>(1).GetSectionChanges(), 1U << etLeftLittleEndian);
}

TEST_F(JCLSupportBars, TheReachOfTheBeamKindDecidesTheMerge)
{
    ThreeSpans(6000, 2000);
    FGirder->FBeamKind = "基础次梁";
    FSettings.FByCode["非外伸端下部非通长筋伸入跨内的长度"] = "ln/3";
    EXPECT_EQ(Support(), (Texts{"右支座筋 002 0 1-3"})) << "2000 < (6000 + 6000) / 3";

    List()->ClearGenerated();
    // This beam kind reads a different setting, so the ln/3 stored above no longer counts and the
    // bars stay apart.
    FGirder->FBeamKind = "承台梁";
    EXPECT_EQ(Support(), (Texts{"右支座筋 002 0 1-2", "右支座筋 002 0 2-3"})) << "its own setting is missing";
    FSettings.FByCode["基础主梁非外伸端下部非通长筋伸入跨内的长度"] = "ln/3";
    List()->ClearGenerated();
    EXPECT_EQ(Support(), (Texts{"右支座筋 002 0 1-3"}));

    List()->ClearGenerated();
    // Both outer spans are shortened, as their sum enters the limit: (2500 + 2500) / 3 is about
    // 1667, and the middle 2000 is above it.
    FGirder->FSpans[0].FNet = FGirder->FSpans[2].FNet = 2500;
    EXPECT_EQ(Support(), (Texts{"右支座筋 002 0 1-2", "右支座筋 002 0 2-3"})) << "2000 is not below 5000 / 3";
    List()->ClearGenerated();
    FSettings.FByCode["基础主梁非外伸端下部非通长筋伸入跨内的长度"] = "3000";
    EXPECT_EQ(Support(), (Texts{"右支座筋 002 0 1-3"})) << "a fixed reach of 3000";
}
