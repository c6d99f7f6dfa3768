#include "Platform/Core/kvldFileTransaction.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldSafeFile.h"
#include "support/FileFaultRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>
#include <sys/stat.h>

namespace fs = std::filesystem;
using kvld::test::TTempFolder;

namespace {

// Every file below the folder with its content.
std::map<std::string, std::string> Files(const fs::path& Folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(Folder))
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().lexically_relative(Folder).string()]
                = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        }
    return files;
}

// Three files in two folders, all of one generation.
const std::vector<std::string> kNames{"main.ctf", "lists/a.xml", "lists/b.xml"};

void WriteGeneration(const fs::path& Folder, const std::string& Text)
{
    kvld::TFileTransaction files(Folder);
    for (const std::string& name : kNames)
        kvld::ReplaceFileContent(Folder / name, Text + " of " + name);
    files.Commit();
}

std::map<std::string, std::string> Generation(const std::string& Text)
{
    std::map<std::string, std::string> files;
    for (const std::string& name : kNames)
        files[fs::path(name).string()] = Text + " of " + name;
    return files;
}

struct TTwoGenerations : ::testing::Test {
    TTempFolder FTemp;
    fs::path FFolder = FTemp.Path();
    TTwoGenerations()
    {
        fs::create_directories(FFolder / "lists");
        WriteGeneration(FFolder, "old");
    }
};

} // namespace

TEST_F(TTwoGenerations, FilesWaitForTheCommitAndGoWithoutIt)
{
    {
        kvld::TFileTransaction files(FFolder);
        kvld::ReplaceFileContent(FFolder / "main.ctf", "new");
        // Written and complete, but not yet in place.
        EXPECT_EQ(Files(FFolder).size(), 4u);
        EXPECT_EQ(Files(FFolder)["main.ctf"], "old of main.ctf");
        // The status of a save is told at once.
        kvld::ReplaceFileContent(FFolder / "state", "2", kvld::TFileJoin::Alone);
        EXPECT_EQ(Files(FFolder)["state"], "2");
    }
    fs::remove(FFolder / "state");
    EXPECT_EQ(Files(FFolder), Generation("old"));

    WriteGeneration(FFolder, "new");
    EXPECT_EQ(Files(FFolder), Generation("new"));
}

TEST_F(TTwoGenerations, EveryFailedCallLeavesOneWholeGeneration)
{
    const int calls = kvld::test::CountFileCalls([&] { WriteGeneration(FFolder, "new"); });
    ASSERT_GT(calls, 12);
    for (int error : {EIO, ENOSPC}) {
        for (int i = 0; i < calls; ++i) {
            WriteGeneration(FFolder, "old");
            try {
                kvld::test::RunFailingAt(i, error, [&] { WriteGeneration(FFolder, "new"); });
            } catch (const kvld::EWriteError&) {
            }
            kvld::RecoverFolder(FFolder);
            const auto files = Files(FFolder);
            EXPECT_TRUE(files == Generation("old") || files == Generation("new")) << "call " << i;
        }
    }
}

// No call of a save fails unnoticed: a folder whose renames could not be
// brought to the medium is no saved folder either.
TEST_F(TTwoGenerations, EveryFailedCallIsReported)
{
    const int calls = kvld::test::CountFileCalls([&] { WriteGeneration(FFolder, "new"); });
    for (int i = 0; i < calls; ++i) {
        WriteGeneration(FFolder, "old");
        EXPECT_THROW(kvld::test::RunFailingAt(i, EIO, [&] { WriteGeneration(FFolder, "new"); }), kvld::EWriteError)
            << "call " << i << " of " << calls;
        kvld::RecoverFolder(FFolder);
    }
}

TEST_F(TTwoGenerations, AKillAtEveryCallLeavesOneWholeGenerationAndNoTemporaryFile)
{
    const int calls = kvld::test::CountFileCalls([&] { WriteGeneration(FFolder, "new"); });
    int newer = 0;
    for (int i = 0; i < calls; ++i) {
        WriteGeneration(FFolder, "old");
        ASSERT_TRUE(kvld::test::RunKilledAt(i, [&] { WriteGeneration(FFolder, "new"); })) << "call " << i;
        kvld::RecoverFolder(FFolder);
        const auto files = Files(FFolder);
        EXPECT_TRUE(files == Generation("old") || files == Generation("new")) << "call " << i;
        newer += files == Generation("new");
    }
    // Both outcomes occur: the commit point lies inside the sequence.
    EXPECT_GT(newer, 0);
    EXPECT_LT(newer, calls);
}

TEST_F(TTwoGenerations, RecoveryLeavesForeignAndIncompleteJournalsAlone)
{
    // A temporary file of this program without a journal goes; look-alikes stay.
    FTemp.Write("lists/.a.xml.kvldtmp.Ab12Cd", "stale");
    FTemp.Write(".hidden", "kept");
    FTemp.Write("lists/.a.xml.kvldtmp.toolong", "kept");
    // A journal cut short before its last line is no commit.
    FTemp.Write(kvld::kFileJournalName, "KVLD FILE TRANSACTION 1\nlists/.b.xml.kvldtmp.Zz99Yy\nlists/b.xml\n");
    FTemp.Write("lists/.b.xml.kvldtmp.Zz99Yy", "half");
    kvld::RecoverFolder(FFolder);
    auto expected = Generation("old");
    expected[".hidden"] = "kept";
    expected["lists/.a.xml.kvldtmp.toolong"] = "kept";
    EXPECT_EQ(Files(FFolder), expected);

    // A journal comes with the folder: one that names a file that is not a
    // temporary one, or a target outside the folder or beside another name,
    // moves nothing.
    for (const char* entry : {".hidden\nmain.ctf\n", "lists/.a.xml.kvldtmp.Qq11Ww\n../a.xml\n",
                              "lists/.a.xml.kvldtmp.Qq11Ww\nlists/b.xml\n", "lists/.a.xml.kvldtmp.Qq11Ww\na.xml\n"}) {
        FTemp.Write("lists/.a.xml.kvldtmp.Qq11Ww", "foreign");
        FTemp.Write(kvld::kFileJournalName, std::string("KVLD FILE TRANSACTION 1\n") + entry + "END\n");
        kvld::RecoverFolder(FFolder);
        EXPECT_EQ(Files(FFolder), expected) << entry;
        // The folder's parent is the shared temporary folder, where another
        // program may keep an a.xml of its own: only ours must not be there.
        const fs::path outside = FFolder.parent_path() / "a.xml";
        std::ifstream moved(outside, std::ios::binary);
        const std::string content{std::istreambuf_iterator<char>(moved), std::istreambuf_iterator<char>()};
        EXPECT_NE(content, "foreign");
    }
}

TEST(SafeFileBuffer, WritesReachTheSystemInBlocksAndEachFileIsFlushedOnce)
{
    TTempFolder temp;
    const std::string line(100, 'x');
    std::map<kvld::TFileCall, int> calls;
    {
        kvld::TFileFaultScope scope([&](kvld::TFileCall Call) {
            ++calls[Call];
            return 0;
        });
        kvld::TSafeFileStream stream(temp.Path() / "big");
        for (int i = 0; i < 10000; ++i)
            ASSERT_EQ(stream.Write(line.data(), static_cast<std::int64_t>(line.size())), 100);
        // Asking for the position writes nothing.
        EXPECT_EQ(stream.Position(), 1000000);
        stream.Commit();
    }
    // 1,000,000 bytes: 8 blocks of 128 KB.
    EXPECT_EQ(calls[kvld::TFileCall::Write], 8);
    EXPECT_EQ(calls[kvld::TFileCall::Rename], 1);
    // The file, then its folder.
    EXPECT_EQ(calls[kvld::TFileCall::Sync], 2);
    EXPECT_EQ(fs::file_size(temp.Path() / "big"), 1000000u);
}

// Each file of a transaction is flushed once, before its rename, and so is
// the journal; then the journal's folder for its name, and the targets'
// folder for the renames.
TEST_F(TTwoGenerations, EachFileOfATransactionIsFlushedOnceBeforeTheRenames)
{
    for (int count : {1, 40}) {
        std::vector<kvld::TFileCall> calls;
        kvld::TFileFaultScope scope([&](kvld::TFileCall Call) {
            calls.push_back(Call);
            return 0;
        });
        kvld::TFileTransaction files(FFolder);
        // New bytes in every round: a file whose target holds its bytes stays out.
        for (int i = 0; i < count; ++i)
            kvld::ReplaceFileContent(FFolder / "lists" / ("f" + std::to_string(i) + ".xml"),
                                     "new " + std::to_string(count));
        files.Commit();
        const auto syncs = std::count(calls.begin(), calls.end(), kvld::TFileCall::Sync);
        const auto renames = std::count(calls.begin(), calls.end(), kvld::TFileCall::Rename);
        EXPECT_EQ(syncs, count + 3) << count << " files";
        EXPECT_EQ(renames, count + 1) << count << " files";
        // Every file's and the journal's flush comes before the first rename.
        const auto firstRename = std::find(calls.begin(), calls.end(), kvld::TFileCall::Rename);
        EXPECT_EQ(std::count(calls.begin(), firstRename, kvld::TFileCall::Sync), count + 1) << count << " files";
        EXPECT_EQ(Files(FFolder)["lists/f0.xml"], "new " + std::to_string(count));
    }
}

// A file whose target already holds its bytes, as a plain file with the
// permissions the commit gives, is neither journaled, flushed nor renamed: the
// target stays the very file it was. Any difference replaces it.
TEST_F(TTwoGenerations, AFileThatItsTargetAlreadyHoldsLeavesTheTargetInPlace)
{
    const fs::path same = FFolder / "lists" / "a.xml";
    const fs::path changed = FFolder / "lists" / "b.xml";
    const fs::path readOnly = FFolder / "ro.ctf";
    const fs::path linked = FFolder / "link.xml";
    // Larger than a block: made as a temporary file before it is compared.
    const fs::path large = FFolder / "lists" / "large.xml";
    const std::string largeBytes(kvld::TSafeFileStream::kBlockSize + 1000, 'L');
    kvld::ReplaceFileContent(large, largeBytes);
    kvld::ReplaceFileContent(readOnly, "kept");
    fs::permissions(readOnly, fs::perms::owner_read);
    fs::create_symlink(same, linked);
    const auto inode = [](const fs::path& P) {
        struct stat s {};
        ::lstat(P.c_str(), &s);
        return s.st_ino;
    };
    const auto sameInode = inode(same);
    const auto largeInode = inode(large);
    const auto readOnlyInode = inode(readOnly);
    std::vector<kvld::TFileCall> calls;
    {
        kvld::TFileFaultScope scope([&](kvld::TFileCall Call) {
            calls.push_back(Call);
            return 0;
        });
        kvld::TFileTransaction files(FFolder);
        kvld::ReplaceFileContent(same, "old of lists/a.xml");
        kvld::TSafeFileStream stream(readOnly);
        stream.Write("kept", 4);
        stream.Commit(kvld::TCommitPerms::OwnerWritable);
        kvld::ReplaceFileContent(changed, "old of lists/b.xml!");
        kvld::ReplaceFileContent(linked, "old of lists/a.xml");
        kvld::ReplaceFileContent(large, largeBytes);
        files.Commit();
    }
    EXPECT_EQ(inode(same), sameInode);
    EXPECT_EQ(inode(large), largeInode);
    EXPECT_NE(inode(readOnly), readOnlyInode);
    EXPECT_TRUE((fs::status(readOnly).permissions() & fs::perms::owner_write) != fs::perms::none);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(linked)));
    EXPECT_EQ(Files(FFolder)["lists/b.xml"], "old of lists/b.xml!");
    // Three files and the journal flushed and renamed; no temporary file stays.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), kvld::TFileCall::Rename), 4);
    // The small file its target holds was compared in memory and never made:
    // files made for the three, the large one and the journal.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), kvld::TFileCall::Create), 5);
    for (const auto& entry : fs::recursive_directory_iterator(FFolder))
        EXPECT_FALSE(kvld::IsTemporaryFileName(entry.path().filename().string())) << entry.path();

    // A copy whose target holds the source's bytes already is left as it is.
    const fs::path backup = FFolder / "lists" / "a.xml.bak";
    kvld::ReplaceFileContent(backup, "old of lists/a.xml");
    const auto backupInode = inode(backup);
    EXPECT_EQ(kvld::test::CountFileCalls([&] { EXPECT_TRUE(kvld::BackUpFile(same, backup)); }), 0);
    EXPECT_EQ(inode(backup), backupInode);
    kvld::ReplaceFileContent(same, "newer");
    EXPECT_TRUE(kvld::BackUpFile(same, backup));
    EXPECT_EQ(Files(FFolder)["lists/a.xml.bak"], "newer");
}

// Fails the rename of the given ordinal (1 = the first) while it lives.
struct TFailRename {
    int FRenames = 0;
    kvld::TFileFaultScope FScope;
    explicit TFailRename(int Which)
        : FScope([this, Which](kvld::TFileCall Call) {
              return Call == kvld::TFileCall::Rename && ++FRenames == Which ? EIO : 0;
          })
    {
    }
};

TEST_F(TTwoGenerations, AnUnfinishedJournalIsNeverWrittenOverAndIsFinishedLater)
{
    {
        // The journal's rename is the first; the commit stops at the next one.
        TFailRename fail(2);
        EXPECT_THROW(WriteGeneration(FFolder, "new"), kvld::EWriteError);
    }
    ASSERT_TRUE(fs::exists(FFolder / kvld::kFileJournalName));
    // Nothing else commits over it, and a recovery that cannot rename says so.
    EXPECT_THROW(WriteGeneration(FFolder, "third"), kvld::EWriteError);
    {
        TFailRename fail(1);
        EXPECT_FALSE(kvld::RecoverFolder(FFolder));
    }
    EXPECT_TRUE(kvld::RecoverFolder(FFolder));
    EXPECT_EQ(Files(FFolder), Generation("new"));
}
