/*
 * Drives the main window's roads for making, opening, saving, copying and closing a project, on
 * real files in a temporary folder. A test usually saves a project through the application context
 * first and then lets the window open it. Dialogs and wizards are replaced by callbacks set on the
 * window, message texts are collected by the notifier, and the three-way questions land in
 * FQuestions. Failing disks are played by a fault scope that lasts for one block. The context has
 * one current document, which the window shares, so preparing another project closes the one that
 * is open.
 */
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaBluePrintMediator.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Rules/unCaResvLenRuleListBase.h"
#include "Forms/Project/unCaHistoryPrj.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Forms/Settings/fmPrjBluePrintSetting.h"
#include "Platform/Core/kvldFileFault.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/UiTestSupport.h"
#include "Platform/Ui/kvldMessageFormPlan.h"
#include "Platform/Ui/unCaMessageShowEx.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <deque>
#include <fstream>

namespace fs = std::filesystem;
using kvld::test::TTempFolder;

namespace {


// The lifecycle's roads over the scene's window.
struct TLifecycle : kvld::test::TMainWindowScene {
    // A project saved into the folder Name of the temporary folder (closed afterwards).
    std::string SavedProject(const std::string& Name, int Saves = 1)
    {
        // The empty last part gives the path a trailing separator, the form in which
        // GetFolderPath() is compared later.
        const std::string folder = (FDir.Path() / Name / "").string();
        TCaDocument& document = kvld::AppContext()->NewDocument();
        document.SetFolder(folder);
        for (int i = 0; i < Saves; ++i) {
            // Each save stores another name, so the files differ: with two saves of "工程A" the main
            // file holds "工程A1" and its backup "工程A0".
            document.GetProject()->SetName(Name + std::to_string(i));
            // Starts at 1, so that a save which never sets the result fails the check too.
            int result = 1;
            document.Save(result);
            EXPECT_EQ(result, 0);
        }
        // Closes the current document of the context, which is also the window's. A test that had
        // a project open must open it again afterwards.
        kvld::AppContext()->CloseDocument();
        return folder;
    }

    // Tests compare the whole list, so one message too many fails as well as one too few.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> texts;
        for (const auto& message : FNotifier.FMessages)
            texts.push_back(message.FText);
        return texts;
    }
};

using Texts = std::vector<std::string>;

} // namespace

TEST_F(TLifecycle, SavingKeepsTheLastSaveAsBackupAndSavesAgainAfterAFailedSave)
{
    TCaDocument& document = kvld::AppContext()->NewDocument();
    const fs::path folder = FDir.Path() / "A";
    document.SetFolder((folder / "").string());
    const fs::path main = folder / kMainFileName;
    // Returns 0 on success and says nothing by itself: the list checked below holds just the text
    // of the save action.
    EXPECT_EQ(FForm.SaveProject(false), 0);
    const std::string first = TTempFolder::Read(main);
    // Changes the content, so that the main file and its backup can be told apart after the second
    // save.
    document.GetProject()->SetName("第二次");
    FForm.actProjectSaveExecute();
    EXPECT_EQ(Shown(), Texts{"工程保存完毕!"});
    EXPECT_EQ(TTempFolder::Read(fs::path(main.native() + ".bak")), first);
    EXPECT_NE(TTempFolder::Read(main), first);

    // A save that cannot write leaves the files of the last one; the changes
    // stay, and a save to another place takes them there.
    FNotifier.FMessages.clear();
    fs::remove(main);
    // A directory now stands where the main file belongs, and its child keeps it from being
    // removed like an empty one. The save therefore cannot put its file there.
    fs::create_directory(main);
    fs::create_directory(main / "x");
    document.GetProject()->SetQDLibName("清单库甲");
    document.GetProject()->SetDirty(true);
    EXPECT_EQ(FForm.SaveProject(false), 1);
    EXPECT_EQ(document.GetProject()->GetOperState(), posSaveFailed);
    EXPECT_TRUE(document.GetProject()->Modified());
    // The failed save has not replaced the good backup either.
    EXPECT_EQ(TTempFolder::Read(fs::path(main.native() + ".bak")), first);
    FForm.ChooseSaveAsTarget = [&](const std::string&) -> std::optional<TfrmMain::TSaveAsChoice> {
        return TfrmMain::TSaveAsChoice{(FDir.Path() / "新目录").string(), "工程B"};
    };
    FForm.actProjectSaveAsExecute();
    // The question to save in place first is answered yes: that save fails again.
    EXPECT_EQ(Shown(), (Texts{"保存出错！", "工程尚未保存，是否保存对工程的修改？", "保存出错！", "工程另存为完毕!"}));
    ASSERT_NE(FForm.GetProject(), nullptr);
    // The value was set after the last good save, so it can have reached the copy only from the
    // project in memory.
    EXPECT_EQ(FForm.GetProject()->GetQDLibName(), "清单库甲");
    EXPECT_EQ(FForm.GetDocument()->GetFolderPath(), (FDir.Path() / "新目录" / "工程B" / "").string());
    EXPECT_FALSE(FForm.GetProject()->Modified());
}

TEST_F(TLifecycle, AFailedSaveCanBeSavedAgainAndClosingAsksBeforeDroppingTheChanges)
{
    const std::string folder = SavedProject("工程A");
    FForm.OpenProjectFolder(folder, "工程A");
    TCaProject* project = FForm.GetProject();
    ASSERT_NE(project, nullptr);
    project->SetQDLibName("清单库甲");
    project->SetDirty(true);
    // A disabled QAction ignores trigger(), so the action is enabled by hand first.
    const auto trigger = [&](const char* Name) {
        QAction* action = FForm.FindAction(Name);
        ASSERT_NE(action, nullptr) << Name;
        action->setEnabled(true);
        action->trigger();
    };
    // The disk is full for every write of the save.
    const auto diskFull = [](kvld::TFileCall Call) { return Call == kvld::TFileCall::Write ? ENOSPC : 0; };
    {
        // The scope asks the function before each file call: ENOSPC makes a write fail, and 0 lets
        // the other calls through. It ends with the block.
        const kvld::TFileFaultScope full(diskFull);
        trigger("actProjectSave");
    }
    // The rule files that could not be written are named before it.
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().back(), "保存出错！");
    EXPECT_EQ(project->GetOperState(), posSaveFailed);
    EXPECT_TRUE(project->Modified());

    // Closing the window asks; a save that fails again asks again, and Cancel
    // keeps the project open with its changes.
    std::deque<int> answers{kvld::mrYes, kvld::mrCancel};
    FForm.AskYesNoCancel = [&](std::string_view Text) {
        FQuestions.emplace_back(Text);
        const int answer = answers.empty() ? kvld::mrCancel : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    };
    {
        const kvld::TFileFaultScope full(diskFull);
        EXPECT_FALSE(FForm.close());
        // Closing the window has used up both answers, so the close action gets its own pair.
        answers = {kvld::mrYes, kvld::mrCancel};
        trigger("actProjectClose");
    }
    // Two questions from closing the window and two from the close action, which words its
    // question differently.
    EXPECT_EQ(FQuestions, (Texts{"工程尚未保存，是否保存对工程的修改？", "工程尚未保存，是否保存对工程的修改？",
                                 "当前工程尚未保存，是否保存对工程的修改？", "当前工程尚未保存，是否保存对工程的修改？"}));
    // The same object as before: the project was kept, not closed and opened again.
    ASSERT_EQ(FForm.GetProject(), project);
    EXPECT_TRUE(project->Modified());

    // Once the disk has room, saving again writes the changes.
    FNotifier.FMessages.clear();
    trigger("actProjectSave");
    EXPECT_EQ(Shown(), Texts{"工程保存完毕!"});
    EXPECT_EQ(project->GetOperState(), posIdle);
    EXPECT_FALSE(project->Modified());
    trigger("actProjectClose");
    ASSERT_EQ(FForm.GetDocument(), nullptr);
    FNotifier.FMessages.clear();
    FForm.OpenProjectFolder(folder, "工程A");
    ASSERT_NE(FForm.GetProject(), nullptr);
    // Read back from the disk after a real close, so the save after the failures did write the
    // change.
    EXPECT_EQ(FForm.GetProject()->GetQDLibName(), "清单库甲");
    EXPECT_TRUE(Shown().empty()) << "the last save succeeded: no restore is offered";
}

TEST_F(TLifecycle, TheFolderRoadOpensTheProjectUnderItsName)
{
    const std::string folder = SavedProject("工程A");
    FForm.OpenProjectFolder(folder, "工程A");
    ASSERT_NE(FForm.GetProject(), nullptr);
    // The file stores the name "工程A0", so the name given to the opening wins, and taking it does
    // not mark the project as modified.
    EXPECT_EQ(FForm.GetProject()->GetName(), "工程A");
    EXPECT_EQ(FForm.GetDocument()->GetFolderPath(), folder);
    EXPECT_FALSE(FForm.GetProject()->Modified());
    EXPECT_TRUE(Shown().empty());

    // A second folder: the first project is closed first, asking about its changes.
    const std::string other = SavedProject("工程B");
    // Saving "工程B" went through the shared context and closed the first project, so it is opened
    // again before it is changed.
    FForm.OpenProjectFolder(folder, "工程A");
    FForm.GetProject()->SetDirty(true);
    // No at the question drops the changes, and the second project opens all the same.
    FNotifier.FAnswer = false;
    FForm.OpenProjectFolder(other, "工程B");
    EXPECT_EQ(Shown(), Texts{"工程尚未保存，是否保存对工程的修改？"});
    EXPECT_EQ(FForm.GetProject()->GetName(), "工程B");
}

TEST_F(TLifecycle, AFailedLastSaveOffersTheBackupBeforeOpening)
{
    // Two saves, so that a backup exists which differs from the main file.
    const std::string folder = SavedProject("工程A", 2);
    const fs::path main = fs::path(folder) / kMainFileName;
    const std::string backup = TTempFolder::Read(fs::path(main.native() + ".bak"));
    // With this status file the opening takes the last save for a failed one, as the question
    // below shows.
    FDir.Write("工程A/TmpData/PrjStatus.mf", "4\n");
    FNotifier.FAnswer = true;
    FForm.OpenProjectFolder(folder, "工程A");
    // Agreeing puts the backup in the main file's place before the project is read.
    EXPECT_EQ(TTempFolder::Read(main), backup);
    ASSERT_NE(FForm.GetProject(), nullptr);
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(FNotifier.FMessages[0].FKind, kvld::TMessageKind::Confirmation);
    EXPECT_EQ(FNotifier.FMessages[0].FText, "工程文件上次保存失败，可能已损坏！\r\n\r\n是否恢复到最后一次正确保存的结果？");

    // Without a backup nothing opens.
    FForm.CloseProjectViews();
    FNotifier.FMessages.clear();
    fs::remove(fs::path(main.native() + ".bak"));
    // Written again, so that this opening meets the same state whatever the first one left in the
    // folder.
    FDir.Write("工程A/TmpData/PrjStatus.mf", "4\n");
    FForm.OpenProjectFolder(folder, "工程A");
    EXPECT_EQ(FForm.GetDocument(), nullptr);
    EXPECT_EQ(Shown().back(), "未能找到最后一次保存结果，无法继续！");
}

TEST_F(TLifecycle, OldFileVersionsAreRefusedOrChecked)
{
    // Writes a main file with little more than a header, in a folder named after the version:
    // "1.00.0008" goes into "V1.00.0008".
    const auto mainFile = [&](const char* Version) {
        return FDir.Write(std::string("V") + Version + "/" + kMainFileName,
                          std::string(R"(<CALCEXPRDOC><HEADER ENCRYPT="F" COMPRESS="F"><PROJECT NM="x" FILEVER=")")
                              + Version + R"("/></HEADER></CALCEXPRDOC>)");
    };
    const fs::path refused = mainFile("1.00.0008");
    FForm.OpenProjectFolder(refused.parent_path().string() + "/", "V");
    EXPECT_EQ(FForm.GetDocument(), nullptr);
    EXPECT_EQ(Shown(), Texts{"工程文件版本较低，无法兼容"});

    FNotifier.FMessages.clear();
    // Opening the file directly refuses the version with the same text as opening its folder.
    EXPECT_FALSE(FForm.OpenProjectFile("V", refused));
    EXPECT_EQ(Shown(), Texts{"工程文件版本较低，无法兼容"});

    // An old project with parapets is told to redraw them, and the check goes on.
    FNotifier.FMessages.clear();
    const fs::path old = mainFile("1.00.0005");
    FDir.Write("V1.00.0005/构件分类库/s.xml", R"(<L><S CSC="栏板"/></L>)");
    // CheckProjectFolder() may change the path it is given, so it gets a copy.
    fs::path path = old;
    // Called by itself, without opening the project: for this version the check shows the hint and
    // still answers true.
    EXPECT_TRUE(FForm.CheckProjectFolder(old.parent_path().string() + "/", path));
    EXPECT_EQ(Shown(), Texts{"因版本兼容问题，请重新绘制栏板和散水构件！"});
}

TEST_F(TLifecycle, ADamagedMainFileIsRestoredOnlyWhenTheUserAgrees)
{
    const std::string folder = SavedProject("工程A", 2);
    const fs::path main = fs::path(folder) / kMainFileName;
    // The header is never closed, so the file no longer reads as XML.
    FDir.Write(fs::path("工程A") / kMainFileName, "<CALCEXPRDOC><HEADER>");
    // The file road is called directly here, so the document it loads into is made first.
    kvld::AppContext()->NewDocument();
    FNotifier.FAnswer = false;
    EXPECT_FALSE(FForm.OpenProjectFile("工程A", main));
    EXPECT_EQ(Shown(), (Texts{"工程文件已损坏！\r\n\r\n是否恢复到最后一次正确保存的结果？", "工程文件已损坏，打开失败！"}));

    FNotifier.FMessages.clear();
    FNotifier.FAnswer = true;
    // The file is still the damaged one: after a refusal the backup is still there, and the same
    // call succeeds once the answer is yes.
    EXPECT_TRUE(FForm.OpenProjectFile("工程A", main));
    EXPECT_EQ(FForm.GetProject()->GetName(), "工程A");
    // The file was recorded as a recent project.
    EXPECT_EQ(FReader.GetRecentProjects().front(), main.string());

    // The folder road says so too when nothing restores.
    FForm.CloseProjectViews();
    // The restore above has mended the main file, so it is damaged again, and this time the backup
    // goes too.
    FDir.Write(fs::path("工程A") / kMainFileName, "<CALCEXPRDOC><HEADER>");
    fs::remove(fs::path(main.native() + ".bak"));
    FNotifier.FMessages.clear();
    EXPECT_NO_THROW(FForm.OpenProjectFolder(folder, "工程A"));
    EXPECT_EQ(FForm.GetDocument(), nullptr);
    EXPECT_EQ(Shown().back(), "工程文件已损坏，打开失败！");
}

TEST_F(TLifecycle, TheFolderRoadTakesTheOlderMainFileName)
{
    FDir.Write("旧/Velcar安装工程主文件.caf", "<CALCEXPRDOC><HEADER><PROJECT NM=\"x\" FILEVER=\"1.00.0015\"/></HEADER></CALCEXPRDOC>");
    const std::string folder = (FDir.Path() / "旧" / "").string();
    fs::path main = fs::path(folder) / kMainFileName;
    // The path goes in with the current file name, which is not in the folder, and comes back with
    // the older name that was found.
    EXPECT_TRUE(FForm.CheckProjectFolder(folder, main));
    EXPECT_EQ(main.filename().string(), "Velcar安装工程主文件.caf");
    // A folder with no main file under either name: the check answers false and calls the project
    // damaged.
    TTempFolder empty;
    main = empty.Path() / kMainFileName;
    EXPECT_FALSE(FForm.CheckProjectFolder((empty.Path() / "").string(), main));
    EXPECT_EQ(Shown(), Texts{"工程文件已损坏，打开失败！"});
}

TEST_F(TLifecycle, TheCommandLineFileNeedsAProjectFolderAroundIt)
{
    // The file lies alone in its folder, as when it is opened from inside an archive. Its content
    // is no project, yet the message is about unpacking, so the surroundings are judged first.
    const fs::path lone = FDir.Write("解压/" + std::string(kMainFileName), "x");
    FForm.OpenProjectFromCommandLine(lone);
    EXPECT_EQ(Shown(), Texts{"不能直接打开压缩文件中的工程文件，请先解压！"});
    EXPECT_EQ(FForm.GetDocument(), nullptr);

    const std::string folder = SavedProject("工程C");
    FForm.OpenProjectFromCommandLine(fs::path(folder) / kMainFileName);
    ASSERT_NE(FForm.GetProject(), nullptr);
    EXPECT_EQ(FForm.GetProject()->GetName(), "工程C");
}

TEST_F(TLifecycle, TheRibbonOpensTheProjectChosenInTheDialog)
{
    const std::string folder = SavedProject("工程A");
    std::vector<std::string> asked;
    int completed = 0;
    // Current is the folder of the project that is open, empty when there is none; the list asked
    // is checked for both cases.
    FForm.ChooseProjectToOpen = [&](const std::string& Current) -> std::optional<TfrmMain::TOpenChoice> {
        asked.push_back(Current);
        return TfrmMain::TOpenChoice{"工程A", fs::path(folder) / kMainFileName};
    };
    FForm.EnsureCalcSettings = [&](TCaDocument&) { ++completed; };
    FForm.actProjectOpenExecute();
    ASSERT_NE(FForm.GetProject(), nullptr);
    EXPECT_EQ(FForm.GetProject()->GetName(), "工程A");
    EXPECT_EQ(completed, 1);

    // Cancel at the question keeps the modified project; cancelling the dialog too.
    FForm.GetProject()->SetDirty(true);
    // Cancel at the question stops before the dialog, so the list asked does not grow.
    FAnswer = kvld::mrCancel;
    FForm.actProjectOpenExecute();
    EXPECT_EQ(asked, Texts{""});
    // No lets the dialog come up, and nullopt is its own Cancel. The modified project stays open
    // even then.
    FAnswer = kvld::mrNo;
    FForm.ChooseProjectToOpen = [&](const std::string& Current) -> std::optional<TfrmMain::TOpenChoice> {
        asked.push_back(Current);
        return std::nullopt;
    };
    FForm.actProjectOpenExecute();
    EXPECT_EQ(asked, (Texts{"", folder}));
    EXPECT_NE(FForm.GetProject(), nullptr);

    // A missing file leaves no project open.
    FForm.ChooseProjectToOpen = [&](const std::string&) -> std::optional<TfrmMain::TOpenChoice> {
        return TfrmMain::TOpenChoice{"无", FDir.Path() / "无" / kMainFileName};
    };
    FForm.actProjectOpenExecute();
    // The project that was open before is gone as well: it was closed before the chosen file
    // turned out not to exist.
    EXPECT_EQ(FForm.GetDocument(), nullptr);
    EXPECT_EQ(Shown().back(), "该工程文件不存在！");
}

TEST_F(TLifecycle, SaveAsCopiesTheProjectWithItsOtherFilesAndOpensTheCopy)
{
    const std::string folder = SavedProject("工程A");
    // A file that the project's save does not write itself. It has to reach the copy along with
    // the rest of the folder.
    FDir.Write("工程A/图纸/一层.dxf", "drawing");
    FForm.OpenProjectFolder(folder, "工程A");
    std::string proposed;
    FForm.ChooseSaveAsTarget = [&](const std::string& Name) -> std::optional<TfrmMain::TSaveAsChoice> {
        proposed = Name;
        return TfrmMain::TSaveAsChoice{(FDir.Path() / "新目录").string(), "工程B"};
    };
    FForm.actProjectSaveAsExecute();
    EXPECT_EQ(proposed, "工程A");
    const fs::path target = FDir.Path() / "新目录" / "工程B";
    EXPECT_TRUE(fs::is_regular_file(target / kMainFileName));
    EXPECT_EQ(TTempFolder::Read(target / "图纸" / "一层.dxf"), "drawing");
    ASSERT_NE(FForm.GetProject(), nullptr);
    EXPECT_EQ(FForm.GetProject()->GetName(), "工程B");
    EXPECT_EQ(FForm.GetDocument()->GetFolderPath(), (target / "").string());
    EXPECT_EQ(Shown(), Texts{"工程另存为完毕!"});
    // The old project is as it was.
    EXPECT_TRUE(fs::is_regular_file(fs::path(folder) / kMainFileName));
}

TEST_F(TLifecycle, TheWindowClosesWithoutAQuestionWhenNothingIsUnsaved)
{
    // With no project open there is nothing to ask about.
    EXPECT_TRUE(FForm.FormCloseQuery());
    const std::string folder = SavedProject("工程A");
    FForm.OpenProjectFolder(folder, "工程A");
    EXPECT_TRUE(FForm.FormCloseQuery());
    EXPECT_TRUE(FQuestions.empty());
    FForm.GetProject()->SetDirty(true);
    FAnswer = kvld::mrCancel;
    EXPECT_FALSE(FForm.close());
    FAnswer = kvld::mrYes;
    // Yes saves first and then lets the window close, hence the message about the save below.
    EXPECT_TRUE(FForm.FormCloseQuery());
    EXPECT_EQ(Shown(), Texts{"工程保存完毕!"});
    // One question for each of the two attempts with unsaved changes, and none for the two calls
    // before them.
    EXPECT_EQ(FQuestions, (Texts{"工程尚未保存，是否保存对工程的修改？", "工程尚未保存，是否保存对工程的修改？"}));
}

TEST_F(TLifecycle, ANewProjectIsSavedByTheWizardsChoiceOrNotMadeAtAll)
{
    // nullopt is the wizard's Cancel: the document made for it is dropped again.
    FForm.RunNewProjectWizard = [](TCaDocument&) -> std::optional<bool> { return std::nullopt; };
    FForm.actProjectNewExecute();
    EXPECT_EQ(FForm.GetDocument(), nullptr);

    const fs::path folder = FDir.Path() / "新工程";
    FForm.RunNewProjectWizard = [&](TCaDocument& Document) -> std::optional<bool> {
        Document.SetFolder((folder / "").string());
        Document.GetProject()->SetName("新工程");
        // The value answers whether the sheets' scales are to be imported. With false the project
        // is still made and saved.
        return false;
    };
    FForm.actProjectNewExecute();
    ASSERT_NE(FForm.GetProject(), nullptr);
    EXPECT_TRUE(fs::is_regular_file(folder / kMainFileName));
    EXPECT_EQ(FForm.GetProject()->GetOperState(), posIdle);
    EXPECT_EQ(FReader.GetRecentProjects().front(), (folder / kMainFileName).string());
}

// "自动导入CAD图纸比例尺": each sheet of the new project is shown once and
// takes the scale its CAD drawing keeps; a sheet whose scale is set keeps it.
// Without the choice only the sheet the project opens on is shown.
TEST_F(TLifecycle, ANewProjectsSheetsTakeTheirCadScalesWhenTheWizardAsks)
{
    const fs::path folder = FDir.Path() / "新工程";
    // A small DXF drawing in pairs of group code and value: one line on layer 0 from (0, 0) to
    // (1000, 1000).
    const std::string dxf = "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1000\n21\n1000\n0\nENDSEC\n0\nEOF\n";
    const char* const names[] = {"一层平面", "二层平面", "三层平面"};
    for (const char* name : names)
        FDir.Write(fs::path("新工程") / kBluePrintFolder / (std::string(name) + ".dxf"), dxf);
    for (const bool importScales : {true, false}) {
        // Both rounds use the same folder. The main file of the first is removed so that the
        // second starts as a new project, while the drawings stay.
        fs::remove(folder / kMainFileName);
        FForm.RunNewProjectWizard = [&](TCaDocument& Document) -> std::optional<bool> {
            Document.SetFolder((folder / "").string());
            for (const char* name : names)
                TCaBluePrintMediator::CreateBluePrint(*Document.GetProject(),
                                                      folder / kBluePrintFolder / (std::string(name) + ".dxf"), name,
                                                      "1:1", 1);
            // Entries count from 0, so this is the third sheet. Its scale is set before the window
            // shows any sheet.
            Document.GetProject()->GetBluePrintList()->EntryAt(2)->SetHorzScale(7);
            return importScales;
        };
        FForm.FindAction("actProjectNew")->trigger();
        ASSERT_NE(FForm.GetProject(), nullptr) << importScales;
        TCaBluePrintList& sheets = *FForm.GetProject()->GetBluePrintList();
        ASSERT_EQ(sheets.GetCount(), 3);
        // The second sheet is checked because the project does not open on it: it gets a scale
        // only if the import shows it.
        EXPECT_EQ(sheets.EntryAt(1)->GetHorzScaleSet(), importScales);
        EXPECT_EQ(sheets.EntryAt(2)->GetHorzScale(), 7) << "a set scale is kept";
        // Without this the close would ask about unsaved changes before the next round.
        FForm.GetProject()->SetDirty(false);
        FForm.actProjectCloseExecute();
    }
}

// "楼层设置" comes up by itself for the wizard's project, whose floors are
// still to be set; an opened or an imported project does not bring it up.
TEST_F(TLifecycle, OnlyTheWizardsProjectBringsUpTheFloorSettings)
{
    const std::string opened = SavedProject("工程A");
    // Returns a function that gives the document its folder and name, so both wizards below
    // prepare their project in the same way.
    const auto made = [this](const char* Name) {
        return [this, Name](TCaDocument& Document) {
            Document.SetFolder((FDir.Path() / Name / "").string());
            Document.GetProject()->SetName(Name);
        };
    };
    FForm.RunNewProjectWizard = [&](TCaDocument& Document) -> std::optional<bool> {
        made("新工程")(Document);
        return false;
    };
    FForm.RunImportIfcWizard = [&](TCaDocument& Document) {
        made("模型工程")(Document);
        return true;
    };
    FForm.ChooseProjectToOpen = [&](const std::string&) -> std::optional<TfrmMain::TOpenChoice> {
        return TfrmMain::TOpenChoice{"工程A", fs::path(opened) / kMainFileName};
    };
    // Does nothing, so the opening is not held up by a step of its own while the form's visibility
    // is checked.
    FForm.EnsureCalcSettings = [](TCaDocument&) {};
    FForm.show();
    struct TRoad {
        const char* Action;
        bool Shown;
    };
    // The new project comes first and last: the form must also come up again after two roads that
    // left it hidden.
    for (const TRoad& road : {TRoad{"actProjectNew", true}, TRoad{"actProjectOpen", false},
                              TRoad{"actImportIFC", false}, TRoad{"actProjectNew", true}}) {
        // Hidden before each road, so that its visibility afterwards comes from that road alone.
        FForm.GetFloorSettingForm()->hide();
        FForm.FindAction(road.Action)->trigger();
        ASSERT_NE(FForm.GetProject(), nullptr) << road.Action;
        EXPECT_EQ(FForm.GetFloorSettingForm()->isVisible(), road.Shown) << road.Action;
    }
}

// Behind a wizard the ribbon's project actions are disabled: its document is
// current, its project not made yet. They are enabled again for the project
// made, also where an open project was closed for the wizard.
TEST_F(TLifecycle, TheProjectActionsAreDisabledBehindAWizard)
{
    const char* const projectActions[] = {"actProjectSave", "actProjectClose", "actBluePrintSetting", "actPrjReCalc",
                                          "actSummaryReport"};
    // Filled while a wizard runs and compared with an empty list afterwards, so a failure names
    // the actions that were enabled.
    std::vector<std::string> enabledBehind;
    const auto look = [&] {
        // As the ribbon's timer runs while the wizard waits for the user.
        FForm.ActionManager1Update();
        for (const char* name : projectActions)
            if (FForm.FindAction(name)->isEnabled())
                enabledBehind.push_back(name);
    };
    FForm.RunNewProjectWizard = [&](TCaDocument& Document) -> std::optional<bool> {
        EXPECT_EQ(FForm.GetDocument(), &Document);
        look();
        Document.SetFolder((FDir.Path() / "新工程" / "").string());
        return false;
    };
    FForm.RunImportIfcWizard = [&](TCaDocument& Document) {
        look();
        Document.SetFolder((FDir.Path() / "模型工程" / "").string());
        return true;
    };
    // In the second round the project made in the first is still open and has to be closed for the
    // wizard.
    for (const char* wizard : {"actProjectNew", "actImportIFC"}) {
        FForm.FindAction(wizard)->trigger();
        EXPECT_EQ(enabledBehind, Texts{}) << wizard;
        ASSERT_NE(FForm.GetProject(), nullptr);
        FForm.ActionManager1Update();
        for (const char* name : projectActions)
            EXPECT_TRUE(FForm.FindAction(name)->isEnabled()) << wizard << " " << name;
    }
}

TEST_F(TLifecycle, ASaveAsThatCannotWriteLeavesTheProjectInItsOwnFolder)
{
    const std::string folder = SavedProject("工程A");
    FForm.OpenProjectFolder(folder, "工程A");
    const std::string before = TTempFolder::Read(fs::path(folder) / kMainFileName);
    FForm.ChooseSaveAsTarget = [&](const std::string&) -> std::optional<TfrmMain::TSaveAsChoice> {
        return TfrmMain::TSaveAsChoice{(FDir.Path() / "新目录").string(), "工程B"};
    };
    {
        // Here every file call the scope sees fails, not just the writes, so the copy cannot get
        // past its first one.
        const kvld::TFileFaultScope full([](kvld::TFileCall) { return ENOSPC; });
        // The error leaves the action as an exception. The checks below then make sure that the
        // document still belongs to its old folder.
        EXPECT_ANY_THROW(FForm.actProjectSaveAsExecute());
    }
    ASSERT_NE(FForm.GetDocument(), nullptr);
    // A later save cannot go into the staging folder, which is gone.
    EXPECT_EQ(FForm.GetDocument()->GetFolderPath(), folder);
    EXPECT_EQ(TTempFolder::Read(fs::path(folder) / kMainFileName), before);
    EXPECT_FALSE(fs::exists(FDir.Path() / "新目录" / "工程B"));
}

TEST_F(TLifecycle, AProjectWhoseDeductionTableDoesNotReadOpensAndTellsItOnce)
{
    const std::string folder = SavedProject("工程A");
    const fs::path table = fs::path(folder) / "计算规则" / "构件截断规则.rul";
    fs::create_directories(table.parent_path());
    const std::string broken = "<BreakRuleList><RULE CODE=\"a\">";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the project opens. Binary mode keeps the bytes as they are for the comparison below.
    std::ofstream(table, std::ios::binary) << broken;
    FForm.OpenProjectFolder(folder, "工程A");
    ASSERT_NE(FForm.GetProject(), nullptr);
    EXPECT_EQ(FForm.GetProject()->GetName(), "工程A");
    EXPECT_EQ(Shown(), Texts{kvld::UnreadableRuleFileText(table)});
    FForm.actProjectSaveExecute();
    // Saving must not replace the unreadable table: the user's file keeps its content byte for
    // byte.
    EXPECT_EQ(TTempFolder::Read(table), broken);
}

// The question before a changed project closes is the program's own message
// dialog, as every other message: "询问" with 是, 否 and 取消; 取消 keeps
// the project and its changes.
TEST_F(TLifecycle, TheCloseQuestionIsTheProgramsMessageDialog)
{
    FForm.OpenProjectFolder(SavedProject("工程A"), "工程A");
    TCaProject* project = FForm.GetProject();
    ASSERT_NE(project, nullptr);
    project->SetDirty(true);
    // Takes away the scene's ready answer, so that the window shows its real dialog.
    FForm.AskYesNoCancel = nullptr;
    FForm.show();
    std::string title;
    std::vector<std::string> buttons;
    // Set up before the close action, which blocks until the dialog is answered.
    OnNextModal([&](QWidget* Modal) {
        auto* box = qobject_cast<TMessageFormEx*>(Modal);
        ASSERT_NE(box, nullptr) << Modal->metaObject()->className();
        title = box->windowTitle().toStdString();
        // Button() gives null for a button the dialog does not have, so the count checked below
        // shows how many of the three exist.
        for (const kvld::TMsgDlgBtn kind : {kvld::TMsgDlgBtn::mbYes, kvld::TMsgDlgBtn::mbNo, kvld::TMsgDlgBtn::mbCancel})
            if (QPushButton* button = box->Button(kind))
                buttons.push_back(button->text().toStdString());
        if (const char* folder = std::getenv("KVLD_ROAD_SCREENSHOTS"))
            box->grab().save(QString::fromStdString(std::string(folder) + "/close-question.png"));
        // Ends the dialog, so that actProjectCloseExecute() returns and the checks after it can
        // run.
        box->Button(kvld::TMsgDlgBtn::mbCancel)->click();
    });
    FForm.actProjectCloseExecute();
    EXPECT_EQ(title, "询问");
    EXPECT_EQ(buttons.size(), 3u);
    EXPECT_EQ(FForm.GetProject(), project) << "取消 keeps it open";
    EXPECT_TRUE(project->Modified());
}
