#include "Library/Files/kvldFileFunc.h"

#include "Platform/Core/kvldErrors.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using kvld::test::TTempFolder;

TEST(FileFunc, IsValidFileName)
{
    const struct {
        const char* FName;
        bool FValid;
    } cases[] = {
        {"a.b", true}, {"工程1", true}, {".hidden", true}, {"..", false}, {".", false}, {"", false},
        {"a?b", false}, {"a\\b", false}, {"a/b", false}, {"c:", false}, {"a*", false}, {"\"a\"", false},
        {"<a", false}, {"a>", false}, {"a|b", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidFileName(c.FName), c.FValid) << c.FName;
}

TEST(FileFunc, RemoveFileExtAndLastPathComponent)
{
    EXPECT_EQ(RemoveFileExt("工程/a.b.stb"), "工程/a.b");
    EXPECT_EQ(RemoveFileExt("C:\\v1.2\\readme"), "C:\\v1");
    EXPECT_EQ(RemoveFileExt("readme"), "readme");
    EXPECT_EQ(LastPathComponent("C:\\工程\\计算设置\\"), "计算设置");
    EXPECT_EQ(LastPathComponent("/a/b"), "b");
    EXPECT_EQ(LastPathComponent("name"), "name");
}

TEST(FileFunc, FilesEqual)
{
    TTempFolder dir;
    const auto a = dir.Write("a", "0123456789");
    const auto b = dir.Write("b", "0123456789");
    const auto c = dir.Write("c", "012345678X");
    const auto e1 = dir.Write("e1");
    const auto e2 = dir.Write("e2");
    EXPECT_TRUE(FilesEqual(a, a));
    EXPECT_TRUE(FilesEqual(a, b, 3)); // chunks that do not divide the size
    EXPECT_FALSE(FilesEqual(a, c, 4));
    EXPECT_FALSE(FilesEqual(a, dir.Write("d", "01234")));
    EXPECT_FALSE(FilesEqual(e1, e2));
    EXPECT_FALSE(FilesEqual(a, dir.Path() / "missing"));
    // Drawing files are compared as they are: two empty ones hold the same.
    EXPECT_TRUE(SameFileContents(e1, e2));
    EXPECT_TRUE(SameFileContents(a, b, 3));
    EXPECT_FALSE(SameFileContents(a, c, 4));
    EXPECT_FALSE(SameFileContents(e1, dir.Path() / "missing"));
}

TEST(FileFunc, MakeFileWritable)
{
    TTempFolder dir;
    const auto file = dir.Write("ro.stb", "x");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_TRUE(IsFileReadOnly(file));
    EXPECT_TRUE(MakeFileWritable(file));
    EXPECT_FALSE(IsFileReadOnly(file));
    EXPECT_TRUE(MakeFileWritable(file));
    EXPECT_FALSE(MakeFileWritable(dir.Path() / "missing"));
}

TEST(FileFunc, HasEnoughDiskSpace)
{
    TTempFolder dir;
    const auto file = dir.Write("small", "abc");
    EXPECT_TRUE(HasEnoughDiskSpace(file, dir.Path() / "not-yet" / "copy"));
    EXPECT_FALSE(HasEnoughDiskSpace(file, ""));
    EXPECT_THROW(HasEnoughDiskSpace(dir.Path() / "missing", dir.Path()), kvld::EReadError);
}

TEST(FileFunc, FindFilesByExtensionIgnoresCaseAndTakesEveryEntryForStar)
{
    TTempFolder dir;
    dir.Write("b.stb");
    dir.Write("a.STB");
    dir.Write("c.xml");
    dir.Write("sub.stb/inner.stb");
    const auto root = dir.Path();
    EXPECT_EQ(FindFilesByExtension(root, ".Stb"),
              (std::vector<fs::path>{root / "a.STB", root / "b.stb", root / "sub.stb"}));
    EXPECT_EQ(FindFilesByExtension(root.string() + "\\", ".*").size(), 4u);
    EXPECT_TRUE(FindFilesByExtension(root / "missing", ".*").empty());

    DeleteFilesExcept(root, ".stb", "b.");
    EXPECT_EQ(FindFilesByExtension(root, ".stb"), (std::vector<fs::path>{root / "b.stb", root / "sub.stb"}));
}

TEST(FileFunc, SubDirectoriesCopyAndDelete)
{
    TTempFolder dir;
    const auto source = dir.Path() / "src";
    dir.Write("src/规则/a.txt", "new");
    dir.Write("src/b/c/d.txt", "deep");
    dir.Write("src/top.txt", "new");
    dir.Write("dst/top.txt", "old");

    std::vector<std::string> names{"kept"};
    ListSubDirectoryNames(source, names);
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "b", "规则"}));
    std::vector<fs::path> paths;
    ListSubDirectories(source, paths);
    EXPECT_EQ(paths, (std::vector<fs::path>{source / "b", source / "规则"}));

    CopyMissingFiles(source, dir.Path() / "dst");
    EXPECT_TRUE(FilesEqual(source / "b/c/d.txt", dir.Path() / "dst/b/c/d.txt"));
    EXPECT_TRUE(FilesEqual(source / "规则/a.txt", dir.Path() / "dst/规则/a.txt"));
    EXPECT_FALSE(FilesEqual(source / "top.txt", dir.Path() / "dst/top.txt")); // kept

    // A trailing separator deletes the folder itself; a link is never followed.
    fs::create_directory_symlink(dir.Path() / "dst", source / "link");
    EXPECT_TRUE(DeleteFolder(source.string() + "\\"));
    EXPECT_FALSE(fs::exists(source));
    EXPECT_TRUE(fs::exists(dir.Path() / "dst/top.txt"));
    EXPECT_FALSE(DeleteFolder(source));
}
