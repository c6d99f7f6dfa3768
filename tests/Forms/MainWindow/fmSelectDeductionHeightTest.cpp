#include "Forms/MainWindow/fmSelectDeductionHeight.h"

#include "BusiModel/Rules/unCaDeductionHeight.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

TEST(SelectDeductionHeight, TheRangeIsAllOnlyWhenTheFirstItemIsChosen)
{
    TfrmSelectDeductionHeight form;
    EXPECT_EQ(form.windowTitle().toStdString(), "选择垂直方向扣减范围");
    EXPECT_EQ(form.rgDeductionHeightType->title().toStdString(), "垂直方向扣减范围");
    EXPECT_EQ(form.btnOk->text().toStdString(), "确定");
    EXPECT_EQ(form.btnCancel->text().toStdString(), "取消");
    EXPECT_EQ(form.GetDeductionHeightType(), TCaDeductionHeight::kChangedComponents); // nothing chosen
    form.rbAll->setChecked(true);
    EXPECT_EQ(form.GetDeductionHeightType(), TCaDeductionHeight::kAllComponents);
    form.rbChanged->setChecked(true);
    EXPECT_EQ(form.GetDeductionHeightType(), TCaDeductionHeight::kChangedComponents);
}

TEST(SelectDeductionHeight, TheButtonsCloseWithTheirResults)
{
    for (const bool ok : {true, false}) {
        TfrmSelectDeductionHeight form;
        QTimer::singleShot(0, &form, [&] { (ok ? form.btnOk : form.btnCancel)->click(); });
        EXPECT_EQ(form.exec(), ok ? QDialog::Accepted : QDialog::Rejected);
    }
}
