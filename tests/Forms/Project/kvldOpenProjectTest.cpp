/*
 * Runs the open-project dialog against real files in a temporary folder. Most tests build a
 * TOpenScene, whose reader gives the dialog its working folders and whose recording notifier
 * answers its questions through FAnswer and keeps their texts. Choose and Delete take row numbers
 * of the shown list, so the filter and earlier deletions decide which project a number means. The
 * notifier is shared by the whole process, which is why the scene swaps its own in and puts the
 * former one back.
 */
#include "Forms/Project/kvldOpenProject.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/EnvVar.h"
#include "support/ProgramDataScope.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using kvld::test::TTempFolder;

namespace {

using Texts = std::vector<std::string>;

// A working folder with projects in folders, a main file of its own and an archive.
struct TOpenScene {
    // Must stay the first member: the reader and both folder strings are initialised from its
    // path, and it is destroyed after them.
    TTempFolder FDir;
    TCaWorkDirReader FReader{FDir.Path() / "program", FDir.Path() / "user"};
    kvld::TRecordingNotifier FNotifier;
    // SetNotifier returns the notifier it replaces. The destructor body puts that one back before
    // FNotifier itself is destroyed, so the shared pointer does not outlive its target.
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);
    // Joining an empty last part leaves a trailing separator, the form in which the dialog and the
    // reader give folders back.
    std::string FWork = (FDir.Path() / "工作" / "").string();
    std::string FDefault = (FDir.Path() / "默认" / "").string();

    TOpenScene()
    {
        // 双份 holds two main files, one with an upper-case extension, and so yields two rows. With
        // 办公楼, the working folder's own main file and the archive that makes five.
        FDir.Write(std::string("工作/办公楼/") + kMainFileName, "x");
        FDir.Write("工作/双份/a.ctf", "x");
        FDir.Write("工作/双份/b.CTF", "x");
        FDir.Write(std::string("工作/") + kMainFileName, "x");
        FDir.Write("工作/宿舍楼.KVL", "zip");
        // Written after FReader was constructed, so the list can only be picked up by a later
        // load. DEFAULT="F" keeps the default folder out, leaving FWork as the only entry.
        FDir.Write("program/系统数据/History.xml", "<Root><WORKDIR DEFAULT=\"F\"><PATH>" + FWork
                                                       + "</PATH></WORKDIR><HISPRJLIST/></Root>");
    }
    ~TOpenScene() { kvld::SetNotifier(FPrevious); }

    // Goes through ShownItem rather than Items(), so the result follows the filter and the order
    // of the rows.
    Texts Names(const kvld::TOpenProjectDialog& Dialog) const
    {
        Texts names;
        for (int i = 0; i < static_cast<int>(Dialog.Shown().size()); ++i)
            names.push_back(Dialog.ShownItem(i)->GetCode());
        return names;
    }
};

} // namespace

TEST(OpenProjectDialog, TheWorkingFolderIsListedByKindAndFiltered)
{
    TOpenScene scene;
    kvld::TOpenProjectDialog dialog(scene.FReader, scene.FDefault);
    // Project folders come first, then the working folder's own main file under that folder's
    // name, 工作, then the archive without its extension.
    EXPECT_EQ(scene.Names(dialog), (Texts{"办公楼", "双份", "双份", "工作", "宿舍楼"}));
    const TCaProjectFileItemList& items = dialog.Items();
    EXPECT_EQ(items.GetFileItem(0)->GetKind(), pfkMainFileInFolder);
    EXPECT_EQ(items.GetFileItem(3)->GetKind(), pfkMainFileInWorkDir);
    EXPECT_EQ(items.GetFileItem(4)->GetKind(), pfkArchive);
    // An index past the end or below zero gives a null pointer, so callers can probe without
    // checking the count.
    EXPECT_EQ(items.GetFileItem(5), nullptr);
    EXPECT_EQ(items.GetItem(-1), nullptr);

    scene.FDir.Write("工作/Tower/a.ctf", "x");
    scene.FDir.Write("工作/T-o-wer/a.ctf", "x");
    // The two folders were written after the dialog had listed the directory; choosing the folder
    // again reads it anew.
    dialog.ChooseFolder(0);
    // The filter is trimmed, ignores case and wants one unbroken piece: "owe" is in Tower, but the
    // hyphen in T-o-wer splits it.
    dialog.ApplyFilter(" oWe ");
    EXPECT_EQ(scene.Names(dialog), Texts{"Tower"});
    dialog.ApplyFilter("");
    // Five rows of the scene plus the two new folders.
    EXPECT_EQ(dialog.Shown().size(), 7u);
}

TEST(OpenProjectDialog, ChoosingGivesTheNameAndMainFile)
{
    TOpenScene scene;
    kvld::TOpenProjectDialog dialog(scene.FReader, scene.FDefault);
    EXPECT_FALSE(dialog.Choose(-1));
    EXPECT_EQ(scene.FNotifier.FMessages.back().FText, "请先选择一个工程！");
    EXPECT_FALSE(dialog.Choose(99));
    ASSERT_TRUE(dialog.Choose(0));
    EXPECT_EQ(dialog.ProjectName(), "办公楼");
    EXPECT_EQ(dialog.ProjectFileName(), fs::path(scene.FWork) / "办公楼" / kMainFileName);

    // An archive asks first; No or a cancelled name gives nothing.
    scene.FNotifier.FAnswer = false;
    EXPECT_FALSE(dialog.Choose(4));
    EXPECT_EQ(scene.FNotifier.FMessages.back().FText, "您选择的是工程压缩文件，需要解压，是否继续？");
    scene.FNotifier.FAnswer = true;
    // The unpacking question is now answered with yes, so it is the cancelled name that stops the
    // choice.
    dialog.AskProjectName = [](const std::string&) { return std::nullopt; };
    EXPECT_FALSE(dialog.Choose(4));
    // An existing target asks before it is overwritten; No leaves it alone.
    struct TAnswers : kvld::TRecordingNotifier {
        bool ShowMessage(kvld::TMessageKind Kind, std::string_view Text, std::string_view Caption) override
        {
            kvld::TRecordingNotifier::ShowMessage(Kind, Text, Caption);
            return Text.find("已存在") == std::string_view::npos;
        }
    } answers;
    kvld::SetNotifier(&answers);
    scene.FDir.Write("工作/宿舍楼/keep.txt", "keep");
    // Returns the suggested name with blanks around it; the question below shows it trimmed, and
    // so matched to the existing folder.
    dialog.AskProjectName = [](const std::string& Name) { return std::optional<std::string>(" " + Name + " "); };
    EXPECT_FALSE(dialog.Choose(4));
    ASSERT_EQ(answers.FMessages.size(), 2u);
    EXPECT_EQ(answers.FMessages[1].FText, "宿舍楼已存在，是否要覆盖？");
    EXPECT_TRUE(fs::exists(fs::path(scene.FWork) / "宿舍楼" / "keep.txt"));
    // The scene's notifier has to be back before the next part, which reads its last message.
    kvld::SetNotifier(&scene.FNotifier);
    // An archive that does not unpack: its target is removed and the reason guessed.
    kvld::test::TEnvVar dataHome("XDG_DATA_HOME", (scene.FDir.Path() / "share").string());
    // A name without a folder yet, so no overwrite question comes up. The archive's content is
    // just the text "zip", which cannot be unpacked.
    dialog.AskProjectName = [](const std::string&) { return std::optional<std::string>("新宿舍"); };
    EXPECT_FALSE(dialog.Choose(4));
    EXPECT_EQ(scene.FNotifier.FMessages.back().FText, "解压发生异常错误，终止解压！可能原因为磁盘空间不足等！");
    EXPECT_FALSE(fs::exists(fs::path(scene.FWork) / "新宿舍"));
}

TEST(OpenProjectDialog, DeletingTakesTheShownEntryAndSparesTheOpenProject)
{
    TOpenScene scene;
    // A deleted project goes to the trash: the test's own, not the user's.
    const kvld::test::TEnvVar trash("XDG_DATA_HOME", (scene.FDir.Path() / "data").string());
    kvld::TOpenProjectDialog dialog(scene.FReader, scene.FDefault);
    dialog.SetCurrentProjectFolder((fs::path(scene.FWork) / "办公楼" / "").string());
    dialog.Delete(0);
    EXPECT_EQ(scene.FNotifier.FMessages.back().FText, "不能删除当前工程！");
    EXPECT_TRUE(fs::exists(fs::path(scene.FWork) / "办公楼"));
    dialog.Delete(-1);
    EXPECT_EQ(scene.FNotifier.FMessages.back().FText, "请先选择一个工程！");

    // With a filter the row is that of the filtered list.
    scene.FDir.Write("工作/楼B/a.ctf", "x");
    dialog.ChooseFolder(0);
    dialog.ApplyFilter("楼");
    EXPECT_EQ(scene.Names(dialog), (Texts{"办公楼", "楼B", "宿舍楼"}));
    // Set to the row about to go, so that the -1 below shows the deletion resetting it.
    dialog.SetLastIndex(1);
    // Row 1 counts among the three filtered names and means 楼B; 双份, hidden by the filter, must
    // stay on disk.
    dialog.Delete(1);
    EXPECT_FALSE(fs::exists(fs::path(scene.FWork) / "楼B"));
    EXPECT_TRUE(fs::exists(fs::path(scene.FWork) / "双份"));
    EXPECT_EQ(scene.Names(dialog), (Texts{"办公楼", "宿舍楼"}));
    EXPECT_EQ(dialog.GetLastIndex(), -1);

    // The main file of the working folder goes alone, the archive by its question.
    dialog.ApplyFilter("");
    EXPECT_EQ(scene.Names(dialog), (Texts{"办公楼", "双份", "双份", "工作", "宿舍楼"}));
    // Row 3 is the main file lying directly in the working folder. Removing its folder, as for
    // other projects, would take every project with it.
    dialog.Delete(3);
    EXPECT_FALSE(fs::exists(fs::path(scene.FWork) / kMainFileName));
    EXPECT_TRUE(fs::exists(fs::path(scene.FWork) / "双份"));
    // The same number now means the archive, which moved up from row 4 when the main file left the
    // list.
    dialog.Delete(3);
    EXPECT_EQ(scene.FNotifier.FMessages.back().FText, "确定要删除工程文件吗？");
    EXPECT_EQ(scene.Names(dialog), (Texts{"办公楼", "双份", "双份"}));
}

TEST(OpenProjectDialog, TheWorkingFoldersFollowTheChoicesAndAreSaved)
{
    TOpenScene scene;
    scene.FReader.Load();
    scene.FReader.GetWorkDirs() = {scene.FWork};
    scene.FReader.SetUseDefault(true);
    // Replaces the scene's History.xml, so a load by the dialog finds the flag set too.
    scene.FReader.Save();
    kvld::TOpenProjectDialog dialog(scene.FReader, scene.FDefault);
    // The flag appends the default folder when it is missing.
    EXPECT_EQ(dialog.FolderEntries(), (Texts{scene.FWork, scene.FDefault, kvld::kClearOtherWorkDirs}));
    // The chosen folder moves to the front and the flag tells whether it is the default one.
    // FDefault was never created on disk, so its list is empty rather than an error.
    dialog.ChooseFolder(1);
    EXPECT_TRUE(dialog.GetUseDefault());
    EXPECT_EQ(scene.FReader.GetWorkDirs().front(), scene.FDefault);
    EXPECT_TRUE(dialog.Shown().empty());
    // FWork slid to entry 1 when the default folder took the front, so the same index now leads
    // back to it and its five rows.
    dialog.ChooseFolder(1);
    EXPECT_FALSE(dialog.GetUseDefault());
    EXPECT_EQ(dialog.Shown().size(), 5u);

    // "修改" keeps at most five folders.
    for (const char* folder : {"/m/1", "/m/2", "/m/3", "/m/4"})
        dialog.ModifyFolder(folder);
    // Each folder is put in front and given a trailing separator, so the last one added leads.
    // FWork ends up fifth, and whatever stood behind it is dropped.
    EXPECT_EQ(scene.FReader.GetWorkDirs(), (Texts{"/m/4/", "/m/3/", "/m/2/", "/m/1/", scene.FWork}));
    // This folder is already listed, so it moves to the front and the count stays at five.
    dialog.ModifyFolder("/m/2/");
    EXPECT_EQ(scene.FReader.GetWorkDirs().front(), "/m/2/");
    EXPECT_EQ(scene.FReader.GetWorkDirs().size(), 5u);

    scene.FNotifier.FAnswer = true;
    // With five folders at 0 to 4, index 5 is the entry that clears the others. It needs the yes
    // set above and keeps the front folder.
    dialog.ChooseFolder(5);
    EXPECT_EQ(scene.FReader.GetWorkDirs(), Texts{"/m/2/"});
    dialog.Close();
    // A second reader on the same paths shares no memory with the first, so what it loads must
    // have reached the disk.
    TCaWorkDirReader reread{scene.FDir.Path() / "program", scene.FDir.Path() / "user"};
    reread.Load();
    EXPECT_EQ(reread.GetWorkDirs(), Texts{"/m/2/"});
    EXPECT_FALSE(reread.GetUseDefault());
}

TEST(OpenProjectDialog, AnOpenedProjectWithIncompleteCalcSettingsGetsTheProgramsFile)
{
    TTempFolder dir;
    dir.Write("program/系统数据/计算设置/计算设置.xml", "<CalcSettingList/>");
    // Makes the temporary folder the program's data folder, where the settings file to be copied
    // was just written. The test itself never creates 工程 or its subfolder.
    const kvld::test::TProgramDataScope data(dir.Path() / "program");
    TCaDocument& document = kvld::AppContext()->NewDocument();
    document.SetFolder((dir.Path() / "工程" / "").string());
    kvld::TOpenProjectDialog::EnsureCalcSettings(document);
    EXPECT_TRUE(fs::is_regular_file(dir.Path() / "工程" / "计算设置" / "计算设置.xml"));
    // The application context outlives this test, so the document is closed here rather than left
    // for the next one.
    kvld::AppContext()->CloseDocument();
}
