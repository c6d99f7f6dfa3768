// The navigator's pages "工程定额规则" and "工程清单规则" through the real main
// window: an answer typed on the quota page is saved with the project into its
// own rule file, also after "选择定额规则" took a system file's rules through
// the chooser "系统计算规则"; "另存为" of the default's name is refused.
#include "Forms/Settings/fmPrjComputeRule.h"

#include "Forms/MainWindow/MainWindowScene.h"

#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "support/EnvVar.h"
#include "support/ProgramDataScope.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Fixture that works on a copy of the shipped rule folders inside the temporary folder, so that
// saving rules cannot reach the shipped files.
struct TRulePagesWindow : kvld::test::TMainWindowScene {
    TRulePagesWindow()
    {
        // Members are initialised before this body runs, so FProgram already points to the program
        // folder that is filled here.
        const fs::path rules = fs::path(KVLD_RESOURCES) / "系统数据";
        fs::create_directories(FDir.Path() / "program" / "系统数据");
        for (const char* folder : {"定额规则", "清单规则"})
            fs::copy(rules / folder, FDir.Path() / "program" / "系统数据" / folder, fs::copy_options::recursive);
    }
    void OpenProject()
    {
        FFolder = SavedProject("规则工程", {"一层"});
        FForm.show();
        FForm.OpenProjectFolder(FFolder, "规则工程");
        FNotifier.FMessages.clear();
    }
    // The data row of the first leaf called Name (the rule row comes first).
    static int LeafRow(TThunderGrid& Grid, const std::string& Name)
    {
        const std::vector<std::string> rows = GridRows(Grid, {"COL"});
        bool ruleSeen = false;
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            if (rows[static_cast<std::size_t>(r)] == Name) {
                if (ruleSeen)
                    return r;
                ruleSeen = true;
            }
        return -1;
    }
    // Reads the file into a list of its own, apart from the open project. The settings are
    // refreshed after loading, so that the getter answers from the loaded rules. A failed load
    // marks the test as failed but does not stop it.
    static std::string SavedWallRule(const fs::path& File)
    {
        TCaResvLenRuleList saved;
        EXPECT_EQ(saved.LoadFromFile(File), 0);
        saved.RefreshRuleSettings();
        return saved.GetWallThickRule();
    }

    kvld::test::TProgramDataScope FProgram{FDir.Path() / "program"};
    // XDG_DATA_HOME is where Linux programs keep user data; it is redirected so the test stays out
    // of the real home folder.
    kvld::test::TEnvVar FData{"XDG_DATA_HOME", (FDir.Path() / "data").string()};
    std::string FFolder;
};

TEST_F(TRulePagesWindow, AnAnswerOnTheQuotaPageIsSavedToTheProjectsRuleFile)
{
    OpenProject();
    auto* page = dynamic_cast<TfrmPrjComputeRule*>(ShowSettingTab(kvld::TSettingItem::CalcSettings, "工程定额规则"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    EXPECT_EQ(page->btnAcUpdateSysPre->text().toStdString(), "恢复为默认定额规则");
    EXPECT_EQ(page->btnAcImportPrjPre->text().toStdString(), "选择定额规则");
    TThunderGrid& grid = *page->tgPrjResvlen;
    const int row = LeafRow(grid, "墙厚规则");
    ASSERT_GE(row, 0);
    // LeafRow counts data rows while the grid edits by grid row, hence the conversion.
    grid.SetEditText(ColumnOf(grid, "Value"), grid.DataRowToGridRow(row), "折算厚度");
    // The argument true asks for the quota rules, false for the bill rules. This reference is read
    // again after the chooser ran, so choosing has to refill the list rather than replace it.
    TCaResvLenRuleListBase& rules = *FForm.GetProject()->GetCalcRuleList(true);
    EXPECT_EQ(rules.GetWallThickRule(), "折算厚度") << "applied at once";
    FForm.FindAction("actProjectSave")->trigger();
    const fs::path own = fs::path(FFolder) / "定额规则" / "定额规则.rul";
    EXPECT_EQ(SavedWallRule(own), "折算厚度");

    // The chooser lists the system files; the chosen rules are saved to the
    // project's own file again.
    page->RunRuleList = [](TfrmSysComputeRuleList& Dialog) {
        EXPECT_EQ(Dialog.windowTitle().toStdString(), "系统计算规则");
        EXPECT_EQ(Dialog.lsbSysRuleList->count(), 1);
        EXPECT_EQ(Dialog.lsbSysRuleList->item(0)->text().toStdString(), "默认计算规则");
        Dialog.btnSave->click();
        return Dialog.result();
    };
    page->actSelect->trigger();
    EXPECT_EQ(rules.GetWallThickRule(), "墙厚");
    // The row is looked up again, because the chosen rules may have changed the rows of the grid.
    EXPECT_EQ(grid.GetCellText(ColumnOf(grid, "Value"), grid.DataRowToGridRow(LeafRow(grid, "墙厚规则"))), "墙厚");
    FForm.FindAction("actProjectSave")->trigger();
    EXPECT_EQ(SavedWallRule(own), "墙厚");
    // The system file still has its own value: the "折算厚度" saved earlier went to the project's copy
    // alone.
    EXPECT_EQ(SavedWallRule(FDir.Path() / "program" / "系统数据" / "定额规则" / "默认计算规则.rul"), "墙厚");

    // The name is returned without the ending .rul and is still recognised as that of the default
    // file.
    page->ChooseSaveFile = [](const fs::path& Folder) { return Folder / "默认计算规则"; };
    page->actSaveAs->trigger();
    ASSERT_FALSE(FNotifier.FMessages.empty());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "系统默认文件不能覆盖！");
}

TEST_F(TRulePagesWindow, TheBillPageShowsTheProjectsBillRulesAndLetsThemGoOnClose)
{
    OpenProject();
    auto* page = dynamic_cast<TfrmPrjComputeQDRule*>(ShowSettingTab(kvld::TSettingItem::CalcSettings, "工程清单规则"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->btnAcImportPrjPre->text().toStdString(), "选择清单规则");
    TThunderGrid& grid = *page->tgPrjResvlen;
    EXPECT_GE(LeafRow(grid, "墙厚规则"), 0);
    // The pointers are equal, so the page edits the project's own list and not a copy.
    EXPECT_EQ(page->Logic().Rules(), FForm.GetProject()->GetCalcRuleList(false));
    FForm.FindAction("actProjectClose")->trigger();
    // The page widget outlives the project. It must drop its pointer and its rows on closing, or
    // the grid would go on reading rules that belong to a closed project.
    EXPECT_EQ(page->Logic().Rules(), nullptr);
    EXPECT_EQ(grid.DataProvider()->GetRowCount(), 0);
}

} // namespace
