// The girder label check: the in-situ bottom-bar layouts, the bar fields'
// normal forms, the limb count of beams and the numeric label fields.
#include "BusiModel/Commands/GirderLabels/unCaGirderLabelValidCheck.h"

#include "GirderLabelScene.h"

#include <gtest/gtest.h>

namespace {

using GirderLabelValidCheck = kvld::test::GirderLabelScene;

// Each check takes the typed text by reference, replaces it with its normal form and returns
// whether it is accepted; a refusal fills the message instead. CheckField chooses the rule by
// field name, ignoring case, and for limbs also by the kind of component. Tables pair typed texts
// with the expected outcome, so a changed rule shows up as the row it breaks. The scene is needed
// because its constructor registers the analysers and the bar diameters they accept.
TEST_F(GirderLabelValidCheck, InSituBottomBarsFollowTheirLayouts)
{
    struct TCase {
        const char* Typed;
        bool Accepted;
        const char* Value;
    };
    // An empty text is valid, since a label may have no bottom bars. C20 fails for want of a bar
    // count, and the last row because its seven segments need six slashes where five are allowed.
    for (const TCase& row : {TCase{"", true, ""}, TCase{" 4c20 ", true, "4C20"}, TCase{"2C20+2C22", true, "2C20+2C22"},
                             TCase{"4C20+2C22 4/2", true, "4C20+2C22 4/2"}, TCase{"4C22(-1)", true, "4C22(-1)"},
                             TCase{"4C22 3/(-1)", true, "4C22 3/(-1)"}, TCase{"6C25 2/4", true, "6C25 2/4"},
                             TCase{"4C25/2C22", true, "4C25/2C22"}, TCase{"4X20", false, "4X20"},
                             TCase{"C20", false, "C20"},
                             TCase{"2C20/2C20/2C20/2C20/2C20/2C20/2C20", false, "2C20/2C20/2C20/2C20/2C20/2C20/2C20"}}) {
        std::string value = row.Typed;
        std::string message;
        EXPECT_EQ(GetGirderLabelValidCheck().CheckInSituBars(FMainFloor, value, message), row.Accepted) << row.Typed;
        // Compared for refused rows too: 4X20 must come back as typed, so that the user can
        // correct it.
        EXPECT_EQ(value, row.Value) << row.Typed;
        if (!row.Accepted) {
            EXPECT_EQ(message, "钢筋信息格式输入有误，正确格式如4C20、2C20+2C22、4C20+2C22 4/2、4C22(-1)、4C22 3/(-1)等\r"
                               "(表达式中“/”连接符≤5个，用“/”隔开的每段表达式中“+”连接符≤2个)")
                << row.Typed;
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
    // 010 is read as the number 10 and so is still within the range. An empty text gets a message
    // of its own, not the range message.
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
    // The upper limit of 10 is applied to beams only, so 11 passes without a component and 12
    // passes for the slab below.
    EXPECT_TRUE(GetGirderLabelValidCheck().CheckField("SteelLimbs", nullptr, message, value))
        << "any count for what is no beam";
    TCaComponent* slab = FScene.Draw("板", "现浇板", "1", -2000, -2000, 2000, 2000);
    ASSERT_NE(slab, nullptr);
    value = "12";
    EXPECT_TRUE(GetGirderLabelValidCheck().CheckField("SteelLimbs", slab, message, value)) << message;
    // A blank counts as empty after trimming, and an empty limb count is refused for a slab as
    // well.
    value = " ";
    EXPECT_FALSE(GetGirderLabelValidCheck().CheckField("SteelLimbs", slab, message, value));
    EXPECT_EQ(message, "肢数不能为空！");
}

TEST_F(GirderLabelValidCheck, HoopsGetTheirDefaultLimbsAndOtherFieldsPassTrimmed)
{
    struct TCase {
        const char* Field;
        const char* Typed;
        const char* Value;
    };
    std::string message;
    // Hoops typed with a dash get the @ sign, and a missing limb count becomes (2): a10-100/200
    // turns into A10@100/200(2). Leading zeros go from both count and diameter, so 04C020 becomes
    // 4C20.
    for (const TCase& row : {TCase{"HoopSteel", "a10-100/200", "A10@100/200(2)"},
                             TCase{"HoopSteel", "A8@100/200", "A8@100/200(2)"}, TCase{"HoopSteel", "A8-100", "A8@100(2)"},
                             TCase{"TopSteel", "4c20", "4C20"}, TCase{"topsteel", "04C020", "4C20"}}) {
        std::string value = row.Typed;
        EXPECT_TRUE(GetGirderLabelValidCheck().CheckField(row.Field, FMainFloor, message, value)) << message;
        EXPECT_EQ(value, row.Value) << row.Typed;
    }
    // A field without a rule of its own is accepted, but still trimmed and freed of leading zeros:
    // 007 becomes 7.
    std::string other = " 007 ";
    EXPECT_TRUE(GetGirderLabelValidCheck().CheckField("DisplayName", FMainFloor, message, other));
    EXPECT_EQ(other, "7");
    // Support bars may be left empty, unlike the limb count.
    std::string empty;
    EXPECT_TRUE(GetGirderLabelValidCheck().CheckField("LeftBearingSteel", FMainFloor, message, empty));
}

TEST_F(GirderLabelValidCheck, WidthsAnchoragesAndDenseLengthsKeepTheirRanges)
{
    const std::string widthMessage = "次梁宽度应为(0,2000]之间的整数或(0,2000]之间的整数/(0,2000]之间的整数...！";
    const std::string anchorMessage = "吊筋锚固应为(0,2000]之间的具体数值或(0,200]之间的数字*d！";
    const std::string denseMessage =
        "箍筋加密长度应为(0,1]之间的数字*L或(0,10]之间的数字*H或[0,5000]之间的具体数值(整数)！";
    struct TCase {
        const char* Field;
        const char* Typed;
        bool Accepted;
        const char* Value; // the normal form of an accepted value
        // Points to one of the three texts above, and is null for accepted rows, whose message is
        // not compared.
        const std::string* Message;
    };
    // The rows sit on both sides of each limit: a width of 2000 passes and 2001 does not, and
    // every part between slashes is checked, so 250/0 fails for its second part. The eleven-digit
    // width is too large for a 32-bit integer and must be refused, not wrapped into the range. An
    // anchorage factor of 300 exceeds 200, although 300 without *d would be a valid length.
    for (const TCase& row : {
             // In the dense length rows a missing factor or star is tolerated: 0.5L becomes 0.5*L
             // and a lone h becomes H, but *L is refused. The limit depends on the letter, so 1.5
             // is fine for H while 2 is too much for L. MAX is stored as _MAX and both arguments
             // must pass by themselves; MAX(1.5H,6000) fails because 6000 exceeds 5000.
             TCase{"BeamWidth", "", true, "", nullptr},
             TCase{"BeamWidth", "250/300", true, "250/300", nullptr},
             TCase{"beamwidth", " 0300 ", true, "300", nullptr},
             TCase{"BeamWidth", "2000", true, "2000", nullptr},
             TCase{"BeamWidth", "250/0", false, "", &widthMessage},
             TCase{"BeamWidth", "2500", false, "", &widthMessage},
             TCase{"BeamWidth", "250/2001", false, "", &widthMessage},
             TCase{"BeamWidth", "250*2", false, "", &widthMessage},
             TCase{"BeamWidth", "99999999999", false, "", &widthMessage},
             TCase{"HangingSteelAnchor", "20*D", true, "20*d", nullptr},
             TCase{"HangingSteelAnchor", "12.5*d", true, "12.5*d", nullptr},
             TCase{"HangingSteelAnchor", "2000", true, "2000", nullptr},
             TCase{"HangingSteelAnchor", "300*d", false, "", &anchorMessage},
             TCase{"HangingSteelAnchor", "2001", false, "", &anchorMessage},
             TCase{"HangingSteelAnchor", "0*d", false, "", &anchorMessage},
             TCase{"HangingSteelAnchor", "20x5*d", false, "", &anchorMessage},
             TCase{"HangingSteelAnchor", "20*la", false, "", &anchorMessage},
             TCase{"HoopEncryptionLength", "0", true, "0", nullptr},
             TCase{"HoopEncryptionLength", "5000", true, "5000", nullptr},
             TCase{"HoopEncryptionLength", "1.5*h", true, "1.5*H", nullptr},
             TCase{"HoopEncryptionLength", "0.5L", true, "0.5*L", nullptr},
             TCase{"HoopEncryptionLength", "h", true, "H", nullptr},
             TCase{"HoopEncryptionLength", "max(1.5h,500)", true, "_MAX(1.5*H,500)", nullptr},
             TCase{"HoopEncryptionLength", "MAX(500, l)", true, "_MAX(500,L)", nullptr},
             TCase{"HoopEncryptionLength", "6000", false, "", &denseMessage},
             TCase{"HoopEncryptionLength", "2*L", false, "", &denseMessage},
             TCase{"HoopEncryptionLength", "11H", false, "", &denseMessage},
             TCase{"HoopEncryptionLength", "*L", false, "", &denseMessage},
             TCase{"HoopEncryptionLength", "MAX(1.5H,6000)", false, "", &denseMessage},
             TCase{"HoopEncryptionLength", "MAX)1.5H,500(", false, "", &denseMessage},
             TCase{"HoopEncryptionLength", "MIN(1.5H,500)", false, "", &denseMessage},
         }) {
        std::string value = row.Typed;
        // The old text shows that a refusal replaces the message; had it been appended, the
        // comparison below would fail.
        std::string message = "left over";
        EXPECT_EQ(GetGirderLabelValidCheck().CheckField(row.Field, FMainFloor, message, value), row.Accepted)
            << row.Field << " " << row.Typed;
        if (row.Accepted)
            EXPECT_EQ(value, row.Value) << row.Field << " " << row.Typed;
        else
            EXPECT_EQ(message, *row.Message) << row.Field << " " << row.Typed;
    }
}

TEST(GirderLabelCheckMessages, EntriesFromEighteenOnReadAsAnInputError)
{
    // Entries 1 and 17 are added behind the text already there, which names the field. From 18 on
    // that text is dropped.
    std::string message = "肢数";
    TCaGirderLabelValidCheck::AppendCheckMessage(1, message);
    EXPECT_EQ(message, "肢数请输入[1,10]之间的整数！");
    // The assignment yields message itself, so the call starts from x and appends to the same
    // string.
    TCaGirderLabelValidCheck::AppendCheckMessage(17, message = "x");
    EXPECT_EQ(message, "x数量应为[0,30000]之间的数字！");
    TCaGirderLabelValidCheck::AppendCheckMessage(18, message = "次梁宽度");
    EXPECT_EQ(message, "输入有误！");
}

} // namespace
