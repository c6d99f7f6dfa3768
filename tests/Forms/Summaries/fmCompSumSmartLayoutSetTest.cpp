/*
 * Drives the column chooser through its own widgets: double clicks copy names from the source list
 * to the chosen list, the buttons reorder, clear or fill that list, and OK is refused while it is
 * empty.
 */
#include "Forms/Summaries/fmCompSumSmartLayoutSet.h"

#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

TEST(CompSumSmartLayoutSet, ColumnsAreChosenOnceInOrderAndAnEmptyChoiceKeepsTheDialogOpen)
{
    TfrmCompSumSmartLayoutSet dialog;
    dialog.Fill({"体积", "模板面积", "超高模板"}, {"体积"});
    EXPECT_EQ(dialog.lsbSrc->count(), 3) << "the designer's items are replaced";
    dialog.lsbSrc->setCurrentRow(2);
    emit dialog.lsbSrc->itemDoubleClicked(dialog.lsbSrc->item(2));
    dialog.lsbSrc->setCurrentRow(0);
    emit dialog.lsbSrc->itemDoubleClicked(dialog.lsbSrc->item(0));
    EXPECT_EQ(dialog.Chosen(), (std::vector<std::string>{"体积", "超高模板"})) << "a chosen column is not added twice";
    dialog.lsbDest->setCurrentRow(1);
    dialog.btnUp->click();
    EXPECT_EQ(dialog.Chosen(), (std::vector<std::string>{"超高模板", "体积"}));
    EXPECT_EQ(dialog.lsbDest->currentRow(), 0) << "the moved column stays selected";

    kvld::TRecordingNotifier notifier;
    // The notifier is global and the recorder is a local, so the former one is put back before the
    // first ASSERT, which could leave the test early.
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    dialog.show();
    dialog.btnClear->click();
    dialog.btnOK->click();
    kvld::SetNotifier(previous);
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(notifier.FMessages[0].FText, "展示列选项不能为空");
    EXPECT_TRUE(dialog.isVisible());
    // 0 is also what a rejected dialog returns, so visibility is checked too.
    EXPECT_EQ(dialog.result(), 0);
    dialog.btnSelectAll->click();
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Chosen().size(), 3u);
}
