/*
 * Checks which sheets the drawing chooser offers and what OK hands over, first on the logic alone,
 * then through the form's tree. A filter function picks the sheets while they load; the target
 * vector is passed in then too but gets its sheets at OK, so it must live until then.
 */
#include "Forms/Girders/fmSelectGirderBlueprint.h"

#include "Forms/NamedSheets.h"

#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using TSheets = kvld::test::TNamedSheets;

// Sheets whose name starts with "x" are not offered.
bool ListedByName(TCaBluePrint& Sheet) { return Sheet.GetName().rfind("x", 0) != 0; }

} // namespace

TEST(SelectGirderBlueprint, ASheetWithoutFloorScaleOrAxisNetIsNotOffered)
{
    TSheets sheets({"首层"});
    EXPECT_FALSE(kvld::IsGirderSheetListed(*sheets.FList[0]));
    kvld::TSelectGirderBlueprint logic;
    std::vector<TCaBluePrint*> target;
    logic.LoadSheets(sheets.FList, nullptr, target);
    EXPECT_FALSE(logic.HasRoot());
    logic.btnOKClick();
    EXPECT_TRUE(target.empty());
}

TEST(SelectGirderBlueprint, TheTreeOffersListedSheetsWithTheCurrentCheckedAndOkHandsOverTheChecked)
{
    TSheets sheets({"首层", "x草图", "二层", "三层"});
    TfrmSelectGirderBlueprint form;
    // The filter has to be in place before the load; the default one refuses such bare sheets.
    form.Logic() = kvld::TSelectGirderBlueprint(ListedByName);
    EXPECT_EQ(form.windowTitle().toStdString(), "图纸选择");
    std::vector<TCaBluePrint*> target;
    form.LoadSheets(sheets.FList, sheets.FList[2], target);

    ASSERT_EQ(form.RzCheckTree1->topLevelItemCount(), 1);
    QTreeWidgetItem* root = form.RzCheckTree1->topLevelItem(0);
    EXPECT_EQ(root->text(0).toStdString(), "所有图纸");
    ASSERT_EQ(root->childCount(), 3);
    // The x sheet is skipped, so tree and list places differ: child 1 is FList[2] and child 2 is
    // FList[3].
    EXPECT_EQ(root->child(1)->text(0).toStdString(), "二层");
    EXPECT_EQ(root->child(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(root->child(0)->checkState(0), Qt::Unchecked);

    root->child(2)->setCheckState(0, Qt::Checked);
    form.btnOK->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(target, (std::vector<TCaBluePrint*>{sheets.FList[2], sheets.FList[3]}));
}
