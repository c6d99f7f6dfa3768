// The limb layout dialog "选择箍筋": the layouts of a limb count in its grid,
// the layout number it starts on and answers, a click choosing a picture, and
// the dialog without its database.
#include "Forms/Common/fmSelectLimbs.h"

#include "BusiModel/Steel/unCaHoopSteelLimbsDBReader.h"
#include "Platform/Ui/VectorIconViewerGrid.h"
#include "support/HoopLimbsDatabase.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

struct SelectLimbsDialog : ::testing::Test {
    void SetUp() override
    {
        std::string rows;
        const std::string picture = kvld::test::JpegLiteral(8, 6);
        for (const char* id : {"B0401", "B0402", "B0403", "B0404", "B0405", "B0201", "B0202"})
            rows += "INSERT INTO \"BorHImage\" VALUES ('" + std::string(id) + "', " + picture + ");";
        kvld::test::CreateHoopLimbsDatabase(FFolder.Path() / "HoopSteelLimbs.FDB", rows);
        ASSERT_TRUE(FReader.Open(FFolder.Path() / "HoopSteelLimbs.FDB"));
    }

    kvld::test::TFbTestFolder FFolder;
    TCaHoopSteelLimbsDBReader FReader;
};

} // namespace

TEST_F(SelectLimbsDialog, TheLayoutNumberShownIsChosenAndOnePastTheLastChoosesTheFirst)
{
    ASSERT_FALSE(HasFatalFailure());
    struct TCase {
        const char* Limbs;
        int Number;
        int Layouts;
        int Selected;
        int Answer;
    };
    for (const TCase& c : {TCase{"4", 3, 5, 2, 3}, TCase{"2", 3, 2, 0, 1}, TCase{"4", 5, 5, 4, 5},
                           TCase{"4", 0, 5, -1, 0}, TCase{"7", 2, 0, 0, 1}, TCase{"7", 0, 0, -1, 0}}) {
        kvld::TSelectLimbs logic(&FReader);
        logic.ShowLimbLayouts(c.Limbs, c.Number);
        EXPECT_EQ(static_cast<int>(logic.Pictures().size()), c.Layouts) << c.Limbs << " " << c.Number;
        EXPECT_EQ(logic.SelectedPosition(), c.Selected) << c.Limbs << " " << c.Number;
        EXPECT_EQ(logic.GetSelectedLayoutNo(), c.Answer) << c.Limbs << " " << c.Number;
    }
    kvld::TSelectLimbs logic(&FReader);
    logic.ShowLimbLayouts("", 3);
    EXPECT_TRUE(logic.Pictures().empty());
    EXPECT_EQ(logic.GetSelectedLayoutNo(), 1) << "an empty count changes nothing";
}

TEST_F(SelectLimbsDialog, TheGridShowsTheLayoutsAndAClickChoosesOne)
{
    ASSERT_FALSE(HasFatalFailure());
    TFrmSelectLimbs dialog(nullptr, &FReader);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "选择箍筋");
    EXPECT_EQ(dialog.grpLimbs->title().toStdString(), "箍筋图");
    EXPECT_EQ(dialog.btnOK->text().toStdString(), "确定");
    EXPECT_TRUE(dialog.btnOK->isDefault());
    EXPECT_EQ(dialog.btnCancel->text().toStdString(), "取消");
    EXPECT_EQ(dialog.tvivg1->GetItemHeight(), 150);
    EXPECT_EQ(dialog.tvivg1->GetColCount(), 2);
    EXPECT_TRUE(dialog.tvivg1->GetSpacedColumns());
    ASSERT_NE(dialog.GetShapeSteelList(), nullptr);

    dialog.show();
    dialog.ShowLimbLayouts("4", 0);
    EXPECT_EQ(dialog.tvivg1->GetItemCount(), 5);
    EXPECT_EQ(dialog.tvivg1->GetSelectedIndex(), 0) << "the grid stands on its first picture";
    EXPECT_EQ(dialog.GetSelectedLayoutNo(), 0) << "until a picture is clicked";
    const QRect fourth = dialog.tvivg1->CellRect(3);
    QTest::mouseClick(dialog.tvivg1->widget(), Qt::LeftButton, {}, fourth.center());
    EXPECT_EQ(dialog.tvivg1->GetSelectedIndex(), 3);
    EXPECT_EQ(dialog.GetSelectedLayoutNo(), 4);

    dialog.ShowLimbLayouts("4", 2);
    EXPECT_EQ(dialog.tvivg1->GetSelectedIndex(), 1);
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetSelectedLayoutNo(), 2);
}

TEST(SelectLimbsWithoutDatabase, TheGridIsEmptyAndTheAnswerIsTheFirstLayout)
{
    TCaHoopSteelLimbsDBReader closed;
    TFrmSelectLimbs dialog(nullptr, &closed);
    dialog.ShowLimbLayouts("4", 3);
    EXPECT_EQ(dialog.tvivg1->GetItemCount(), 0);
    EXPECT_EQ(dialog.tvivg1->GetSelectedIndex(), -1);
    EXPECT_EQ(dialog.GetSelectedLayoutNo(), 1);
}
