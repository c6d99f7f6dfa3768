#include "Forms/MainWindow/kvldExceptionLog.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <string>

namespace fs = std::filesystem;
using kvld::TExceptionLog;
using kvld::test::TTempFolder;

namespace {

std::string Uncompressed(const fs::path& Path)
{
    gzFile in = gzopen(Path.c_str(), "rb");
    std::string text;
    std::array<char, 256> buffer{};
    for (int n; in && (n = gzread(in, buffer.data(), buffer.size())) > 0;)
        text.append(buffer.data(), static_cast<std::size_t>(n));
    if (in)
        gzclose(in);
    return text;
}

} // namespace

TEST(ExceptionLog, WritesEachExceptionAtOnce)
{
    TTempFolder dir;
    TExceptionLog log(dir.Path() / "Log");
    ASSERT_FALSE(log.GetLogFileName().empty());
    EXPECT_EQ(log.GetLogFileName().parent_path(), dir.Path() / "Log");
    EXPECT_EQ(log.GetLogFileName().extension(), ".log");
    log.LogException("列表索引越界");
    // Flushed: readable while the log is open.
    const std::string text = TTempFolder::Read(log.GetLogFileName());
    EXPECT_NE(text.find("unknown exception"), std::string::npos);
    EXPECT_NE(text.find("列表索引越界"), std::string::npos);
}

TEST(ExceptionLog, FilesOlderThanADayAreArchivedCompressed)
{
    TTempFolder dir;
    const fs::path old = dir.Write("Log/KVLD2010 old.log", "old entry");
    const fs::path recent = dir.Write("Log/KVLD2010 recent.log", "recent entry");
    const fs::path other = dir.Write("Log/notes.txt", "not a log");
    fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(25));
    fs::last_write_time(other, fs::file_time_type::clock::now() - std::chrono::hours(25));

    TExceptionLog log(dir.Path() / "Log");
    EXPECT_FALSE(fs::exists(old));
    EXPECT_EQ(Uncompressed(dir.Path() / "Log" / "archive" / "KVLD2010 old.log.gz"), "old entry");
    EXPECT_TRUE(fs::exists(recent));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_TRUE(fs::exists(log.GetLogFileName()));
    EXPECT_EQ(TExceptionLog::ArchiveOldFiles(dir.Path() / "Log", std::chrono::hours(24)), 0);
}

TEST(ExceptionLog, AFolderThatCannotBeWrittenLeavesNoLog)
{
    TTempFolder dir;
    const fs::path file = dir.Write("plain", "x");
    TExceptionLog log(file / "Log");
    EXPECT_TRUE(log.GetLogFileName().empty());
    log.LogException("nothing happens");
}
