/*
 * Opens a separate log file for this run and packs older ones away. The constructor prepares the
 * folder, archives old logs, then opens the new file; LogException appends to it. A failure to
 * open the file leaves both FLogger and FFile empty, and logging then does nothing.
 */
#include "Forms/MainWindow/kvldExceptionLog.h"

#include "Platform/Core/kvldAppFolders.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <zlib.h>

#include <array>
#include <ctime>
#include <fstream>
#include <string>
#include <unistd.h>

namespace kvld {

namespace fs = std::filesystem;

namespace {

// Gzip-compresses Source into Target; false (no target left) on any failure.
bool Compress(const fs::path& Source, const fs::path& Target)
{
    // A file of 70000 bytes is read as 65536 and then 4464 bytes; the short read ends the loop. A
    // count of 0 occurs for an empty file or an exact multiple of the buffer, and nothing is
    // written then.
    std::ifstream in(Source, std::ios::binary);
    gzFile out = in ? gzopen(Target.c_str(), "wb9") : nullptr;
    if (!out)
        return false;
    std::array<char, 65536> buffer{};
    bool ok = true;
    while (ok && in) {
        in.read(buffer.data(), buffer.size());
        const auto count = static_cast<unsigned>(in.gcount());
        ok = count == 0 || gzwrite(out, buffer.data(), count) == static_cast<int>(count);
    }
    // gzclose comes first so that the file is closed even after a failed write. The eof test tells
    // a complete read from one that broke off.
    ok = gzclose(out) == Z_OK && ok && in.eof();
    if (!ok) {
        std::error_code error;
        fs::remove(Target, error);
    }
    return ok;
}

// One file per run: "KVLD2010 <date> <time> <process>.log".
std::string LogFileName()
{
    // The process number keeps apart two runs started in the same second.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> stamp{};
    std::strftime(stamp.data(), stamp.size(), "%Y%m%d %H%M%S", &local);
    return "KVLD2010 " + std::string(stamp.data()) + " " + std::to_string(::getpid()) + ".log";
}

} // namespace

int TExceptionLog::ArchiveOldFiles(const fs::path& Folder, std::chrono::hours MaxAge)
{
    std::error_code error;
    const auto limit = fs::file_time_type::clock::now() - MaxAge;
    int archived = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(Folder, error)) {
        // With a limit of 24 hours a file written 25 hours ago is archived and one written 23
        // hours ago stays. The iterator does not descend into subfolders, so the archive is not
        // searched.
        if (!entry.is_regular_file(error) || entry.path().extension() != ".log" || entry.last_write_time(error) >= limit)
            continue;
        const fs::path archive = Folder / "archive";
        fs::create_directories(archive, error);
        // The original is removed only after its compressed copy was completed.
        if (Compress(entry.path(), archive / (entry.path().filename().string() + ".gz"))) {
            fs::remove(entry.path(), error);
            ++archived;
        }
    }
    return archived;
}

TExceptionLog::TExceptionLog(fs::path Folder, std::chrono::hours MaxAge)
{
    if (Folder.empty())
        Folder = UserProgramFolder() / "Log";
    std::error_code error;
    fs::create_directories(Folder, error);
    ArchiveOldFiles(Folder, MaxAge);
    try {
        const fs::path file = Folder / LogFileName();
        // The "_st" sink takes no lock, so calls to LogException must not overlap between threads.
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_st>(file.string());
        FLogger = std::make_shared<spdlog::logger>("exceptions", std::move(sink));
        // Only exceptions are logged, at the error level.
        FLogger->set_level(spdlog::level::err);
        // Set last, so a file name is present only together with a working logger.
        FFile = file;
    } catch (const spdlog::spdlog_ex&) {
        // A folder that cannot be written leaves the program without its log.
    }
}

TExceptionLog::~TExceptionLog() = default;

void TExceptionLog::LogException(std::string_view Text)
{
    if (!FLogger)
        return;
    FLogger->error("unknown exception: {}", Text);
    // Flushing at once puts the entry in the file even if the program ends soon after.
    FLogger->flush();
}

} // namespace kvld
