// The checks of the new-axis-net and axis-number prompts, in their order, with
// the field each failure sends the focus to; and their key filters.
#include "Forms/AxisNet/kvldAxisNetInfo.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "Forms/AxisNet/kvldAxisInfo.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using TInfo = kvld::TAxisNetInfo;
using TField = TInfo::TField;

// The fixture swaps a recording notifier in for the current one and builds a prompt in New mode
// over a list that holds a single net, "轴网1". The proposed name "轴网2" and the refusal of a
// duplicate both rest on that one net, so changing its name or adding another changes what the
// tests expect.
class AxisNetInfo : public testing::Test {
protected:
    AxisNetInfo()
    {
        FOld = kvld::SetNotifier(&FNotifier);
        auto* net = kvld::NewObject<TCaOrthoAxisNet>();
        net->SetOwner(FList.get());
        net->SetName("轴网1");
        FList->Add(net);
        FInfo.SetMode(TInfo::TMode::New);
        FInfo.SetNetList(FList.get());
    }
    // The body of a destructor runs before the members are destroyed, so the earlier notifier is
    // back in place before FNotifier goes away.
    ~AxisNetInfo() override { kvld::SetNotifier(FOld); }

    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FOld = nullptr;
    // FInfo is given only the raw pointer from FList.get(). FList is declared before FInfo and so
    // is destroyed after it, which keeps that pointer valid for as long as the prompt exists.
    std::unique_ptr<TCaAxisNetList> FList = kvld::MakeObject<TCaAxisNetList>();
    TInfo FInfo;
};

TEST_F(AxisNetInfo, ANewNetIsProposedANameNotYetTakenAndRotationZero)
{
    EXPECT_EQ(FInfo.GetCaption(), "新建轴网");
    EXPECT_TRUE(FInfo.IsStartAtLowerLeftVisible());
    EXPECT_EQ(FInfo.GetNameText(), "轴网2");
    EXPECT_EQ(FInfo.GetRotationText(), "0");
    EXPECT_EQ(FInfo.GetAxisAngleText(), "45");
    // The first argument enables the box and the second ticks it, so a box can be greyed out and
    // still count as ticked.
    FInfo.SetStartAtLowerLeft(false, true);
    EXPECT_FALSE(FInfo.IsStartAtLowerLeftEnabled());
    EXPECT_TRUE(FInfo.IsStartAtLowerLeftTicked());
    EXPECT_EQ(TInfo().GetCaption(), "轴网信息");
}

TEST_F(AxisNetInfo, OkChecksNameAndRotationInTheirOrder)
{
    struct Case {
        const char* Name;
        const char* Rotation;
        const char* Message; // nullptr: accepted
        TField Field;
    };
    // Both strings hold 20 characters, but in UTF-8 the Chinese one takes 60 bytes. Accepting both
    // shows that the limit counts characters, not bytes. They are named locals because the table
    // keeps only their c_str() pointers.
    const std::string twenty(20, 'a');
    const std::string chinese20 = [] {
        std::string s;
        for (int i = 0; i < 20; ++i)
            s += "轴";
        return s;
    }();
    const Case cases[] = {
        {"  ", "0", "轴网名称不能为空。", TField::Name},
        {"aaaaaaaaaaaaaaaaaaaaa", "0", "轴网名称长度请控制在20个字符以内。", TField::Name},
        {twenty.c_str(), "0", nullptr, TField::None},
        {chinese20.c_str(), "0", nullptr, TField::None},
        {"A", " ", "请输入旋转角度。", TField::Rotation},
        {"A", "abc", "旋转角度必须为[-360, 360]范围内的数字。", TField::Rotation},
        {"A", "360.5", "旋转角度必须为[-360, 360]范围内的数字。", TField::Rotation},
        {"A", "-360", nullptr, TField::None},
        {"A", "360", nullptr, TField::None},
        {"A", "12.1234567", "旋转角度请控制在6位小数以内。", TField::Rotation},
        {"A", "12.123456", nullptr, TField::None},
        {" 轴网1 ", "0", "该轴网名称已存在，不能重复。", TField::Name},
        // The rotation is judged before the name is looked up.
        {"轴网1", "400", "旋转角度必须为[-360, 360]范围内的数字。", TField::Rotation},
    };
    // One prompt serves the whole table, so each row sets both texts and clears the messages
    // first. An accepted row must also bring the focus field back to None, although a row before
    // it may have left it on Name or Rotation.
    for (const Case& c : cases) {
        FNotifier.FMessages.clear();
        FInfo.SetNameText(c.Name);
        FInfo.SetRotationText(c.Rotation);
        const bool accepted = FInfo.actOKExecute();
        EXPECT_EQ(accepted, c.Message == nullptr) << c.Name << " / " << c.Rotation;
        EXPECT_EQ(FInfo.GetFocusField(), c.Field) << c.Name << " / " << c.Rotation;
        if (c.Message) {
            // A fatal check, because the next lines index the first message.
            ASSERT_EQ(FNotifier.FMessages.size(), 1u);
            EXPECT_EQ(FNotifier.FMessages[0].FText, c.Message);
            EXPECT_EQ(FNotifier.FMessages[0].FKind, kvld::TMessageKind::Information);
        } else {
            EXPECT_TRUE(FNotifier.FMessages.empty());
        }
    }
    FInfo.SetNameText(" 新网 ");
    FInfo.SetRotationText(" -12.5 ");
    // The getters give the trimmed name and the parsed number, not the text as typed. -12.5 has an
    // exact binary form, so plain equality is enough.
    EXPECT_EQ(FInfo.GetNetName(), "新网");
    EXPECT_EQ(FInfo.GetRotation(), -12.5);
}

TEST_F(AxisNetInfo, AnExistingNameIsOnlyRefusedForANewNet)
{
    // A second prompt left in its default mode is given the same list and the taken name "轴网1", so
    // the mode is what makes the difference.
    TInfo info;
    info.SetNetList(FList.get());
    info.SetNameText("轴网1");
    EXPECT_TRUE(info.actOKExecute());
}

TEST_F(AxisNetInfo, TheAxisAngleIsCheckedFirstWhenRequired)
{
    // The name stays empty until the table is done. While the angle is not required, the bad value
    // 180 goes unnoticed and the name is refused; later the name message is the sign that an angle
    // has passed its own checks.
    FInfo.SetNameText("");
    FInfo.SetAxisAngleText("180");
    EXPECT_FALSE(FInfo.actOKExecute());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "轴网名称不能为空。");
    FInfo.SetAxisAngleRequired(true);
    struct Case {
        const char* Angle;
        const char* Message;
    };
    // The ends 0 and 360 and the middle value 180 are refused. 179.1234567 is in range but has
    // seven decimals; 179.999999 has six, passes, and lets the empty name be reported.
    const Case cases[] = {
        {"", "请输入轴线夹角。"},
        {"x", "轴线夹角必须为(0, 360)且不等于180的实数。"},
        {"0", "轴线夹角必须为(0, 360)且不等于180的实数。"},
        {"360", "轴线夹角必须为(0, 360)且不等于180的实数。"},
        {"180", "轴线夹角必须为(0, 360)且不等于180的实数。"},
        {"179.1234567", "轴线夹角请控制在6位小数以内。"},
        {"179.999999", "轴网名称不能为空。"},
    };
    for (const Case& c : cases) {
        FInfo.SetAxisAngleText(c.Angle);
        EXPECT_FALSE(FInfo.actOKExecute()) << c.Angle;
        EXPECT_EQ(FNotifier.FMessages.back().FText, c.Message) << c.Angle;
        // The expected field is worked out from the message. The range and decimals messages start
        // with "轴线夹角", but the one for an empty angle starts with "请输入", so an empty text is
        // tested for separately.
        EXPECT_EQ(FInfo.GetFocusField(), std::string(c.Message).starts_with("轴线夹角") || *c.Angle == 0
                                             ? TField::AxisAngle
                                             : TField::Name)
            << c.Angle;
    }
    FInfo.SetNameText("斜网");
    FInfo.SetAxisAngleText(" 60 ");
    EXPECT_TRUE(FInfo.actOKExecute());
    EXPECT_EQ(FInfo.GetAxisAngle(), 60);
}

TEST(AxisNetInfoKeys, OnlyNumberKeysReachTheFieldsAndTheMinusOnlyTheRotation)
{
    // Besides digits and the point, the control codes 3, 8, 13, 24 and 26 pass, whereas 22 is
    // refused below.
    for (char32_t key : {U'0', U'9', U'.', char32_t(8), char32_t(13), char32_t(3), char32_t(24), char32_t(26)}) {
        EXPECT_TRUE(TInfo::edtAngleKeyPress(key)) << static_cast<int>(key);
        EXPECT_TRUE(TInfo::edtAxisAngleKeyPress(key)) << static_cast<int>(key);
    }
    EXPECT_TRUE(TInfo::edtAngleKeyPress(U'-'));
    EXPECT_FALSE(TInfo::edtAxisAngleKeyPress(U'-'));
    // 256 + '1' is 305, whose low byte equals that of '1'. A filter that narrowed the key to eight
    // bits would let it through.
    for (char32_t key : {U'a', U'+', U' ', char32_t(22), U'轴', char32_t(256 + '1')}) {
        EXPECT_FALSE(TInfo::edtAngleKeyPress(key)) << static_cast<int>(key);
        EXPECT_FALSE(TInfo::edtAxisAngleKeyPress(key)) << static_cast<int>(key);
    }
}

TEST(AxisInfo, AnAxisNumberOfUpToTwentyCharactersIsAcceptedEvenEmpty)
{
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* old = kvld::SetNotifier(&notifier);
    kvld::TAxisInfo info;
    EXPECT_EQ(info.GetCaption(), "轴网信息");
    info.SetNameText("");
    EXPECT_TRUE(info.actOKExecute());
    // Typed with its two spaces the text has 22 characters, yet it is accepted: the length is
    // judged after trimming, which leaves 20. The next text has 21 and no spaces to lose.
    info.SetNameText(" 12345678901234567890 ");
    EXPECT_TRUE(info.actOKExecute());
    EXPECT_EQ(info.GetAxisNo(), "12345678901234567890");
    info.SetNameText("123456789012345678901");
    EXPECT_FALSE(info.actOKExecute());
    // A count of one also proves that the two accepted calls before it reported nothing.
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(notifier.FMessages[0].FText, "轴号长度请控制在20个字符以内。");
    kvld::SetNotifier(old);
}

} // namespace
