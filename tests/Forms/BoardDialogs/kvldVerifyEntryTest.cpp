// The typed end point: the fields filled from the two points, the end point
// typed as distances or as angle and length, and the drawing setting that the
// check box turns off.
#include "Forms/BoardDialogs/kvldVerifyEntry.h"

#include "BusiModel/Render/unCaDrawSetting.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using kvld::TVerifyEntry;
using TPage = TVerifyEntry::TPage;

// Points and scales go in before FillFromPoints, because the fields are computed from them. With
// the default factors of 1 the fields show plain distances.
TVerifyEntry Entry(double X1, double Y1, double X2, double Y2, double ScaleX = 1, double ScaleY = 1)
{
    TVerifyEntry entry;
    entry.SetStartPoint(X1, Y1);
    entry.SetEndPoint(X2, Y2);
    entry.SetScaleX(ScaleX);
    entry.SetScaleY(ScaleY);
    entry.FillFromPoints();
    return entry;
}

TEST(VerifyEntry, TheAngleCountsAgainstTheClockWithYDown)
{
    // Each pair is the offset from the start point. Y grows downwards, so {0, -5} points up and
    // reads 90, while {3, 3} points right and down and reads 315. Coinciding points have no
    // direction and read 90.
    const struct {
        double DX, DY;
        const char* Angle;
    } cases[] = {{0, -5, "90.00"}, {0, 5, "270.00"}, {0, 0, "90.00"},  {4, 0, "0.00"},
                 {3, -3, "45.00"}, {3, 3, "315.00"}, {-3, 3, "225.00"}, {-2, 0, "180.00"}};
    for (const auto& c : cases) {
        const TVerifyEntry entry = Entry(10, 20, 10 + c.DX, 20 + c.DY);
        EXPECT_EQ(entry.GetAngleText(), c.Angle) << c.DX << "," << c.DY;
    }
    // Left 4 and down 1 lies about 14 degrees past 180, near 194. The strict bounds catch an angle
    // put into the wrong quadrant.
    const double leftDown = TVerifyEntry::DirectionAngle({0, 0}, {-4, 1});
    EXPECT_GT(leftDown, 180);
    EXPECT_LT(leftDown, 270);
}

TEST(VerifyEntry, TheFieldsShowScaledDistancesAndDirections)
{
    // Across: 4 - 1 = 3, times 10 is 30. Along Y: from 1 to -3 is 4, times 100 is 400. Y shrinks,
    // so the direction is up and GetVerifyDown is false.
    const TVerifyEntry entry = Entry(1, 1, 4, -3, 10, 100);
    EXPECT_EQ(entry.GetXText(), "30");
    EXPECT_EQ(entry.GetYText(), "400");
    EXPECT_EQ(entry.GetXLabel(), "30");
    EXPECT_TRUE(entry.GetVerifyRight());
    EXPECT_FALSE(entry.GetVerifyDown());
    // The length is taken from the scaled distances, about 401.12 here, while the angle below
    // ignores the scales.
    EXPECT_DOUBLE_EQ(entry.GetLength(), std::hypot(30.0, 400.0));
    // The angle is of the unscaled points.
    EXPECT_EQ(entry.GetAngleText(), kvld::FormatAngle(TVerifyEntry::DirectionAngle({1, 1}, {4, -3})));
}

TEST(VerifyEntry, OKWithoutChangesGivesTheSameEndPoint)
{
    // The factors differ between X and Y on the distance page but are equal on the angle page. The
    // angle comes from unscaled points and the length from scaled ones, so with unequal factors
    // the two would not lead back to the same end point.
    for (double scale : {1.0, 0.3, 25.0}) {
        TVerifyEntry distance = Entry(2.5, 7, -11.25, 3.125, scale, scale * 2);
        distance.actOKExecute();
        EXPECT_NEAR(distance.GetEndPoint().X, -11.25, 1e-5) << scale;
        EXPECT_NEAR(distance.GetEndPoint().Y, 3.125, 1e-5) << scale;

        TVerifyEntry angle = Entry(2.5, 7, -11.25, 3.125, scale, scale);
        angle.SetPage(TPage::Angle);
        angle.actOKExecute();
        // The tolerance is wider than on the distance page: angles are shown with two decimals,
        // which leaves less precision to come back from.
        EXPECT_NEAR(angle.GetEndPoint().X, -11.25, 1e-3) << scale;
        EXPECT_NEAR(angle.GetEndPoint().Y, 3.125, 1e-3) << scale;
    }
}

TEST(VerifyEntry, ExpressionsAndDirectionsPlaceTheEndPoint)
{
    // Both points coincide, so the end point comes from the typed values alone. Typed distances
    // are divided by the scale: "3+5" is 8, 8 / 2 = 4, and to the left 100 - 4 = 96. "abc" counts
    // as 0 and leaves Y at 200.
    TVerifyEntry entry = Entry(100, 200, 100, 200, 2, 4);
    entry.edtXVerifyChange("3+5");
    EXPECT_EQ(entry.GetXLabel(), "8");
    entry.edtYVerifyChange("abc");
    EXPECT_EQ(entry.GetYLabel(), "0");
    entry.SetVerifyRight(false);
    entry.actOKExecute();
    EXPECT_DOUBLE_EQ(entry.GetEndPoint().X, 96);
    EXPECT_DOUBLE_EQ(entry.GetEndPoint().Y, 200);

    // 12 / 4 = 3, and up means a smaller Y: 200 - 3 = 197.
    entry.edtYVerifyChange("12");
    entry.SetVerifyDown(false);
    entry.actOKExecute();
    EXPECT_DOUBLE_EQ(entry.GetEndPoint().Y, 197);

    // Letters are refused in either case, while digits and operators pass, as the fields take
    // expressions.
    EXPECT_FALSE(TVerifyEntry::ExpressionKeyPress(U'x'));
    EXPECT_FALSE(TVerifyEntry::ExpressionKeyPress(U'Q'));
    EXPECT_TRUE(TVerifyEntry::ExpressionKeyPress(U'3'));
    EXPECT_TRUE(TVerifyEntry::ExpressionKeyPress(U'+'));
}

TEST(VerifyEntry, TheAnglePageTurnsFromTheStartPoint)
{
    // A length of 10 at 90 degrees goes straight up. Divided by the Y scale of 2 it gives -5. At 0
    // degrees the X scale of 1 applies, and the result is 10.
    TVerifyEntry entry = Entry(0, 0, 0, 0, 1, 2);
    entry.SetPage(TPage::Angle);
    entry.SetLength(10);
    entry.SetAngleText(" 90 ");
    entry.actOKExecute();
    // The cosine of 90 degrees is not exactly 0 in floating point, hence a tolerance and no exact
    // comparison.
    EXPECT_NEAR(entry.GetEndPoint().X, 0, 1e-9);
    EXPECT_NEAR(entry.GetEndPoint().Y, -5, 1e-9);
    // Not a number: 0 degrees.
    entry.SetAngleText("abc");
    entry.actOKExecute();
    EXPECT_DOUBLE_EQ(entry.GetEndPoint().X, 10);
    EXPECT_NEAR(entry.GetEndPoint().Y, 0, 1e-9);
}

TEST(VerifyEntry, DontAskAgainTurnsTheTypedEndPointsOff)
{
    // The setting is shared by the whole process. Its value is kept and put back at the end, and
    // the checks between are EXPECTs, so a failed one does not skip the restoring line.
    TCaDrawSetting& setting = GetDrawSetting();
    const bool before = setting.VerifyMiddlePoint;
    TVerifyEntry entry = Entry(0, 0, 1, 1);
    entry.SetDontAskAgain(true);
    entry.actOKExecute();
    EXPECT_FALSE(setting.VerifyMiddlePoint);
    // OK writes the box's state in both directions: with the box cleared the setting is switched
    // on again.
    entry.SetDontAskAgain(false);
    entry.actOKExecute();
    EXPECT_TRUE(setting.VerifyMiddlePoint);
    setting.VerifyMiddlePoint = before;
}

} // namespace
