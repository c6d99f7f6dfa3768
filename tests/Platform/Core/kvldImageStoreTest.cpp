#include "Platform/Core/kvldImageStore.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

void WriteFile(const std::filesystem::path& Path, const std::string& Text)
{
    std::filesystem::create_directories(Path.parent_path());
    std::ofstream(Path, std::ios::binary) << Text;
}

std::string ReadFile(const std::filesystem::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

TEST(ImageStore, PathsLieInTheThreeSubFoldersNamedByIdentity)
{
    const auto paths = kvld::ImageFilePaths("/p", "{G}");
    EXPECT_EQ(paths[0], std::filesystem::path("/p/图片/{G}"));
    EXPECT_EQ(paths[1], std::filesystem::path("/p/缩略图/{G}"));
    EXPECT_EQ(paths[2], std::filesystem::path("/p/图标/{G}"));
}

TEST(ImageStore, CopiesTheFilesThatExistAndLeavesTheOthersAlone)
{
    kvld::test::TTempFolder from, to;
    const auto source = kvld::ImageFilePaths(from.Path(), "{A}");
    const auto target = kvld::ImageFilePaths(to.Path(), "{B}");
    WriteFile(source[0], "picture");
    WriteFile(source[2], "icon");
    WriteFile(target[1], "old thumbnail");
    ASSERT_TRUE(kvld::CopyImageFiles(from.Path(), "{A}", to.Path(), "{B}"));
    EXPECT_EQ(ReadFile(target[0]), "picture");
    EXPECT_EQ(ReadFile(target[1]), "old thumbnail");
    EXPECT_EQ(ReadFile(target[2]), "icon");
    EXPECT_FALSE(std::filesystem::exists(target[0].string() + ".tmp"));
    // Onto itself nothing changes; without a name nothing is copied.
    EXPECT_TRUE(kvld::CopyImageFiles(from.Path(), "{A}", from.Path(), "{A}"));
    EXPECT_EQ(ReadFile(source[0]), "picture");
    EXPECT_FALSE(kvld::CopyImageFiles(from.Path(), "", to.Path(), "{B}"));
}

TEST(ImageStore, APictureKeepsTheExtensionOfItsFormatAndReplacesTheTargetsOtherFormat)
{
    kvld::test::TTempFolder from, to;
    const auto source = kvld::ImageFilePaths(from.Path(), "{A}");
    const auto target = kvld::ImageFilePaths(to.Path(), "{B}");
    WriteFile(source[0].string() + ".png", "png picture");
    WriteFile(target[0].string() + ".jpg", "old jpeg picture");
    WriteFile(target[0], "old picture without extension");
    ASSERT_TRUE(kvld::CopyImageFiles(from.Path(), "{A}", to.Path(), "{B}"));
    EXPECT_EQ(ReadFile(target[0].string() + ".png"), "png picture");
    EXPECT_FALSE(std::filesystem::exists(target[0].string() + ".jpg"));
    EXPECT_FALSE(std::filesystem::exists(target[0]));
    EXPECT_TRUE(kvld::CopyImageFiles(to.Path(), "{B}", to.Path(), "{B}"));
    EXPECT_EQ(ReadFile(target[0].string() + ".png"), "png picture");
}
