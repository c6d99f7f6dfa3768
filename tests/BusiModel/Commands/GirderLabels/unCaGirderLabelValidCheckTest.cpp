// The girder label check: the in-situ bottom-bar layouts, the bar fields'
// normal forms and the limb count of beams.
#include "BusiModel/Commands/GirderLabels/unCaGirderLabelValidCheck.h"

#include "GirderLabelScene.h"

#include <gtest/gtest.h>

namespace {

using GirderLabelValidCheck = kvld::test::GirderLabelScene;

TEST_F(GirderLabelValidCheck, InSituBottomBarsFollowTheirLayouts)
{
    struct TCase {
        const char* Typed;
        bool Accepted;
        const char* Value;
    };
    for (const TCase& row : {TCase{"", true, ""}, TCase{" 4c20 ", true, "4C20"}, TCase{"2C20+2C22", true, "2C20+2C22"},
                             TCase{"4C20+2C22 4/2", true, "4C20+2C22 4/2"}, TCase{"4C22(-1)", true, "4C22(-1)"},
                             TCase{"4C22 3/(-1)", true, "4C22 3/(-1)"}, TCase{"4X20", false, "4X20"},
                             TCase{"C20", false, "C20"}}) {
        std::string value = row.Typed;
        std::string message;
        EXPECT_EQ(GetGirderLabelValidCheck().CheckInSituBars(FMainFloor, value, message), row.Accepted) << row.Typed;
        EXPECT_EQ(value, row.Value) << row.Typed;
        if (!row.Accepted) {
            EXPECT_EQ(message.rfind("钢筋信息格式输入有误，正确格式如4C20、", 0), 0u) << message;
        }
    }
    EXPECT_EQ(GetGirderLabelValidCheck().GetCategory(), "梁");
    EXPECT_EQ(GetGirderLabelValidCheck().GetSubClass(), "框架梁");
}

TEST_F(GirderLabelValidCheck, TheLimbCountOfABeamIsAnIntegerFromOneToTen)
{
    struct TCase {
        const char* Typed;
        bool Accepted;
        const char* Message;
    };
    for (const TCase& row : {TCase{"4", true, ""}, TCase{"010", true, ""}, TCase{"11", false, "请输入[1,10]之间的整数！"},
                             TCase{"", false, "肢数不能为空！"}}) {
        std::string value = row.Typed;
        std::string message;
        EXPECT_EQ(GetGirderLabelValidCheck().CheckField("steellimbs", FMainFloor, message, value), row.Accepted)
            << row.Typed;
        EXPECT_EQ(message, row.Message) << row.Typed;
    }
    std::string value = "11";
    std::string message;
    EXPECT_TRUE(GetGirderLabelValidCheck().CheckField("SteelLimbs", nullptr, message, value))
        << "any count for what is no beam";
}

TEST_F(GirderLabelValidCheck, HoopsGetTheirDefaultLimbsAndOtherFieldsPassTrimmed)
{
    std::string hoop = "a10-100/200";
    std::string message;
    EXPECT_TRUE(GetGirderLabelValidCheck().CheckField("HoopSteel", FMainFloor, message, hoop)) << message;
    EXPECT_EQ(hoop, "A10@100/200(2)");
    std::string other = " 007 ";
    EXPECT_TRUE(GetGirderLabelValidCheck().CheckField("DisplayName", FMainFloor, message, other));
    EXPECT_EQ(other, "7");
    std::string empty;
    EXPECT_TRUE(GetGirderLabelValidCheck().CheckField("LeftBearingSteel", FMainFloor, message, empty));
}

} // namespace
