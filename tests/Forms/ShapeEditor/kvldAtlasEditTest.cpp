// The atlas value editor: what a picture text shows in the box, the checks of
// atlas parameters and steel rows, and what is written back into the text.
#include "Forms/ShapeEditor/kvldAtlasEdit.h"

#include "BusiModel/Params/unCaBaseAtlas.h"
#include "BusiModel/Params/unCaInputCompSteelInfo.h"
#include "BusiModel/Params/unCaManualInputComp.h"
#include "Forms/ShapeEditor/kvldAtlasPictureText.h"
#include "Platform/Core/kvldClassInfo.h"
#include "Forms/MessageRecorder.h"

#include <gtest/gtest.h>

namespace {

using kvld::TAtlasEdit;
using kvld::TAtlasPictureText;

// Handles link a picture text to the parameter or steel row it shows. They must differ from one
// another, and 99, used below for a loose text, must stay free.
constexpr int kStepsHandle = 11;
constexpr int kThicknessHandle = 12;
constexpr int kAnchorHandle = 13;
constexpr int kRemarkHandle = 14;
constexpr int kBarHandle = 21;

// One component with four atlas parameters and one steel row serves every test. An edit runs
// through BeginEdit, a change of FBoxText, CheckValue and Hide, and Hide is the step that writes
// to the text; FChanges counts the write-backs reported.
class AtlasEdit : public ::testing::Test {
protected:
    AtlasEdit()
    {
        FComponent->SetCompCategory("楼梯");
        FComponent->SetCompSubClass("直形楼梯");
        TCaBaseAtlas& atlas = *FComponent->GetAtlas();
        atlas.SetCG("直形楼梯");
        Param(atlas, "踏步数", kStepsHandle);
        Param(atlas, "梯板厚度", kThicknessHandle);
        Param(atlas, "一级钢锚固", kAnchorHandle);
        Param(atlas, "做法", kRemarkHandle);
        auto row = kvld::MakeObject<TCaInputCompSteelInfo>();
        row->SetSteelCode("下部钢筋");
        // A steel row keeps its handle as text, whereas a parameter keeps it as an integer.
        row->SetCadHandle(std::to_string(kBarHandle));
        row->SetOwner(&atlas.GetSteelInfoList());
        atlas.GetSteelInfoList().Add(row.release());
        FEdit.OnValueChanged = [this] { ++FChanges; };
    }

    static void Param(TCaBaseAtlas& Atlas, const char* Name, int Handle)
    {
        auto param = kvld::MakeObject<TCaAtlasParam>();
        param->SetOwner(&Atlas.GetAtlasParamList());
        param->SetName(Name);
        param->SetCadHandle(Handle);
        // The list takes the raw pointer over from the unique_ptr, after the owner has been set.
        Atlas.GetAtlasParamList().Add(param.release());
    }
    // A single-line text whose 64-bit handle has Handle in its low half.
    static TAtlasPictureText Text(int Handle, std::string Value)
    {
        // The 7 in the upper half must not disturb the lookup: for handle 11 the full value is
        // 30064771083, and its low 32 bits are 11 again. The cast to 32 bits keeps a negative
        // handle from spilling into the upper half.
        return {TAtlasPictureText::TKind::Text, (std::uint64_t{7} << 32) | static_cast<std::uint32_t>(Handle), "可编辑",
                std::move(Value), {}};
    }
    // Taking the messages also empties the recorder, so each case sees just its own.
    std::vector<std::string> Messages() { return FMessages.Take(); }
    // Begins an edit of the text, types Value into the box and checks it.
    bool Check(TAtlasPictureText& Entity, std::string Value)
    {
        EXPECT_TRUE(FEdit.BeginEdit(&Entity, FComponent.get()));
        FEdit.FBoxText = std::move(Value);
        return FEdit.CheckValue(true);
    }

    kvld::test::TMessageRecorder FMessages;
    std::unique_ptr<TCaManualInputComp> FComponent = kvld::MakeObject<TCaManualInputComp>();
    TAtlasEdit FEdit;
    int FChanges = 0;
};

// The word Null in a text stands for no value: the box shows it as empty, and an untouched box
// turns back into Null without counting as a change. A text that is really empty cannot be edited
// at all.
TEST_F(AtlasEdit, NullShowsAnEmptyBoxAndComesBackUnchanged)
{
    TAtlasPictureText empty = Text(kStepsHandle, "");
    EXPECT_FALSE(FEdit.BeginEdit(&empty, FComponent.get())) << "an empty text opens no editor";

    TAtlasPictureText null = Text(kBarHandle, "Null");
    ASSERT_TRUE(FEdit.BeginEdit(&null, FComponent.get()));
    EXPECT_EQ(FEdit.FBoxText, "");
    EXPECT_TRUE(FEdit.CheckValue(true)) << "an empty bar row passes";
    FEdit.Hide();
    EXPECT_EQ(null.FText, "Null");
    EXPECT_EQ(FChanges, 0);
    EXPECT_FALSE(FEdit.IsEditing());
    EXPECT_FALSE(FEdit.CheckValue(true)) << "no edit runs";
}

TEST_F(AtlasEdit, ParametersAreCheckedByTheirRanges)
{
    TAtlasPictureText steps = Text(kStepsHandle, "10");
    const std::string integers = "请输入[1,100]之间的整数";
    const struct {
        const char* Value;
        bool Accepted;
    } stepCases[] = {{"0", false}, {"101", false}, {"12.5", false}, {"12", true}};
    // The step count needs a whole number from 1 to 100, so 0 and 101 fall just outside, 12.5
    // fails for its fraction, and each refusal gives one message.
    for (const auto& c : stepCases) {
        EXPECT_EQ(Check(steps, c.Value), c.Accepted) << c.Value;
        EXPECT_EQ(Messages(), c.Accepted ? std::vector<std::string>{} : std::vector<std::string>{integers}) << c.Value;
    }
    EXPECT_EQ(FEdit.FBoxText, "12") << "the check leaves the box alone";

    TAtlasPictureText anchor = Text(kAnchorHandle, "35");
    EXPECT_FALSE(Check(anchor, "250"));
    // An empty box is refused for a parameter with a range, unlike for a steel row; the two
    // refusals account for the two messages below.
    EXPECT_FALSE(Check(anchor, ""));
    EXPECT_EQ(Messages(), std::vector<std::string>(2, "请输入[0,200]之间的实数"));
    EXPECT_FALSE(FEdit.CheckValue(false)) << "a hidden editor checks nothing";

    TAtlasPictureText thickness = Text(kThicknessHandle, "100");
    // The value is normalised on its way back: 0120 passes the check and is stored as 120.
    EXPECT_TRUE(Check(thickness, "0120"));
    FEdit.Hide();
    EXPECT_EQ(thickness.FText, "120");
    EXPECT_EQ(FChanges, 1);

    TAtlasPictureText remark = Text(kRemarkHandle, "见详图");
    EXPECT_TRUE(Check(remark, "anything")) << "a name without a range";
    TAtlasPictureText loose = Text(99, "说明");
    EXPECT_TRUE(Check(loose, "12-3")) << "a text tied to nothing";
}

TEST_F(AtlasEdit, BarRowsAreWrittenBackUpperCased)
{
    TAtlasPictureText bar = Text(kBarHandle, "B12@150");
    EXPECT_TRUE(Check(bar, "a10@200"));
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    FEdit.Hide();
    EXPECT_EQ(bar.FText, "A10@200");
    // Emptying a bar row is a real change: A10@200 becomes Null, which makes it the second
    // write-back counted.
    EXPECT_TRUE(Check(bar, ""));
    FEdit.Hide();
    EXPECT_EQ(bar.FText, "Null");
    EXPECT_EQ(FChanges, 2);

    // A dropped edit writes nothing.
    ASSERT_TRUE(FEdit.BeginEdit(&bar, FComponent.get()));
    FEdit.FBoxText = "C8";
    // After CancelEdit no edit is running, so the Hide that follows has nothing to store and C8 is
    // lost.
    FEdit.CancelEdit();
    FEdit.Hide();
    EXPECT_EQ(bar.FText, "Null");
}

TEST_F(AtlasEdit, MultiLineTextsAreJoinedAndNeverWritten)
{
    TAtlasPictureText lines{TAtlasPictureText::TKind::MText, kThicknessHandle, "可编辑", "",
                            {Text(0, "1"), Text(0, "20")}};
    ASSERT_TRUE(FEdit.BeginEdit(&lines, FComponent.get()));
    EXPECT_EQ(FEdit.FBoxText, "120");
    EXPECT_TRUE(FEdit.CheckValue(true));
    FEdit.FBoxText = "150";
    FEdit.Hide();
    EXPECT_EQ(TAtlasEdit::GetEntityText(&lines), "120");
    EXPECT_EQ(FChanges, 0);
    // A picture element of another kind gives an empty string even though it holds x, and so does
    // a null pointer.
    TAtlasPictureText other{TAtlasPictureText::TKind::Other, 1, "", "x", {}};
    EXPECT_EQ(TAtlasEdit::GetEntityText(&other), "");
    EXPECT_EQ(TAtlasEdit::GetEntityText(nullptr), "");
}

TEST_F(AtlasEdit, KeysAndMinusSigns)
{
    TAtlasPictureText steps = Text(kStepsHandle, "1");
    ASSERT_TRUE(FEdit.BeginEdit(&steps, FComponent.get()));
    // With true as second argument the editor adds the character to the box text itself, turning a
    // minus into @: 1 becomes 12 and then 12@.
    for (const char key : std::string("2-"))
        EXPECT_FALSE(FEdit.KeyPress(key, true));
    EXPECT_EQ(FEdit.FBoxText, "12@");
    EXPECT_FALSE(FEdit.KeyPress(TAtlasEdit::kBackspace, true));
    EXPECT_FALSE(FEdit.KeyPress(TAtlasEdit::kEscape, true));
    EXPECT_EQ(FEdit.FBoxText, "12");
    EXPECT_FALSE(FEdit.KeyPress('5', false)) << "the box types its own keys";
    EXPECT_EQ(FEdit.FBoxText, "12");
    // Enter is the one key here that returns true; characters, Backspace and Escape return false.
    EXPECT_TRUE(FEdit.KeyPress(TAtlasEdit::kEnter, true));

    FEdit.FBoxText = "A8-100-200";
    // EditChanged treats text that reached the box as a whole and replaces every minus in it, not
    // just the first.
    FEdit.EditChanged();
    EXPECT_EQ(FEdit.FBoxText, "A8@100@200");
}

} // namespace
