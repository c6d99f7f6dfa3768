// The hoop choice dialog "选择箍筋": the counts and layouts InitChoice starts
// on, switching sides and counts, the combined picture of the chosen pair,
// and the limbs text and code confirmed.
#include "Forms/Common/fmChooseHoopSteel.h"

#include "BusiModel/Steel/unCaHoopSteelLimbsDBReader.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Ui/VectorIconViewerGrid.h"
#include "support/HoopLimbsDatabase.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

using kvld::TChooseHoopSteel;

// Each test gets its own fixture object, so the database is built and opened afresh and no choice
// carries over from one test to the next.
struct ChooseHoopSteel : ::testing::Test {
    void SetUp() override
    {
        std::string rows;
        const std::string picture = kvld::test::JpegLiteral(8, 6);
        // An id is the side's letter, the count in two digits and the layout in two digits:
        // "B0302" is the B side, count 3, layout 2. So B has three layouts for count 3, H has two
        // for count 4, and both sides have one for count 2.
        for (const char* id : {"B0301", "B0302", "B0303", "H0401", "H0402", "B0201", "H0201", "B1001"})
            rows += "INSERT INTO \"BorHImage\" VALUES ('" + std::string(id) + "', " + picture + ");";
        // The combination pictures tell themselves apart by their size.
        rows += "INSERT INTO \"BandHImage\" VALUES ('B0302', 'H0401', " + kvld::test::JpegLiteral(40, 20) + ");";
        rows += "INSERT INTO \"BandHImage\" VALUES ('B0302', 'H0402', " + kvld::test::JpegLiteral(30, 30) + ");";
        rows += "INSERT INTO \"BandHImage\" VALUES ('B0201', 'H0201', " + kvld::test::JpegLiteral(20, 10) + ");";
        kvld::test::CreateHoopLimbsDatabase(FFolder.Path() / "HoopSteelLimbs.FDB", rows);
        ASSERT_TRUE(FReader.Open(FFolder.Path() / "HoopSteelLimbs.FDB"));
    }
    // Gives 0 when no pair picture is shown, so the widths 40, 30 and 20 name the pair and a
    // missing picture fails the comparison instead of crashing.
    static int CombinationWidth(const TChooseHoopSteel& Logic)
    {
        return Logic.Combination() ? Logic.Combination()->Width() : 0;
    }

    // Members are destroyed in reverse order, so the reader goes before the folder that holds its
    // database file.
    kvld::test::TFbTestFolder FFolder;
    TCaHoopSteelLimbsDBReader FReader;
};

} // namespace

TEST_F(ChooseHoopSteel, InitChoiceShowsTheBPicturesWithTheChosenLayoutAndThePairsPicture)
{
    ASSERT_FALSE(HasFatalFailure());
    TChooseHoopSteel logic(&FReader);
    EXPECT_EQ(logic.Limbs(), "2*2");
    // The two numbers are layouts counted from 1, B first, while SelectedPosition counts from 0:
    // layout 2 of B is position 1.
    logic.InitChoice("3*4", 2, 1);
    EXPECT_EQ(logic.Caption(), "选择箍筋-[3 x 4]");
    EXPECT_EQ(logic.ShownSide(), TChooseHoopSteel::sdB);
    EXPECT_EQ(logic.Pictures().size(), 3u);
    EXPECT_EQ(logic.SelectedPosition(), 1);
    EXPECT_EQ(CombinationWidth(logic), 40) << "B0302 with H0401";
    // The code's last digits don't follow the chosen layout: B stands on layout 2, yet its half is
    // "0301".
    EXPECT_EQ(logic.GetSteelLimbs(), "0301/0401");

    // The H side keeps its own count and layout; a click picks another pair.
    logic.ShowSide(TChooseHoopSteel::sdH);
    EXPECT_EQ(logic.Pictures().size(), 2u);
    EXPECT_EQ(logic.SelectedPosition(), 0);
    // Click takes a position from 0 on the side shown, so 1 selects H0402 and leaves the B layout
    // at 2.
    logic.Click(1);
    EXPECT_EQ(CombinationWidth(logic), 30) << "B0302 with H0402";
    EXPECT_EQ(logic.GetBSideIndex(), 2);
    EXPECT_EQ(logic.GetHSideIndex(), 2);

    // A count without a pair picture shows none; one without layouts keeps
    // the picture shown.
    logic.ShowSide(TChooseHoopSteel::sdB);
    // A new count starts again at its first layout, which makes the pair B0201 with H0402, a pair
    // that has no row in "BandHImage".
    logic.ChooseCount("2");
    EXPECT_EQ(logic.SelectedPosition(), 0);
    EXPECT_EQ(logic.Combination(), nullptr);
    // No id starts with "B07". The caption follows the pending count at once, while Limbs changes
    // only through Confirm.
    logic.ChooseCount("7");
    EXPECT_TRUE(logic.Pictures().empty());
    EXPECT_EQ(logic.SelectedPosition(), -1);
    EXPECT_EQ(logic.Caption(), "选择箍筋-[7 x 4]");
    EXPECT_EQ(logic.Limbs(), "3*4") << "until confirmed";
    logic.Confirm();
    EXPECT_EQ(logic.Limbs(), "7*4");
}

TEST_F(ChooseHoopSteel, AnEmptyLimbsTextKeepsTheCountsAndALayoutPastTheLastShowsNoPair)
{
    ASSERT_FALSE(HasFatalFailure());
    TChooseHoopSteel logic(&FReader);
    logic.InitChoice("", 1, 1);
    EXPECT_EQ(logic.Caption(), "选择箍筋-[2 x 2]");
    EXPECT_EQ(CombinationWidth(logic), 20);
    // A side of one layout shows that layout's pair, whatever was asked.
    logic.InitChoice("", 4, 3);
    // Count 2 has one layout on each side, so the requested 4 and 3 give way to B0201 with H0201,
    // 20 wide.
    EXPECT_EQ(CombinationWidth(logic), 20);
    // Count 3 has three layouts, so 5 is past the end; it is not pulled back to the last one and
    // no pair is found.
    logic.InitChoice("3*4", 5, 1);
    EXPECT_EQ(logic.Combination(), nullptr);
}

// Runs without the fixture on a reader that was never opened: counts, text and code work without
// any picture.
TEST(ChooseHoopSteelCodes, TheLimbsCodeAndThePictureRectangle)
{
    TCaHoopSteelLimbsDBReader closed;
    TChooseHoopSteel logic(&closed);
    logic.InitChoice("", 1, 1);
    logic.ChooseCount("10");
    logic.Confirm();
    EXPECT_EQ(logic.Limbs(), "10*2");
    // Each half pads its count to two digits, so 10 and 2 give "10" and "02", each followed by
    // "01".
    EXPECT_EQ(logic.GetSteelLimbs(), "1001/0201");
    EXPECT_EQ(logic.Combination(), nullptr) << "without a database";

    using TRect = TChooseHoopSteel::TRect;
    // The picture is scaled by the smaller ratio and centred: 300/40 = 7.5 beats 200/20 = 10,
    // giving 300 x 150 with (200 - 150) / 2 = 25 above.
    EXPECT_EQ(TChooseHoopSteel::PreviewRect(300, 200, 40, 20), (TRect{0, 25, 300, 150}));
    // Here the height limits: 200/30 is less than 300/30, giving 200 x 200 with (300 - 200) / 2 =
    // 50 at the left.
    EXPECT_EQ(TChooseHoopSteel::PreviewRect(300, 200, 30, 30), (TRect{50, 0, 200, 200}));
    // A picture without width has no ratio to scale by and yields the empty rectangle.
    EXPECT_EQ(TChooseHoopSteel::PreviewRect(300, 200, 0, 30), TRect{});
}

TEST_F(ChooseHoopSteel, TheDialogFollowsTheSideTheCountAndTheClickedPicture)
{
    ASSERT_FALSE(HasFatalFailure());
    TFrmChooseHoopSteel dialog(nullptr, &FReader);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "选择箍筋");
    EXPECT_EQ(dialog.cbbLimbs->count(), 9);
    EXPECT_EQ(dialog.cbbLimbs->itemText(8).toStdString(), "10");
    EXPECT_TRUE(dialog.rbB->isChecked());
    EXPECT_EQ(dialog.tvivg1->GetItemHeight(), 150);
    ASSERT_NE(dialog.GetShapeSteelList(), nullptr);
    dialog.show();
    dialog.InitChoice("3*4", 2, 1);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "选择箍筋-[3 x 4]");
    EXPECT_EQ(dialog.cbbLimbs->currentText().toStdString(), "3");
    EXPECT_EQ(dialog.tvivg1->GetItemCount(), 3);
    EXPECT_EQ(dialog.tvivg1->GetSelectedIndex(), 1);
    EXPECT_FALSE(dialog.Image->pixmap().isNull()) << "the pair's picture";

    // The click lands near the left edge at mid height, on the button's indicator, because a radio
    // button need not react across its whole width.
    QTest::mouseClick(dialog.rbH, Qt::LeftButton, {}, QPoint(6, dialog.rbH->height() / 2));
    EXPECT_EQ(dialog.cbbLimbs->currentText().toStdString(), "4");
    EXPECT_EQ(dialog.tvivg1->GetItemCount(), 2);
    EXPECT_EQ(dialog.tvivg1->GetSelectedIndex(), 0);
    QTest::mouseClick(dialog.tvivg1->widget(), Qt::LeftButton, {}, dialog.tvivg1->CellRect(1).center());
    EXPECT_EQ(dialog.GetHSideIndex(), 2);

    // Qt emits activated only for a user's choice, not for an index set in code, so the test
    // raises the signal itself.
    dialog.cbbLimbs->activated(dialog.cbbLimbs->findText("2"));
    EXPECT_EQ(dialog.windowTitle().toStdString(), "选择箍筋-[3 x 2]");
    // The layout 2 clicked before is dropped with the old count; the B side keeps its layout 2 to
    // the end.
    EXPECT_EQ(dialog.GetHSideIndex(), 1);
    EXPECT_TRUE(dialog.Image->pixmap().isNull()) << "B0302 has no pair with H0201";
    dialog.btnOk->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Limbs(), "3*2");
    EXPECT_EQ(dialog.GetSteelLimbs(), "0301/0201");
    EXPECT_EQ(dialog.GetBSideIndex(), 2);
}
