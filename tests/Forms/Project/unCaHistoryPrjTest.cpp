/*
 * Tests the list of recently opened projects, which is built from the reader's main file paths.
 * Rebuild turns the paths into items, and ItemClick either passes folder and name to the bound
 * callback or, when the file is gone, drops the entry. Changes to the reader's list or to the show
 * flag are followed by Rebuild before the items are looked at.
 */
#include "Forms/Project/unCaHistoryPrj.h"

#include "Forms/Project/unCaWorkDirReader.h"
#include "Platform/Core/kvldContextCore.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using kvld::test::TTempFolder;

TEST(HistoryPrj, ItemsShowTheProjectFolderAndOpenIt)
{
    TTempFolder dir;
    const std::string main = dir.Write("工程/A/A.ctf", "x").string();
    TCaWorkDirReader reader(dir.Path() / "program", dir.Path() / "user");
    reader.GetRecentProjects() = {main};
    TCaHistoryPrj history(&reader);
    std::string folder, name;
    history.Bind([&](const std::string& Folder, const std::string& Name) {
        folder = Folder;
        name = Name;
    });
    history.Rebuild();
    ASSERT_EQ(history.GetItems().size(), 1u);
    EXPECT_EQ(history.GetItems()[0].FText, main);
    EXPECT_EQ(history.GetItems()[0].FDisplayText, "A");
    // The callback is what fills folder, so its staying empty shows that an index past the end
    // opens nothing.
    history.ItemClick(1); // no such item
    EXPECT_TRUE(folder.empty());
    history.ItemClick(0);
    EXPECT_EQ(folder, (dir.Path() / "工程" / "A" / "").string());
    EXPECT_EQ(name, "A");

    // With the list switched off, Rebuild leaves no items even though the reader still holds the
    // project.
    history.SetShowList(false);
    history.Rebuild();
    EXPECT_TRUE(history.GetItems().empty());
}

TEST(HistoryPrj, AnEntryWhoseFileIsGoneLeavesTheList)
{
    TTempFolder dir;
    const std::string kept = dir.Write("B/B.ctf", "x").string();
    const std::string gone = (dir.Path() / "C" / "C.ctf").string();
    TCaWorkDirReader reader(dir.Path() / "program", dir.Path() / "user");
    // The missing file comes first, so after the click the kept one must move up to index 0.
    reader.GetRecentProjects() = {gone, kept};
    TCaHistoryPrj history(&reader);
    bool opened = false;
    history.Bind([&](const std::string&, const std::string&) { opened = true; });
    kvld::TRecordingNotifier notifier;
    kvld::SetNotifier(&notifier);
    history.Rebuild();
    // Gives a message instead of opening, removes the path from the reader and refreshes the items
    // without another Rebuild.
    history.ItemClick(0);
    // The notifier is a local, so it is unhooked before the assertions, which may leave the test
    // early.
    kvld::SetNotifier(nullptr);
    EXPECT_FALSE(opened);
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(notifier.FMessages[0].FText, "该文件不存在!");
    EXPECT_EQ(notifier.FMessages[0].FKind, kvld::TMessageKind::Information);
    EXPECT_EQ(reader.GetRecentProjects(), std::vector<std::string>{kept});
    ASSERT_EQ(history.GetItems().size(), 1u);
    EXPECT_EQ(history.GetItems()[0].FDisplayText, "B");
}

// Both kinds of separator are understood whatever the platform. The name is that of the enclosing
// folder, not of the file, so a bare main.ctf gives two empty texts.
TEST(HistoryPrj, ProjectFolderAndNameOfAMainFile)
{
    const struct {
        const char *FPath, *FFolder, *FName;
    } table[] = {
        {"/w/工程一/工程一.ctf", "/w/工程一/", "工程一"},
        {"D:\\工程\\B\\B.ctf", "D:\\工程\\B\\", "B"},
        {"main.ctf", "", ""},
    };
    for (const auto& row : table) {
        EXPECT_EQ(kvld::ProjectFolderOf(row.FPath), row.FFolder) << row.FPath;
        EXPECT_EQ(kvld::ProjectNameOf(row.FPath), row.FName) << row.FPath;
    }
}
