/*
 * Checks the list of recently used folders: its order in memory, the separator added to each entry
 * and its round trip through the XML settings file.
 */
#include "Forms/SheetSplitter/kvldSplitSaveDirs.h"

#include "BusiModel/BluePrint/SplitDrawing.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using kvld::TSplitSaveDirs;

TEST(SplitSaveDirs, FoldersComeFromAndGoBackToTheSettingsFile)
{
    const kvld::test::TTempFolder folder;
    const auto settings = folder.Write(
        "WorkDir.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ROOT><EXPORTPAGEPATH>/e</EXPORTPAGEPATH>"
                       "<SplitSaveDir><ITEM>/a\\</ITEM><ITEM>/b\\</ITEM></SplitSaveDir></ROOT>\r\n");
    TSplitSaveDirs dirs;
    dirs.Load(settings);
    EXPECT_EQ(dirs.Items(), (std::vector<std::string>{"/a\\", "/b\\"}));

    dirs.Choose(1);  // chosen from the list: to the top
    EXPECT_EQ(dirs.Items(), (std::vector<std::string>{"/b\\", "/a\\"}));
    // The separator is added before comparing, so "/a" matches the listed "/a\" and makes no
    // duplicate.
    EXPECT_EQ(dirs.Add("/a"), "/a\\");  // saved to: listed already, stays
    EXPECT_EQ(dirs.Items(), (std::vector<std::string>{"/b\\", "/a\\"}));
    EXPECT_EQ(dirs.Browsed("/a\\"), "/a\\");  // browsed to: to the top
    // Each new folder goes on top, which makes f, e, d, c, a, b. The list may hold six for now.
    for (const char* f : {"/c", "/d", "/e", "/f"})
        dirs.Add(f);
    EXPECT_EQ(dirs.Items().size(), 6u);

    dirs.Save(settings);
    // Saving cuts the list to five, in memory as well as in the file, and "/b\" at the end is
    // lost.
    EXPECT_EQ(dirs.Items(), (std::vector<std::string>{"/f\\", "/e\\", "/d\\", "/c\\", "/a\\"}));
    const std::string text = kvld::test::ReadBytes(settings);
    // Saving replaces only its own element; the other settings in the file have to survive.
    EXPECT_NE(text.find("<EXPORTPAGEPATH>/e</EXPORTPAGEPATH>"), std::string::npos);
    EXPECT_NE(text.find("<SplitSaveDir><ITEM>/f\\</ITEM><ITEM>/e\\</ITEM><ITEM>/d\\</ITEM><ITEM>/c\\</ITEM>"
                        "<ITEM>/a\\</ITEM></SplitSaveDir>"),
              std::string::npos)
        << text;
    TSplitSaveDirs again;
    again.Load(settings);
    EXPECT_EQ(again.Items(), dirs.Items());
}

TEST(SplitSaveDirs, WithoutSettingsFileNothingIsRememberedOrWritten)
{
    const kvld::test::TTempFolder folder;
    const auto settings = folder.Path() / "WorkDir.xml";
    TSplitSaveDirs dirs;
    dirs.Load(settings);
    EXPECT_TRUE(dirs.Items().empty());
    dirs.Add("/a");
    // Saving updates an existing settings file but does not create one, so this folder lives only
    // in memory.
    dirs.Save(settings);
    EXPECT_FALSE(std::filesystem::exists(settings));
}
