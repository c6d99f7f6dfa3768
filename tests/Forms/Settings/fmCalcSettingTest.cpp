// The navigator's pages "图形计算设置" and "工程精度" through the real main
// window: a value typed on either is saved with the project, the calculation
// settings to "计算设置\计算设置.xml", the precisions with the project itself.
#include "Forms/Settings/fmCalcSetting.h"

#include "Forms/MainWindow/MainWindowScene.h"

#include "BusiModel/Project/unCaBaseParamSettingList.h"
#include "BusiModel/Project/unCaCalcSettingList.h"
#include "BusiModel/Project/unCaPrecisionItem.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "Forms/Settings/fmPrjPrecisions.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QRadioButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Fixture on the real main window with a project that has its own calculation settings files.
// FFolder is empty until OpenProject has run, so a test calls that first and builds its file paths
// afterwards.
struct TQuantitySettingsWindow : kvld::test::TMainWindowScene {
    void OpenProject()
    {
        FFolder = SavedProject("计算工程", {"一层"});
        // The settings files are put into the project's folder before the window opens it, so they
        // are already there when the project is loaded.
        const fs::path calc = fs::path(FFolder) / "计算设置";
        fs::create_directories(calc);
        for (const char* file : {"计算设置.xml", "土建计算设置.xml", "土方基础数据.xml"})
            fs::copy_file(fs::path(KVLD_RESOURCES) / "系统数据" / "计算设置" / file, calc / file,
                          fs::copy_options::overwrite_existing);
        // A child widget reports isVisible() only while its top window is shown, so the window is
        // shown before the tests ask about their pages.
        FForm.show();
        FForm.OpenProjectFolder(FFolder, "计算工程");
        // Messages from opening are dropped; the tests read FMessages afterwards and must find
        // only what their own edits caused.
        FNotifier.FMessages.clear();
    }
    // Returns the bare widget. The tests cast it with dynamic_cast, so a caption that leads to
    // another kind of page ends in the null check.
    QWidget* ShowTab(const char* Caption) { return ShowSettingTab(kvld::TSettingItem::CalcSettings, Caption); }
    static int Column(TThunderGrid& Grid, std::string_view Field) { return ColumnOf(Grid, Field); }

    std::string FFolder;
};

TEST_F(TQuantitySettingsWindow, ABaseParameterTypedOnTheNavigatorsTabIsSavedToTheSettingsFile)
{
    OpenProject();
    auto* page = dynamic_cast<TFrmCalcSetting*>(ShowTab("图形计算设置"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    EXPECT_TRUE(page->rbBaseParam->isChecked());
    EXPECT_FALSE(page->rbWall->isVisible()) << "the wall-foundation table stays hidden";
    TThunderGrid& grid = *page->Frame().thgBaseParamSetting;
    const int value = Column(grid, "BaseParamValue");
    // Grid row 1 is the first data row: the value typed into it here is read back from the saved
    // file below as GetRow(0).
    EXPECT_EQ(grid.GetCellText(Column(grid, "BaseParamName"), 1), "脚手架起算高度");
    EXPECT_EQ(grid.GetCellText(value, 2), "> 300 mm");
    // The range in the message is open at its lower end, so "0" is the nearest refused value.
    grid.SetEditText(value, 1, "0");
    ASSERT_FALSE(FNotifier.FMessages.empty());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "脚手架起算高度 输入有误，请输入(0,10000]的数字!");
    // The cell normalises the number and adds the unit, "4.50" to "4.5 m", while the file keeps
    // the bare "4.5".
    grid.SetEditText(value, 1, "4.50");
    EXPECT_EQ(grid.GetCellText(value, 1), "4.5 m");

    // The radio buttons switch the grids.
    page->rbTabWall->click();
    EXPECT_EQ(page->Frame().PcCalcSetting->currentIndex(), 1);
    TThunderGrid& walls = *page->Frame().thgWallThickSetting;
    // The count before the insertion is also the zero-based data index of the row to come: with n
    // rows the new one is data row n, which DataRowToGridRow turns into a grid row.
    const int rows = walls.DataProvider()->GetRowCount();
    page->Frame().actAdd->trigger();
    EXPECT_EQ(walls.DataProvider()->GetRowCount(), rows + 1);
    EXPECT_EQ(walls.GetCellText(Column(walls, "Defined"), walls.DataRowToGridRow(rows)), "500") << "after 490";
    page->rbEarthWork->click();
    EXPECT_EQ(page->Frame().PcCalcSetting->currentIndex(), 3);
    // The frame's page control and the logic each hold a page index; both must follow the radio
    // button.
    EXPECT_EQ(page->Frame().Logic().PageIndex(), 3);

    FForm.FindAction("actProjectSave")->trigger();
    // A fresh list reads the file back, so the check covers what was written and not what the open
    // project still holds in memory.
    auto saved = kvld::MakeObject<TCaCalcSettingList>();
    ASSERT_EQ(saved->LoadFromFile(fs::path(FFolder) / "计算设置" / "计算设置.xml"), 0);
    EXPECT_EQ(saved->GetBaseParamSettingList()->GetRow(0)->GetBaseParamValue(), "4.5");
}

TEST_F(TQuantitySettingsWindow, APrecisionTypedOnTheNavigatorsTabIsRecordedAndSavedWithTheProject)
{
    OpenProject();
    auto* page = dynamic_cast<TfrmPrjPrecisions*>(ShowTab("工程精度"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    // The recording notifier answers yes from here on, so a question put by the import would not
    // stop the test.
    FNotifier.FAnswer = true;
    ASSERT_TRUE(page->Logic().AcImportPrjPre(fs::path(KVLD_RESOURCES) / "系统数据" / "Precision.prs"));
    TThunderGrid& grid = *page->tgPrecisions;
    EXPECT_EQ(grid.GetCellText(Column(grid, "COL"), 1), "项目名");
    EXPECT_EQ(grid.GetCellText(Column(grid, "COL"), 2), "m3");
    TCaProject& project = *FForm.GetProject();
    // Cleared after the import and before typing, so that the kind checked below can come only
    // from the edits made here.
    project.GetProjectSettingsMngrs()->ClearChangedKinds();
    // "1.5" is refused because a precision must be a whole number. " -3 " passes: blanks around it
    // are cut and a negative value is allowed.
    grid.SetEditText(Column(grid, "Value"), 2, "1.5");
    EXPECT_EQ(FNotifier.FMessages.back().FText, "请输入一个整数！");
    grid.SetEditText(Column(grid, "Value"), 2, " -3 ");
    EXPECT_EQ(grid.GetCellText(Column(grid, "Value"), 2), "-3");
    EXPECT_TRUE(project.GetProjectSettingsMngrs()->HasChangedKind(9));
    FForm.FindAction("actProjectSave")->trigger();

    // Closing and opening again makes the value come from disk. The reference `project` belongs to
    // the closed project, so the list is fetched anew through the form.
    FForm.FindAction("actProjectClose")->trigger();
    FForm.OpenProjectFolder(FFolder, "计算工程");
    TCaPrecisionList& reopened = *FForm.GetProject()->GetPrecisionList();
    ASSERT_GT(reopened.GetCount(), 0);
    // The edited grid row 2, "m3", is the first branch under the first branch of the first
    // precision's rule; grid row 1 above it is "项目名".
    EXPECT_EQ(reopened.GetItem(0)->GetRule()->GetBranch(0)->GetBranch(0)->GetValue(), "-3");
}

} // namespace
