// The custom grid precision: a sheet scale gives a tenth of its denominator,
// a typed precision gives ten times itself as the scale, and wrong entries are
// answered in place.
#include "Forms/BoardDialogs/kvldSetGridLength.h"

#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using TResult = kvld::TSetGridLength::TResult;

// Runs Setup once per test and records the messages. Entries pass through a change handler, an
// exit handler and finally OK, and each of these may answer a wrong one.
class SetGridLength : public ::testing::Test {
protected:
    SetGridLength() : FOld(kvld::SetNotifier(&FNotifier)) { FDialog.Setup("米"); }
    ~SetGridLength() override { kvld::SetNotifier(FOld); }
    std::string Last() const { return FNotifier.FMessages.empty() ? "" : FNotifier.FMessages.back().FText; }

    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FOld;
    kvld::TSetGridLength FDialog;
};

TEST_F(SetGridLength, SetupChoosesTheScaleMode)
{
    EXPECT_EQ(FDialog.GetUnitText(), "米");
    EXPECT_TRUE(FDialog.IsScaleEditEnabled());
    EXPECT_FALSE(FDialog.IsPrecisionEditEnabled());
    // Exactly one of the two edits is enabled at a time, following the chosen mode.
    FDialog.rb2Click();
    EXPECT_FALSE(FDialog.IsScaleEditEnabled());
    EXPECT_TRUE(FDialog.IsPrecisionEditEnabled());
    EXPECT_TRUE(FDialog.GetScaleText().empty());
    EXPECT_TRUE(FDialog.GetPrecisionText().empty());
}

TEST_F(SetGridLength, AScaleGivesATenthOfItsDenominator)
{
    // 250 / 10 = 25. The denominator is typed without its prefix, and GetScaleText adds the "1:".
    FDialog.edt1Change("250");
    EXPECT_EQ(FDialog.GetPreviewText(), "25");
    EXPECT_EQ(FDialog.GetPrecisionText(), "25");
    EXPECT_EQ(FDialog.GetScaleText(), "1:250");
    FDialog.edt1Exit();
    FDialog.btnOKClick();
    EXPECT_EQ(FDialog.GetResult(), TResult::Ok);
    EXPECT_TRUE(FNotifier.FMessages.empty());
}

TEST_F(SetGridLength, APrecisionGivesTenTimesItselfAsTheScale)
{
    FDialog.rb2Click();
    // 0.5 * 10 = 5, hence 1:5, while the precision keeps the text as typed.
    FDialog.edt2Change("0.5");
    FDialog.edt2Exit();
    EXPECT_EQ(FDialog.GetScaleText(), "1:5");
    EXPECT_EQ(FDialog.GetPrecisionText(), "0.5");
    FDialog.btnOKClick();
    EXPECT_EQ(FDialog.GetResult(), TResult::Ok);
}

TEST_F(SetGridLength, WrongEntriesAreAnsweredAndTheDialogStays)
{
    // Exit marks the zeros, which are answered when the edit is left.
    const struct {
        bool ScaleMode;
        const char* Text;
        bool Exit;
        const char* Message;
    } cases[] = {{true, "-3", false, "请输入正数！"}, {true, "0", true, "精度不能为0！"},
                 {true, "2.5", false, "请输入整数！"}, {false, "-1", false, "请输入正数！"},
                 {false, "0", true, "精度不能为0！"},  {false, "x", false, "请输入数字！"}};
    for (const auto& c : cases) {
        FNotifier.FMessages.clear();
        // Setup has to come before the mode is chosen, because it goes back to scale mode.
        FDialog.Setup("毫米");
        c.ScaleMode ? FDialog.rb1Click() : FDialog.rb2Click();
        if (c.ScaleMode) {
            FDialog.edt1Change(c.Text);
            if (c.Exit)
                FDialog.edt1Exit();
        } else {
            FDialog.edt2Change(c.Text);
            if (c.Exit)
                FDialog.edt2Exit();
        }
        // OK is pressed only if nothing has been reported yet, as a further message would hide the
        // first one from Last().
        if (FNotifier.FMessages.empty())
            FDialog.btnOKClick();
        EXPECT_EQ(Last(), c.Message) << c.Text;
        EXPECT_TRUE(FDialog.GetPrecisionText().empty()) << c.Text;
    }
    kvld::TSetGridLength fresh;
    fresh.Setup("毫米");
    // With nothing typed, scale mode asks for an integer and the result stays None, so Cancel can
    // still close the dialog.
    fresh.btnOKClick();
    EXPECT_EQ(Last(), "请输入整数！");
    EXPECT_EQ(fresh.GetResult(), TResult::None);
    fresh.btnCancelClick();
    EXPECT_EQ(fresh.GetResult(), TResult::Cancel);
}

TEST(GridPrecisionValue, TenWhenTheTextIsNoNumber)
{
    EXPECT_DOUBLE_EQ(kvld::GridPrecisionValue("2.5"), 2.5);
    // Empty text and letters both fall back to 10, so callers get a usable precision without
    // checking the text first.
    EXPECT_DOUBLE_EQ(kvld::GridPrecisionValue(""), 10);
    EXPECT_DOUBLE_EQ(kvld::GridPrecisionValue("abc"), 10);
}

} // namespace
