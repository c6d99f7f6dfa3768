#include "Platform/Ui/kvldMessageFormPlan.h"

#include <gtest/gtest.h>

using namespace kvld;

namespace {

// Every character LetterWidth pixels wide except the 52 letters of the dialog
// unit, which measure 52 * UnitWidth; lines 12 pixels high.
class TFakeMeasure : public IMessageMeasure {
public:
    explicit TFakeMeasure(int UnitWidth, int CharWidth = 6) : FUnit(UnitWidth), FChar(CharWidth) {}
    int TextWidth(std::string_view Text) const override
    {
        ++FCalls;
        return Text.size() == 52 ? 52 * FUnit : static_cast<int>(Text.size()) * FChar;
    }
    int LineHeight() const override { return 12; }
    std::pair<int, int> WrappedSize(std::string_view Text, int Width) const override
    {
        const int w = static_cast<int>(Text.size()) * FChar;
        const int lines = w == 0 ? 1 : (w + Width - 1) / Width;
        return {std::min(w, Width), lines * 12};
    }
    mutable int FCalls = 0;

private:
    int FUnit, FChar;
};

TMessageFormPlan Plan(std::string_view Message, TMsgDlgType Type, TMsgDlgButtons Buttons,
                      TMsgDlgBtn DefaultButton = TMsgDlgBtn::mbOK, int Unit = 6)
{
    TCaptionWidths widths{};
    return PlanMessageForm({Message, Type, Buttons, DefaultButton, 800, 600, "KVLD2010"}, TFakeMeasure(Unit), widths);
}

using enum TMsgDlgBtn;

} // namespace

TEST(MessageFormPlan, ButtonTable)
{
    const struct {
        TMsgDlgBtn FKind;
        const char *FName, *FCaption;
        int FResult;
    } table[] = {
        {mbYes, "Yes", "&Yes", 6},          {mbNo, "No", "&No", 7},          {mbOK, "OK", "OK", 1},
        {mbCancel, "Cancel", "Cancel", 2},  {mbAbort, "Abort", "&Abort", 3}, {mbRetry, "Retry", "&Retry", 4},
        {mbIgnore, "Ignore", "&Ignore", 5}, {mbAll, "All", "&All", 8},       {mbNoToAll, "NoToAll", "N&o to All", 9},
        {mbYesToAll, "YesToAll", "Yes to &All", 10}, {mbHelp, "Help", "&Help", 0}, {mbClose, "Close", "&Close", 11},
    };
    for (const auto& row : table) {
        const TMsgDlgButtonInfo& info = MsgDlgButtonInfo(row.FKind);
        EXPECT_STREQ(info.FName, row.FName);
        EXPECT_STREQ(info.FCaption, row.FCaption);
        EXPECT_EQ(info.FResult, row.FResult) << row.FName;
    }
    EXPECT_EQ(MsgDlgCaption(TMsgDlgType::mtConfirmation, "KVLD2010"), "Confirm");
    EXPECT_EQ(MsgDlgCaption(TMsgDlgType::mtCustom, "KVLD2010"), "KVLD2010");
    EXPECT_FALSE(MsgDlgHasIcon(TMsgDlgType::mtCustom));
    EXPECT_TRUE(MsgDlgHasIcon(TMsgDlgType::mtError));
}

TEST(MessageFormPlan, OrderCancelAndDefaultButtons)
{
    const struct {
        TMsgDlgButtons FButtons;
        TMsgDlgBtn FDefaultButton;
        std::vector<TMsgDlgBtn> FOrder;
        std::optional<TMsgDlgBtn> FCancel, FDef;
    } cases[] = {
        {{mbCancel, mbNo, mbYes}, mbYes, {mbYes, mbNo, mbCancel}, mbCancel, mbYes},
        {{mbNo, mbYes}, mbOK, {mbYes, mbNo}, mbNo, std::nullopt},  // no default button
        {{mbOK}, mbOK, {mbOK}, mbOK, mbOK},
        {{mbIgnore, mbRetry, mbAbort}, mbRetry, {mbAbort, mbRetry, mbIgnore}, std::nullopt, mbRetry},
        {{mbClose, mbHelp, mbOK}, mbHelp, {mbOK, mbHelp, mbClose}, mbOK, mbHelp},
    };
    for (const auto& c : cases) {
        const TMessageFormPlan plan = Plan("x", TMsgDlgType::mtConfirmation, c.FButtons, c.FDefaultButton);
        std::vector<TMsgDlgBtn> order;
        for (const auto& b : plan.FButtons)
            order.push_back(b.FKind);
        EXPECT_EQ(order, c.FOrder);
        EXPECT_EQ(plan.FCancelButton, c.FCancel);
        EXPECT_EQ(plan.FDefaultButton, c.FDef);
    }
}

TEST(MessageFormPlan, LongMessageWrapsAtHalfTheScreen)
{
    // Dialog units 6 x 12: margins 12 and 12, spacings 15 and 15, buttons 75 x 21, 6 apart.
    const std::string message(100, 'w');  // 600 pixels: two lines of at most 400
    const TMessageFormPlan plan = Plan(message, TMsgDlgType::mtWarning, {mbOK});
    EXPECT_EQ(plan.FCaption, "Warning");
    EXPECT_EQ(plan.FIcon, (TPlanRect{12, 12, 32, 32}));
    EXPECT_EQ(plan.FText, (TPlanRect{12 + 32 + 15, 12, 400, 24}));
    EXPECT_EQ(plan.FClientWidth, 400 + 32 + 15 + 2 * 12);
    EXPECT_EQ(plan.FClientHeight, 32 + 21 + 15 + 2 * 12);  // the icon is taller than the text
    ASSERT_EQ(plan.FButtons.size(), 1u);
    EXPECT_EQ(plan.FButtons[0].FRect, (TPlanRect{(471 - 75) / 2, 32 + 12 + 15, 75, 21}));
    EXPECT_EQ(plan.FLeft, 400 - 471 / 2);
    EXPECT_EQ(plan.FTop, 300 - 92 / 2);
}

TEST(MessageFormPlan, ShortMessageGivesTheButtonRowsWidth)
{
    const TMessageFormPlan plan = Plan("Hi", TMsgDlgType::mtCustom, {mbYes, mbNo, mbCancel});
    EXPECT_FALSE(plan.FHasIcon);
    EXPECT_EQ(plan.FText, (TPlanRect{12, 12, 12, 12}));
    EXPECT_EQ(plan.FClientWidth, 3 * 75 + 2 * 6 + 2 * 12);
    EXPECT_EQ(plan.FClientHeight, 12 + 21 + 15 + 2 * 12);
    std::vector<int> lefts;
    for (const auto& b : plan.FButtons)
        lefts.push_back(b.FRect.FLeft);
    EXPECT_EQ(lefts, (std::vector<int>{12, 12 + 81, 12 + 162}));

    // Narrow dialog units: the widest caption ("Yes to All", 60 pixels) plus 8 sets the width.
    const TMessageFormPlan narrow = Plan("Hi", TMsgDlgType::mtCustom, {mbYes, mbYesToAll}, mbOK, 2);
    EXPECT_EQ(narrow.FButtons[0].FRect.FWidth, 68);
}

TEST(MessageFormPlan, CaptionWidthsAreMeasuredOnce)
{
    TCaptionWidths widths{};
    TFakeMeasure wide(6, 6);
    PlanMessageForm({"x", TMsgDlgType::mtCustom, {mbNoToAll}, mbOK, 800, 600, ""}, wide, widths);
    EXPECT_EQ(widths[static_cast<int>(mbNoToAll)], 9 * 6);  // "No to All"
    TFakeMeasure other(2, 20);
    const TMessageFormPlan plan = PlanMessageForm({"x", TMsgDlgType::mtCustom, {mbNoToAll}, mbOK, 800, 600, ""}, other, widths);
    EXPECT_EQ(plan.FButtons[0].FRect.FWidth, 9 * 6 + 8);  // the kept width, not 9 * 20
}

TEST(MessageFormPlan, CopyText)
{
    const TMessageFormPlan plan = Plan("工程已保存", TMsgDlgType::mtConfirmation, {mbYes, mbNo, mbNoToAll});
    const std::string dashes(27, '-');
    EXPECT_EQ(MessageCopyText(plan, "工程已保存"),
              dashes + "\nConfirm\n" + dashes + "\n工程已保存\n" + dashes + "\nYes   No   No to All   \n" + dashes + "\n");
}

TEST(MessageFormPlan, MulDivRounds)
{
    EXPECT_EQ(MulDiv(10, 7, 4), 18);
    EXPECT_EQ(MulDiv(8, 13, 8), 13);
    EXPECT_EQ(MulDiv(50, 5, 4), 63);
    EXPECT_EQ(MulDiv(-10, 7, 4), -18);
}
