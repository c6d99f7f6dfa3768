#include "Forms/Sheets/fmBatchRenamePage.h"

#include "Forms/Sheets/SheetPanelScene.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class BatchRenamePageForm : public kvld::test::SheetPanelScene {
};

TEST_F(BatchRenamePageForm, TheButtonsRenameAndStep)
{
    SaveIntoFolder();
    TfrmBatchRenamePage form;
    EXPECT_EQ(form.windowTitle().toStdString(), "批量更改图纸名称");
    EXPECT_EQ(form.btnPrevious->text().toStdString(), "保存/上一张");
    EXPECT_EQ(form.btnNext->text().toStdString(), "保存/下一张");
    EXPECT_EQ(form.jvbtbtnExit->text().toStdString(), "退出");
    form.SetProject(&FProject);
    form.FormShow();
    EXPECT_EQ(form.lblOldFileName->text().toStdString(), "1");
    form.edtNewFileName->setText("首层");
    form.btnNext->click();
    EXPECT_EQ(FSheet->GetName(), "首层");
    EXPECT_EQ(form.lblOldFileName->text().toStdString(), "2");
    EXPECT_EQ(form.edtNewFileName->text().toStdString(), "2");
    form.edtNewFileName->setText("首层");
    form.btnPrevious->click();
    EXPECT_EQ(form.lblOldFileName->text().toStdString(), "2") << "a repeated name stays";
    EXPECT_EQ(Messages(), (std::vector<std::string>{"图纸名称与现有图纸名称重复,请修改！"}));
}

} // namespace
