#include "Platform/Core/kvldSafeFile.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldFileFault.h"
#include "Platform/Core/kvldFileTransaction.h"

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

[[noreturn]] void Fail(const std::filesystem::path& Path, int Error)
{
    throw EWriteError("无法创建文件 " + Path.string() + ": " + std::strerror(Error));
}

std::filesystem::path FolderOf(const std::filesystem::path& Path)
{
    return Path.has_parent_path() ? Path.parent_path() : std::filesystem::path(".");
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

// Whether the open file Handle holds, byte for byte, what Target holds, and
// Target is a plain file with the same permission bits: replacing it would
// change nothing.
bool HoldsWhatTargetHolds(int Handle, const std::filesystem::path& Target)
{
    struct stat target {};
    struct stat own {};
    if (::lstat(Target.c_str(), &target) != 0 || !S_ISREG(target.st_mode) || ::fstat(Handle, &own) != 0
        || own.st_size != target.st_size || (own.st_mode & 07777) != (target.st_mode & 07777))
        return false;
    const int fd = ::open(Target.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::vector<char> mine(TSafeFileStream::kBlockSize);
    std::vector<char> theirs(TSafeFileStream::kBlockSize);
    bool same = true;
    for (off_t at = 0; same && at < own.st_size;) {
        const ssize_t n = ::pread(Handle, mine.data(), mine.size(), at);
        same = n > 0 && ::pread(fd, theirs.data(), static_cast<std::size_t>(n), at) == n
            && std::memcmp(mine.data(), theirs.data(), static_cast<std::size_t>(n)) == 0;
        at += n > 0 ? n : 0;
    }
    ::close(fd);
    return same;
}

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
        else
            StartWriteback(written);
    } catch (const std::exception& e) {
        FBuffer.clear();
        FError = e.what();
        throw;
    }
    return !Failed();
}

std::int64_t TSafeFileStream::Write(const void* Buffer, std::int64_t Count)
{
    if (Failed())
        return 0;
    if (Count <= 0)
        return 0;
    const auto* bytes = static_cast<const char*>(Buffer);
    const auto size = static_cast<std::size_t>(Count);
    // A block that fills the buffer goes on at once; so does one too large for
    // it, in a single call.
    if (FBuffer.size() + size > kBlockSize) {
        if (!Flush())
            return 0;
        if (size >= kBlockSize) {
            try {
                const std::int64_t written = TFileStream::Write(bytes, Count);
                if (written < Count)
                    FError = std::strerror(ENOSPC);
                else
                    StartWriteback(written);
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
    return Count;
}

void TSafeFileStream::StartWriteback(std::int64_t Written)
{
    FUnstarted += Written;
    if (FUnstarted < kWritebackSpan)
        return;
    FUnstarted = 0;
    // Only a head start for the flush at the commit, which still brings every
    // byte to the medium and reports what fails: the answer is not needed.
    (void)::sync_file_range(Handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
}

std::int64_t TSafeFileStream::Read(void* Buffer, std::int64_t Count)
{
    Flush();
    return TFileStream::Read(Buffer, Count);
}

std::int64_t TSafeFileStream::Seek(std::int64_t Offset, TSeekOrigin Origin)
{
    // Asking for the position costs no write.
    if (Offset == 0 && Origin == TSeekOrigin::Current)
        return TFileStream::Seek(0, Origin) + static_cast<std::int64_t>(FBuffer.size());
    Flush();
    return TFileStream::Seek(Offset, Origin);
}

std::filesystem::path TSafeFileStream::Complete(TCommitPerms Mode)
{
    if (FTemp.empty())
        throw EWriteError("无法创建文件 " + FTarget.string());
    if (!Flush())
        throw EWriteError("无法创建文件 " + FTarget.string() + ": " + FError);
    struct stat old {};
    mode_t mode = ::stat(FTarget.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    if (Mode == TCommitPerms::OwnerWritable)
        mode |= S_IWUSR;
    if (::fchmod(Handle(), mode) != 0)
        Fail(FTarget, errno);
    return std::exchange(FTemp, {});
}

void TSafeFileStream::Commit(TCommitPerms Mode)
{
    if (FTemp.empty())
        return;
    // A file of a transaction reaches the medium with the others, at its commit.
    if (TFileTransaction* transaction = FJoin == TFileJoin::Transaction ? TFileTransaction::Current() : nullptr) {
        std::filesystem::path temp = Complete(Mode);
        // A file whose target already holds its bytes needs neither the
        // journal nor a flush: the target stays, and so does its old copy
        // on the medium. Its temporary file never reached the medium.
        if (HoldsWhatTargetHolds(Handle(), FTarget)) {
            ::unlink(temp.c_str());
            return;
        }
        transaction->Add(std::move(temp), FTarget);
        return;
    }
    const std::filesystem::path temp = Complete(Mode);
    int error = FJoin == TFileJoin::Deferred ? 0 : SyncFile(Handle());
    if (error == 0)
        error = RenameFile(temp, FTarget);
    if (error) {
        ::unlink(temp.c_str());
        Fail(FTarget, error);
    }
    if (FJoin != TFileJoin::Deferred)
        SyncFolder(FolderOf(FTarget));
}

void ReplaceFileContent(const std::filesystem::path& Path, std::string_view Bytes, TFileJoin Join)
{
    TSafeFileStream stream(Path, Join);
    try {
        stream.Write(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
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

bool BackUpFile(const std::filesystem::path& Source, const std::filesystem::path& Target)
{
    // A target that holds the source's bytes already is its copy.
    if (const int fd = ::open(Source.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        const bool same = HoldsWhatTargetHolds(fd, Target);
        ::close(fd);
        if (same)
            return true;
    }
    // A name of the temporary kind beside the target, free for the link.
    std::filesystem::path temp;
    try {
        auto [handle, name] = MakeTemp(Target);
        ::close(handle);
        ::unlink(name.c_str());
        temp = std::move(name);
    } catch (const std::exception&) {
        return false;
    }
    if (FileFault(TFileCall::Create) != 0 || ::link(Source.c_str(), temp.c_str()) != 0) {
        // A file system without second names (or one refusing it) gets a copy.
        return CopyFileOver(Source, Target);
    }
    if (TFileTransaction* transaction = TFileTransaction::Current()) {
        try {
            transaction->Add(temp, Target);
            return true;
        } catch (const std::exception&) {
            ::unlink(temp.c_str());
            return false;
        }
    }
    if (RenameFile(temp, Target) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(FolderOf(Target));
    return true;
}

bool SeparateCopy(const std::filesystem::path& Source, const std::filesystem::path& Target)
{
    std::error_code ec;
    if (!std::filesystem::equivalent(Source, Target, ec) || ec)
        return true;
    return CopyFileOver(Source, Target);
}

} // namespace kvld
