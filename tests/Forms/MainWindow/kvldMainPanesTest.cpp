// The built-in layouts shipped in "系统数据/布局文件" are exactly what the
// program writes from its pane table.
#include "Forms/MainWindow/kvldMainPanes.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string> FilesBelow(const fs::path& Root)
{
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Root))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), Root).generic_string()] = kvld::test::TTempFolder::Read(entry.path());
    return files;
}

} // namespace

// Fails once the pane table or the layouts change: the target
// kvld_shipped_layouts writes the shipped folder again.
TEST(ShippedLayouts, TheShippedFilesAreWhatTheProgramWrites)
{
    kvld::test::TTempFolder written;
    ASSERT_TRUE(kvld::WriteShippedLayouts(written.Path()));
    const std::map<std::string, std::string> expected = FilesBelow(written.Path());
    EXPECT_EQ(FilesBelow(fs::path(KVLD_RESOURCES) / "系统数据" / "布局文件"), expected);
    for (const char* name : {"1024 x 768", "1280 x 1024", "1366 x 768", "1440 x 900", "1600 x 900", "1920 x 1080",
                             "双屏"})
        EXPECT_EQ(expected.count(std::string("系统界面分辨率/") + name + ".cfg"), 1u) << name;
    EXPECT_EQ(expected.count("建模模式/简洁布局.cfg"), 1u);
}
