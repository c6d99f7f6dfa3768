#pragma once
// Writing a file in place of an existing one without ever leaving it half
// written: the bytes go to a temporary file in the same folder, which replaces
// the target only when it is complete. Until then, and whenever writing fails,
// the target stays as it was.
#include "Platform/Core/kvldStream.h"

#include <filesystem>
#include <memory>

namespace kvld {

class TSafeFileStream : public TStream {
public:
    // Raises EWriteError (with the path) when the temporary file cannot be made.
    explicit TSafeFileStream(const std::filesystem::path& Target);
    // Removes the temporary file unless it was committed.
    ~TSafeFileStream() override;
    TSafeFileStream(const TSafeFileStream&) = delete;
    TSafeFileStream& operator=(const TSafeFileStream&) = delete;

    std::int64_t Read(void* buffer, std::int64_t count) override;
    // A short write or an error marks the stream failed.
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;

    // True once a write came short or raised: the stream can no longer commit.
    bool Failed() const { return FFailed; }
    // Puts the complete file in place of the target, with the target's
    // permissions plus the owner's write permission (0644 for a new file).
    // Raises EWriteError, leaving the target unchanged, when a write failed or
    // the file cannot be completed.
    void Commit();

private:
    std::filesystem::path FTarget;
    std::filesystem::path FTemp;
    std::unique_ptr<TFileStream> FFile;
    bool FFailed = false;
};

// Copies Source over Target through a temporary file; false, with Target
// unchanged, when anything fails.
bool CopyFileOver(const std::filesystem::path& Source, const std::filesystem::path& Target);

} // namespace kvld
