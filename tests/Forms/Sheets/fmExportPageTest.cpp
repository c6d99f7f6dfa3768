#include "Forms/Sheets/fmExportPage.h"

#include "Forms/Sheets/SheetPanelScene.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class ExportPageForm : public kvld::test::SheetPanelScene {};

TEST_F(ExportPageForm, TheTreeTicksTheCurrentSheetAndTheButtonsTickAll)
{
    FSheet->SetImageFileName("a.dwg");
    TfrmExportPage form(&FProject, "/no/settings.xml");
    EXPECT_EQ(form.windowTitle().toStdString(), "导出图纸");
    ASSERT_EQ(form.RzCheckTree->topLevelItemCount(), 3);
    EXPECT_EQ(form.RzCheckTree->topLevelItem(0)->text(0).toStdString(), "1.dwg");
    EXPECT_EQ(form.RzCheckTree->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(form.RzCheckTree->topLevelItem(1)->checkState(0), Qt::Unchecked);
    EXPECT_FALSE(form.edtBrowseFolder->text().isEmpty()) << "a picture or home folder is offered";
    form.btnCheckAll->click();
    EXPECT_EQ(form.RzCheckTree->topLevelItem(2)->checkState(0), Qt::Checked);
    form.btnUncheckAll->click();
    form.edtBrowseFolder->setText("");
    form.btnOk->click();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"请先输入保存图纸的目录！"}));
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

} // namespace
