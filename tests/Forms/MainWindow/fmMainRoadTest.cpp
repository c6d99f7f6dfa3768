// A new user's road through the real main window, by the ribbon, the dialogs
// and the application menu alone: a project made with the wizard from a plan
// picture, its drawing sheet shown on the board, the project closed and
// opened again from "最近打开", the window naming the open project all along.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Project/fmNewProject.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Ui/UiTestSupport.h"
#include "support/EnvVar.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Texts = std::vector<std::string>;

struct TUserRoad : kvld::test::TMainWindowScene {
    // What the wizard and the program write for the user stays in the test's folder.
    kvld::test::TEnvVar FData{"XDG_DATA_HOME", (FDir.Path() / "data").string()};
    fs::path FLibraryRoot = kvld::LibraryRootFolder();

    TUserRoad()
    {
        // A bill and a quota library installed beside the program, a working
        // folder, and the plan the user brings.
        FDir.Write("lib/清单定额库/清单库/国标/Default.INI", kvld::Utf8ToGbk("[Default]\r\nCODE=2013清单库\r\n"));
        FDir.Write("lib/清单定额库/定额库/省/Default.INI", kvld::Utf8ToGbk("[Default]\r\nCODE=省定额库\r\n"));
        kvld::SetLibraryRootFolder(FDir.Path() / "lib");
        FReader.GetWorkDirs() = {(FDir.Path() / "work" / "").string()};
        fs::create_directories(FDir.Path() / "plans");
        QImage plan(400, 300, QImage::Format_RGB32);
        plan.fill(Qt::white);
        EXPECT_TRUE(plan.save(QString::fromStdString((FDir.Path() / "plans" / "一层平面.png").string())));
        FForm.InstallProjectRoads();
    }
    ~TUserRoad() override { kvld::SetLibraryRootFolder(FLibraryRoot); }

    static void Click(QPushButton* Button) { QTest::mouseClick(Button, Qt::LeftButton); }
    // Chinese comes through the input method, as the user's typing does.
    static void TypeChinese(QWidget* Edit, const char* Text)
    {
        QInputMethodEvent typed;
        typed.setCommitString(QString::fromUtf8(Text));
        QCoreApplication::sendEvent(Edit, &typed);
    }

    // The wizard, page by page: a name, the survey as it comes, the plan
    // ticked among the folder's drawings, its scale as it comes, "完成".
    void RunWizard(const char* Name, std::vector<TfrmNewProject::TPage>& Seen)
    {
        OnNextModal([this, Name, &Seen](QWidget* Modal) {
            auto* wizard = qobject_cast<TfrmNewProject*>(Modal);
            ASSERT_NE(wizard, nullptr);
            EXPECT_EQ(wizard->windowTitle().toStdString(), "新建工程向导");
            EXPECT_EQ(wizard->cbbResvLenQDLib->currentText().toStdString(), "2013清单库");
            TypeChinese(wizard->JobName, Name);
            Click(wizard->btnNext);
            Seen.push_back(wizard->ActivePage());
            Click(wizard->btnNext);
            Seen.push_back(wizard->ActivePage());
            wizard->edtBrowseFolder->setEditText(QString::fromStdString((FDir.Path() / "plans").string()));
            Click(wizard->btnSelectAll);
            Click(wizard->btnNext);
            Seen.push_back(wizard->ActivePage());
            Click(wizard->btnNext);
            Seen.push_back(wizard->ActivePage());
            Click(wizard->btnFinish);
        });
        FForm.FindAction("actProjectNew")->trigger();
    }

    Texts SheetNames() const
    {
        Texts names;
        TCaBluePrintList& sheets = *FForm.GetProject()->GetBluePrintList();
        for (int i = 0; i < sheets.GetCount(); ++i)
            names.push_back(sheets.EntryAt(i)->GetName());
        return names;
    }
    Texts StoreyNames() const
    {
        Texts names;
        TCaBuildingFloorList& storeys = FForm.GetProject()->GetCompTypeList().GetBuildingFloorList();
        for (int i = 0; i < storeys.GetCount(); ++i)
            names.push_back(storeys.FloorAt(i)->GetName());
        return names;
    }
    std::string Caption() const { return FForm.windowTitle().toStdString(); }
};

TEST_F(TUserRoad, ANewProjectFromTheWizardIsClosedAndOpenedAgainFromTheRecentProjects)
{
    FForm.show();
    const std::string programName = QGuiApplication::applicationDisplayName().toStdString();
    EXPECT_EQ(Caption(), programName);

    std::vector<TfrmNewProject::TPage> seen;
    RunWizard("教学楼", seen);
    EXPECT_EQ(seen, (std::vector<TfrmNewProject::TPage>{TfrmNewProject::wpPrjSurvey, TfrmNewProject::wpSelectFiles,
                                                       TfrmNewProject::wpBluePrintScaleSetting,
                                                       TfrmNewProject::wpReady}));
    ASSERT_NE(FForm.GetProject(), nullptr);
    const fs::path folder = FDir.Path() / "work" / "教学楼";
    const std::string mainFile = (folder / kMainFileName).string();
    EXPECT_TRUE(fs::is_regular_file(mainFile)) << "the wizard's project is saved at once";
    EXPECT_EQ(FForm.GetProject()->GetName(), "教学楼");
    EXPECT_EQ(SheetNames(), Texts{"一层平面"});
    EXPECT_EQ(StoreyNames(), (Texts{"基础层", "1层"}));
    ASSERT_NE(FForm.GetCurrentBluePrint(), nullptr) << "the plan is on the board";
    EXPECT_EQ(FForm.GetCurrentBluePrint()->GetName(), "一层平面");
    EXPECT_EQ(Caption(), programName + " - " + mainFile);

    FForm.FindAction("actProjectSave")->trigger();
    FForm.FindAction("actProjectClose")->trigger();
    EXPECT_EQ(FForm.GetProject(), nullptr);
    EXPECT_EQ(Caption(), programName);
    EXPECT_TRUE(FQuestions.empty()) << "nothing was left unsaved";

    // "最近打开" lists the project by its folder's name; choosing it opens it.
    auto* recent = FForm.findChild<QMenu*>("RecentProjects");
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->title().toStdString(), "最近打开");
    recent->popup(QPoint(0, 0));
    ASSERT_EQ(recent->actions().size(), 1);
    QAction* entry = recent->actions().front();
    EXPECT_EQ(entry->text().toStdString(), "教学楼");
    EXPECT_EQ(entry->toolTip().toStdString(), mainFile);
    entry->trigger();
    recent->hide();

    ASSERT_NE(FForm.GetProject(), nullptr);
    EXPECT_EQ(FForm.GetProject()->GetName(), "教学楼");
    EXPECT_EQ(SheetNames(), Texts{"一层平面"});
    EXPECT_EQ(StoreyNames(), (Texts{"基础层", "1层"}));
    EXPECT_EQ(Caption(), programName + " - " + mainFile);
    Texts shown;
    for (const auto& message : FNotifier.FMessages)
        shown.push_back(message.FText);
    EXPECT_EQ(shown, Texts{"工程保存完毕!"}) << "the save's word, and no complaint";
}

} // namespace
