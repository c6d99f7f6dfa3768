/*
 * Tests two small dialogs, one for saving a project under a new name and one for choosing its
 * unit. The first takes its work folders from a reader and adds a folder found by browsing; the
 * second returns a unit only if it is in its list.
 */
#include "Forms/Project/fmSaveAs.h"

#include "Forms/Settings/fmPrjUnits.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using kvld::test::TTempFolder;

TEST(SaveAsForm, EnterInTheNameActsAsOkAndBrowsingRefillsTheBox)
{
    TTempFolder dir;
    TCaWorkDirReader reader{dir.Path() / "program", dir.Path() / "user"};
    reader.GetWorkDirs() = {"/w/a/"};
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    TfrmSaveAs form(nullptr, &reader);
    EXPECT_EQ(form.windowTitle().toStdString(), "另存为");
    EXPECT_EQ(form.cbWorkDirList->currentText().toStdString(), "/w/a/");
    // The folder chooser is replaced by a function with a fixed answer, so no dialog opens. The
    // answer lacks the final slash and the box must add it: "/w/b" becomes "/w/b/".
    form.BrowseFolder = [](const std::string&) { return std::optional<std::string>("/w/b"); };
    form.actBrowseExecute();
    EXPECT_EQ(form.cbWorkDirList->count(), 2);
    EXPECT_EQ(form.cbWorkDirList->currentText().toStdString(), "/w/b/");

    form.show();
    QTest::keyClick(form.edtNewPrjName, Qt::Key_Return);
    // The notifier is restored ahead of the assertion below, which ends the test on failure and
    // would otherwise leave the global pointer on a destroyed object.
    kvld::SetNotifier(previous);
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(notifier.FMessages[0].FText, "请填写工程名称！");
    // Zero is QDialog::Rejected, so Enter with an empty name did not accept the form.
    EXPECT_EQ(form.result(), 0);
}

TEST(PrjUnitsForm, TheProjectsUnitIsSelectedAndReturned)
{
    TfrmPrjUnits form;
    EXPECT_EQ(form.windowTitle().toStdString(), "工程单位");
    ASSERT_EQ(form.cmbUnits->count(), 3);
    // No unit is preselected; the index stays at -1 until SetUnit finds a match.
    EXPECT_EQ(form.cmbUnits->currentIndex(), -1);
    form.SetUnit("厘米");
    EXPECT_EQ(form.cmbUnits->currentText().toStdString(), "厘米");
    form.actOKExecute();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.UnitText(), "厘米");
    // A unit none of the three: nothing to apply.
    TfrmPrjUnits other;
    // 英寸 matches no entry, so nothing is selected and OK ends with Rejected instead of returning a
    // unit.
    other.SetUnit("英寸");
    other.actOKExecute();
    EXPECT_EQ(other.result(), QDialog::Rejected);
}
