/*
 * Packs a project folder into a .KVL archive, unpacks it again and checks the naming rules around
 * both. The tests work in a temporary folder with a recording notifier and progress installed in
 * place of the global ones, so that after a call they can compare the messages shown and see
 * whether the progress form was hidden. Failed runs are checked for what they leave on disk as
 * well as for their message.
 */
#include "BusiModel/Project/kvldProjectArchive.h"

#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"
#include "support/EnvVar.h"
#include "support/FolderFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using kvld::test::FileBytes;
using kvld::test::FolderFiles;
using kvld::test::TTempFolder;

namespace {

class ProjectArchive : public ::testing::Test {
protected:
    // Both setters return the object they replace, which is kept for the destructor.
    ProjectArchive() : FPreviousNotifier(kvld::SetNotifier(&FNotifier)), FPreviousProgress(kvld::SetProgress(&FProgress))
    {
    }
    ~ProjectArchive() override
    {
        // Restored while the recorders still exist; otherwise the globals would point at destroyed
        // members.
        kvld::SetNotifier(FPreviousNotifier);
        kvld::SetProgress(FPreviousProgress);
    }
    std::vector<std::string> Texts() const
    {
        // Texts in the order shown, so comparing with a list of one also proves that no second
        // message came.
        std::vector<std::string> texts;
        for (const auto& m : FNotifier.FMessages)
            texts.push_back(m.FText);
        return texts;
    }
    // The progress form is hidden once the road ends.
    bool ProgressHidden() const
    {
        // Hiding must be the last call: a run that never touched the form, or showed it again
        // afterwards, does not count as hidden.
        return !FProgress.FCalls.empty() && FProgress.FCalls.back().FCall == kvld::TRecordingProgress::TCall::HideProgressMessage;
    }

    TTempFolder FDir;
    kvld::TRecordingNotifier FNotifier;
    kvld::TRecordingProgress FProgress;
    // Keep these pointers declared after the recorders. Members are initialised in the order of
    // declaration, and these initialisers already hand the recorders' addresses to the global
    // setters.
    kvld::INotifier* FPreviousNotifier;
    kvld::IProgress* FPreviousProgress;
};

} // namespace

TEST_F(ProjectArchive, NamesOfArchivesAndProjects)
{
    // An extension is replaced whatever it is, and a name without one gets it added. Only the last
    // extension counts: "a.b.zip" becomes "a.b.KVL", and the project name keeps its ".v2".
    EXPECT_EQ(kvld::ArchivePathFor("/w/工程"), fs::path("/w/工程.KVL"));
    EXPECT_EQ(kvld::ArchivePathFor("/w/工程.kvl"), fs::path("/w/工程.KVL"));
    EXPECT_EQ(kvld::ArchivePathFor("/w/工程.KVL"), fs::path("/w/工程.KVL"));
    EXPECT_EQ(kvld::ArchivePathFor("/w/a.b.zip"), fs::path("/w/a.b.KVL"));
    EXPECT_EQ(kvld::ArchiveProjectName("/w/办公楼.v2.KVL"), "办公楼.v2");
    EXPECT_EQ(kvld::TrimJobName(" \t x y\r\n"), "x y");
    // A backslash in the folder text is taken as a separator.
    EXPECT_EQ(kvld::ExtractionFolder("/w\\工程文件", "楼"), fs::path("/w/工程文件/楼"));
}

TEST_F(ProjectArchive, JobNameChecks)
{
    const std::string chars = "文件名中不能包含下列任何字符之一：\r\\ / : * ? \" < > |";
    // The limit counts characters and not bytes: twenty Chinese characters take 60 bytes in UTF-8
    // and still pass, twenty-one fail. Blanks at the ends are trimmed first, so " x " passes and "
    // \t" is empty.
    const std::pair<std::string, std::string> cases[] = {
        {"办公楼", ""},
        {" x ", ""},
        {std::string(20, 'a'), ""},
        {"一二三四五六七八九十一二三四五六七八九十", ""},
        {std::string(21, 'a'), "文件名不能多于20字符！"},
        {"一二三四五六七八九十一二三四五六七八九十一", "文件名不能多于20字符！"},
        {"  \t", "文件名不能为空，请重输！"},
        {"", "文件名不能为空，请重输！"},
        {"...", chars},
        {"a?b", chars},
        {"a/b", chars},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(kvld::JobNameError(text), expected) << text;
}

// Packing the open project and unpacking it into the working folder gives the
// same files; a second unpack over the folder keeps files the archive lacks.
TEST_F(ProjectArchive, PackAndUnpackTheProject)
{
    FDir.Write("p/Velcar土建工程主文件.ctf", "<main/>");
    FDir.Write("p/图纸/list.xml", "<l/>");
    const fs::path archive = FDir.Path() / "p.KVL";
    EXPECT_TRUE(kvld::PackProjectFolder(FDir.Path() / "p", archive));
    EXPECT_EQ(Texts(), std::vector<std::string>{"完成压缩工程！"});
    EXPECT_TRUE(ProgressHidden());

    // Neither the working folder nor the project folder in it exists yet; unpacking has to create
    // both.
    const fs::path target = kvld::ExtractionFolder(FDir.Path() / "work", "新楼");
    EXPECT_TRUE(kvld::UnpackArchive(archive, target, kvld::kUnzipFailedRibbon));
    EXPECT_EQ(FileBytes(target / "图纸" / "list.xml"), "<l/>");
    FDir.Write("work/新楼/mine.txt", "mine");
    EXPECT_TRUE(kvld::UnpackArchive(archive, target, kvld::kUnzipFailedRibbon));
    EXPECT_EQ(FileBytes(target / "mine.txt"), "mine");
    // Still just the message of the pack: a successful unpack shows none.
    EXPECT_EQ(Texts().size(), 1u);
    EXPECT_TRUE(ProgressHidden());
}

// A pack that cannot write its archive is reported as the failure it is.
TEST_F(ProjectArchive, FailedPackIsNoSuccess)
{
    // The source folder does not exist, which makes the pack fail.
    EXPECT_FALSE(kvld::PackProjectFolder(FDir.Path() / "missing", FDir.Path() / "p.KVL"));
    EXPECT_EQ(Texts(), std::vector<std::string>{"压缩异常错误，终止压缩！"});
    EXPECT_TRUE(ProgressHidden());
}

// A damaged archive: the target folder is removed and the road's text shown.
TEST_F(ProjectArchive, FailedUnpackRemovesTheTarget)
{
    // The desktop trash lies under this directory, so anything moved there stays inside the
    // temporary folder.
    kvld::test::TEnvVar dataHome("XDG_DATA_HOME", (FDir.Path() / "share").string());
    const fs::path archive = FDir.Write("bad.KVL", "no zip");
    const fs::path target = FDir.Path() / "work" / "楼";
    // The last argument chooses the text shown on failure; the command line and the ribbon have
    // different ones.
    EXPECT_FALSE(kvld::UnpackArchive(archive, target, kvld::kUnzipFailedCommandLine));
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(Texts(), std::vector<std::string>{"解压异常，终止解压！"});
    EXPECT_TRUE(ProgressHidden());
}

// The user agreed to overwrite an existing project folder, but the archive is
// damaged: the folder is left as it was, and nothing of the attempt stays
// beside it.
TEST_F(ProjectArchive, FailedUnpackOverAnExistingFolderKeepsIt)
{
    kvld::test::TEnvVar dataHome("XDG_DATA_HOME", (FDir.Path() / "share").string());
    const fs::path archive = FDir.Write("bad.KVL", "no zip");
    FDir.Write("work/楼/Velcar土建工程主文件.ctf", "<mine/>");
    FDir.Write("work/楼/图纸/list.xml", "<l/>");
    // Taken of the parent folder, so that files left beside the project are noticed too.
    const auto before = FolderFiles(FDir.Path() / "work");
    EXPECT_FALSE(kvld::UnpackArchive(archive, FDir.Path() / "work" / "楼", kvld::kUnzipFailedRibbon));
    EXPECT_EQ(FolderFiles(FDir.Path() / "work"), before);
    // Counts the direct entries, so an empty leftover folder would be noticed as well. One entry
    // is the project folder itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(FDir.Path() / "work"), fs::directory_iterator()), 1);
    // The user's folder must not have ended up in the trash either.
    EXPECT_FALSE(fs::exists(FDir.Path() / "share" / "Trash" / "files" / "楼"));
    EXPECT_EQ(Texts(), std::vector<std::string>{"解压异常错误，终止解压！"});
}
