#include "Forms/Sheets/fmExportDigitizer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(ExportDigitizer, EveryButtonOnlyCloses)
{
    TfrmExportDigitizer form;
    EXPECT_EQ(form.windowTitle().toStdString(), "Export Digitizer Items");
    EXPECT_EQ(form.rgPages->buttons().size(), 2);
    EXPECT_EQ(form.chkShowItemNumber->text().toStdString(), "Show Item Number");
    for (QPushButton* button : {form.btnCopyToClipboard, form.btnExportToCSV, form.btnSendToExcel, form.btnCancel}) {
        form.show();
        button->click();
        EXPECT_FALSE(form.isVisible()) << button->text().toStdString();
    }
}
