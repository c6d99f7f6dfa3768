// The long bars of coupling and hidden beams: the check of their notations and
// the bars made of them, thickest first, with their bar types.
#include "BusiModel/SteelCalc/unCaLGirderLongSteelAnalysis.h"

#include "BusiModel/Steel/unCaBaseLGirderCompSteel.h"
#include "BusiModel/SteelCalc/unCaLGirderCompSteel.h"
#include "BusiModel/SteelCalc/unCaLGirderSteelAnalysisClasses.h"
#include "GirderNotationScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CouplingBeamLongBars : public kvld::test::GirderNotationScene {
protected:
    // The scene must exist before its beam is relabelled, and the analysers must be registered
    // before a notation is checked or built.
    void SetUp() override
    {
        GirderNotationScene::SetUp();
        RegisterLGirderSteelAnalysisClasses();
        FGirder->SetCompSubClass("连梁");
    }
    void TearDown() override
    {
        UnregisterLGirderSteelAnalysisClasses();
        GirderNotationScene::TearDown();
    }
    // Kind and BarClass are given separately and have to match; nothing here derives one from the
    // other. New bars are appended to List(), which this helper does not clear.
    bool Make(std::string_view Kind, const kvld::TClassInfo& BarClass, std::string_view Text)
    {
        return CreateCompSteelsFromNotation(kvld::SteelAnalysisList(), FGirder.get(), "梁", BarClass, List(), Text,
                                            Kind, "连梁");
    }
    // "diameter:index:type" of every long bar, in list order.
    std::vector<std::string> LongBars()
    {
        // Items that are not long bars of these beams are left out, so positions in the result can
        // differ from positions in the list.
        std::vector<std::string> texts;
        for (int i = 0; i < List()->GetCount(); ++i)
            if (auto* bar = dynamic_cast<TCaBaseLGirderCompSteel*>(List()->Items(i)))
                texts.push_back(bar->GetSteelDiameter() + ":" + std::to_string(bar->GetSteelIndex()) + ":"
                                + std::to_string(bar->GetBarTypeNo()));
        return texts;
    }
};

using Texts = std::vector<std::string>;

} // namespace

TEST_F(CouplingBeamLongBars, ChecksTheNotationWithItsOwnCountRange)
{
    const char* pattern = "钢筋信息格式输入有误，正确格式如4C20、2C20+2C22、4C20+2C22 4/2、4C20/2C22等";
    // When rows are written after the bars, their sum must equal the number of bars: in 4C20+2C22
    // 4/2 both are 6, while in 4C20 3/2 the rows give 5 for 4 bars. Counts run up to 30000, so
    // 1001 passes. A spacing has no place in a long-bar notation.
    ExpectChecks("纵筋", {
        {"4c20", true, ""},
        {"2C20+2C22+2C25+2C28", true, ""},
        {"4C20+2C22 4/2", true, ""},
        {"4C20/2C22", true, ""},
        {"4C20 3/2", false, "各排钢筋数之和与配筋信息中的钢筋数之和不相等！"},
        {"1001C20", true, ""},
        {"30001C20", false, "钢筋根数范围为(0,30000]，正确格式如4C20"},
        {"4C21", false, "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
        {"4C20@200", false, pattern},
    }, "连梁");
    // The hidden beam shares the upper limit of 30000 and also accepts rows split by "/".
    ExpectChecks("纵筋", {{"30001C20", false, "钢筋根数范围为(0,30000]，正确格式如4C20"}, {"4C20/2C22", true, ""}},
                 "暗梁", false, "墙");
}

TEST_F(CouplingBeamLongBars, ThroughBarsAreThickestFirstAndTheFirstThickestLeads)
{
    ASSERT_TRUE(Make("上部通长筋", TCaLGirderCompTopLongSteel::StaticClassInfo(), "4C20+2C25"));
    // The text names the 20s first, yet the two 25s lead the list. The index runs on over both
    // groups from 0 to 5, and only the first of the thickest bars gets type 2.
    EXPECT_EQ(LongBars(), (Texts{"25:0:2", "25:1:1", "20:2:1", "20:3:1", "20:4:1", "20:5:1"}));
    auto& first = dynamic_cast<TCaBaseCompSteel&>(*List()->Items(0));
    EXPECT_EQ(first.GetCode(), "上部通长筋");
    EXPECT_EQ(first.GetSteelLevel(), "C");
    // Each bar is an item of its own with a count of 1, which is why 4C20+2C25 makes six items and
    // not two.
    EXPECT_EQ(first.GetSteelRadical(), "1");
    EXPECT_EQ(first.GetSteelPicNum(), "0001");

    // Bottom bars set their own types and leave the top bars' alone.
    ASSERT_TRUE(Make("下部通长筋", TCaLGirderCompBottomLongSteel::StaticClassInfo(), "2C22"));
    // The list was not cleared, so the bottom bars follow the six top bars. Their index starts
    // again at 0 and their own first bar gets type 2.
    EXPECT_EQ(LongBars(), (Texts{"25:0:2", "25:1:1", "20:2:1", "20:3:1", "20:4:1", "20:5:1", "22:0:2", "22:1:1"}));
}

TEST_F(CouplingBeamLongBars, AllLongBarsTypeTheTwoFirstOfTheList)
{
    ASSERT_TRUE(Make("全部纵筋", TCaLGirderCompAllLongSteel::StaticClassInfo(), "4C20+2C25"));
    // Here two bars get type 2, the first two of the sorted list. With 4C20+2C25 these are both
    // 25s, where the top bars of the same text had only one.
    EXPECT_EQ(LongBars(), (Texts{"25:0:2", "25:1:2", "20:2:1", "20:3:1", "20:4:1", "20:5:1"}));
}

TEST_F(CouplingBeamLongBars, OtherKindsEmptyTextsAndOtherBeamsMakeNothing)
{
    // The text and class would do for long bars; it is the kind 吊筋 that none of the analysers
    // takes.
    EXPECT_FALSE(Make("吊筋", TCaLGirderCompAllLongSteel::StaticClassInfo(), "4C20"));
    EXPECT_FALSE(Make("全部纵筋", TCaLGirderCompAllLongSteel::StaticClassInfo(), ""));
    // A missing component is refused even though kind, class and text are all valid.
    EXPECT_FALSE(CreateCompSteelsFromNotation(kvld::SteelAnalysisList(), nullptr, "梁",
                                              TCaLGirderCompAllLongSteel::StaticClassInfo(), List(), "4C20",
                                              "全部纵筋", "连梁"));
    EXPECT_EQ(List()->GetCount(), 0);
}

TEST_F(CouplingBeamLongBars, HiddenBeamsMakeTheirBarsAlike)
{
    // The beam is relabelled to agree with the category and subclass passed to the call below.
    FGirder->SetCompCategory("墙");
    FGirder->SetCompSubClass("暗梁");
    ASSERT_TRUE(CreateCompSteelsFromNotation(kvld::SteelAnalysisList(), FGirder.get(), "墙",
                                             TCaAGirderCompAllLongSteel::StaticClassInfo(), List(), "2C20+2C25",
                                             "全部纵筋", "暗梁"));
    // The rule is the one for 全部纵筋 of a coupling beam: sorted by thickness, the two 25s come first
    // and both get type 2.
    EXPECT_EQ(LongBars(), (Texts{"25:0:2", "25:1:2", "20:2:1", "20:3:1"}));
}
