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
    const auto here = Position();
    const auto end = Seek(0, TSeekOrigin::End);
    SetPosition(here);
    return end;
}

std::int64_t TMemoryStream::Read(void* buffer, std::int64_t count)
{
    const auto size = static_cast<std::int64_t>(FData.size());
    const auto n = std::max<std::int64_t>(0, std::min(count, size - FPosition));
    if (n > 0)
        std::memcpy(buffer, FData.data() + FPosition, static_cast<std::size_t>(n));
    FPosition += n;
    return n;
}

std::int64_t TMemoryStream::Write(const void* buffer, std::int64_t count)
{
    if (count <= 0)
        return 0;
    const auto end = FPosition + count;
    if (end > static_cast<std::int64_t>(FData.size()))
        FData.resize(static_cast<std::size_t>(end));
    std::memcpy(FData.data() + FPosition, buffer, static_cast<std::size_t>(count));
    FPosition = end;
    return count;
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin)
{
    const auto size = static_cast<std::int64_t>(FData.size());
    std::int64_t base = 0;
    if (origin == TSeekOrigin::Current)
        base = FPosition;
    else if (origin == TSeekOrigin::End)
        base = size;
    FPosition = std::max<std::int64_t>(0, base + offset);
    return FPosition;
}

void TMemoryStream::Clear()
{
    FData.clear();
    FPosition = 0;
}

TFileStream::TFileStream(const std::filesystem::path& path, TFileMode mode)
{
    int flags = O_RDONLY;
    if (mode == TFileMode::Create)
        flags = O_RDWR | O_CREAT | O_TRUNC;
    else if (mode == TFileMode::OpenReadWrite)
        flags = O_RDWR;
    FHandle = mode != TFileMode::OpenRead && FileFault(TFileCall::Create) != 0
        ? -1
        : ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    if (FHandle < 0) {
        const std::string reason = std::strerror(errno);
        if (mode == TFileMode::OpenRead)
            throw EReadError("无法打开文件 " + path.string() + ": " + reason);
        throw EWriteError("无法创建文件 " + path.string() + ": " + reason);
    }
}

TFileStream::~TFileStream()
{
    if (FHandle >= 0)
        ::close(FHandle);
}

std::int64_t TFileStream::Read(void* buffer, std::int64_t count)
{
    std::int64_t total = 0;
    auto* out = static_cast<char*>(buffer);
    while (total < count) {
        const auto n = ::read(FHandle, out + total, static_cast<std::size_t>(count - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        total += n;
    }
    return total;
}

std::int64_t TFileStream::Write(const void* buffer, std::int64_t count)
{
    std::int64_t total = 0;
    const auto* in = static_cast<const char*>(buffer);
    while (total < count) {
        const auto n = FileFault(TFileCall::Write) != 0
            ? -1
            : ::write(FHandle, in + total, static_cast<std::size_t>(count - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            if (errno == ENOSPC || errno == EDQUOT)
                break; // a short write: the caller tells the user the disk is full
            throw EWriteError(std::strerror(errno));
        }
        if (n == 0)
            break;
        total += n;
    }
    return total;
}

std::int64_t TFileStream::Seek(std::int64_t offset, TSeekOrigin origin)
{
    const int whence = origin == TSeekOrigin::Begin ? SEEK_SET : (origin == TSeekOrigin::Current ? SEEK_CUR : SEEK_END);
    return ::lseek(FHandle, offset, whence);
}

} // namespace kvld
