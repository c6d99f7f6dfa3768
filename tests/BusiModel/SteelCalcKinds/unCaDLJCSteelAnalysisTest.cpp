// Isolated-footing notations: parts scanned into count, grade, diameter and
// spacing, and the checks of the four analysers with their messages.
#include "BusiModel/SteelCalcKinds/unCaDLJCSteelAnalysis.h"

#include "PillarNotationScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using DLJCSteelAnalysis = kvld::test::PillarNotationScene;

} // namespace

TEST(DLJCCompSteelInfo, PartsAndGroups)
{
    struct TCase {
        const char* Text;
        TDLJCSteelInfo Info;
    };
    // The expected values are filled in by position as count, diameter, level and spacing, which
    // is not the order in the notation: "12B14" becomes 12, 14, B. Changing the order of the
    // struct's fields would silently mix them up here.
    for (const TCase& c : {TCase{"12B14", {"12", "14", "B", ""}}, TCase{"B12@100", {"", "12", "B", "100"}},
                           TCase{"CF12.5@150", {"", "12.5", "CF", "150"}}}) {
        const TDLJCSteelInfo info = ParseDLJCPart(c.Text);
        EXPECT_EQ(info.Count, c.Info.Count) << c.Text;
        EXPECT_EQ(info.Diameter, c.Info.Diameter) << c.Text;
        EXPECT_EQ(info.Level, c.Info.Level) << c.Text;
        EXPECT_EQ(info.Spacing, c.Info.Spacing) << c.Text;
    }
    TCaDLJCCompSteelInfoList list;
    // A slash separates groups and a plus separates the parts in a group, so this text gives two
    // groups, the first with two parts.
    list.Parse("B12@100+12B14/B12@150");
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetGroups()[0].GetParts().size(), 2u);
    EXPECT_EQ(list.GetGroups()[1].GetParts()[0].Spacing, "150");
    // The list still holds two groups at this point, so the count of 0 shows that Parse drops the
    // earlier result even when it takes nothing from the new text.
    list.Parse("B12@?");
    EXPECT_EQ(list.GetCount(), 0);
    list.Parse("  ");
    EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(DLJCSteelAnalysis, ChecksOfCountDiameterSpacingGroupsAndParts)
{
    TCaDLJCStressSteelAnalysis_Horz horz;
    TCaDLJCShortReinforceSteelAnalysis shortBars;
    TCaDLJCBetweenPillarTopSteelAnalysis between;
    struct TCase {
        TCaBaseSteelAnalysis* Analysis;
        const char* Text;
        const char* Message; // empty: accepted
    };
    // Both ends of the range are accepted: 50 and 5000 pass, 40 and 5001 fail. The cases keep only
    // pointers into these two strings, which therefore have to outlive the loop.
    const std::string spacing = "钢筋间距输入有误，正确的钢筋间距范围为[50,5000]！";
    const std::string count = "钢筋数量输入有误，正确的钢筋数量范围为[1,30000]之间的整数！";
    // The cases sit on both sides of each limit. A lower-case grade is accepted, and a part with
    // neither count nor spacing, such as "B12", fails on its format and not on a range.
    for (const TCase& c : {
             TCase{&horz, "b12@100/b12@150", ""},
             TCase{&horz, "12B14", ""},
             TCase{&horz, "B12@100/B12@100/B12@100", "横向受力筋信息格式有误，/连接符号不能超过1个"},
             TCase{&horz, "B12@100+B14@100+B16@100", "横向受力筋信息格式有误，下部或上部钢筋中+连接符号不能超过1个"},
             TCase{&horz, "B12@40", spacing.c_str()},
             TCase{&horz, "B12@5001", spacing.c_str()},
             TCase{&horz, "B12@50", ""},
             TCase{&horz, "B12@5000", ""},
             TCase{&horz, "0B12", count.c_str()},
             TCase{&horz, "30001B12", count.c_str()},
             TCase{&horz, "30000B12", ""},
             TCase{&horz, "B13@100", "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
             TCase{&horz, "B12", "横向受力筋信息格式有误，正确格式如B12@100或12B14，下上部用\"/\"隔开"},
             TCase{&shortBars, "B12@100", ""},
             TCase{&shortBars, "B12@100/B12@100", "短向加强筋信息格式有误，正确格式如B12@100或14B12"},
             TCase{&between, "10B20@100/A10@200", ""},
             TCase{&between, "B20@100/A10@200", "顶部柱间钢筋信息格式有误，正确格式如10B18@100/A10@200"},
         }) {
        // Text and message are new for each case, so an accepted notation must leave the message
        // empty and no earlier message can carry over.
        std::string text = c.Text;
        std::string message;
        const bool accepted = c.Analysis->Check(text, message);
        EXPECT_EQ(accepted, std::string(c.Message).empty()) << c.Text << " " << message;
        EXPECT_EQ(message, c.Message) << c.Text;
    }
}
