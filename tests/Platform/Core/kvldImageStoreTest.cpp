#include "Platform/Core/kvldImageStore.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

TEST(ImageStore, DeletingTakesTheNamesFilesInAnyFormatAndNoOthers)
{
    struct TCase {
        const char* Name;
        std::vector<std::string> Gone;
        std::vector<std::string> Kept;
    };
    // An empty name keys the files named by an extension alone.
    const TCase cases[] = {
        {"{G}", {"{G}", "{G}.bmp", "{G}.jpg"}, {"{G}X.bmp", "{G}.a.b", "X{G}.bmp", ".bmp"}},
        {"", {".bmp", ".png"}, {"{G}.bmp", ".a.b", "."}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        kvld::test::TTempFolder folder;
        const auto bases = kvld::ImageFilePaths(folder.Path(), "x");
        for (const auto& base : bases)
            for (const auto* list : {&c.Gone, &c.Kept})
                for (const std::string& file : *list)
                    WriteFile(base.parent_path() / file, file);
        kvld::DeleteImageFiles(folder.Path(), c.Name);
        for (const auto& base : bases) {
            for (const std::string& file : c.Gone)
                EXPECT_FALSE(std::filesystem::exists(base.parent_path() / file)) << file;
            for (const std::string& file : c.Kept)
                EXPECT_TRUE(std::filesystem::exists(base.parent_path() / file)) << file;
        }
    }
    kvld::DeleteImageFiles({}, "");
}
