/*
 * Reads, writes and seeks over bytes in memory or over a POSIX file descriptor, behind one
 * interface. The memory stream keeps its own position, which may lie past the data, while the file
 * stream leaves the position to the system. Position and size are both asked for through Seek, so
 * a new stream class gets them by implementing that call. Read and Write answer the bytes really
 * moved, which can be fewer than requested.
 */
#include "Platform/Core/kvldStream.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldFileFault.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace kvld {

std::int64_t TStream::Size()
{
    // Seeking to the end moves the shared position, so it is remembered and put back.
    const auto here = Position();
    const auto end = Seek(0, TSeekOrigin::End);
    SetPosition(here);
    return end;
}

std::int64_t TMemoryStream::Read(void* Buffer, std::int64_t Count)
{
    const auto size = static_cast<std::int64_t>(FData.size());
    // A position past the end makes the difference negative; the clamp to 0 turns that into an
    // empty read that moves nothing.
    const auto n = std::max<std::int64_t>(0, std::min(Count, size - FPosition));
    if (n > 0)
        std::memcpy(Buffer, FData.data() + FPosition, static_cast<std::size_t>(n));
    FPosition += n;
    return n;
}

std::int64_t TMemoryStream::Write(const void* Buffer, std::int64_t Count)
{
    if (Count <= 0)
        return 0;
    const auto end = FPosition + Count;
    // Writing past the end grows the buffer and fills any gap with zeros: with 4 bytes, position
    // 10 and Count 2, the size becomes 12 and bytes 4 to 9 are 0.
    if (end > static_cast<std::int64_t>(FData.size()))
        FData.resize(static_cast<std::size_t>(end));
    std::memcpy(FData.data() + FPosition, Buffer, static_cast<std::size_t>(Count));
    FPosition = end;
    return Count;
}

std::int64_t TMemoryStream::Seek(std::int64_t Offset, TSeekOrigin Origin)
{
    const auto size = static_cast<std::int64_t>(FData.size());
    std::int64_t base = 0;
    if (Origin == TSeekOrigin::Current)
        base = FPosition;
    else if (Origin == TSeekOrigin::End)
        base = size;
    // Only the lower bound is clamped; the buffer does not grow until something is written there.
    FPosition = std::max<std::int64_t>(0, base + Offset);
    return FPosition;
}

void TMemoryStream::Clear()
{
    FData.clear();
    FPosition = 0;
}

TFileStream::TFileStream(const std::filesystem::path& Path, TFileMode Mode)
{
    int flags = O_RDONLY;
    if (Mode == TFileMode::Create)
        flags = O_RDWR | O_CREAT | O_TRUNC;
    else if (Mode == TFileMode::OpenReadWrite)
        flags = O_RDWR;
    FHandle = Mode != TFileMode::OpenRead && FileFault(TFileCall::Create) != 0
        ? -1
        : ::open(Path.c_str(), flags | O_CLOEXEC, 0644);
    if (FHandle < 0) {
        const std::string reason = std::strerror(errno);
        if (Mode == TFileMode::OpenRead)
            throw EReadError("无法打开文件 " + Path.string() + ": " + reason);
        throw EWriteError("无法创建文件 " + Path.string() + ": " + reason);
    }
}

TFileStream::~TFileStream()
{
    if (FHandle >= 0)
        ::close(FHandle);
}

std::int64_t TFileStream::Read(void* Buffer, std::int64_t Count)
{
    std::int64_t total = 0;
    auto* out = static_cast<char*>(Buffer);
    while (total < Count) {
        const auto n = ::read(FHandle, out + total, static_cast<std::size_t>(Count - total));
        // A signal may interrupt the call before any byte arrives, so it is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        total += n;
    }
    return total;
}

std::int64_t TFileStream::Write(const void* Buffer, std::int64_t Count)
{
    std::int64_t total = 0;
    const auto* in = static_cast<const char*>(Buffer);
    while (total < Count) {
        const auto n = FileFault(TFileCall::Write) != 0
            ? -1
            : ::write(FHandle, in + total, static_cast<std::size_t>(Count - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            if (errno == ENOSPC || errno == EDQUOT)
                break; // a short write: the caller tells the user the disk is full
            // Bytes written by earlier rounds stay in the file, but their count is lost to the
            // caller.
            throw EWriteError(std::strerror(errno));
        }
        if (n == 0)
            break;
        total += n;
    }
    return total;
}

std::int64_t TFileStream::Seek(std::int64_t Offset, TSeekOrigin Origin)
{
    const int whence = Origin == TSeekOrigin::Begin ? SEEK_SET : (Origin == TSeekOrigin::Current ? SEEK_CUR : SEEK_END);
    return ::lseek(FHandle, Offset, whence);
}

} // namespace kvld
