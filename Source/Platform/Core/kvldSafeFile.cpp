#include "Platform/Core/kvldSafeFile.h"

#include "Platform/Core/kvldErrors.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kvld {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, int error)
{
    throw EWriteError("无法创建文件 " + path.string() + ": " + std::strerror(error));
}

std::filesystem::path FolderOf(const std::filesystem::path& path)
{
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// Makes the rename itself durable; a folder that cannot be synced costs only that.
void SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

TSafeFileStream::TTemp TSafeFileStream::MakeTemp(const std::filesystem::path& Target)
{
    // Hidden, so that folder listings never pick up a file being written.
    std::string temp = (FolderOf(Target) / ("." + Target.filename().string() + ".XXXXXX")).string();
    const int handle = ::mkostemp(temp.data(), O_CLOEXEC);
    if (handle < 0)
        Fail(Target, errno);
    return {handle, temp};
}

TSafeFileStream::TSafeFileStream(const std::filesystem::path& Target) : TSafeFileStream(Target, MakeTemp(Target)) {}

TSafeFileStream::TSafeFileStream(const std::filesystem::path& Target, TTemp Temp)
    : TFileStream(Temp.Handle), FTarget(Target), FTemp(std::move(Temp.Path))
{
}

TSafeFileStream::~TSafeFileStream()
{
    if (!FTemp.empty())
        ::unlink(FTemp.c_str());
}

std::int64_t TSafeFileStream::Write(const void* buffer, std::int64_t count)
{
    if (Failed())
        return 0;
    try {
        const std::int64_t written = TFileStream::Write(buffer, count);
        if (written < count)
            FError = std::strerror(ENOSPC);
        return written;
    } catch (const std::exception& e) {
        FError = e.what();
        throw;
    }
}

void TSafeFileStream::Commit()
{
    if (FTemp.empty())
        return;
    if (Failed())
        throw EWriteError("无法创建文件 " + FTarget.string() + ": " + FError);
    struct stat old {};
    const mode_t mode = ::stat(FTarget.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    if (::fchmod(Handle(), mode) != 0 || ::fsync(Handle()) != 0 || ::rename(FTemp.c_str(), FTarget.c_str()) != 0)
        Fail(FTarget, errno);
    FTemp.clear();
    SyncFolder(FolderOf(FTarget));
}

void ReplaceFileContent(const std::filesystem::path& path, std::string_view bytes)
{
    TSafeFileStream stream(path);
    try {
        stream.Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    } catch (const std::exception&) {
        // kept by the stream: Commit raises with the path and the reason
    }
    stream.Commit();
}

bool CopyFileOver(const std::filesystem::path& Source, const std::filesystem::path& Target)
{
    try {
        TFileStream in(Source, TFileMode::OpenRead);
        // A read error ends a read like the end of the file does: the size tells.
        const std::int64_t size = in.Size();
        TSafeFileStream out(Target);
        std::vector<char> buffer(1 << 16);
        std::int64_t copied = 0;
        for (std::int64_t n; (n = in.Read(buffer.data(), static_cast<std::int64_t>(buffer.size()))) > 0; copied += n)
            if (out.Write(buffer.data(), n) != n)
                return false;
        if (copied != size)
            return false;
        out.Commit();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace kvld
