#include "Platform/Core/kvldSafeFileStream.h"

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
    throw EWriteError("无法保存文件 " + path.string() + ": " + std::strerror(error));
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

std::filesystem::path FolderOf(const std::filesystem::path& path)
{
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

} // namespace

TSafeFileStream::TSafeFileStream(const std::filesystem::path& Target) : FTarget(Target)
{
    // Hidden, so that folder listings never pick up a file being written.
    std::string temp = (FolderOf(Target) / ("." + Target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        Fail(Target, errno);
    ::close(fd);
    FTemp = temp;
    try {
        FFile = std::make_unique<TFileStream>(FTemp, TFileMode::OpenReadWrite);
    } catch (...) {
        ::unlink(FTemp.c_str());
        throw;
    }
}

TSafeFileStream::~TSafeFileStream()
{
    FFile.reset();
    if (!FTemp.empty())
        ::unlink(FTemp.c_str());
}

std::int64_t TSafeFileStream::Read(void* buffer, std::int64_t count) { return FFile->Read(buffer, count); }

std::int64_t TSafeFileStream::Write(const void* buffer, std::int64_t count)
{
    try {
        const std::int64_t written = FFile->Write(buffer, count);
        if (written < count)
            FFailed = true;
        return written;
    } catch (...) {
        FFailed = true;
        throw;
    }
}

std::int64_t TSafeFileStream::Seek(std::int64_t offset, TSeekOrigin origin) { return FFile->Seek(offset, origin); }

void TSafeFileStream::Commit()
{
    if (FTemp.empty())
        return;
    if (FFailed)
        throw EWriteError("无法保存文件 " + FTarget.string() + ": 写入未完成");
    if (!FFile->Flush())
        Fail(FTarget, errno);
    FFile.reset();
    struct stat old {};
    const mode_t mode = ::stat(FTarget.c_str(), &old) == 0 ? ((old.st_mode & 07777) | S_IWUSR) : 0644;
    if (::chmod(FTemp.c_str(), mode) != 0 || ::rename(FTemp.c_str(), FTarget.c_str()) != 0)
        Fail(FTarget, errno);
    FTemp.clear();
    SyncFolder(FolderOf(FTarget));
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
