// The offset dialog's decisions: the remembered distance shown in tens, the
// typed distance or the measuring choice taken, and the span offset's limit.
#include "Forms/BoardDialogs/kvldDistance.h"

#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

namespace {

// Records the dialog's messages in place of showing them.
class Distance : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so FMessages is complete before its address is
    // handed to SetNotifier().
    Distance() : FOld(kvld::SetNotifier(&FMessages)) {}
    ~Distance() override { kvld::SetNotifier(FOld); }
    kvld::TRecordingNotifier FMessages;
    kvld::INotifier* FOld;
    kvld::TDistance FDialog;
};

TEST_F(Distance, TheRememberedDistanceIsShownRoundedToTens)
{
    const struct {
        double Distance;
        const char* Shown;
    } cases[] = {{0, "0"}, {125, "130"}, {124.9, "120"}, {200, "200"}};
    for (const auto& c : cases) {
        FDialog.SetDistance(c.Distance);
        EXPECT_EQ(FDialog.FormShowText(), c.Shown) << c.Distance;
    }
}

TEST_F(Distance, OKTakesTheTypedDistanceAndDrawingChoosesTheMeasuredMode)
{
    EXPECT_TRUE(FDialog.btnOkClick("250"));
    EXPECT_DOUBLE_EQ(FDialog.GetDistance(), 250);
    EXPECT_EQ(FDialog.GetMode(), kvld::TDistance::kTypedMode);
    EXPECT_TRUE(FDialog.UsesMask());
    // Without the limit label nothing is checked against a maximum.
    EXPECT_TRUE(FDialog.btnOkClick("9999999"));
    // Choosing to measure changes the mode alone; the distance of the last accepted OK, 9999999,
    // is kept.
    FDialog.BitBtn1Click();
    EXPECT_EQ(FDialog.GetMode(), kvld::TDistance::kMeasuredMode);
    EXPECT_DOUBLE_EQ(FDialog.GetDistance(), 9999999);
    EXPECT_TRUE(FMessages.FMessages.empty());
}

TEST_F(Distance, TheSpanOffsetRefusesMoreThanTheMaximumAndTypesOnlyNumbers)
{
    FDialog.SetLimitShown(true);
    // The maximum counts once the limit is shown. 300.5 is then refused, and the remembered 50 is
    // not overwritten.
    FDialog.SetMaximum(300);
    FDialog.SetDistance(50);
    EXPECT_FALSE(FDialog.UsesMask());
    EXPECT_FALSE(FDialog.btnOkClick("300.5"));
    EXPECT_DOUBLE_EQ(FDialog.GetDistance(), 50);
    // Leaving the field applies the same limit as OK. The two refusals, 300.5 and 301, account for
    // the two messages; 12.5 passes silently.
    EXPECT_FALSE(FDialog.cxMaskEdit1Exit("301"));
    EXPECT_TRUE(FDialog.cxMaskEdit1Exit("12.5"));
    ASSERT_EQ(FMessages.FMessages.size(), 2u);
    EXPECT_EQ(FMessages.FMessages[0].FText, "偏移距离必须是[0,跨截面宽度]之间的实数！");
    EXPECT_TRUE(FDialog.btnOkClick("12.5"));
    EXPECT_DOUBLE_EQ(FDialog.GetDistance(), 12.5);

    // Backspace and Enter must pass the filter along with digits and the point, or the field could
    // not be corrected or confirmed. The minus sign is refused, which keeps negative offsets from
    // being typed.
    for (char32_t key : {U'\b', U'\r', U'.', U'0', U'9'})
        EXPECT_TRUE(FDialog.cxMaskEdit1KeyPress(key)) << static_cast<int>(key);
    for (char32_t key : {U'-', U'a', U' '})
        EXPECT_FALSE(FDialog.cxMaskEdit1KeyPress(key)) << static_cast<int>(key);
}

} // namespace
