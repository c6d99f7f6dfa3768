#include "Platform/Core/unZipper.h"

#include "Platform/Core/kvldEncoding.h"
#include "support/FileFaultRun.h"
#include "support/FolderFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using kvld::test::FileBytes;
using kvld::test::FolderFiles;
using kvld::test::TTempFolder;

namespace {

// An archive written by hand with exactly these entry names (Flags tells how
// libzip stores the name).
void WriteArchive(const fs::path& Path, const std::vector<std::pair<std::string, std::string>>& Entries,
                  zip_flags_t Flags = ZIP_FL_ENC_CP437)
{
    int code = 0;
    zip_t* zip = zip_open(Path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, content] : Entries) {
        zip_source_t* source = zip_source_buffer(zip, content.data(), content.size(), 0);
        ASSERT_GE(zip_file_add(zip, name.c_str(), source, Flags), 0) << name;
    }
    ASSERT_EQ(zip_close(zip), 0);
}

std::vector<std::string> RawNames(const fs::path& Path)
{
    int code = 0;
    zip_t* zip = zip_open(Path.c_str(), ZIP_RDONLY, &code);
    std::vector<std::string> names;
    for (zip_int64_t i = 0; zip && i < zip_get_num_entries(zip, 0); ++i)
        names.emplace_back(zip_get_name(zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW));
    if (zip)
        zip_discard(zip);
    return names;
}

void MakeProject(const TTempFolder& Dir)
{
    Dir.Write("工程/Velcar土建工程主文件.ctf", "<main/>");
    Dir.Write("工程/图纸/图纸列表.xml", "<list/>");
    Dir.Write("工程/钢筋计算规则/深/节点设置.xml", std::string("\0\x01\xff binary", 10));
    Dir.Write("工程/TmpData/empty.txt", "");
}

} // namespace

// A packed folder unpacks to the same files.
TEST(Zipper, PackedFolderUnpacksEqual)
{
    TTempFolder dir;
    MakeProject(dir);
    const fs::path archive = dir.Path() / "工程.KVL";
    ASSERT_TRUE(TZipper::Compress(archive, dir.Path() / "工程"));

    const std::vector<std::string> names = RawNames(archive);
    EXPECT_EQ(names.size(), 4u);
    EXPECT_NE(std::find(names.begin(), names.end(), std::string("图纸/图纸列表.xml")), names.end());

    EXPECT_FALSE(TZipper::ExtractTo(archive, dir.Path() / "新" / "工程", 1, nullptr));
    EXPECT_EQ(FolderFiles(dir.Path() / "新" / "工程"), FolderFiles(dir.Path() / "工程"));
}

// The workbench's entry points answer the codes its callers test: Zip 1 or 0,
// Unzip 0 or -1; the target is made with its parents and its files replaced,
// an existing archive is replaced, not merged.
TEST(Zipper, ZipAndUnzipAnswerTheirCodes)
{
    TTempFolder dir;
    MakeProject(dir);
    TZipper zipper;
    dir.Write("old/stale.txt", "stale");
    const fs::path archive = dir.Path() / "新建" / "包" / "工程.KVL";
    ASSERT_EQ(zipper.Zip(archive, dir.Path() / "old"), 1) << "the archive's folder is made";
    ASSERT_EQ(zipper.Zip(archive, dir.Path() / "工程"), 1);
    EXPECT_EQ(RawNames(archive).size(), 4u) << "the old archive's entry is gone";
    EXPECT_EQ(zipper.Zip(dir.Path() / "a" / "", dir.Path() / "工程"), 0);
    EXPECT_EQ(zipper.Zip(dir.Path().string() + "\\b\\", dir.Path() / "工程"), 0);
    EXPECT_EQ(zipper.Zip(dir.Path() / "c.KVL", dir.Path() / "missing"), 0);

    const fs::path target = dir.Path() / "x" / "y" / "工程";
    dir.Write("x/y/工程/图纸/图纸列表.xml", "changed");
    EXPECT_EQ(zipper.Unzip(archive, target), 0);
    EXPECT_EQ(FolderFiles(target), FolderFiles(dir.Path() / "工程"));
    EXPECT_EQ(zipper.Unzip(dir.Path() / "missing.KVL", target), 0);

    WriteArchive(dir.Path() / "evil.zip", {{"../evil.txt", "x"}, {"ok.txt", "y"}});
    EXPECT_EQ(zipper.Unzip(dir.Path() / "evil.zip", dir.Path() / "evil"), -1);
    EXPECT_FALSE(fs::exists(dir.Path() / "evil.txt"));
    EXPECT_TRUE(fs::exists(dir.Path() / "evil" / "ok.txt"));
}

// Without recreating folders every file lands by its own name in the target
// and the stored folders are not made.
TEST(Zipper, UnzipWithoutFoldersPutsEveryFileInTheTarget)
{
    TTempFolder dir;
    WriteArchive(dir.Path() / "flat.zip", {{"dwg/", ""}, {"dwg/list.xml", "L"}, {"deep/rules/node.xml", "N"}});
    const fs::path target = dir.Path() / "平";
    EXPECT_EQ(TZipper().Unzip(dir.Path() / "flat.zip", target, false), 0);
    EXPECT_EQ(FolderFiles(target), (std::map<std::string, std::string>{{"list.xml", "L"}, {"node.xml", "N"}}));
    EXPECT_FALSE(fs::exists(target / "dwg"));
}

TEST(Zipper, IsBadFileTargetMakesTheFolderAndWantsAFileName)
{
    TTempFolder dir;
    EXPECT_TRUE(IsBadFileTarget(""));
    EXPECT_TRUE(IsBadFileTarget("a.KVL")) << "no folder part";
    EXPECT_FALSE(IsBadFileTarget(dir.Path() / "p" / "q" / "a.KVL"));
    EXPECT_TRUE(fs::is_directory(dir.Path() / "p" / "q"));
    EXPECT_TRUE(IsBadFileTarget(dir.Path().string() + "/r/"));
    EXPECT_TRUE(fs::is_directory(dir.Path() / "r"));
    dir.Write("file", "");
    EXPECT_TRUE(IsBadFileTarget(dir.Path() / "file" / "a.KVL"));
}

// The archive saved inside the folder it packs does not pack itself again.
TEST(Zipper, ArchiveInsideTheFolderIsLeftOut)
{
    TTempFolder dir;
    MakeProject(dir);
    const fs::path archive = dir.Path() / "工程" / "a.KVL";
    ASSERT_TRUE(TZipper::Compress(archive, dir.Path() / "工程"));
    ASSERT_TRUE(TZipper::Compress(archive, dir.Path() / "工程"));
    EXPECT_EQ(RawNames(archive).size(), 4u);
}

TEST(Zipper, CompressRefusesWhatItCannotUse)
{
    TTempFolder dir;
    MakeProject(dir);
    EXPECT_FALSE(TZipper::Compress(dir.Path() / "a.KVL", dir.Path() / "missing"));
    EXPECT_FALSE(TZipper::Compress(dir.Path() / "no folder" / "a.KVL", dir.Path() / "工程"));
    EXPECT_FALSE(TZipper::Compress(dir.Path() / "工程" / "图纸", dir.Path() / "工程"));
    EXPECT_FALSE(fs::exists(dir.Path() / "a.KVL"));
}

// Failing any write of a repack leaves the archive that was there whole, and no
// temporary file behind.
TEST(Zipper, FailureAtEachWriteKeepsTheOldArchive)
{
    TTempFolder dir;
    MakeProject(dir);
    const fs::path archive = dir.Path() / "out" / "a.KVL";
    fs::create_directories(archive.parent_path());
    ASSERT_TRUE(TZipper::Compress(archive, dir.Path() / "工程"));
    const std::string before = FileBytes(archive);
    dir.Write("工程/图纸/new.xml", "more");

    bool probed = false;
    const int calls =
        kvld::test::CountFileCalls([&] { probed = TZipper::Compress(dir.Path() / "probe.KVL", dir.Path() / "工程"); });
    ASSERT_TRUE(probed);
    ASSERT_GT(calls, 2);
    // The last call flushes the folder after the rename: the new archive
    // already counts then.
    for (int i = 0; i < calls - 1; ++i) {
        bool ok = true;
        kvld::test::RunFailingAt(i, ENOSPC, [&] { ok = TZipper::Compress(archive, dir.Path() / "工程"); });
        EXPECT_FALSE(ok) << "call " << i;
        EXPECT_TRUE(FileBytes(archive) == before) << "call " << i;
        EXPECT_EQ(std::distance(fs::directory_iterator(archive.parent_path()), fs::directory_iterator()), 1);
    }
}

// Entry names are outside input: one that leads out of the target is refused,
// the others are unpacked, and the extraction reports the error.
TEST(Zipper, HostileEntryNamesAreRefused)
{
    TTempFolder dir;
    const fs::path archive = dir.Path() / "bad.KVL";
    const std::string outside = (dir.Path() / "abs.txt").string();
    WriteArchive(archive, {{"ok/a.txt", "a"},
                           {"../escape.txt", "x"},
                           {"ok/../../escape2.txt", "x"},
                           {"ok\\..\\..\\escape3.txt", "x"},
                           {outside, "x"},
                           {"\\root.txt", "x"},
                           {"C:\\drive.txt", "x"},
                           {"ok/./b.txt", "b"}});
    const fs::path target = dir.Path() / "t" / "in";
    EXPECT_TRUE(TZipper::ExtractTo(archive, target, 1, nullptr));
    EXPECT_EQ(FolderFiles(dir.Path()), (std::map<std::string, std::string>{
                                    {"bad.KVL", FileBytes(archive)}, {"t/in/ok/a.txt", "a"}, {"t/in/ok/b.txt", "b"}}));
}

// A link is refused whether the archive brings it or the target folder already
// holds one on the entry's way: nothing is written where the link points.
TEST(Zipper, LinksAreRefused)
{
    TTempFolder dir;
    const fs::path archive = dir.Path() / "links.KVL";
    WriteArchive(archive, {{"ok.txt", "a"}, {"link", "../outside"}, {"old/x.txt", "x"}, {"same.txt", "s"}});
    {
        int code = 0;
        zip_t* zip = zip_open(archive.c_str(), 0, &code);
        ASSERT_NE(zip, nullptr);
        ASSERT_EQ(zip_file_set_external_attributes(zip, 1, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777) << 16), 0);
        ASSERT_EQ(zip_close(zip), 0);
    }
    const fs::path target = dir.Path() / "t";
    fs::create_directories(target);
    fs::create_directories(dir.Path() / "outside");
    fs::create_directory_symlink(dir.Path() / "outside", target / "old");
    fs::create_symlink(dir.Path() / "outside" / "same.txt", target / "same.txt");
    EXPECT_TRUE(TZipper::ExtractTo(archive, target, 1, nullptr));
    EXPECT_EQ(FileBytes(target / "ok.txt"), "a");
    EXPECT_FALSE(fs::exists(fs::symlink_status(target / "link")));
    EXPECT_TRUE(fs::is_empty(dir.Path() / "outside"));
}

TEST(Zipper, SafeEntryPaths)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a.txt", "a.txt"},   {"图纸\\图纸列表.xml", "图纸/图纸列表.xml"},
        {"a//b/", "a/b"},     {"./a", "a"},
        {"a..b/c", "a..b/c"}, {"..", nullptr},
        {"a/..", nullptr},    {"/etc/passwd", nullptr},
        {"\\x", nullptr},     {"c:x", nullptr},
        {"", nullptr},        {"./", nullptr},
    };
    for (const auto& [name, expected] : cases) {
        fs::path relative;
        EXPECT_EQ(kvld::SafeArchiveEntryPath(name, relative), expected != nullptr) << name;
        if (expected) {
            EXPECT_EQ(relative.generic_string(), expected) << name;
        }
    }
}

// Unpacking into a folder that exists: with overwriting its files are replaced
// in place, files the archive does not hold stay; without, existing files stay.
TEST(Zipper, ExtractOverwritesOnlyWhenAsked)
{
    TTempFolder dir;
    const fs::path archive = dir.Path() / "a.KVL";
    WriteArchive(archive, {{"a.txt", "new"}, {"sub/b.txt", "new b"}});
    for (const auto& [overwrite, expected] : {std::pair{1, "new"}, std::pair{0, "old"}}) {
        const fs::path target = dir.Path() / ("t" + std::to_string(overwrite));
        dir.Write(target.filename() / "a.txt", "old");
        dir.Write(target.filename() / "keep.txt", "kept");
        EXPECT_FALSE(TZipper::ExtractTo(archive, target, overwrite, nullptr));
        EXPECT_EQ(FileBytes(target / "a.txt"), expected);
        EXPECT_EQ(FileBytes(target / "keep.txt"), "kept");
        EXPECT_EQ(FileBytes(target / "sub" / "b.txt"), "new b");
    }
}

// Older archives carry GBK names without the UTF-8 flag.
TEST(Zipper, ExtractReadsUnflaggedNamesAsGbk)
{
    TTempFolder dir;
    const fs::path archive = dir.Path() / "g.KVL";
    WriteArchive(archive, {{kvld::Utf8ToGbk("计算设置/说明.txt"), "g"}});
    EXPECT_FALSE(TZipper::ExtractTo(archive, dir.Path() / "t", 1, nullptr));
    EXPECT_EQ(FileBytes(dir.Path() / "t" / "计算设置" / "说明.txt"), "g");

    EXPECT_FALSE(TZipper::ExtractTo(dir.Path() / "missing.KVL", dir.Path() / "m", 1, nullptr));
    EXPECT_FALSE(fs::exists(dir.Path() / "m"));
}

// Bounds on what an extraction writes: a file past its own bound, or past
// what the whole extraction has left, is refused and leaves nothing behind,
// while the files within the bounds are written.
TEST(Zipper, EntriesBeyondTheLimitsAreRefused)
{
    struct TCase {
        kvld::TUnpackLimits Limits;
        std::map<std::string, std::string> Kept;
    };
    const std::string big(100 * 1024, 'x');
    const TCase cases[] = {
        {{1024, 0}, {{"a.txt", "aa"}, {"c.txt", "cc"}}},
        {{0, 1024}, {{"a.txt", "aa"}, {"c.txt", "cc"}}},
        {{0, 3}, {{"a.txt", "aa"}}},
        {{0, 0}, {{"a.txt", "aa"}, {"big.bin", big}, {"c.txt", "cc"}}},
    };
    for (const TCase& c : cases) {
        TTempFolder dir;
        const fs::path archive = dir.Path() / "big.zip";
        WriteArchive(archive, {{"a.txt", "aa"}, {"big.bin", big}, {"c.txt", "cc"}});
        const bool bounded = c.Limits.FMaxFileBytes != 0 || c.Limits.FMaxTotalBytes != 0;
        EXPECT_EQ(TZipper::ExtractTo(archive, dir.Path() / "t", 1, nullptr, c.Limits), bounded);
        EXPECT_EQ(FolderFiles(dir.Path() / "t"), c.Kept);
    }
}
