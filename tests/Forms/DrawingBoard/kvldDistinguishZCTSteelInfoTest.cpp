// The pile-cap steel form's rules without widgets: what each box's exit check
// accepts, rewrites, remembers and resets to, the hoop and limb-count rules,
// the tie bars that follow the side bars, and the silence while the pointer
// rests on "取消".
#include "Forms/DrawingBoard/kvldDistinguishZCTSteelInfo.h"

#include "PillarSteelProject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using TInfo = kvld::TDistinguishZCTSteelInfo;

// One row puts Text into Box, leaves the box, and compares the verdict and the text left behind.
// Message counts for refused rows only and is compared as a beginning, so "纵向受力筋" matches any
// longer sentence that starts with it. The empty Message of the side-bar row matches every text,
// so that row checks the refusal and the cleared box but not the wording.
struct TExitCase {
    TInfo::TBox Box;
    const char* Text;
    bool Accepted;
    const char* After;
    const char* Message;
};

TEST(DistinguishZCTSteelInfo, EachBoxIsCheckedWhenLeftAndARefusedOneFallsBackToItsFirstItem)
{
    const kvld::test::TPillarSteelProject project({"10", "12", "28", "32"});
    const std::string badHeight = TInfo::kBadHeight;
    const TExitCase cases[] = {
        {TInfo::bxCrosswise, "b12-150", true, "B12@150", ""},
        {TInfo::bxLengthwise, "b12@abc", false, "B12@200", "纵向受力筋"},
        {TInfo::bxHeight, "0", false, "800", TInfo::kBadHeight},
        {TInfo::bxHeight, "200001", false, "800", TInfo::kBadHeight},
        {TInfo::bxHeight, "200000", true, "200000", ""},
        {TInfo::bxHeight, "abc", false, "800", TInfo::kBadHeight},
        {TInfo::bxDing, "[项目!基础顶标高]", true, "[项目!基础顶标高]", ""},
        {TInfo::bxDing, "-1500", true, "-1500", ""},
        {TInfo::bxDing, "顶", false, "[项目!基础顶标高]", TInfo::kBadDing},
        {TInfo::bxSideBar, "x", false, "", ""},
        {TInfo::bxNum, "11", false, "6", TInfo::kBadNum},
        {TInfo::bxNum, "0", false, "6", TInfo::kBadNum},
    };
    for (const TExitCase& c : cases) {
        SCOPED_TRACE(std::string(c.Text) + " in box " + std::to_string(c.Box));
        // Each row starts from a fresh form, because an accepted text can join the box's items and
        // a refused one rewrites the box; either would carry over into the next row.
        TInfo info;
        info.TextOf(c.Box) = c.Text;
        const TInfo::TOutcome outcome = info.Exit(c.Box, false);
        EXPECT_EQ(outcome.Accepted, c.Accepted);
        // For a filled box the flag follows the verdict both ways; an empty bar box is the
        // exception tested further down.
        EXPECT_EQ(info.InputValid, c.Accepted);
        EXPECT_EQ(info.TextOf(c.Box), c.After);
        if (c.Accepted)
            EXPECT_EQ(outcome.Message, "");
        else
            EXPECT_TRUE(outcome.Message.starts_with(c.Message)) << outcome.Message;
        // While the pointer rests on "取消" the same refusal says nothing.
        TInfo silent;
        // A second form is needed, since the first has already had its text replaced: after "0"
        // became "800", another Exit would accept the height.
        silent.TextOf(c.Box) = c.Text;
        const TInfo::TOutcome quiet = silent.Exit(c.Box, true);
        EXPECT_EQ(quiet.Accepted, c.Accepted);
        EXPECT_EQ(quiet.Message, "");
        EXPECT_EQ(silent.TextOf(c.Box), c.After);
    }
}

TEST(DistinguishZCTSteelInfo, AcceptedTextsJoinTheItemsAndTheRingLayoutChecksItsOwnBars)
{
    const kvld::test::TPillarSteelProject project({"12"});
    TInfo info;
    info.Texts.Height = "1200";
    EXPECT_TRUE(info.Exit(TInfo::bxHeight, false).Accepted);
    // The new height goes behind "800", so the first item, to which a refused text falls back,
    // stays the same.
    EXPECT_EQ(info.ItemsOf(TInfo::bxHeight), (std::vector<std::string>{"800", "1200"}));
    info.Texts.Ding = "[项目!基础顶标高]";
    EXPECT_TRUE(info.Exit(TInfo::bxDing, false).Accepted);
    EXPECT_EQ(info.ItemsOf(TInfo::bxDing).size(), 1u) << "only numbers are added";

    EXPECT_EQ(info.SteelNameOf(TInfo::bxCrosswise), "横向受力筋");
    // Setting the layout text is enough: the steel names and the girder boxes are worked out from
    // it on request, with no Exit in between.
    info.Texts.Reinforcement = "环式配筋";
    EXPECT_EQ(info.SteelNameOf(TInfo::bxCrosswise), "环式横向受力筋");
    EXPECT_EQ(info.SteelNameOf(TInfo::bxLengthwise), "环式纵向受力筋");
    EXPECT_FALSE(info.ShowsGirderBoxes());
    info.Texts.Reinforcement = "梁式配筋";
    EXPECT_TRUE(info.ShowsGirderBoxes());
}

TEST(DistinguishZCTSteelInfo, TheLimbCountAndTheHoopFollowEachOther)
{
    const kvld::test::TPillarSteelProject project({"10", "12"});
    TInfo info;
    ASSERT_EQ(info.Texts.Hoop, "B12@100(6)");
    // The count drives the hoop here: only the number in brackets changes, from 6 to 4.
    info.Texts.Num = "4";
    EXPECT_TRUE(info.Exit(TInfo::bxNum, false).Accepted);
    EXPECT_EQ(info.Texts.Hoop, "B12@100(4)");
    // Without brackets the hoop takes the current count, 4, as its limb number. With brackets, as
    // in "(2)" below, it goes the other way and the hoop writes its number into Num.
    info.Texts.Hoop = "B10@150";
    EXPECT_TRUE(info.Exit(TInfo::bxHoop, false).Accepted);
    EXPECT_EQ(info.Texts.Hoop, "B10@150(4)");
    info.Texts.Hoop = "B10@150(2)";
    EXPECT_TRUE(info.Exit(TInfo::bxHoop, false).Accepted);
    EXPECT_EQ(info.Texts.Num, "2");

    info.Texts.Num = "11";
    const TInfo::TOutcome refused = info.Exit(TInfo::bxNum, false);
    EXPECT_FALSE(refused.Accepted);
    EXPECT_EQ(refused.Message, "肢数请输入[1, 10]之间的整数！");
    EXPECT_EQ(info.Texts.Num, "6");
    EXPECT_EQ(info.Texts.Hoop, "B10@150(2)") << "a refused count leaves the hoop";
}

TEST(DistinguishZCTSteelInfo, TheSideBarsSwitchTheTieBarsAndAnEmptyBarBoxIsNotChecked)
{
    const kvld::test::TPillarSteelProject project({"12"});
    TInfo info;
    info.Texts.SideBar = "b12@200";
    EXPECT_TRUE(info.Exit(TInfo::bxSideBar, false).Accepted);
    EXPECT_TRUE(info.TieBarEnabled);
    EXPECT_EQ(info.Texts.SideBar, "B12@200");
    info.Texts.SideBar.clear();
    // Lowered by hand because the accepted exit before it had raised the flag; only so can the
    // check tell a flag left alone from one set again.
    info.InputValid = false;
    EXPECT_TRUE(info.Exit(TInfo::bxSideBar, false).Accepted);
    EXPECT_FALSE(info.TieBarEnabled) << "cleared side bars disable the tie bars";
    EXPECT_FALSE(info.InputValid) << "an empty box leaves the flag as it was";
    info.Texts.SideBar = "x";
    // Raised by hand because the cleared box had just switched it off; otherwise the last check
    // would hold without Exit doing anything.
    info.TieBarEnabled = true;
    EXPECT_FALSE(info.Exit(TInfo::bxSideBar, false).Accepted);
    EXPECT_FALSE(info.TieBarEnabled);
}

TEST(DistinguishZCTSteelInfo, ValidationReChecksTheLastEditedBoxThenWantsAName)
{
    const kvld::test::TPillarSteelProject project({"12"});
    TInfo info;
    bool nameMissing = false;
    TInfo::TOutcome outcome = info.ValidateInput(false, nameMissing);
    EXPECT_FALSE(outcome.Accepted);
    EXPECT_TRUE(nameMissing);
    EXPECT_EQ(outcome.Message, "名称不能为空！");

    info.Texts.Name = "CT1";
    // LastEdited selects the box that is checked again, so the height is refused here although the
    // name is now filled in.
    info.LastEdited = TInfo::bxHeight;
    info.Texts.Height = "0";
    outcome = info.ValidateInput(false, nameMissing);
    EXPECT_FALSE(outcome.Accepted);
    // The variable still holds true from the first call, so this also shows that ValidateInput
    // resets it.
    EXPECT_FALSE(nameMissing);
    EXPECT_EQ(outcome.Message, TInfo::kBadHeight);
    EXPECT_TRUE(info.ValidateInput(false, nameMissing).Accepted) << "the height went back to 800";
}

} // namespace
