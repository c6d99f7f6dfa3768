// The lintel settings form: its defaults, the height table in the grid, and
// row deletion after asking.
#include "Forms/Placement/fmLintelDispositionSettings.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Project/unLintelHeightCalcSettingList.h"
#include "Platform/Core/kvldNotifier.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// FSettings and the form work on the list that FList owns, so FList is declared before them and
// destroyed after them.
class LintelDispositionSettingsForm : public ::testing::Test {
protected:
    LintelDispositionSettingsForm()
    {
        kvld::SetNotifier(&FMessages);
        FList->AddRow("1.2", "0.15");
        // This width marks the catch-all row: the grid shows it as "其他" instead of a limit.
        FList->AddRow("88888888.0", "0.3");
        FSettings.HeightTable = FList.get();
        FForm.Show(FSettings);
    }
    ~LintelDispositionSettingsForm() override { kvld::SetNotifier(nullptr); }
    // The cell must exist, since item() gives null for one that was never filled and the result is
    // used unchecked.
    std::string Cell(int Row, int Column) const { return FForm.thgCond->item(Row, Column)->text().toStdString(); }

    kvld::TRecordingNotifier FMessages;
    std::unique_ptr<TLintelHeightCalcSettingList> FList = kvld::MakeObject<TLintelHeightCalcSettingList>();
    kvld::TLintelDispositionSettings FSettings;
    TfrmLintelDispositionSettings FForm;
};

TEST_F(LintelDispositionSettingsForm, ShowsItsDefaultsAndTheTable)
{
    EXPECT_EQ(FForm.windowTitle().toStdString(), "自动布置过梁");
    EXPECT_EQ(FForm.edtLength->value(), 250);
    EXPECT_EQ(FForm.edtLength->maximum(), 3000);
    EXPECT_EQ(FForm.edtDis->value(), 50);
    EXPECT_EQ(FForm.edtDis->minimum(), 1);
    ASSERT_EQ(FForm.thgCond->rowCount(), 2);
    EXPECT_EQ(Cell(0, 0), "1");
    EXPECT_EQ(Cell(0, 1), "<=1.2");
    EXPECT_EQ(Cell(1, 1), "其他");
    // The catch-all row has no width of its own to edit, so its cell lacks the editable flag.
    EXPECT_FALSE(FForm.thgCond->item(1, 1)->flags() & Qt::ItemIsEditable);

    FForm.edtLength->setValue(300);
    FForm.chkTotal->setChecked(true);
    kvld::TLintelDispositionSettings read;
    FForm.Read(read);
    EXPECT_EQ(read.Length, "300");
    EXPECT_TRUE(read.Total);
}

TEST_F(LintelDispositionSettingsForm, RowsAreAddedAndDeletedAfterAsking)
{
    // The new row goes in front of the catch-all row and becomes the current one. Its width is 1.2
    // above the last limit: 1.2 + 1.2 = 2.4.
    FForm.actAddExecute();
    ASSERT_EQ(FForm.thgCond->rowCount(), 3);
    EXPECT_EQ(Cell(1, 1), "<=2.4");
    EXPECT_EQ(FForm.thgCond->currentRow(), 1);
    // The recorder's reply to a question. A "no" must leave all three rows.
    FMessages.FAnswer = false;
    FForm.actDelExecute();
    EXPECT_EQ(FForm.thgCond->rowCount(), 3);
    EXPECT_EQ(FMessages.FMessages.back().FText, "确定删除选中的过梁配置项？");
    FMessages.FAnswer = true;
    // The added row is still the current one, so this deletes it.
    FForm.actDelExecute();
    EXPECT_EQ(FForm.thgCond->rowCount(), 2);
    // With two rows left, row 1 is the catch-all row again, which cannot be deleted.
    FForm.thgCond->setCurrentCell(1, 1);
    EXPECT_FALSE(FForm.CanDelete());
}

TEST_F(LintelDispositionSettingsForm, ARefusedEditShowsItsMessageAndTheOldText)
{
    // Setting an item's text raises the table's change signal, so the check runs as it would after
    // typing. 200 lies above the limit of 100.
    FForm.thgCond->item(0, 2)->setText("200");
    EXPECT_EQ(FMessages.FMessages.back().FText, "过梁截面高输入有误，请输入[0,100]间的数字!");
    EXPECT_EQ(Cell(0, 2), "0.15");
    FForm.thgCond->item(0, 2)->setText("0.2");
    EXPECT_EQ(Cell(0, 2), "0.2");
    // An accepted edit reaches the list itself, not just the grid.
    EXPECT_EQ(FList->RowAt(0)->GetGLHeight(), "0.2");
}

} // namespace
