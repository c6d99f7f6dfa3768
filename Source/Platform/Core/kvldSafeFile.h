#pragma once
// Rewriting a file so that a crash or a full disk never leaves it half written:
// the new content goes to a temporary file in the same folder, which replaces the
// old file only once it is complete. Until then, and whenever writing fails, the
// old file stays as it was.
#include "Platform/Core/kvldStream.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace kvld {

// A file stream over the temporary file that is to replace Target.
class TSafeFileStream : public TFileStream {
public:
    // Raises EWriteError with the path when the temporary file cannot be made.
    explicit TSafeFileStream(const std::filesystem::path& Target);
    // Removes the temporary file unless it was committed.
    ~TSafeFileStream() override;

    // A short write (full disk) or an error marks the stream failed.
    std::int64_t Write(const void* buffer, std::int64_t count) override;

    // True once a write came short or failed: the stream can no longer commit.
    bool Failed() const { return !FError.empty(); }
    // Puts the complete file in place of the target, with the target's
    // permission bits (0644 for a new file). Raises EWriteError with the path,
    // the target unchanged, when a write failed or the file cannot be completed.
    void Commit();

private:
    struct TTemp {
        int Handle;
        std::filesystem::path Path;
    };
    static TTemp MakeTemp(const std::filesystem::path& Target);
    TSafeFileStream(const std::filesystem::path& Target, TTemp Temp);

    std::filesystem::path FTarget;
    std::filesystem::path FTemp;
    std::string FError; // why the first failed write failed
};

// Replaces the file's content with bytes, as TSafeFileStream does.
void ReplaceFileContent(const std::filesystem::path& path, std::string_view bytes);

// Copies Source over Target through a temporary file; false, with Target
// unchanged, when anything fails.
bool CopyFileOver(const std::filesystem::path& Source, const std::filesystem::path& Target);

} // namespace kvld
