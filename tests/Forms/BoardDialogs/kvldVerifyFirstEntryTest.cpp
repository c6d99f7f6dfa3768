// The vertex positioning: distances with their directions, distance and
// angle, malformed entries counted as 0, and the switch that turns the
// positioning off.
#include "Forms/BoardDialogs/kvldVerifyFirstEntry.h"

#include "BusiModel/Render/unCaDrawSetting.h"

#include <gtest/gtest.h>

namespace {

using kvld::TVerifyFirstEntry;
using TDirection = TVerifyFirstEntry::TDirection;

// Base and result point start out equal, and both are set before FormShow, as a caller would do
// before the dialog appears. The entry is returned by value, so each test or case works on a fresh
// one.
TVerifyFirstEntry Shown(double X, double Y)
{
    TVerifyFirstEntry entry;
    entry.SetBasePoint({X, Y});
    entry.SetResultPoint({X, Y});
    entry.FormShow();
    return entry;
}

// Confirming the dialog writes the global draw setting. FBefore reads it while the fixture is
// built and the destructor puts it back, also when a test ends early.
class VerifyFirstEntry : public ::testing::Test {
protected:
    ~VerifyFirstEntry() override { GetDrawSetting().VerifyPoint = FBefore; }
    bool FBefore = GetDrawSetting().VerifyPoint;
};

TEST_F(VerifyFirstEntry, TheDistancesGoRightOrLeftAndUpOrDownFromTheBasePoint)
{
    // The base point is (1000, 2000). Right adds and left subtracts: 1000 + 8 = 1008, 1000 - 100 =
    // 900. Up subtracts because Y grows downwards: 2000 - 50 = 1950, and down gives 2050. In the
    // last case neither text is a valid expression, so both count as 0 and the base point comes
    // back.
    struct TCase {
        const char* X;
        const char* Y;
        TDirection Horizontal, Vertical;
        double ResultX, ResultY;
    } const cases[] = {
        {"0", "0", TDirection::Right, TDirection::Up, 1000, 2000},
        {"3+5", "0", TDirection::Right, TDirection::Up, 1008, 2000},
        {"100", "0", TDirection::Left, TDirection::Up, 900, 2000},
        {"0", "50", TDirection::Right, TDirection::Up, 1000, 1950},
        {"0", "50", TDirection::Right, TDirection::Down, 1000, 2050},
        {"1/0", "3+", TDirection::Right, TDirection::Down, 1000, 2000},
    };
    for (const TCase& c : cases) {
        TVerifyFirstEntry entry = Shown(1000, 2000);
        entry.edtXVerifyChange(c.X);
        entry.edtYVerifyChange(c.Y);
        // One button of each pair is pressed in every case, so no result rests on the directions
        // the dialog starts with. The distances are typed first: the direction takes effect on OK,
        // whatever was entered before it.
        entry.PressDirection(c.Horizontal);
        entry.PressDirection(c.Vertical);
        entry.btnOkClick();
        EXPECT_DOUBLE_EQ(entry.GetResultPoint().X, c.ResultX) << c.X << " " << c.Y;
        EXPECT_DOUBLE_EQ(entry.GetResultPoint().Y, c.ResultY) << c.X << " " << c.Y;
    }
}

TEST_F(VerifyFirstEntry, MalformedExpressionsShowZeroAndLettersAreRefused)
{
    TVerifyFirstEntry entry = Shown(0, 0);
    EXPECT_EQ(entry.GetXText(), "0");
    EXPECT_EQ(entry.GetAngleText(), "0");
    entry.edtXVerifyChange("3+5");
    EXPECT_EQ(entry.GetXLabel(), "8");
    // A division by zero shows 0. The 8 of the expression before it is not kept, which would leave
    // a label that no longer matches the text.
    entry.edtXVerifyChange("1/0");
    EXPECT_EQ(entry.GetXLabel(), "0");
    // An operator without its right operand makes the whole expression count as 0; the leading 2
    // is not used.
    entry.edtYVerifyChange("2*");
    EXPECT_EQ(entry.GetYLabel(), "0");
    EXPECT_FALSE(TVerifyFirstEntry::ExpressionKeyPress(U'a'));
    EXPECT_FALSE(TVerifyFirstEntry::ExpressionKeyPress(U'Z'));
    EXPECT_TRUE(TVerifyFirstEntry::ExpressionKeyPress(U'7'));
}

TEST_F(VerifyFirstEntry, TheAnglePageTurnsAgainstTheClockWithYDown)
{
    // 90 degrees turns straight up: 500 - 1000 = -500. X is compared with a tolerance because the
    // cosine of 90 degrees is not exactly 0 in floating point.
    TVerifyFirstEntry entry = Shown(500, 500);
    entry.SetPage(TVerifyFirstEntry::TPage::Angle);
    entry.SetLength(1000);
    entry.SetAngleText("90");
    entry.btnOkClick();
    EXPECT_NEAR(entry.GetResultPoint().X, 500, 1e-9);
    EXPECT_NEAR(entry.GetResultPoint().Y, -500, 1e-9);
    // Text that is no number counts as 0 degrees, so the whole length goes to the right: 500 +
    // 1000 = 1500.
    entry.SetAngleText("no angle");
    entry.btnOkClick();
    EXPECT_DOUBLE_EQ(entry.GetResultPoint().X, 1500);
}

TEST_F(VerifyFirstEntry, DirectionButtonsArePairsWithTheirGlyphs)
{
    // Not shown on purpose: right and up are down from construction on.
    TVerifyFirstEntry entry;
    EXPECT_TRUE(entry.IsDown(TDirection::Right));
    EXPECT_TRUE(entry.IsDown(TDirection::Up));
    EXPECT_FALSE(entry.IsDown(TDirection::Left));
    EXPECT_FALSE(entry.IsDown(TDirection::Down));
    // A pressed button has glyph 0 to 3 and a released one the same number plus 4: up is 0 or 4,
    // down 1 or 5, left 2 or 6, right 3 or 7. Pressing a button releases its partner, so the
    // glyphs of both have to change together.
    struct TCase {
        TDirection Pressed, Partner;
        int Glyph, PartnerGlyph;
    } const cases[] = {{TDirection::Left, TDirection::Right, 2, 7},
                       {TDirection::Right, TDirection::Left, 3, 6},
                       {TDirection::Up, TDirection::Down, 0, 5},
                       {TDirection::Down, TDirection::Up, 1, 4}};
    // The cases run on one dialog, so each press meets the state the one before it left behind.
    for (const TCase& c : cases) {
        entry.PressDirection(c.Pressed);
        EXPECT_TRUE(entry.IsDown(c.Pressed));
        EXPECT_FALSE(entry.IsDown(c.Partner));
        EXPECT_EQ(entry.GetGlyph(c.Pressed), c.Glyph);
        EXPECT_EQ(entry.GetGlyph(c.Partner), c.PartnerGlyph);
    }
}

TEST_F(VerifyFirstEntry, DontShowAgainSwitchesThePositioningOffOnOK)
{
    // Set here so that the test does not depend on what the setting held before.
    GetDrawSetting().VerifyPoint = true;
    TVerifyFirstEntry entry = Shown(0, 0);
    entry.SetDontShowAgain(true);
    EXPECT_TRUE(GetDrawSetting().VerifyPoint) << "only OK changes it";
    entry.btnOkClick();
    EXPECT_FALSE(GetDrawSetting().VerifyPoint);
    // A second OK with the box cleared turns the setting on again: the box is written both ways,
    // not just when ticked.
    entry.SetDontShowAgain(false);
    entry.btnOkClick();
    EXPECT_TRUE(GetDrawSetting().VerifyPoint);
}

} // namespace
