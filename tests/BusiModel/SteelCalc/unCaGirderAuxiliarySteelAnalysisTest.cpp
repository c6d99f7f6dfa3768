// The erection bars of a beam: the check of their notation and the bars of
// each span that the support bars' reach leaves room in.
#include "BusiModel/SteelCalc/unCaGirderAuxiliarySteelAnalysis.h"

#include "GirderNotationScene.h"

#include <gtest/gtest.h>

using kvld::test::GirderNotationScene;
using Texts = std::vector<std::string>;

namespace {

// Builds only the erection bars and gives one text per bar, so a notation of 2A12 shows up as two
// equal entries in each span that gets bars.
class GirderErectionBars : public GirderNotationScene {
protected:
    Texts Erection() { return Build("架立筋", TCaGirderCompAuxiliarySteel::StaticClassInfo()); }
};

} // namespace

TEST_F(GirderErectionBars, ChecksCountsAndRows)
{
    // The rows 1/2 add up to 3 against 2 bars, hence the error. The bracketed form is refused for
    // this beam kind.
    ExpectChecks("架立筋", {
        {"2A12", true, ""},
        {"2A12 1/2", false, "各排钢筋数之和与配筋信息中的钢筋数之和不相等！"},
        {"0A12", false, "钢筋根数范围为(0,1000]，正确格式如4C20"},
        {"2A13", false, "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
        {"(2A12)", false, "钢筋信息格式输入有误，正确格式如4C20、2C20+2C22、4C20+2C22 4/2等"},
    }, "独立梁");
}

TEST_F(GirderErectionBars, TheCollectiveNotationServesEverySpanWithRoomLeft)
{
    SetSpans({6000, 6000, 6000});
    Collective(3).SetErectionSteel("(2A12)");
    // A third of 6000 from both ends takes 4000 and leaves 2000 for the bars. With ln/2 below,
    // 3000 from each end leaves nothing.
    FSettings.FByCode["上部第一排非通长筋伸入跨内的长度"] = "ln/3";
    EXPECT_EQ(Erection(), (Texts{"架立筋 A12 1-1", "架立筋 A12 1-1", "架立筋 A12 2-2", "架立筋 A12 2-2",
                                 "架立筋 A12 3-3", "架立筋 A12 3-3"}));
    EXPECT_FALSE(FBuilt) << "the other analysers still get their turn";
    const auto& bar = BarAt<TCaGirderCompAuxiliarySteel>(0);
    EXPECT_EQ(bar.GetSteelPicNum(), "0001");
    EXPECT_EQ(bar.GetSteelJoinType(), "绑扎");

    // The list keeps its bars between builds, so it is cleared before the second result is
    // compared.
    List()->ClearGenerated();
    FSettings.FByCode["上部第一排非通长筋伸入跨内的长度"] = "ln/2";
    EXPECT_EQ(Erection(), Texts{}) << "the reach of both ends fills every span";
}

TEST_F(GirderErectionBars, AShortSpanBesideALongOneLosesItsBars)
{
    SetSpans({6000, 2000, 6000});
    Collective(3);
    for (int span = 1; span <= 3; ++span)
        Span(span).SetErectionSteel("2C25+(2A12)");
    // The supports beside the middle span reach 6000/3 = 2000 from each side, more than its 2000
    // can hold. A third of its own length would have left room, so the longer neighbour decides.
    FSettings.FByCode["上部第一排非通长筋伸入跨内的长度"] = "ln/3";
    EXPECT_EQ(Erection(), (Texts{"架立筋 A12 1-1", "架立筋 A12 1-1", "架立筋 A12 3-3", "架立筋 A12 3-3"}));
}
