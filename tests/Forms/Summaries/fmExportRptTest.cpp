// The export dialog's widgets: the two pages driven by the list and the
// buttons, a name that refuses a typed dot, and the folder typed by hand
// remembered first once the dialog is gone.
#include "Forms/Summaries/fmExportRpt.h"

#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Fixture with a temporary folder to export into and a recorder in place of the global notifier,
// which is put back before the recorder is destroyed.
struct TfrmExportRptTest : ::testing::Test {
    kvld::test::TTempFolder FDir;
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);

    ~TfrmExportRptTest() override { kvld::SetNotifier(FPrevious); }

    // Opens the dialog on two reports with the first one current. The caller owns it, and the
    // moment it is destroyed matters to the test of the folder history.
    std::unique_ptr<TfrmExportRpt> Dialog()
    {
        auto dialog = std::make_unique<TfrmExportRpt>();
        EXPECT_TRUE(dialog->Init({{"【工程量】工程量", false}, {"【钢筋】汇总", false}}, 0));
        dialog->show();
        return dialog;
    }
    // Texts of the scope buttons on the option page; they differ with the chosen report, so they
    // are read anew after each change.
    static std::vector<std::string> Scopes(const TfrmExportRpt& Dialog)
    {
        std::vector<std::string> scopes;
        for (const QRadioButton* button : Dialog.rgOptions->findChildren<QRadioButton*>())
            scopes.push_back(button->text().toStdString());
        return scopes;
    }
};

TEST_F(TfrmExportRptTest, TheListAndTheButtonsLeadThroughBothPages)
{
    auto dialog = Dialog();
    EXPECT_EQ(dialog->windowTitle().toStdString(), "导出报表选项");
    // Two reports were passed in; the dialog adds a third entry, the one that exports a report
    // file.
    EXPECT_EQ(dialog->lvExportList->count(), 3);
    EXPECT_EQ(dialog->lvExportList->currentRow(), 0);
    EXPECT_FALSE(dialog->sbPrev->isEnabled());
    // The suggested name is the report's title without its bracketed prefix: "【工程量】工程量" gives
    // "工程量".
    EXPECT_EQ(dialog->edtName->text().toStdString(), "工程量");

    QTest::mouseClick(dialog->btnNext, Qt::LeftButton);
    EXPECT_EQ(dialog->pgcStep->currentWidget(), dialog->tbsOption);
    EXPECT_EQ(Scopes(*dialog).size(), 3u);
    const auto buttons = dialog->rgOptions->findChildren<QRadioButton*>();
    // Of the three scopes the second cannot be chosen for this report, and the third is
    // preselected.
    EXPECT_FALSE(buttons[1]->isEnabled());
    EXPECT_TRUE(buttons[2]->isChecked());
    EXPECT_TRUE(dialog->rzchkExportOption->isChecked());
    EXPECT_EQ(dialog->btnNext->text().toStdString(), "导出");

    QTest::mouseClick(dialog->sbPrev, Qt::LeftButton);
    EXPECT_EQ(dialog->pgcStep->currentWidget(), dialog->tbsExportList);
    dialog->lvExportList->setCurrentRow(1);
    // Return in the list leads to the option page just as the button does. The second report
    // offers a single scope and hides the option box.
    QTest::keyClick(dialog->lvExportList, Qt::Key_Return);
    EXPECT_EQ(Scopes(*dialog), (std::vector<std::string>{"导出当前显示的报表"}));
    EXPECT_TRUE(dialog->rzchkExportOption->isHidden());
}

TEST_F(TfrmExportRptTest, ADotCannotBeTypedInTheName)
{
    auto dialog = Dialog();
    QTest::mouseClick(dialog->btnNext, Qt::LeftButton);
    dialog->edtName->clear();
    // The dot, the star and the colon are dropped key by key while the letters stay, so "a.b*c:d"
    // ends as "abcd".
    QTest::keyClicks(dialog->edtName, "a.b*c:d");
    EXPECT_EQ(dialog->edtName->text().toStdString(), "abcd");
    EXPECT_EQ(dialog->Logic().Name(), "abcd");
    // The preview of files to be written follows the edited name.
    EXPECT_NE(dialog->mmExportList->toPlainText().toStdString().find("abcd.xlsx"), std::string::npos);
}

TEST_F(TfrmExportRptTest, AFolderTypedByHandIsFirstInTheHistoryAfterClosing)
{
    // A known history is stored first, so the dialog starts with "/old/" and the final order can
    // be checked.
    kvld::SaveExportFolders({"/old/"});
    // The closing slash makes the typed text equal to the folder the dialog reports, and lets the
    // file name be appended directly.
    const std::string typed = FDir.Path().string() + "/";
    {
        auto dialog = Dialog();
        EXPECT_EQ(dialog->cbPath->currentText().toStdString(), "/old/");
        // Row 2 is the entry after the two reports; it yields one .vrx file instead of a workbook.
        dialog->lvExportList->setCurrentRow(2);
        QTest::mouseClick(dialog->btnNext, Qt::LeftButton);
        dialog->cbPath->setEditText(QString::fromStdString(typed));
        EXPECT_EQ(dialog->mmExportList->toPlainText().toStdString(), typed + "工程量.vrx");
        QTest::mouseClick(dialog->btnNext, Qt::LeftButton);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(dialog->Logic().Kind(), kvld::kExportReportFile);
        EXPECT_EQ(dialog->Logic().Folder(), typed);
        EXPECT_TRUE(FNotifier.FMessages.empty());
    }
    // Read after the block has destroyed the dialog, since that is when the typed folder is put
    // ahead of the older one.
    EXPECT_EQ(kvld::LoadExportFolders(), (std::vector<std::string>{typed, "/old/"}));
}

} // namespace
