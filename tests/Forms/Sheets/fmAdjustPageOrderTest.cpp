#include "Forms/Sheets/fmAdjustPageOrder.h"

#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(AdjustPageOrder, OnlyCancelCloses)
{
    TfrmAdjustPageOrder form;
    EXPECT_EQ(form.windowTitle().toStdString(), "调整图纸顺序");
    form.show();
    for (QPushButton* button : {form.UpBtn, form.DownBtn, form.MoveTop, form.MoveBottom, form.btnOk}) {
        button->click();
        EXPECT_TRUE(form.isVisible()) << button->objectName().toStdString();
    }
    EXPECT_EQ(form.PageList->count(), 0);
    EXPECT_FALSE(form.btnSort->isVisible());
    EXPECT_TRUE(form.btnOk->isDefault());
    form.btnCancel->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);
}
