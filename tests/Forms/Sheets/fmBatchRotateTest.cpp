#include "Forms/Sheets/fmBatchRotate.h"

#include "Forms/Sheets/SheetPanelScene.h"

#include <QButtonGroup>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

class BatchRotateForm : public kvld::test::SheetPanelScene {
};

TEST_F(BatchRotateForm, StartingSavesTheProjectAndClosesWithOk)
{
    SaveIntoFolder();
    TfrmBatchRotate form;
    EXPECT_EQ(form.windowTitle().toStdString(), "批量旋转图纸");
    EXPECT_EQ(form.rgStartPage->button(1)->text().toStdString(), "从当前页开始");
    EXPECT_EQ(form.rgRotateType->button(2)->text().toStdString(), "180度旋转");
    EXPECT_EQ(form.lblNote->text().toStdString(), "注意：此操作将保存文件");
    EXPECT_EQ(form.rgRotateType->checkedId(), 0);
    TCaBluePrintPageView unbound;
    EXPECT_FALSE(form.SetPageView(&unbound));
    FPanel.ApplyFloorFilter(0);
    ASSERT_TRUE(form.SetPageView(&FPanel.GetPageView()));
    form.rgRotateType->button(2)->setChecked(true);
    form.btnStart->click();
    EXPECT_EQ(form.Logic().RotateType, 2);
    EXPECT_EQ(form.lblPage->text().toStdString(), "保存工程文件...");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(form.btnStart->isEnabled());
}

} // namespace
