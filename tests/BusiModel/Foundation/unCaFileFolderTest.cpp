/*
 * Runs the folder functions on real temporary trees and compares the resulting lists, file
 * contents and return values. The listing tests share TListingTree, whose entries differ in just
 * the properties the functions filter by: extension, hidden name, write permission and link. The
 * copy, move and recycle tests build small trees of their own and look at both source and target
 * afterwards. The trash and the special folders are steered through environment variables.
 */
#include "BusiModel/Foundation/unCaFileFolder.h"

#include "support/EnvVar.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

namespace fs = std::filesystem;
using kvld::test::TEnvVar;
using kvld::test::TTempFolder;

namespace {

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, so comparing with
// a text that is not empty also proves that the file exists.
std::string Read(const fs::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Makes paths comparable across runs by cutting off the temporary folder. lexically_relative works
// on the path text alone, so a link in a path is not resolved.
std::vector<std::string> Texts(const std::vector<fs::path>& Paths, const fs::path& Base = {})
{
    std::vector<std::string> texts;
    for (const auto& path : Paths)
        texts.push_back(Base.empty() ? path.string() : path.lexically_relative(Base).string());
    return texts;
}

// A folder with files of several kinds, a hidden file, a plain sub-folder, a
// read-only one, a hidden one and a link to a folder.
struct TListingTree {
    TTempFolder FRoot;
    TListingTree()
    {
        for (const char* name : {"a.xml", "b.XML", "c.bak", "d.txt", ".hidden.xml", "sub/e.xml", "sub/e.txt",
                                 "ro/f.xml", ".hid/g.xml"})
            FRoot.Write(name, name);
        // Write permission goes only after "ro/f.xml" has been created, since a file cannot
        // normally be created in a folder without it.
        fs::permissions(FRoot.Path() / "ro", fs::perms::owner_write, fs::perm_options::remove);
        fs::create_directory_symlink(FRoot.Path() / "sub", FRoot.Path() / "link");
    }
    // A destructor's body runs before the members are destroyed, so "ro" is writable again by the
    // time FRoot goes. Removing a file needs write permission on its folder.
    ~TListingTree() { fs::permissions(FRoot.Path() / "ro", fs::perms::owner_write, fs::perm_options::add); }
    const fs::path& Path() const { return FRoot.Path(); }
};

} // namespace

TEST(ListFiles, ExtensionListsPatternsAndRecursion)
{
    TListingTree tree;
    struct Case {
        const char* FExtensions;
        bool FRecursive;
        std::vector<std::string> FExpected;
    };
    // Patterns are separated by "|" and searched in order, and a file found twice keeps its first
    // place. In "  .xml|| . |*.XML" the blanks are trimmed, the empty token and the "." yield
    // nothing, and the last pattern finds the same two files again because case is ignored.
    const Case cases[] = {
        {"xml", false, {}}, // a token without "." has no extension
        {"*.xml|*.bak", false, {"a.xml", "b.XML", "c.bak"}},
        {"*.xml|*.*", false, {"a.xml", "b.XML", "c.bak", "d.txt"}}, // every file once
        {"  .xml|| . |*.XML", false, {"a.xml", "b.XML"}},
        // Each pattern is followed by its search of the plain sub-folders; the
        // read-only, hidden and linked folders are not entered.
        {"*.xml|*.txt", true, {"a.xml", "b.XML", "sub/e.xml", "d.txt", "sub/e.txt"}},
    };
    // Starts with an entry and is reused for all cases: the list must be emptied by the call,
    // which the first case shows by expecting nothing.
    std::vector<fs::path> result{"stale"};
    for (const Case& c : cases) {
        ListFiles(result, tree.Path(), c.FExtensions, true, c.FRecursive);
        EXPECT_EQ(Texts(result, tree.Path()), c.FExpected) << c.FExtensions;
    }

    // Without full paths only the file names are returned, so "sub/e.xml" appears as "e.xml".
    ListFiles(result, tree.Path(), "*.xml", false, true);
    EXPECT_EQ(Texts(result), (std::vector<std::string>{"a.xml", "b.XML", "e.xml"}));
    // "\" separates folders on input.
    ListFiles(result, tree.Path().string() + "\\sub\\", "*.xml", true, false);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_TRUE(fs::exists(result[0]));
    // An empty folder path gives an empty list and does not fall back to the working folder.
    ListFiles(result, {}, "*.xml", true, false);
    EXPECT_TRUE(result.empty());
}

TEST(ListSubFolders, NamesOrPathsOfTheVisibleFolders)
{
    TListingTree tree;
    std::vector<fs::path> result;
    // This overload leaves out only the hidden folder; the link and the read-only folder are
    // listed.
    ListSubFolders(result, tree.Path(), false);
    EXPECT_EQ(Texts(result), (std::vector<std::string>{"link", "ro", "sub"}));
    ListSubFolders(result, tree.Path(), true);
    EXPECT_EQ(result.front(), tree.Path() / "link");
}

TEST(ListSubFolders, TheNamesOfThePlainFoldersOnly)
{
    TListingTree tree;
    std::vector<std::string> names{"stale"};
    // The overload that takes the folder first filters more strictly than the one tested above and
    // returns strings. Choosing between the two is a choice of filter, not just of result type.
    ListSubFolders(tree.Path(), names);
    EXPECT_EQ(names, (std::vector<std::string>{"sub"})) << "no link, no read-only, no hidden folder";
    ListSubFolders(tree.Path().string() + "\\sub", names);
    EXPECT_TRUE(names.empty());
}

TEST(ExtractFileNameNoExt, CutsTheLastExtensionOfTheFileName)
{
    // "\", "/" and the colon of a drive all end the folder part, and a dot in a folder name is
    // ignored. Only the last extension is cut, so "a.b.ctf" gives "a.b". A leading dot counts as
    // the start of the extension, which leaves nothing of ".bashrc"; std::filesystem's stem()
    // would keep it.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\工程\\a.b.ctf", "a.b"}, {"readme", "readme"}, {"C:", ""},   {"/home/u/a.tar.gz", "a.tar"},
        {"x.d\\file", "file"},        {"a.", "a"},          {".bashrc", ""}, {"", ""},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(ExtractFileNameNoExt(path), name) << path;
}

TEST(FolderOperations, CopyMakesTheTargetACopyOfTheWholeFolder)
{
    TTempFolder temp;
    temp.Write("src/a.txt", "new");
    temp.Write("src/.hidden", "h");
    temp.Write("src/deep/b.txt", "b");
    temp.Write("old/a.txt", "old");
    temp.Write("old/kept.txt", "k");

    // The source is given with "\" and a trailing separator, and the parent "new" of the target
    // does not exist yet; it is created along the way.
    EXPECT_TRUE(CopyFolder(temp.Path().string() + "\\src\\", temp.Path() / "new/place"));
    EXPECT_EQ(Read(temp.Path() / "new/place/deep/b.txt"), "b");
    EXPECT_EQ(Read(temp.Path() / "new/place/.hidden"), "h");
    EXPECT_TRUE(CopyFolder(temp.Path() / "src", temp.Path() / "old")); // merged, overwriting
    EXPECT_EQ(Read(temp.Path() / "old/a.txt"), "new");
    EXPECT_EQ(Read(temp.Path() / "old/kept.txt"), "k");
    EXPECT_EQ(Read(temp.Path() / "src/a.txt"), "new");

    EXPECT_FALSE(CopyFolder(temp.Path() / "missing", temp.Path() / "x"));
    EXPECT_FALSE(CopyFolder(temp.Path() / "src/a.txt", temp.Path() / "x"));
    EXPECT_FALSE(CopyFolder(temp.Path() / "src", temp.Path() / "src/deep/copy")); // would copy into itself
    // The refusal comes before anything is created, so no empty target folder is left in the
    // source.
    EXPECT_FALSE(fs::exists(temp.Path() / "src/deep/copy"));
}

TEST(FolderOperations, MoveTakesTheFolderAwayAndRefusesItself)
{
    TTempFolder temp;
    temp.Write("Src/a.txt", "a");
    temp.Write("full/b.txt", "b");

    // The target differs from the source only in case and a trailing separator and is taken for
    // the same folder.
    EXPECT_FALSE(MoveFolder(temp.Path() / "Src", temp.Path() / "src\\"));
    EXPECT_FALSE(MoveFolder(temp.Path() / "Src", temp.Path() / "Src/inner"));
    EXPECT_TRUE(fs::exists(temp.Path() / "Src/a.txt"));

    EXPECT_TRUE(MoveFolder(temp.Path() / "Src", temp.Path() / "full")); // merged into a folder with files
    EXPECT_FALSE(fs::exists(temp.Path() / "Src"));
    EXPECT_EQ(Read(temp.Path() / "full/a.txt"), "a");
    EXPECT_EQ(Read(temp.Path() / "full/b.txt"), "b");
    EXPECT_TRUE(MoveFolder(temp.Path() / "full", temp.Path() / "new/moved"));
    EXPECT_EQ(Read(temp.Path() / "new/moved/b.txt"), "b");
    // "full" went away with the previous move, so this is a move from a missing source.
    EXPECT_FALSE(MoveFolder(temp.Path() / "full", temp.Path() / "again"));
}

TEST(FolderOperations, RecycleMovesTheFolderItselfIntoTheTrash)
{
    TTempFolder temp;
    // The trash lies below XDG_DATA_HOME. Setting it before the first call keeps the test out of
    // the user's own trash.
    const TEnvVar data("XDG_DATA_HOME", (temp.Path() / "data").string());
    temp.Write("work/工程 1/a.txt", "a");
    temp.Write("other/工程 1/b.txt", "b");

    EXPECT_TRUE(RecycleFolder((temp.Path() / "work").string() + "\\工程 1\\"));
    EXPECT_FALSE(fs::exists(temp.Path() / "work/工程 1"));
    EXPECT_TRUE(fs::exists(temp.Path() / "work"));
    const fs::path trash = temp.Path() / "data/Trash";
    EXPECT_EQ(Read(trash / "files/工程 1/a.txt"), "a");
    const std::string note = Read(trash / "info/工程 1.trashinfo");
    EXPECT_TRUE(note.starts_with("[Trash Info]\nPath=")) << note;
    // The path in the note is percent-encoded byte by byte from UTF-8: three bytes for each of the
    // two Chinese characters, %20 for the blank, with "/" left as it is.
    EXPECT_NE(note.find("/work/%E5%B7%A5%E7%A8%8B%201\n"), std::string::npos) << note;
    EXPECT_NE(note.find("\nDeletionDate="), std::string::npos);

    // A second folder of the same name gets a name of its own in the trash.
    EXPECT_TRUE(RecycleFolder(temp.Path() / "other/工程 1"));
    EXPECT_EQ(Read(trash / "files/工程 1.2/b.txt"), "b");
    // The folder is already in the trash, so a second call finds nothing to move.
    EXPECT_FALSE(RecycleFolder(temp.Path() / "other/工程 1"));
}

TEST(SpecialFolders, ConfigAndDataFoldersFollowTheXdgRules)
{
    // Set for the whole test as the base of the fallback folders; the block below must not use it
    // while both XDG variables hold absolute paths.
    const TEnvVar home("HOME", "/home/someone");
    {
        const TEnvVar config("XDG_CONFIG_HOME", "/cfg");
        const TEnvVar data("XDG_DATA_HOME", "/data");
        EXPECT_EQ(GetSpecialFolderPath(CSIDL_APPDATA), fs::path("/cfg"));
        EXPECT_EQ(GetSpecialFolderPath(CSIDL_LOCAL_APPDATA), fs::path("/data"));
        EXPECT_EQ(GetSpecialFolderPath(CSIDL_COMMON_APPDATA), fs::path("/data"));
    }
    // A relative value and an empty one are both treated as not set, so the defaults below HOME
    // apply.
    const TEnvVar config("XDG_CONFIG_HOME", "relative/is/ignored");
    const TEnvVar data("XDG_DATA_HOME", "");
    EXPECT_EQ(GetSpecialFolderPath(CSIDL_APPDATA), fs::path("/home/someone/.config"));
    EXPECT_EQ(GetSpecialFolderPath(CSIDL_LOCAL_APPDATA), fs::path("/home/someone/.local/share"));
    EXPECT_EQ(GetSpecialFolderPath(0x0011), fs::path()); // the computer folder has no path
}
