// Top and bottom bars of beam-style pile caps: the beam long-bar check, one
// item per bar with the largest diameter first, and nothing for other forms
// or for the kindless common analyser.
#include "BusiModel/SteelCalcKinds/unCaZCTUpDownSteelAnalysis.h"

#include "BusiModel/SteelCalcKinds/unCaZCTCompSteel.h"
#include "PileCapScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ZCTUpDownSteelAnalysis = kvld::test::PileCapScene;

TEST_F(ZCTUpDownSteelAnalysis, GroupsAreExpandedLargestDiameterFirst)
{
    // The counts 4 and 2 become six separate items. The 22 group is written second but comes out
    // first, so items 0 and 1 are 22 and items 2 to 5 are 20.
    EXPECT_TRUE(Build("下部受力筋", TCaZCTCompDownStressSteel::StaticClassInfo(), "4C20+2C22"));
    // The loop further down reads bars by index, so a wrong count ends the test here.
    ASSERT_EQ(Count(), 6);
    EXPECT_EQ(Codes(), (std::vector<std::string>{"下部受力筋 0", "下部受力筋 1", "下部受力筋 2", "下部受力筋 3",
                                                 "下部受力筋 4", "下部受力筋 5"}));
    for (int i = 0; i < Count(); ++i) {
        auto& bar = Bar<TCaZCTCompDownStressSteel>(i);
        EXPECT_EQ(bar.GetSteelDiameter(), i < 2 ? "22" : "20") << i;
        EXPECT_EQ(bar.GetSteelLevel(), "C");
        EXPECT_EQ(bar.GetSteelRadical(), "1");
        EXPECT_EQ(bar.GetSteelFormula(), "[单筋!净长]-2*[构件!保护层]");
        EXPECT_EQ(bar.GetSteelPicNum(), "0001");
    }
}

TEST_F(ZCTUpDownSteelAnalysis, TheKindAndTheFormMustFit)
{
    EXPECT_FALSE(Build("下部受力筋", TCaZCTCompUpStressSteel::StaticClassInfo(), ""));
    // Kind and notation fit each other here, which leaves the plate form as the reason for the
    // refusal, and the list must stay empty.
    SetForm("板式配筋");
    EXPECT_FALSE(Build("上部受力筋", TCaZCTCompUpStressSteel::StaticClassInfo(), "4C20"));
    EXPECT_EQ(Count(), 0);

    // This analyser is used directly, without a top or bottom kind. The beam form is put back
    // first, so the form cannot be what makes it refuse.
    TCaZCUPorDownStressSteeAnalysis common;
    SetForm("梁式配筋");
    EXPECT_FALSE(common.CreateCompSteels(FCap.get(), "", TCaZCTCompUpStressSteel::StaticClassInfo(), FList.get(),
                                         "4C20"));
    EXPECT_EQ(Count(), 0);
}

TEST_F(ZCTUpDownSteelAnalysis, NotationsAreCheckedAsBeamLongBars)
{
    std::string message;
    // The accepted forms are one group, two groups joined by a plus, the same with a split into
    // rows (4/2 covers the 4 + 2 bars), and groups parted by a slash.
    for (const char* text : {"4C20", "2C20+2C22", "4C20+2C22 4/2", "4C20/2C22"})
        EXPECT_TRUE(CheckCap("上部受力筋", text, message)) << text << " " << message;
    // A diameter with a spacing describes distributed bars; beam long bars need a count, so it is
    // refused with the beam message.
    EXPECT_FALSE(CheckCap("上部受力筋", "C20@200", message));
    EXPECT_EQ(message, "钢筋信息格式输入有误，正确格式如4C20、2C20+2C22、4C20+2C22 4/2、4C20/2C22等");
}
