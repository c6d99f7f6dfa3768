#pragma once
// The exception log of the workbench: every exception that reaches the
// application is written to the current log file, which the error report sends
// along. Log files older than a day are archived at start: compressed into the
// folder "archive" under their own name with ".gz" added, the original deleted.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string_view>

namespace spdlog {
class logger;
}

namespace kvld {

class TExceptionLog {
public:
    // Logs into Folder (empty: "Log" of the user's program folder), archiving
    // the files older than MaxAge there first.
    explicit TExceptionLog(std::filesystem::path Folder = {},
                           std::chrono::hours MaxAge = std::chrono::hours(24));
    ~TExceptionLog();
    TExceptionLog(const TExceptionLog&) = delete;
    TExceptionLog& operator=(const TExceptionLog&) = delete;

    // Writes the exception at the level of system exceptions and flushes it.
    void LogException(std::string_view Text);
    // The file being written; empty when the folder cannot be written (nothing
    // is logged then).
    const std::filesystem::path& GetLogFileName() const { return FFile; }

    // Compresses each ".log" file of Folder last written before Now - MaxAge
    // into Folder/"archive" and deletes it; answers how many it archived.
    static int ArchiveOldFiles(const std::filesystem::path& Folder, std::chrono::hours MaxAge);

private:
    std::filesystem::path FFile;
    std::shared_ptr<spdlog::logger> FLogger;
};

} // namespace kvld
