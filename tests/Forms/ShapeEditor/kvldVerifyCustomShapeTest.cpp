// The vertex-locating dialog of the polygon editor: its place beside the press,
// the fields it opens with and the vertex typed on either page.
#include "Forms/ShapeEditor/kvldVerifyCustomShape.h"

#include <gtest/gtest.h>

namespace {

using kvld::TVerifyCustomShape;
using kvld::TVerifyEntry;

// Opens the vertex dialog at a press point and zoom, as the polygon editor would, and hands it to
// tests that type into its two pages. Reference and result point both start at the press;
// ShowValues comes last, once the points and scales are set. btnOkClick then works out the result
// from the reference point and the fields of the current page.
TVerifyCustomShape Opened(GPointF Pressed, double Zoom)
{
    TVerifyCustomShape dialog;
    dialog.SetReferencePoint(Pressed);
    dialog.SetResultPoint(Pressed);
    dialog.SetScaleX(Zoom);
    dialog.SetScaleY(Zoom);
    dialog.ShowValues();
    return dialog;
}

} // namespace

TEST(VerifyCustomShape, TheDialogStandsLeftOfAndAboveThePressUnlessThatLeavesTheScreen)
{
    // Normally 150 to the left and 180 above: 400 - 150 = 250 and 300 - 180 = 120. For a press at
    // 100, 100 both would be negative, so the dialog goes to the other side: 100 + 150 = 250 and
    // 100 + 180 = 280.
    EXPECT_EQ(TVerifyCustomShape::PlaceBeside(400, 300).Left, 250);
    EXPECT_EQ(TVerifyCustomShape::PlaceBeside(400, 300).Top, 120);
    EXPECT_EQ(TVerifyCustomShape::PlaceBeside(100, 100).Left, 250);
    EXPECT_EQ(TVerifyCustomShape::PlaceBeside(100, 100).Top, 280);
}

TEST(VerifyCustomShape, ItOpensWithBothSwitchesOffNoOffsetsAndTheAngle90)
{
    TVerifyCustomShape dialog = Opened({300, 200}, 0.5);
    const TVerifyEntry& fields = dialog.Fields();
    EXPECT_FALSE(fields.GetVerifyRight());
    EXPECT_FALSE(fields.GetVerifyDown());
    EXPECT_EQ(fields.GetXText(), "0");
    EXPECT_EQ(fields.GetYText(), "0");
    EXPECT_EQ(fields.GetAngleText(), "90.00");
    EXPECT_EQ(fields.GetLength(), 0);
}

TEST(VerifyCustomShape, TypedOffsetsAreModelMillimetresWhateverTheZoom)
{
    // The switches choose the sign of each offset from the press at 300, 200. Both on gives 300 +
    // 500 and 200 + 300; both off gives 300 - 500 and 200 - 300. The zoom of 0.5 must not enter
    // into it.
    const struct {
        bool Right, Down;
        GPointF Vertex;
    } cases[] = {{true, true, {800, 500}}, {false, false, {-200, -100}}, {true, false, {800, -100}}};
    for (const auto& c : cases) {
        TVerifyCustomShape dialog = Opened({300, 200}, 0.5);
        // A field takes a sum; its label shows the total, 500, which is the offset used.
        dialog.Fields().edtXVerifyChange("200+300");
        dialog.Fields().edtYVerifyChange("300");
        dialog.Fields().SetVerifyRight(c.Right);
        dialog.Fields().SetVerifyDown(c.Down);
        EXPECT_EQ(dialog.Fields().GetXLabel(), "500");
        dialog.btnOkClick();
        EXPECT_EQ(dialog.GetResultPoint(), c.Vertex) << c.Right << c.Down;
    }
}

TEST(VerifyCustomShape, AnAngleOf90AndADistancePutTheVertexAboveThePress)
{
    TVerifyCustomShape dialog = Opened({300, 200}, 2);
    dialog.Fields().SetPage(TVerifyEntry::TPage::Angle);
    dialog.Fields().SetAngleText("90");
    // At 90 degrees the whole distance goes into Y: 200 - 1000 = -800, while X stays at 300.
    dialog.Fields().SetLength(1000);
    dialog.btnOkClick();
    EXPECT_NEAR(dialog.GetResultPoint().X, 300, 1e-9);
    EXPECT_NEAR(dialog.GetResultPoint().Y, -800, 1e-9) << "Y decreases upwards";

    // Page and distance are unchanged, so with angle 0 the distance goes into X: 300 + 1000 =
    // 1300. Had the former 90 been kept, X would still be 300.
    dialog.Fields().SetAngleText("abc");
    dialog.btnOkClick();
    EXPECT_NEAR(dialog.GetResultPoint().X, 1300, 1e-9) << "an angle that is no number counts as 0";
}
