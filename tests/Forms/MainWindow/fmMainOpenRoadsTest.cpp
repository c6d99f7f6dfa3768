// What is not a project gets its own message and changes nothing; a recent
// project whose file is gone leaves "最近打开"; actions that cannot work on
// this platform are hidden.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "Forms/MainWindow/kvldMainActions.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Ui/kvldRibbonBar.h"
#include "BusiModel/Project/unCaFloor.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldFloorStatus.h"
#include "Forms/DrawingBoard/FloorSheetScene.h"
#include "Forms/MainWindow/fmSaveLayout.h"
#include "Platform/Ui/UiTestSupport.h"
#include "support/EnvVar.h"
#include "support/FolderFiles.h"

#include <QAction>
#include <QCoreApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QMenu>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Texts = std::vector<std::string>;

// Each test starts with a window whose project roads are installed and with the scene's recording
// notifier. The recording keeps growing, so a test clears FNotifier.FMessages just before the step
// it measures.
struct TOpenRoads : kvld::test::TMainWindowScene {
    TOpenRoads() { FForm.InstallProjectRoads(); }
    // Reduces the recorded messages to their texts in order, so one comparison checks the whole
    // sequence and a message too many fails as well as a missing one.
    Texts Shown() const
    {
        Texts texts;
        for (const auto& message : FNotifier.FMessages)
            texts.push_back(message.FText);
        return texts;
    }
};

TEST_F(TOpenRoads, WhatIsNoProjectIsNamedAndNothingIsOpenedOrWritten)
{
    const std::string project = SavedProject("工程A", {"一层平面"});
    const fs::path folder = FDir.Path() / "工程A";
    // "工程B" is never created, so both the main file and its parent folder are absent; the last
    // expectations rely on that.
    const fs::path missing = FDir.Path() / "工程B" / kMainFileName;
    // Taken after the project was saved, so a later difference can only come from the calls under
    // test.
    const auto before = kvld::test::FolderFiles(folder);
    struct TCase {
        std::vector<std::string> FArguments;
        std::string FText;
    };
    // The path is the second argument, after the program name, which is why the failure text
    // prints FArguments[1].
    const TCase cases[] = {
        {{"KVLD2010", folder.string()}, "“" + folder.string() + "”是文件夹，请指定工程主文件（.ctf）！"},
        {{"KVLD2010", missing.string()}, "找不到工程文件“" + missing.string() + "”！"},
    };
    // Each case builds its own window, so CommandLineHandled and GetProject speak of that case
    // alone. The notifier is shared between the cases and has to be cleared.
    for (const TCase& c : cases) {
        FNotifier.FMessages.clear();
        TfrmMain form(nullptr, FDir.Path() / "Log");
        form.SetupMainWindow(&FReader, &FHistory);
        form.InstallProjectRoads();
        form.SetCommandLine(c.FArguments);
        form.show();
        QCoreApplication::processEvents();
        // Without this check a command line that was never looked at would also leave GetProject
        // null.
        ASSERT_TRUE(form.CommandLineHandled());
        EXPECT_EQ(Shown(), Texts{c.FText}) << c.FArguments[1];
        EXPECT_EQ(form.GetProject(), nullptr);
    }

    // A project folder that is gone says so, not that its file is damaged.
    FNotifier.FMessages.clear();
    // Appending "" to the path adds a trailing separator, and the expected message repeats the
    // path with it.
    FForm.OpenProjectFolder((FDir.Path() / "工程B" / "").string(), "工程B");
    EXPECT_EQ(Shown(), Texts{"工程文件夹“" + (FDir.Path() / "工程B" / "").string() + "”不存在！"});
    EXPECT_EQ(FForm.GetProject(), nullptr);
    EXPECT_EQ(kvld::test::FolderFiles(folder), before) << "no file of the project changed";
    EXPECT_FALSE(fs::exists(missing.parent_path())) << "no folder was made";
    EXPECT_FALSE(project.empty());
}

TEST_F(TOpenRoads, ARecentProjectWhoseFileIsGoneLeavesTheMenu)
{
    const std::string project = SavedProject("工程A", {"一层平面"});
    const std::string gone = (FDir.Path() / "工程C" / kMainFileName).string();
    // The gone project comes first, so it is entry 0 of the menu. An entry shows the name of the
    // folder holding the main file, not the path: ".../工程C/<main file>" reads "工程C".
    FReader.GetRecentProjects() = {gone, (fs::path(project) / kMainFileName).string()};
    auto* recent = FForm.findChild<QMenu*>("RecentProjects");
    ASSERT_NE(recent, nullptr);
    recent->popup(QPoint(0, 0));
    ASSERT_EQ(recent->actions().size(), 2);
    EXPECT_EQ(recent->actions()[0]->text().toStdString(), "工程C");
    recent->actions()[0]->trigger();
    recent->hide();
    EXPECT_EQ(Shown(), Texts{"该文件不存在!"});
    EXPECT_EQ(FForm.GetProject(), nullptr);
    // The menu is popped up again because the shortened list is what the user sees at the next
    // opening.
    recent->popup(QPoint(0, 0));
    ASSERT_EQ(recent->actions().size(), 1);
    EXPECT_EQ(recent->actions()[0]->text().toStdString(), "工程A");
    recent->hide();
}

TEST_F(TOpenRoads, ATruncatedMainFileOpenedFromTheRecentProjectsOffersTheBackupAndChangesNothingOnNo)
{
    const std::string project = SavedProject("工程A", {"一层平面"});
    const fs::path folder = FDir.Path() / "工程A";
    const fs::path main = folder / kMainFileName;
    {
        // A second save leaves the first as the backup ".bak".
        FForm.OpenProjectFolder(project, "工程A");
        ASSERT_NE(FForm.GetProject(), nullptr);
        // Nothing was edited after opening, so the project is marked dirty by hand before the save
        // action runs.
        FForm.GetProject()->SetDirty(true);
        FForm.FindAction("actProjectSave")->trigger();
        // The window must hold no project when the file is damaged, otherwise the final
        // GetDocument check would see the one opened here.
        FForm.actProjectCloseExecute();
    }
    // The suffix is added to the whole file name and does not replace its extension. Without this
    // backup there would be nothing to offer for recovery.
    ASSERT_TRUE(fs::is_regular_file(fs::path(main.native() + ".bak")));
    const std::string whole = kvld::test::FileBytes(main);
    // Keeps the first half of the bytes, 500 of 1000 for example. The snapshot follows the damage,
    // so the truncated file itself is the state that must survive.
    FDir.Write(fs::path("工程A") / kMainFileName, whole.substr(0, whole.size() / 2));
    const auto before = kvld::test::FolderFiles(folder);
    FNotifier.FMessages.clear();
    // Answers No to the recovery question; the failure message is then expected as the second
    // text.
    FNotifier.FAnswer = false;

    auto* recent = FForm.findChild<QMenu*>("RecentProjects");
    recent->popup(QPoint(0, 0));
    ASSERT_FALSE(recent->actions().empty());
    // Reading a file that breaks off halfway must end in messages, not in an exception leaving the
    // menu action.
    EXPECT_NO_THROW(recent->actions().front()->trigger());
    recent->hide();
    EXPECT_EQ(Shown(), (Texts{"工程文件已损坏！\r\n\r\n是否恢复到最后一次正确保存的结果？", "工程文件已损坏，打开失败！"}));
    EXPECT_EQ(FForm.GetDocument(), nullptr);
    EXPECT_EQ(kvld::test::FolderFiles(folder), before) << "no file changed";
}

TEST_F(TOpenRoads, TheStatusFieldShowsTheFloorChosenInTheBoardsFloorBox)
{
    const std::string project = SavedProject("工程A", {});
    FForm.OpenProjectFolder(project, "工程A");
    ASSERT_NE(FForm.GetProject(), nullptr);
    std::vector<TCaFloor*> floors;
    TCaBluePrint* sheet =
        kvld::test::AddMappedSheet(*FForm.GetProject(), FDir.Path(), "2-3", {"2", "3"}, floors);
    // Values are set in millimetres and shown in metres without trailing zeros: 3300 reads "3.3 m"
    // and 3000 reads "3 m". They are set before the sheet is shown, because the field is read
    // right after that.
    floors[0]->SetHeight(3300);
    floors[0]->SetBotElevation(3000);
    floors[1]->SetHeight(2900);
    floors[1]->SetBotElevation(6300);
    TfrmImage& board = *FForm.GetImageForm();
    ASSERT_TRUE(board.ShowBluePrint(sheet));
    EXPECT_EQ(FForm.FileNameStatus->text().toStdString(), "层高 : 3.3 m    底标高 : 3 m");

    // The user picks the other floor in the board's floor box.
    QComboBox& box = *board.rzcbbCompfloorlist;
    box.setCurrentIndex(1);
    // QComboBox sends activated only for a choice made by the user, not for setCurrentIndex, so
    // the test emits it itself.
    emit box.activated(1);
    EXPECT_EQ(FForm.FileNameStatus->text().toStdString(), "层高 : 2.9 m    底标高 : 6.3 m");
    EXPECT_TRUE(FForm.FileNameStatus->styleSheet().isEmpty());

    FForm.actProjectCloseExecute();
    EXPECT_TRUE(FForm.FileNameStatus->text().isEmpty());
}

TEST(FloorStatus, WithoutASheetOrAFloorItSaysWhatIsMissing)
{
    EXPECT_EQ(kvld::FloorStatusOf(nullptr).Text, "请选择图纸！");
    // Having no sheet is an ordinary state and gives a plain hint; a sheet without a floor, below,
    // is flagged as a warning.
    EXPECT_FALSE(kvld::FloorStatusOf(nullptr).Warning);
    const auto sheet = kvld::MakeObject<TCaBluePrint>();
    const kvld::TFloorStatus status = kvld::FloorStatusOf(sheet.get());
    EXPECT_EQ(status.Text, "当前图纸未设置楼层！");
    EXPECT_TRUE(status.Warning);
}

TEST_F(TOpenRoads, TheWindowsOnlyReferenceToolAndAMissingHelpAreHidden)
{
    // The expectation for "actHelp" holds only while no help file lies in the program folder, so
    // that is settled first.
    ASSERT_FALSE(fs::exists(kvld::ProgramFolder() / kvld::HelpFileName()));
    EXPECT_FALSE(FForm.FindAction("actOpenTools")->isVisible());
    EXPECT_FALSE(FForm.FindAction("actHelp")->isVisible());
    EXPECT_TRUE(FForm.FindAction("actSetting")->isVisible());
    // isHidden reports an explicit hide and does not depend on the window being on screen;
    // isVisible would be false for every group of a window not shown.
    EXPECT_TRUE(FForm.GetRibbonBar()->FindGroup("dxbrMaterial")->isHidden()) << "nothing is left in it";
    EXPECT_FALSE(FForm.GetRibbonBar()->FindGroup("dxbrHelp")->isHidden()) << "\"关于\" is left";
}

TEST(MainWindowRestart, ASavedLayoutIsTheDefaultTheNextRunStartsInAndRestoringGivesBack)
{
    kvld::test::TTempFolder dir;
    // Set before the first window exists, so the data folder both windows look up lies in this
    // test's temporary folder.
    const kvld::test::TEnvVar data("XDG_DATA_HOME", (dir.Path() / "data").string());
    TCaWorkDirReader reader{dir.Path() / "program", dir.Path() / "user"};
    TCaHistoryPrj history{&reader};
    kvld::TRecordingNotifier notifier;
    // The names come in the order of PaneNames, whatever order the panes were opened in, so two
    // results compare directly.
    const auto shownPanes = [](const TfrmMain& Form) {
        Texts shown;
        for (const char* name : TfrmMain::PaneNames())
            if (Form.GetPane(name)->isVisible())
                shown.push_back(name);
        return shown;
    };
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    Texts saved;
    {
        TfrmMain first(nullptr, dir.Path() / "Log");
        first.SetupMainWindow(&reader, &history);
        first.resize(1400, 900);
        first.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(shownPanes(first), (Texts{"NavigatorDock", "ImageDock"}))
            << "without a default layout file a run starts in the window's own arrangement";
        // Makes the arrangement differ from the one a fresh window starts in; otherwise the second
        // window would match without any layout being loaded.
        first.GetPane("CompSetPropDock")->show();
        QCoreApplication::processEvents();
        saved = shownPanes(first);
        // Registered before the handler runs, because the handler does not return until its modal
        // dialog is closed. Return in the name field accepts the dialog with "mine".
        OnNextModal([](QWidget* Modal) {
            auto* dialog = qobject_cast<TfrmSaveLayout*>(Modal);
            ASSERT_NE(dialog, nullptr);
            QTest::keyClicks(dialog->Edit(), "mine");
            QTest::keyClick(dialog->Edit(), Qt::Key_Return);
        });
        // Its button is placed on no ribbon tab; the handler is what it would run.
        first.actSaveLayoutExecute();
    }
    ASSERT_FALSE(notifier.FMessages.empty());
    EXPECT_EQ(notifier.FMessages.back().FText, "保存布局成功！");
    EXPECT_EQ(saved, (Texts{"NavigatorDock", "ImageDock", "CompSetPropDock"}));

    // The first window was destroyed at the end of its block, so this one can take the arrangement
    // only from what was stored. It gets the same size, so the panes have the same room.
    TfrmMain second(nullptr, dir.Path() / "Log");
    second.SetupMainWindow(&reader, &history);
    second.resize(1400, 900);
    second.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(shownPanes(second), saved) << "the next run starts in the layout the user kept";
    // Hiding the added pane first gives the reset something to undo. A reset to the window's own
    // arrangement would leave the pane hidden and fail.
    second.GetPane("CompSetPropDock")->hide();
    second.FindAction("actResetLayout")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(shownPanes(second), saved);
    kvld::SetNotifier(previous);
}

} // namespace
