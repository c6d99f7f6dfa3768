#include "Platform/Core/kvldSafeFile.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldFileFault.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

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

// A file alone is flushed with its folder before it counts; a deferred one is
// only put in place, for the next flush of its file system to carry.
TEST(SafeFile, AFileAloneIsFlushedAndADeferredOneOnlyPutInPlace)
{
    struct TCase {
        kvld::TFileJoin FJoin;
        int FSyncs;
    };
    for (const TCase& c : {TCase{kvld::TFileJoin::Alone, 2}, TCase{kvld::TFileJoin::Deferred, 0}}) {
        TTempFolder dir;
        std::map<kvld::TFileCall, int> calls;
        {
            kvld::TFileFaultScope scope([&](kvld::TFileCall Call) {
                ++calls[Call];
                return 0;
            });
            kvld::ReplaceFileContent(dir.Path() / "state", "2\n", c.FJoin);
        }
        EXPECT_EQ(Content(dir.Path() / "state"), "2\n");
        EXPECT_EQ(calls[kvld::TFileCall::Sync], c.FSyncs);
        EXPECT_EQ(calls[kvld::TFileCall::Rename], 1);
    }
}

// The backup of a file about to be replaced is a second name of it; once the
// file is replaced the backup keeps the old content alone, and SeparateCopy
// makes one that still shares its content a copy of its own.
TEST(SafeFile, ABackupSharesTheOldContentUntilTheFileIsReplacedOrSeparated)
{
    TTempFolder dir;
    const auto path = dir.Write("main.ctf", "first");
    const fs::path backup = dir.Path() / "main.ctf.bak";
    ASSERT_TRUE(kvld::BackUpFile(path, backup));
    EXPECT_EQ(Content(backup), "first");
    kvld::ReplaceFileContent(path, "second");
    EXPECT_EQ(Content(backup), "first");
    EXPECT_FALSE(fs::equivalent(path, backup));

    ASSERT_TRUE(kvld::BackUpFile(path, backup));
    EXPECT_TRUE(fs::equivalent(path, backup));
    EXPECT_TRUE(kvld::SeparateCopy(path, backup));
    EXPECT_FALSE(fs::equivalent(path, backup));
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "written in place";
    EXPECT_EQ(Content(backup), "second");
    // Only this program's temporary names ever appeared beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 2);
}

// A file over several spans of started writing-out, written in pieces that
// straddle the blocks, arrives whole and in order.
TEST(SafeFile, ALargeFileWrittenInPiecesArrivesWhole)
{
    TTempFolder dir;
    const auto path = dir.Path() / "large.xml";
    std::string expected;
    {
        kvld::TSafeFileStream stream(path);
        std::string piece;
        for (int i = 0; expected.size() < 3 * kvld::TSafeFileStream::kWritebackSpan + 12345; ++i) {
            piece.assign(static_cast<std::size_t>(1 + i % 9000), static_cast<char>('a' + i % 26));
            expected += piece;
            ASSERT_EQ(stream.Write(piece.data(), static_cast<std::int64_t>(piece.size())),
                      static_cast<std::int64_t>(piece.size()));
        }
        stream.Commit();
    }
    EXPECT_EQ(Content(path), expected);
}
