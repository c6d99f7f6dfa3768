#include "Platform/Core/kvldSafeFile.h"

#include "Platform/Core/kvldErrors.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using kvld::test::TTempFolder;

namespace {

std::string Content(const fs::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(SafeFile, ReplacesWholeAndKeepsPermissions)
{
    TTempFolder dir;
    const auto path = dir.Write("a.stb", "old content");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    kvld::ReplaceFileContent(path, "new");
    EXPECT_EQ(Content(path), "new");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    kvld::ReplaceFileContent(dir.Path() / "b.stb", "");
    EXPECT_TRUE(fs::exists(dir.Path() / "b.stb"));
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 2);
}

TEST(SafeFile, FailureRaisesAndLeavesNothing)
{
    TTempFolder dir;
    EXPECT_THROW(kvld::ReplaceFileContent(dir.Path() / "missing" / "a.stb", "x"), kvld::EWriteError);
    // A folder in the way of the rename: the temporary file is removed again.
    fs::create_directories(dir.Path() / "busy" / "inner");
    EXPECT_THROW(kvld::ReplaceFileContent(dir.Path() / "busy", "x"), kvld::EWriteError);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}
