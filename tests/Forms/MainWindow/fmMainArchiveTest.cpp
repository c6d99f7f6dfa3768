#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Project/fmUnZipJob.h"
#include "Forms/Project/kvldProjectFiles.h"
#include "support/EnvVar.h"
#include "support/FolderFiles.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <deque>

namespace fs = std::filesystem;

namespace {

using Texts = std::vector<std::string>;

// The archive roads of the window, its dialogs answered from queues.
struct TArchiveRoads : kvld::test::TMainWindowScene {
    kvld::test::TEnvVar FTrash{"XDG_DATA_HOME", (FDir.Path() / "share").string()};
    std::deque<std::optional<fs::path>> FSaveChoices, FOpenChoices;
    std::deque<std::optional<std::string>> FNames;
    std::vector<std::string> FProposed;

    TArchiveRoads()
    {
        FForm.InstallProjectRoads();
        const auto next = [](auto& Queue) {
            auto value = Queue.empty() ? std::nullopt : Queue.front();
            if (!Queue.empty())
                Queue.pop_front();
            return value;
        };
        FForm.ChooseArchiveToSave = [this, next](const std::string&) { return next(FSaveChoices); };
        FForm.ChooseArchiveToOpen = [this, next] { return next(FOpenChoices); };
        FForm.AskJobName = [this, next](const std::string& Name) {
            FProposed.push_back(Name);
            return next(FNames);
        };
    }

    // A saved project "工程A", opened.
    void OpenSavedProject()
    {
        const std::string folder = (FDir.Path() / "工程A" / "").string();
        TCaDocument& document = kvld::AppContext()->NewDocument();
        document.SetFolder(folder);
        int result = 1;
        document.Save(result);
        ASSERT_EQ(result, 0);
        kvld::AppContext()->CloseDocument();
        FForm.OpenProjectFolder(folder, "工程A");
        ASSERT_NE(FForm.GetProject(), nullptr);
    }

    void Trigger(const char* Action)
    {
        QAction* action = FForm.FindAction(Action);
        ASSERT_NE(action, nullptr) << Action;
        action->setEnabled(true);
        action->trigger();
    }

    Texts Shown() const
    {
        Texts texts;
        for (const auto& message : FNotifier.FMessages)
            texts.push_back(message.FText);
        return texts;
    }

    fs::path WorkFolder() const { return FReader.GetDefaultFolder(); }
};

} // namespace

// Packing under a name without extension writes that name with ".KVL"; the
// archive unpacks from the ribbon under the trimmed name and opens on Yes.
TEST_F(TArchiveRoads, PackThenUnpackFromTheRibbon)
{
    EXPECT_EQ(FForm.FindAction("actUnZipJob")->text().toStdString(), "解压工程");
    EXPECT_EQ(FForm.FindAction("actZipJob")->text().toStdString(), "压缩工程");
    OpenSavedProject();
    FSaveChoices = {FDir.Path() / "out"};
    Trigger("actZipJob");
    const fs::path archive = FDir.Path() / "out.KVL";
    ASSERT_TRUE(fs::exists(archive));
    EXPECT_EQ(Shown(), Texts{"完成压缩工程！"});

    // An existing archive: No asks for the name again.
    FNotifier.FMessages.clear();
    FNotifier.FAnswer = false;
    FSaveChoices = {archive, std::nullopt};
    Trigger("actZipJob");
    EXPECT_EQ(Shown(), Texts{"已存在该文件，是否覆盖？"});
    EXPECT_TRUE(FSaveChoices.empty());

    FNotifier.FMessages.clear();
    FNotifier.FAnswer = true;
    FOpenChoices = {FDir.Path() / "out.zip", archive};
    FNames = {std::string(" 工程B ")};
    Trigger("actUnZipJob");
    EXPECT_EQ(FProposed, Texts{"out"});
    EXPECT_EQ(Shown(), (Texts{"请选择Velcar工程压缩文件进行解压！", "工程B已完成解压，是否打开该工程？"}));
    EXPECT_TRUE(fs::exists(WorkFolder() / "工程B" / kMainFileName));
    ASSERT_NE(FForm.GetProject(), nullptr);
    EXPECT_EQ(FForm.GetProject()->GetName(), "工程B");
    EXPECT_EQ(fs::path(FForm.GetDocument()->GetFolderPath()), WorkFolder() / "工程B" / "");

    // Unpacking over that folder again asks first; No leaves it alone.
    FNotifier.FMessages.clear();
    FNotifier.FAnswer = false;
    FOpenChoices = {archive};
    FNames = {std::string("工程B")};
    Trigger("actUnZipJob");
    EXPECT_EQ(Shown(), Texts{"工程B已存在，是否要覆盖？"});
}

// The command line's archive opens at once; one whose entries leave the
// target folder is refused whole, with the command line's message, and
// nothing is written outside the working folder's project.
TEST_F(TArchiveRoads, CommandLineArchiveOpensOrIsRefused)
{
    OpenSavedProject();
    FSaveChoices = {FDir.Path() / "a.KVL"};
    Trigger("actZipJob");
    FForm.actProjectCloseExecute();
    FNotifier.FMessages.clear();
    FNames = {std::string("工程C")};
    FForm.OnOpenArchiveFile(FDir.Path() / "a.KVL");
    EXPECT_EQ(FProposed, Texts{"a"});
    EXPECT_TRUE(Shown().empty());
    ASSERT_NE(FForm.GetProject(), nullptr);
    EXPECT_EQ(FForm.GetProject()->GetName(), "工程C");

    // Its second entry is "../../escape.txt".
    const fs::path hostile = fs::path(KVLD_TEST_DATA) / "archives" / "escape.KVL";
    FNotifier.FMessages.clear();
    FNames = {std::string("工程D")};
    FForm.OnOpenArchiveFile(hostile);
    EXPECT_EQ(Shown(), Texts{"解压异常，终止解压！"});
    EXPECT_FALSE(fs::exists(WorkFolder() / "工程D"));
    EXPECT_FALSE(fs::exists(WorkFolder().parent_path() / "escape.txt"));
    EXPECT_FALSE(fs::exists(WorkFolder() / "escape.txt"));
    EXPECT_EQ(FForm.GetProject()->GetName(), "工程C");

    // A command-line archive that is not there does nothing.
    FNotifier.FMessages.clear();
    FForm.OnOpenArchiveFile(FDir.Path() / "missing.KVL");
    EXPECT_TRUE(Shown().empty());
}

// The name dialog closes with OK only for a name that passes its checks.
TEST_F(TArchiveRoads, NameDialogRefusesBadNames)
{
    const std::pair<std::string, const char*> cases[] = {
        {std::string(20, 'a'), nullptr},
        {std::string(21, 'a'), "文件名不能多于20字符！"},
        {" ", "文件名不能为空，请重输！"},
        {"..", "文件名中不能包含下列任何字符之一：\r\\ / : * ? \" < > |"},
    };
    for (const auto& [text, message] : cases) {
        FNotifier.FMessages.clear();
        TfrmUnZipJob dialog;
        EXPECT_EQ(dialog.windowTitle().toStdString(), "工程名称");
        dialog.JobNameEdt->setText(QString::fromStdString(text));
        dialog.btn1->click();
        EXPECT_EQ(dialog.result(), message ? 0 : int(QDialog::Accepted)) << text;
        EXPECT_EQ(Shown(), message ? Texts{message} : Texts{}) << text;
    }
}
