/*
 * Follows a sheet from the list into the chooser and back. FillSheets loads the combo box, OK
 * takes the selected text over as the chosen name, and FindChosenSheet looks that name up in the
 * same list. The chosen name stays empty until OK, and after a cancel too. Since both buttons end
 * the dialog as accepted, the name and not the dialog result tells whether a sheet was chosen.
 */
#include "Forms/Placement/fmChooseBluePrint.h"

#include "Forms/NamedSheets.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using TSheets = kvld::test::TNamedSheets;

TEST(ChooseBluePrint, TheDialogOffersTheSheetsAndTheFirstIsSelected)
{
    TfrmChooseBluePrint form;
    EXPECT_EQ(form.windowTitle().toStdString(), "选择图纸自动生成板");
    EXPECT_EQ(form.Label1->text().toStdString(), "请从列表中选择目标图纸(用来自动生成板)：");
    EXPECT_EQ(form.btnOk->text().toStdString(), "确定");
    EXPECT_EQ(form.btnCancel->text().toStdString(), "取消");
    TSheets sheets({"首层", "二层"});
    EXPECT_TRUE(form.FillSheets(sheets.FList));
    ASSERT_EQ(form.cbBluePrint->count(), 2);
    EXPECT_EQ(form.cbBluePrint->currentIndex(), 0);
    // The entry carries its sheet as a void pointer, which has to be cast back to the same type.
    EXPECT_EQ(static_cast<TCaBluePrint*>(form.cbBluePrint->itemData(1).value<void*>()), sheets.FList[1]);
    // A preselected entry is not yet a choice.
    EXPECT_TRUE(form.ChosenName().empty());
    form.cbBluePrint->setCurrentIndex(1);
    form.btnOk->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.ChosenName(), "二层");
    EXPECT_EQ(kvld::FindChosenSheet(sheets.FList, form.ChosenName()), sheets.FList[1]);
}

TEST(ChooseBluePrint, CancelAfterAChangedSelectionChoosesNothingAndStillClosesWithOk)
{
    TfrmChooseBluePrint form;
    TSheets sheets({"首层", "二层"});
    form.FillSheets(sheets.FList);
    form.cbBluePrint->setCurrentIndex(1);
    // The logic follows the combo box at once, yet this selection must not survive the cancel
    // below.
    EXPECT_EQ(form.Logic().SelectedText(), "二层");
    form.btnCancel->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(form.ChosenName().empty());
    EXPECT_EQ(kvld::FindChosenSheet(sheets.FList, form.ChosenName()), nullptr);
}

TEST(ChooseBluePrint, AnEmptyListGivesNoSelectionAndOkChoosesNothing)
{
    TfrmChooseBluePrint form;
    // An empty list still counts as filled. The combo box then has no current entry, -1, and the
    // logic must agree.
    EXPECT_TRUE(form.FillSheets({}));
    EXPECT_EQ(form.cbBluePrint->count(), 0);
    EXPECT_EQ(form.cbBluePrint->currentIndex(), -1);
    EXPECT_EQ(form.Logic().GetSelected(), -1);
    form.btnOk->click();
    EXPECT_TRUE(form.ChosenName().empty());
}

TEST(ChooseBluePrint, TwoSheetsOfOneNameResolveToTheFirst)
{
    TSheets sheets({"标准层", "标准层"});
    kvld::TChooseBluePrint logic;
    logic.FormCreate();
    logic.FillSheets(sheets.FList);
    // The second sheet is selected, but only its name is passed on, so the lookup ends at the
    // first sheet of that name.
    logic.SetSelected(1);
    logic.btnOkClick(logic.SelectedText());
    EXPECT_EQ(kvld::FindChosenSheet(sheets.FList, logic.GetChosenName()), sheets.FList[0]);
    // A name that is not in the list gives null.
    EXPECT_EQ(kvld::FindChosenSheet(sheets.FList, "三层"), nullptr);
}

} // namespace
