// The wizard's pages in their order: a refused first page stays, a drawing
// checked on page 3 reaches the scale grid, and "完成" makes the project.
#include "Forms/Project/fmNewProject.h"

#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/EnvVar.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Builds everything the wizard reads inside one temporary folder: libraries, a rule file, drawings
// and the work folder. FDir comes first because the members after it use its path when they are
// built.
struct NewProjectForm : ::testing::Test {
    kvld::test::TTempFolder FDir;
    // A folder given up goes to a trash of the test's own.
    kvld::test::TEnvVar FTrash{"XDG_DATA_HOME", (FDir.Path() / "data").string()};
    TCaWorkDirReader FReader{FDir.Path() / "program", FDir.Path() / "user"};
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);
    TCaDocument& FDocument = kvld::AppContext()->NewDocument();

    NewProjectForm()
    {
        // This file is written as GBK since its library name contains Chinese characters, and the
        // wizard must show that name correctly. The quota library's name is plain ASCII, which has
        // the same bytes in both encodings.
        FDir.Write("lib/清单定额库/清单库/a/Default.INI", kvld::Utf8ToGbk("[Default]\r\nCODE=2013清单库\r\n"));
        FDir.Write("lib/清单定额库/定额库/a/Default.INI", "[Default]\r\nCODE=QuotaLib\r\n");
        FDir.Write("program/系统数据/清单规则/13清单/甲.rul", "<x/>");
        FDir.Write("pics/一层平面图.dxf", "0");
        FDir.Write("pics/照片.bmp", "1");
        // Joining an empty part to a path adds a trailing separator, so the work folder is stored
        // in the form "work/".
        FReader.GetWorkDirs() = {(FDir.Path() / "work" / "").string()};
    }
    // The notifier is restored before the document is closed. After that FDocument refers to a
    // closed document and must not be used.
    ~NewProjectForm() override
    {
        kvld::SetNotifier(FPrevious);
        kvld::AppContext()->CloseDocument();
    }
    // Program and user folders match those given to FReader, so the form and the reader look at
    // the same files.
    kvld::TNewProjectFolders Folders() const
    {
        return {FDir.Path() / "program", FDir.Path() / "lib", FDir.Path() / "user", FDir.Path() / "default" / ""};
    }
};

} // namespace

TEST_F(NewProjectForm, PagesLeadFromTheNameToTheFinishedProject)
{
    TfrmNewProject form(nullptr, &FReader, Folders());
    form.SetDocument(&FDocument);
    EXPECT_EQ(form.windowTitle().toStdString(), "新建工程向导");
    EXPECT_EQ(form.ActivePage(), TfrmNewProject::wpJobInfo);
    EXPECT_TRUE(form.rbCustom->isChecked());
    EXPECT_EQ(form.cbWorkDirList->count(), 2);
    EXPECT_EQ(form.cbbResvLenQDLib->currentText().toStdString(), "2013清单库");
    EXPECT_EQ(form.ccbResvLenQDRule->currentText().toStdString(), "甲");

    // The name is still empty here, so Next must report it and stay on the first page.
    form.NextPage();
    EXPECT_EQ(form.ActivePage(), TfrmNewProject::wpJobInfo);
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(FNotifier.FMessages[0].FText, "工程名称不能为空！");

    // The path label follows the name as it is typed: the work folder plus 新楼. The same folder is
    // expected on disk at the end.
    form.JobName->setText("新楼");
    EXPECT_EQ(form.lblProjectPath->text().toStdString(), (FDir.Path() / "work" / "新楼").string());
    form.NextPage();
    ASSERT_EQ(form.ActivePage(), TfrmNewProject::wpPrjSurvey);
    // RowCount includes the title rows, so they are subtracted to get the 12 survey entries.
    EXPECT_EQ(form.grdSurvey->RowCount() - form.grdSurvey->TitleRows(), 12);
    // The project already carries its name once the first page is left, well before the wizard is
    // finished.
    EXPECT_EQ(FDocument.GetProject()->GetName(), "新楼");

    // Back from the drawings the steel settings are set again.
    FDocument.GetProject()->GetPrjSurvey()->SetCalcRule("03G101");
    form.NextPage();
    form.PriorPage();
    EXPECT_EQ(FDocument.GetProject()->GetPrjSurvey()->GetCalcRule(), "11G101");
    form.NextPage();
    form.edtBrowseFolder->setEditText(QString::fromStdString((FDir.Path() / "pics").string()));
    // Two rows are needed here: the drawing and the picture from the fixture. Both are ticked
    // next, and both must reach the scale grid.
    ASSERT_EQ(form.tvFiles->topLevelItemCount(), 2);
    form.btnSelectAll->click();
    form.NextPage();
    ASSERT_EQ(form.ActivePage(), TfrmNewProject::wpBluePrintScaleSetting);
    ASSERT_EQ(form.grdScale->rowCount(), 2);
    // The two rows differ in the scale column: the first holds a widget to edit the scale, while
    // the second is a plain cell with its own background colour.
    EXPECT_NE(form.grdScale->cellWidget(0, 2), nullptr);
    EXPECT_EQ(form.grdScale->item(1, 2)->background().color(), QColor(250, 250, 210));

    form.NextPage();
    ASSERT_EQ(form.ActivePage(), TfrmNewProject::wpReady);
    EXPECT_FALSE(form.btnNext->isVisible() && form.isVisible());
    form.FinishWizard();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The count matches the two ticked files, so no extra sheet is created.
    EXPECT_EQ(FDocument.GetProject()->GetBluePrintList()->GetCount(), 2);
    EXPECT_TRUE(fs::exists(FDir.Path() / "work" / "新楼" / "图纸" / "照片.bmp"));
    // The chosen rule file is copied into the project under a fixed name: 甲.rul becomes 清单规则.rul
    // in the folder 清单规则.
    EXPECT_TRUE(fs::exists(FDir.Path() / "work" / "新楼" / "清单规则" / "清单规则.rul"));
}

TEST_F(NewProjectForm, TheDrawingFolderHistoryIsKeptForTheNextWizard)
{
    {
        // The inner block destroys the first wizard before the next one is built. It is never
        // finished, so the folder history has to be kept without a completed project.
        TfrmNewProject form(nullptr, &FReader, Folders());
        form.edtBrowseFolder->setEditText(QString::fromStdString((FDir.Path() / "pics").string()));
        // Listed files start unticked; choosing a folder does not yet choose its drawings.
        EXPECT_EQ(form.tvFiles->topLevelItem(0)->checkState(0), Qt::Unchecked);
    }
    TfrmNewProject next(nullptr, &FReader, Folders());
    ASSERT_EQ(next.edtBrowseFolder->count(), 1);
    // The folder comes back with a trailing separator although it was typed without one.
    EXPECT_EQ(next.edtBrowseFolder->currentText().toStdString(), (FDir.Path() / "pics" / "").string());
    // The files are listed without any typing, so restoring the history also refills the tree.
    EXPECT_EQ(next.tvFiles->topLevelItemCount(), 2);
}
