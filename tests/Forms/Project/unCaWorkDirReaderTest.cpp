/*
 * Exercises a reader that takes work folders and recent projects from a history XML and writes
 * changes to a separate user file. Each test makes a temporary folder, puts a shipped file in it
 * where one is needed, and loads a reader over the shipped and user directories. Persistence is
 * checked by loading further readers over the same pair, so their lists show what the earlier
 * reader wrote.
 */
#include "Forms/Project/unCaWorkDirReader.h"

#include "Library/Xml/kvldXmlNode.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fs = std::filesystem;
using kvld::test::TTempFolder;

namespace {

// Lib has no getter in these tests; it is there to show that saving keeps elements other than the
// two lists.
constexpr const char* kHistory = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                 "<Root><Lib QD=\"国标2013\"/><WORKDIR DEFAULT=\"true\"><PATH>/data/工程A</PATH>"
                                 "<PATH>/data/工程B</PATH></WORKDIR><HISPRJLIST><PATH>/p/一/main.ctf</PATH></HISPRJLIST></Root>\r\n";

// FDir must stay declared first, because the initializers of FShipped and FUser call its Path().
struct THistoryFiles {
    TTempFolder FDir;
    fs::path FShipped = FDir.Path() / "program";
    fs::path FUser = FDir.Path() / "user";
    TCaWorkDirReader Reader() const { return TCaWorkDirReader(FShipped, FUser); }
    // A main file that exists, in the project folder Name.
    std::string Project(const std::string& Name) const
    {
        // The file has to exist on disk, since AddRecentProject ignores a path without one.
        return FDir.Write(fs::path("projects") / Name / (Name + ".ctf"), "x").string();
    }
};

} // namespace

TEST(WorkDirReader, ReadsTheShippedFileAndSavesIntoTheUsersKeepingOtherElements)
{
    THistoryFiles files;
    files.FDir.Write("program/系统数据/History.xml", kHistory);
    TCaWorkDirReader reader = files.Reader();
    reader.Load();
    EXPECT_TRUE(reader.GetUseDefault());
    EXPECT_EQ(reader.GetWorkDirs(), (std::vector<std::string>{"/data/工程A", "/data/工程B"}));
    EXPECT_EQ(reader.GetRecentProjects(), (std::vector<std::string>{"/p/一/main.ctf"}));
    // The trailing separator counts: fs::path compares "/data/工程A/" and "/data/工程A" as different.
    // The default folder is the first work folder, not the second.
    EXPECT_EQ(reader.GetDefaultFolder(), fs::path("/data/工程A/"));

    reader.SetUseDefault(false);
    // The getters return references into the reader, so these edits stay in memory until Save.
    reader.GetWorkDirs() = {"/w/甲"};
    reader.GetRecentProjects().clear();
    reader.Save();
    ASSERT_TRUE(fs::exists(reader.GetUserFile()));
    // The shipped file is left as it was; the user's copy keeps the wizard's element.
    kvld::TXmlDocument user;
    ASSERT_TRUE(user.LoadFromFile(reader.GetUserFile()));
    EXPECT_EQ(user.Root().Children().front().Name(), "Lib");

    TCaWorkDirReader again = files.Reader();
    again.Load();
    EXPECT_FALSE(again.GetUseDefault());
    EXPECT_EQ(again.GetWorkDirs(), (std::vector<std::string>{"/w/甲"}));
    EXPECT_TRUE(again.GetRecentProjects().empty());
    // With a user folder that holds no file, the shipped one is read again, and its two folders
    // show that Save did not touch it.
    TCaWorkDirReader shipped(files.FShipped, files.FDir.Path() / "other user");
    shipped.Load();
    EXPECT_EQ(shipped.GetWorkDirs().size(), 2u);
}

TEST(WorkDirReader, WithoutAHistoryFileTheListsLiveInMemoryOnly)
{
    THistoryFiles files;
    TCaWorkDirReader reader = files.Reader();
    reader.Load();
    EXPECT_TRUE(reader.GetWorkDirs().empty());
    // The folder ends in a separator, so its own filename() would be empty; parent_path() first
    // strips that separator.
    EXPECT_EQ(reader.GetDefaultFolder().parent_path().filename(), "工程文件");
    const std::string project = files.Project("甲");
    reader.AddRecentProject(project);
    EXPECT_EQ(reader.GetRecentProjects(), std::vector<std::string>{project});
    EXPECT_FALSE(fs::exists(reader.GetUserFile()));
}

TEST(WorkDirReader, RecentProjectsKeepTheNineLastOpenedMostRecentFirst)
{
    THistoryFiles files;
    // The two elements are empty but present, and with this file to start from AddRecentProject
    // saves by itself, without a call to Save.
    files.FDir.Write("program/系统数据/History.xml", "<Root><WORKDIR DEFAULT=\"F\"/><HISPRJLIST/></Root>");
    TCaWorkDirReader reader = files.Reader();
    reader.Load();
    std::vector<std::string> projects;
    for (int i = 0; i < 10; ++i)
        projects.push_back(files.Project("p" + std::to_string(i)));
    // Leaves p8 first and p0 last; adding p9 then pushes out p0, so p1 becomes the last of nine.
    for (int i = 0; i < 9; ++i)
        reader.AddRecentProject(projects[static_cast<std::size_t>(i)]);
    EXPECT_EQ(reader.GetRecentProjects().front(), projects[8]);
    // A tenth drops the oldest; one already listed moves to the top once.
    reader.AddRecentProject(projects[9]);
    ASSERT_EQ(reader.GetRecentProjects().size(), 9u);
    EXPECT_EQ(reader.GetRecentProjects().front(), projects[9]);
    EXPECT_EQ(reader.GetRecentProjects().back(), projects[1]);
    reader.AddRecentProject(projects[4]);
    EXPECT_EQ(reader.GetRecentProjects().size(), 9u);
    EXPECT_EQ(reader.GetRecentProjects()[0], projects[4]);
    EXPECT_EQ(reader.GetRecentProjects()[1], projects[9]);
    EXPECT_EQ(std::count(reader.GetRecentProjects().begin(), reader.GetRecentProjects().end(), projects[4]), 1);
    // A path of no file is not listed.
    reader.AddRecentProject((files.FDir.Path() / "gone.ctf").string());
    EXPECT_EQ(reader.GetRecentProjects()[0], projects[4]);

    // Every change was saved and reads back in order.
    TCaWorkDirReader again = files.Reader();
    again.Load();
    EXPECT_EQ(again.GetRecentProjects(), reader.GetRecentProjects());
    // The list was p4, p9, p8 and so on; without p9, p8 moves up to index 1. No Save follows, so
    // the third reader shows that removing writes the file too.
    again.RemoveRecentProject(projects[9]);
    TCaWorkDirReader third = files.Reader();
    third.Load();
    EXPECT_EQ(third.GetRecentProjects().size(), 8u);
    EXPECT_EQ(third.GetRecentProjects()[1], projects[8]);
}
