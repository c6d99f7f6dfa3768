// The scale dialog's logic: the expression and its value, the checks before
// OK, and the options the drawing board reads.
#include "Forms/BoardDialogs/kvldScaleDialog.h"

#include "BusiModel/Commands/PlanView/PlanMediatorScene.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using TResult = kvld::TScaleDialog::TResult;

// Loads the scene's sheet into a dialog and swaps in a recording notifier, whose FAnswer decides
// how the confirmations are answered.
class ScaleDialog : public kvld::test::PlanMediatorScene {
protected:
    ScaleDialog() : FOldNotifier(kvld::SetNotifier(&FNotifier)) { FDialog.LoadSheet(FSheet); }
    ~ScaleDialog() override { kvld::SetNotifier(FOldNotifier); }

    std::string LastMessage() const { return FNotifier.FMessages.empty() ? "" : FNotifier.FMessages.back().FText; }

    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FOldNotifier;
    kvld::TScaleDialog FDialog;
};

TEST(ScaleDialogSheet, NoSheetNoDialog)
{
    kvld::TScaleDialog dialog;
    EXPECT_FALSE(dialog.LoadSheet(nullptr));
}

TEST_F(ScaleDialog, TheValueFollowsTheExpression)
{
    EXPECT_EQ(FDialog.GetNumText(), "0");
    EXPECT_EQ(FDialog.GetNumLabel(), "0");
    EXPECT_EQ(FDialog.GetUnitText(), FSheet->GetUnitCaption());
    const struct {
        const char* Text;
        const char* Label;
        // The label keeps the sign while GetScaleValue drops it: "-2000" shows -2000 but yields
        // 2000. An incomplete or empty expression counts as 0.
        double Value;
    } cases[] = {{"3+5", "8", 8}, {"1/4", "0.25", 0.25}, {"-2000", "-2000", 2000}, {"3+", "0", 0}, {"", "0", 0}};
    for (const auto& c : cases) {
        FDialog.edtNumChange(c.Text);
        EXPECT_EQ(FDialog.GetNumLabel(), c.Label) << c.Text;
        EXPECT_DOUBLE_EQ(FDialog.GetScaleValue(), c.Value) << c.Text;
    }
    EXPECT_FALSE(kvld::TScaleDialog::edtNumKeyPress(U'a'));
    EXPECT_FALSE(kvld::TScaleDialog::edtNumKeyPress(U'Z'));
    // Code 8 is backspace; refusing it would leave the user unable to delete a character.
    for (char32_t key : {U'7', U'+', U'.', U'(', char32_t{8}})
        EXPECT_TRUE(kvld::TScaleDialog::edtNumKeyPress(key));
}

TEST_F(ScaleDialog, RefusalsKeepTheDialogOpen)
{
    // "3+" and "5-5" both come to 0 but get different messages, so a failed parse is told apart
    // from a true zero. Those two texts stay for correction, whereas a value out of range is
    // cleared.
    const struct {
        const char* Text;
        const char* Message;
        const char* TextAfter;
    } cases[] = {
        {"3+", "表达式不正确，比例尺值为0!", "3+"},
        {"5-5", "比例尺不能为零!", "5-5"},
        {"10000000001", "请输入[-10000000000, 10000000000]之间的有效值!", ""},
        {"-10000000001", "请输入[-10000000000, 10000000000]之间的有效值!", ""},
    };
    for (const auto& c : cases) {
        FDialog.edtNumChange(c.Text);
        FDialog.actOKExecute();
        EXPECT_EQ(FDialog.GetResult(), TResult::None) << c.Text;
        EXPECT_EQ(LastMessage(), c.Message) << c.Text;
        EXPECT_EQ(FDialog.GetNumText(), c.TextAfter) << c.Text;
        // The focus request puts the user back in the number field after a refusal.
        EXPECT_TRUE(FDialog.GetFocusNum());
    }
    FDialog.edtNumChange("10000000000");
    FDialog.actOKExecute();
    EXPECT_EQ(FDialog.GetResult(), TResult::Ok) << "the bound itself passes";
}

TEST_F(ScaleDialog, ASheetWithShapesTakesNoScaleDimension)
{
    // 3000 would pass on an empty sheet, so the refusal is due to this shape.
    AddShape(nullptr, 0, 0, 100, 100);
    FDialog.edtNumChange("3000");
    // Key 13 is Enter, which runs the same checks as the OK action.
    FDialog.FormKeyDown(13);
    EXPECT_EQ(FDialog.GetResult(), TResult::None);
    EXPECT_EQ(LastMessage(), "图板上已有图形，不能再画比例尺!");
    EXPECT_EQ(FDialog.GetNumText(), "");
}

TEST_F(ScaleDialog, ANegativeLengthIsTakenAbsoluteOnlyWhenConfirmed)
{
    FDialog.edtNumChange("-2000");
    // Declining leaves the dialog open with its text, so the second attempt succeeds without
    // typing the length again.
    FNotifier.FAnswer = false;
    FDialog.actOKExecute();
    EXPECT_EQ(LastMessage(), "比例尺值为负数，会取绝对值[2000]，是否继续？");
    EXPECT_EQ(FDialog.GetResult(), TResult::None);
    FNotifier.FAnswer = true;
    FDialog.actOKExecute();
    EXPECT_EQ(FDialog.GetResult(), TResult::Ok);
    EXPECT_DOUBLE_EQ(FDialog.GetScaleValue(), 2000);
}

TEST_F(ScaleDialog, ApplyingToAllSheetsIsConfirmedAndTheRulerCanBeSkipped)
{
    // The ruler option starts switched on, and SkipAutoRuler reports its opposite.
    EXPECT_FALSE(FDialog.SkipAutoRuler());
    FDialog.SetAutoRuler(false);
    EXPECT_TRUE(FDialog.SkipAutoRuler());
    FDialog.edtNumChange("3000");
    // The batch option adds a question even to a valid length. Answering no keeps the dialog open,
    // and the option remains set for the next OK.
    FDialog.SetApplyToAllSheets(true);
    FNotifier.FAnswer = false;
    FDialog.actOKExecute();
    EXPECT_EQ(LastMessage(),
              "如果使用批量设置比例尺功能，可能会导致计算有问题，因为其他图纸的比例尺不一定都一致，确定吗？");
    EXPECT_EQ(FDialog.GetResult(), TResult::None);
    FNotifier.FAnswer = true;
    FDialog.actOKExecute();
    EXPECT_EQ(FDialog.GetResult(), TResult::Ok);
    EXPECT_TRUE(FDialog.ApplyToAllSheets());
}

} // namespace
