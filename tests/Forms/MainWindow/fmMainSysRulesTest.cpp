// "系统定额规则" and "系统清单规则" through the real main window: each editor
// lists the rule files of its folder of a temporary program folder, the
// default first; the default is neither saved nor deleted; a file saved under
// a new name lands in the user's overlay and is deleted again; the drop-down
// writes "选中规则.xml".
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "Forms/Settings/fmSysComputeRule.h"
#include "Library/Xml/kvldXmlNode.h"
#include "support/EnvVar.h"
#include "support/ProgramDataScope.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

struct TSysRulesWindow : kvld::test::TMainWindowScene {
    TSysRulesWindow()
    {
        const fs::path shipped = fs::path(KVLD_RESOURCES) / "系统数据";
        // Copying a directory creates the target itself but not its parents, so the shared parent
        // folder has to exist before the copies below.
        fs::create_directories(Program() / "清单规则");
        fs::copy(shipped / "定额规则", Program() / "定额规则");
        fs::copy(shipped / "清单规则" / "08清单", Program() / "清单规则" / "08清单");
        // Two probes for the file filter: the upper-case extension must still be listed, as "B",
        // while "c.rul.bak" must not appear, because its last extension is a different one.
        fs::copy_file(Program() / "定额规则" / "默认计算规则.rul", Program() / "定额规则" / "B.RUL");
        fs::copy_file(Program() / "定额规则" / "默认计算规则.rul", Program() / "定额规则" / "c.rul.bak");
    }
    fs::path Program() const { return FDir.Path() / "program" / "系统数据"; }
    fs::path User() const { return FDir.Path() / "data" / "KVLD2010" / "系统数据"; }
    static std::vector<std::string> Items(const QListWidget& List)
    {
        std::vector<std::string> items;
        for (int i = 0; i < List.count(); ++i)
            items.push_back(List.item(i)->text().toStdString());
        return items;
    }
    // Gives an empty text when nothing was reported yet, so a missing message fails the comparison
    // instead of reading the back of an empty vector.
    std::string Last() const { return FNotifier.FMessages.empty() ? "" : FNotifier.FMessages.back().FText; }

    kvld::test::TProgramDataScope FProgram{FDir.Path() / "program"};
    kvld::test::TEnvVar FData{"XDG_DATA_HOME", (FDir.Path() / "data").string()};
};

TEST_F(TSysRulesWindow, TheQuotaEditorListsSavesAndDeletesRuleFiles)
{
    int runs = 0;
    FForm.RunSysComputeRule = [&](TfrmSysComputeRuleBase& Editor) {
        ++runs;
        // Both rule editors reach the same hook through their common base, so the cast checks that
        // this action opened the quota one.
        ASSERT_NE(dynamic_cast<TfrmSysComputeRule*>(&Editor), nullptr);
        EXPECT_EQ(Editor.windowTitle().toStdString(), "定额规则");
        EXPECT_EQ(Items(*Editor.lstRuleFileList), (std::vector<std::string>{"默认计算规则", "B"}));
        EXPECT_EQ(Editor.lstRuleFileList->currentRow(), 0);
        EXPECT_GT(Editor.tgPrecisions->DataProvider()->GetRowCount(), 0);
        // Row 0, the default rule, is still the current one, so both this click and the delete
        // after it must end in a refusal.
        Editor.BitBtnSave->click();
        EXPECT_EQ(Last(), "系统默认规则不允许保存！");
        Editor.BitBtnDel->click();
        EXPECT_EQ(Last(), "系统默认规则文件不能删除！");

        // Saved under a new name: listed, selected, in the user's folder.
        Editor.Logic().AskName = [] { return std::optional<std::string>("工地规则"); };
        // The name comes from AskName, which therefore has to be set before the click.
        Editor.BitBtnReSave->click();
        EXPECT_EQ(Last(), "规则【默认计算规则】已另存为新规则【工地规则】！");
        EXPECT_TRUE(fs::is_regular_file(User() / "定额规则" / "工地规则.rul"));
        const std::vector<std::string> items = Items(*Editor.lstRuleFileList);
        ASSERT_EQ(items.size(), 3u);
        // The new rule is looked up through the current row, so the test does not depend on where
        // in the list it is inserted.
        EXPECT_EQ(items[static_cast<std::size_t>(Editor.lstRuleFileList->currentRow())], "工地规则");

        // The choice for new projects.
        Editor.RzComboBox1->setCurrentIndex(2);
        // Entry 2 is the third one, the rule just saved. The choice is stored as a file name with
        // its extension, "工地规则.rul", whereas the list shows "工地规则".
        kvld::TXmlDocument choice;
        ASSERT_TRUE(choice.LoadFromFile(User() / "定额规则" / "选中规则.xml"));
        EXPECT_EQ(choice.Root().Name(), "SelectFileName");
        EXPECT_EQ(choice.Root().Text(), "工地规则.rul");

        // Deleting asks first, so the answer must be in place before the click. The question is
        // then the last message, and the list is back to its two entries.
        FNotifier.FAnswer = true;
        Editor.BitBtnDel->click();
        EXPECT_EQ(Last(), "请确认是否删除【工地规则】？");
        EXPECT_FALSE(fs::exists(User() / "定额规则" / "工地规则.rul"));
        EXPECT_EQ(Items(*Editor.lstRuleFileList), (std::vector<std::string>{"默认计算规则", "B"}));
        Editor.BitBtnExit->click();
    };
    FForm.FindAction("actSetComputeRule")->trigger();
    EXPECT_EQ(runs, 1);
    // The default rule was current when save and delete were clicked, so its file in the program
    // folder must have survived both.
    EXPECT_TRUE(fs::is_regular_file(Program() / "定额规则" / "默认计算规则.rul"));
}

TEST_F(TSysRulesWindow, TheBillEditorWithoutAProjectWorksOnThe2008Folder)
{
    FForm.RunSysComputeRule = [&](TfrmSysComputeRuleBase& Editor) {
        ASSERT_NE(dynamic_cast<TfrmSysComputeQDRule*>(&Editor), nullptr);
        EXPECT_EQ(Editor.windowTitle().toStdString(), "清单规则");
        // No project is opened here, and "08清单" is the one bill folder the fixture copied, so
        // these names can only come from there.
        EXPECT_EQ(Items(*Editor.lstRuleFileList), (std::vector<std::string>{"默认计算规则", "清单规则"}));
        EXPECT_EQ(Editor.RzComboBox1->currentIndex(), 0) << "the first chosen";
        Editor.lstRuleFileList->setCurrentRow(1);
        // Setting the current row in code does not make Qt send itemClicked, so the signal is
        // emitted by hand to take the path of a user's click; the logic must then name the rule of
        // row 1.
        emit Editor.lstRuleFileList->itemClicked(Editor.lstRuleFileList->item(1));
        EXPECT_EQ(Editor.Logic().CurrentName(), "清单规则");
        Editor.BitBtnExit->click();
    };
    FForm.FindAction("actSetComputeQDRule")->trigger();
}

} // namespace
