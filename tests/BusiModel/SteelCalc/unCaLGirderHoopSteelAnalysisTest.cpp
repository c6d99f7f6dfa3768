// The hoops and ties of coupling and hidden beams: the checks of their
// notations and the bars made of them with the beam's hoop layout.
#include "BusiModel/SteelCalc/unCaLGirderHoopSteelAnalysis.h"

#include "BusiModel/Steel/SectionSteelParams.h"
#include "BusiModel/SteelCalc/unCaLGirderCompSteel.h"
#include "BusiModel/SteelCalc/unCaLGirderSteelAnalysisClasses.h"
#include "GirderNotationScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CouplingBeamHoopsAndTies : public kvld::test::GirderNotationScene {
protected:
    // The scene has to come first because it makes FGirder, whose subclass is changed here. Both
    // the bar classes and the analysers are registered, since a notation needs an analyser to read
    // it and a bar class to build.
    void SetUp() override
    {
        GirderNotationScene::SetUp();
        RegisterLGirderCompSteelClasses();
        RegisterLGirderSteelAnalysisClasses();
        FGirder->SetCompSubClass("连梁");
    }
    void TearDown() override
    {
        UnregisterLGirderSteelAnalysisClasses();
        UnregisterLGirderCompSteelClasses();
        GirderNotationScene::TearDown();
    }
    // The beam's section with these steel parameters.
    void SetSteelParams(kvld::test::TSteelParamTexts Params)
    {
        kvld::test::SetSectionSteelParams(*FGirder, Params);
    }
    // Sends the text through the global analysers for a 梁/连梁 component and gives back their
    // answer. That answer tells whether the kind was taken, which is not the same as whether bars
    // were added to List().
    bool Make(std::string_view Kind, const kvld::TClassInfo& BarClass, std::string_view Text)
    {
        return CreateCompSteelsFromNotation(kvld::SteelAnalysisList(), FGirder.get(), "梁", BarClass, List(), Text,
                                            Kind, "连梁");
    }
    TCaGirderCompStretchSteel& OnlyTie()
    {
        // A fatal ASSERT cannot stand here because it returns without a value, and this method
        // must return a reference.
        EXPECT_EQ(List()->GetCount(), 1);
        return BarAt<TCaGirderCompStretchSteel>(0);
    }
};

} // namespace

TEST_F(CouplingBeamHoopsAndTies, ChecksHoopsWithOneSpacing)
{
    // Each row holds the text, whether it passes and the message expected. Lower case passes; a
    // second spacing is a format error for these beams, 6000 lies above the limit of 5000, and 11
    // is no diameter of the weight table.
    ExpectChecks("箍筋", {
        {"a10@100(2)", true, ""},
        {"A10@100/200(2)", false, "箍筋信息格式输入有误，正确格式如A10@100(2)"},
        {"A10@6000(2)", false, "箍筋加密区间距范围为(0,5000]，正确格式如A10@100(2)"},
        {"A11@100(2)", false, "箍筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
    }, "连梁");
    // Hidden beams sit under the category 墙 but refuse a second spacing with the same message.
    ExpectChecks("箍筋", {{"A10@100/200(2)", false, "箍筋信息格式输入有误，正确格式如A10@100(2)"}}, "暗梁", false, "墙");
}

TEST_F(CouplingBeamHoopsAndTies, HoopsTakeTheBeamsLegsAndOneSpacing)
{
    // The width B is not a number here, and the outer hoop must be made all the same.
    SetSteelParams({{"肢数", "2"}, {"B", "x"}});
    ASSERT_TRUE(Make("箍筋", TCaLGirderCompHoopSteel::StaticClassInfo(), "A10@100(2)"));
    // Stops the test before BarAt(0) would read an empty list.
    ASSERT_GE(List()->GetCount(), 1);
    auto& outer = BarAt<TCaGirderCompHoopSteel>(0);
    EXPECT_EQ(outer.GetHoopSteelNo(), "外侧箍筋(1#)");
    EXPECT_EQ(outer.GetSteelIndex(), 1);
    EXPECT_EQ(outer.GetSteelLevel(), "A");
    EXPECT_EQ(outer.GetSteelDiameter(), "10");
    // The single spacing fills both ends of the range, so code that reads the dense or the normal
    // spacing finds 100 either way.
    EXPECT_EQ(outer.GetSteelMin(), 100);
    EXPECT_EQ(outer.GetSteelMax(), 100);
    EXPECT_EQ(outer.GetStartSpanID(), "1");
    EXPECT_EQ(outer.GetCode(), "箍筋");

    // The kind is the hoops' even when the text makes nothing.
    const int count = List()->GetCount();
    EXPECT_TRUE(Make("箍筋", TCaLGirderCompHoopSteel::StaticClassInfo(), "A10@100/200(2)"));
    EXPECT_EQ(List()->GetCount(), count);
    // Without a component the answer is false, unlike the refused text above, which was still
    // answered with true.
    EXPECT_FALSE(CreateCompSteelsFromNotation(kvld::SteelAnalysisList(), nullptr, "梁",
                                              TCaLGirderCompHoopSteel::StaticClassInfo(), List(), "A10@100(2)",
                                              "箍筋", "连梁"));
}

TEST_F(CouplingBeamHoopsAndTies, ChecksTiesWithRowsAndTwoSpacings)
{
    const char* format = "拉筋信息格式输入有误，正确格式如4A6或4A6@300";
    // The row count in front is optional and runs from 1 to 30000, so 30001 fails. Of two spacings
    // the first must be the smaller: 200/400 passes and 400/200 does not. An "@" with nothing
    // behind it is a format error.
    ExpectChecks("拉筋", {
        {"A6", true, ""},
        {"4A6@300", true, ""},
        {"A6@200/400", true, ""},
        {"30001A6", false, "拉筋排数输入有误，正确范围[1,30000]"},
        {"4A7", false, "拉筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
        {"A6@6000", false, "拉筋间距范围为(0,5000]，正确格式如4A6或4A6@300"},
        {"A6@400/200", false, "拉筋加密间距应小于非加密间距，正确格式如4A8@200/400"},
        {"A6@", false, format},
    }, "连梁");
}

TEST_F(CouplingBeamHoopsAndTies, ATieWithoutSpacingsTakesTwiceTheHoopSpacing)
{
    SetSteelParams({{"箍筋", "A10@100(2)"}});
    ASSERT_TRUE(Make("拉筋", TCaGirderCompStretchSteel::StaticClassInfo(), "A6"));
    TCaGirderCompStretchSteel& tie = OnlyTie();
    // The text A6 has no spacing, so the hoops' 100 is doubled and 2 * 100 = 200 fills both the
    // minimum and the maximum.
    EXPECT_EQ(tie.GetSteelMin(), 200);
    EXPECT_EQ(tie.GetSteelMax(), 200);
    EXPECT_EQ(tie.GetHoopSteelNo(), "单肢箍(1#)");
    EXPECT_EQ(tie.GetSteelPicNum(), "0201");
    EXPECT_EQ(tie.GetSteelIndex(), 1);
    EXPECT_EQ(tie.GetCode(), "拉筋");
    EXPECT_EQ(tie.GetRows(), 0) << "no rows written: the calculator finds them";
}

TEST_F(CouplingBeamHoopsAndTies, ATieKeepsItsRowsAndSpacings)
{
    // No hoop parameters are set here: a tie that writes its own spacing does not need the hoops'.
    // The 4 in front is the number of rows, not a number of bars, so a single tie is made.
    ASSERT_TRUE(Make("拉筋", TCaGirderCompStretchSteel::StaticClassInfo(), "4A6@300"));
    TCaGirderCompStretchSteel& tie = OnlyTie();
    EXPECT_EQ(tie.GetRows(), 4);
    EXPECT_EQ(tie.GetSteelMin(), 300);
    EXPECT_EQ(tie.GetSteelMax(), 300);
    EXPECT_EQ(tie.GetSteelDiameter(), "6");
}

TEST_F(CouplingBeamHoopsAndTies, NoHoopSpacingOrNoTieClassNoTie)
{
    SetSteelParams({{"箍筋", ""}});
    EXPECT_FALSE(Make("拉筋", TCaGirderCompStretchSteel::StaticClassInfo(), "A6"));
    // This text carries its own spacing of 200, so the refusal comes from the class alone: a hoop
    // class cannot be built as a tie.
    EXPECT_FALSE(Make("拉筋", TCaLGirderCompHoopSteel::StaticClassInfo(), "A6@200"));
    EXPECT_EQ(List()->GetCount(), 0);
}
