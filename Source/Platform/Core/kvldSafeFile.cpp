#include "Platform/Core/kvldSafeFile.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldFileFault.h"
#include "Platform/Core/kvldFileTransaction.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace kvld {

namespace {

constexpr std::string_view kTempMark = ".kvldtmp.";
constexpr std::size_t kTempRandom = 6;

[[noreturn]] void Fail(const std::filesystem::path& path, int error)
{
    throw EWriteError("无法创建文件 " + path.string() + ": " + std::strerror(error));
}

std::filesystem::path FolderOf(const std::filesystem::path& path)
{
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

} // namespace

bool IsTemporaryFileName(std::string_view Name)
{
    return Name.size() > 1 + kTempMark.size() + kTempRandom && Name.front() == '.'
        && Name.substr(Name.size() - kTempRandom - kTempMark.size(), kTempMark.size()) == kTempMark;
}

int SyncFile(int Handle)
{
    if (const int error = FileFault(TFileCall::Sync))
        return error;
    return ::fsync(Handle) == 0 ? 0 : errno;
}

int RenameFile(const std::filesystem::path& From, const std::filesystem::path& To)
{
    if (const int error = FileFault(TFileCall::Rename))
        return error;
    return ::rename(From.c_str(), To.c_str()) == 0 ? 0 : errno;
}

void SyncFolder(const std::filesystem::path& Folder)
{
    const int fd = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        SyncFile(fd);
        ::close(fd);
    }
}

namespace {

// Hidden, so that folder listings never pick up a file being written.
std::pair<int, std::filesystem::path> MakeTemp(const std::filesystem::path& Target)
{
    std::string name(".");
    name.append(Target.filename().string()).append(kTempMark).append(kTempRandom, 'X');
    std::string temp = (FolderOf(Target) / name).string();
    const int handle = FileFault(TFileCall::Create) != 0 ? -1 : ::mkostemp(temp.data(), O_CLOEXEC);
    if (handle < 0)
        Fail(Target, errno);
    return {handle, temp};
}

} // namespace

TSafeFileStream::TSafeFileStream(const std::filesystem::path& Target, TFileJoin Join)
    : TSafeFileStream(Target, MakeTemp(Target), Join)
{
}

TSafeFileStream::TSafeFileStream(const std::filesystem::path& Target, TTemp Temp, TFileJoin Join)
    : TFileStream(Temp.first), FTarget(Target), FTemp(std::move(Temp.second)), FJoin(Join)
{
    FBuffer.reserve(kBlockSize);
}

TSafeFileStream::~TSafeFileStream()
{
    if (!FTemp.empty())
        ::unlink(FTemp.c_str());
}

bool TSafeFileStream::Flush()
{
    if (Failed())
        return false;
    if (FBuffer.empty())
        return true;
    const auto count = static_cast<std::int64_t>(FBuffer.size());
    try {
        const std::int64_t written = TFileStream::Write(FBuffer.data(), count);
        FBuffer.clear();
        if (written < count)
            FError = std::strerror(ENOSPC);
    } catch (const std::exception& e) {
        FBuffer.clear();
        FError = e.what();
        throw;
    }
    return !Failed();
}

std::int64_t TSafeFileStream::Write(const void* buffer, std::int64_t count)
{
    if (Failed())
        return 0;
    if (count <= 0)
        return 0;
    const auto* bytes = static_cast<const char*>(buffer);
    const auto size = static_cast<std::size_t>(count);
    // A block that fills the buffer goes on at once; so does one too large for
    // it, in a single call.
    if (FBuffer.size() + size > kBlockSize) {
        if (!Flush())
            return 0;
        if (size >= kBlockSize) {
            try {
                const std::int64_t written = TFileStream::Write(bytes, count);
                if (written < count)
                    FError = std::strerror(ENOSPC);
                return written;
            } catch (const std::exception& e) {
                FError = e.what();
                throw;
            }
        }
    }
    FBuffer.insert(FBuffer.end(), bytes, bytes + size);
    if (FBuffer.size() == kBlockSize && !Flush())
        return 0;
    return count;
}

std::int64_t TSafeFileStream::Read(void* buffer, std::int64_t count)
{
    Flush();
    return TFileStream::Read(buffer, count);
}

std::int64_t TSafeFileStream::Seek(std::int64_t offset, TSeekOrigin origin)
{
    // Asking for the position costs no write.
    if (offset == 0 && origin == TSeekOrigin::Current)
        return TFileStream::Seek(0, origin) + static_cast<std::int64_t>(FBuffer.size());
    Flush();
    return TFileStream::Seek(offset, origin);
}

void TSafeFileStream::Commit(TCommitPerms Mode)
{
    if (FTemp.empty())
        return;
    if (!Flush())
        throw EWriteError("无法创建文件 " + FTarget.string() + ": " + FError);
    struct stat old {};
    mode_t mode = ::stat(FTarget.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    if (Mode == TCommitPerms::OwnerWritable)
        mode |= S_IWUSR;
    if (::fchmod(Handle(), mode) != 0)
        Fail(FTarget, errno);
    if (const int error = SyncFile(Handle()))
        Fail(FTarget, error);
    TFileTransaction* transaction = FJoin == TFileJoin::Transaction ? TFileTransaction::Current() : nullptr;
    if (transaction) {
        transaction->Add(FTemp, FTarget);
    } else {
        if (const int error = RenameFile(FTemp, FTarget))
            Fail(FTarget, error);
        SyncFolder(FolderOf(FTarget));
    }
    FTemp.clear();
}

void ReplaceFileContent(const std::filesystem::path& path, std::string_view bytes, TFileJoin Join)
{
    TSafeFileStream stream(path, Join);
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
        std::vector<char> buffer(TSafeFileStream::kBlockSize);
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
