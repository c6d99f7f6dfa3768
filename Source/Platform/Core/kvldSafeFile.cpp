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
#include <utility>
#include <vector>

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

int SyncFolder(const std::filesystem::path& Folder)
{
    const int fd = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int error = SyncFile(fd);
    ::close(fd);
    return error;
}

namespace {

// The permission bits a file committed over Target gets.
mode_t CommitMode(const std::filesystem::path& Target, TCommitPerms Mode)
{
    struct stat old {};
    mode_t mode = ::stat(Target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    if (Mode == TCommitPerms::OwnerWritable)
        mode |= S_IWUSR;
    return mode;
}

// A handle open on Target when it is a plain file of Size bytes with the
// permission bits Mode, else -1: only such a target can hold what a file of
// that size and mode would bring.
int OpenAlike(const std::filesystem::path& Target, off_t Size, mode_t Mode)
{
    struct stat target {};
    if (::lstat(Target.c_str(), &target) != 0 || !S_ISREG(target.st_mode) || target.st_size != Size
        || (target.st_mode & 07777) != (Mode & 07777))
        return -1;
    return ::open(Target.c_str(), O_RDONLY | O_CLOEXEC);
}

// Whether the open file Handle holds, byte for byte, what Target holds, and
// Target is a plain file with the same permission bits: replacing it would
// change nothing.
bool HoldsWhatTargetHolds(int Handle, const std::filesystem::path& Target)
{
    struct stat own {};
    if (::fstat(Handle, &own) != 0)
        return false;
    const int fd = OpenAlike(Target, own.st_size, own.st_mode);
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

// The same for bytes that a file with the permission bits Mode would hold.
bool TargetHolds(std::string_view Bytes, mode_t Mode, const std::filesystem::path& Target)
{
    const int fd = OpenAlike(Target, static_cast<off_t>(Bytes.size()), Mode);
    if (fd < 0)
        return false;
    std::vector<char> theirs(Bytes.size());
    std::size_t got = 0;
    while (got < theirs.size()) {
        const ssize_t n = ::pread(fd, theirs.data() + got, theirs.size() - got, static_cast<off_t>(got));
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return got == Bytes.size() && std::memcmp(theirs.data(), Bytes.data(), got) == 0;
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
    : TFileStream(-1), FTarget(Target), FJoin(Join)
{
    FBuffer.reserve(kBlockSize);
}

TSafeFileStream::~TSafeFileStream()
{
    if (FState == TState::Open)
        ::unlink(FTemp.c_str());
}

bool TSafeFileStream::Flush()
{
    if (FState == TState::Unmade)
        return !Failed();
    return PassOn();
}

bool TSafeFileStream::PassOn()
{
    if (Failed())
        return false;
    if (FState == TState::Unmade) {
        try {
            auto [handle, temp] = MakeTemp(FTarget);
            TakeHandle(handle);
            FTemp = std::move(temp);
            FState = TState::Open;
        } catch (const std::exception& e) {
            FBuffer.clear();
            FError = e.what();
            throw;
        }
    }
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
        if (!PassOn())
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
    if (FBuffer.size() == kBlockSize && !PassOn())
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
    PassOn();
    return TFileStream::Read(Buffer, Count);
}

std::int64_t TSafeFileStream::Seek(std::int64_t Offset, TSeekOrigin Origin)
{
    // Asking for the position costs no write.
    if (Offset == 0 && Origin == TSeekOrigin::Current) {
        const std::int64_t passed = FState == TState::Unmade ? 0 : TFileStream::Seek(0, Origin);
        return passed + static_cast<std::int64_t>(FBuffer.size());
    }
    PassOn();
    return TFileStream::Seek(Offset, Origin);
}

std::filesystem::path TSafeFileStream::Complete(TCommitPerms Mode)
{
    if (FState == TState::Completed)
        throw EWriteError("无法创建文件 " + FTarget.string());
    if (!PassOn())
        throw EWriteError("无法创建文件 " + FTarget.string() + ": " + FError);
    if (::fchmod(Handle(), CommitMode(FTarget, Mode)) != 0)
        Fail(FTarget, errno);
    FState = TState::Completed;
    return std::exchange(FTemp, {});
}

void TSafeFileStream::Commit(TCommitPerms Mode)
{
    if (FState == TState::Completed)
        return;
    // A file of a transaction reaches the medium with the others, at its commit.
    if (TFileTransaction* transaction = FJoin == TFileJoin::Transaction ? TFileTransaction::Current() : nullptr) {
        // A file whose target already holds its bytes needs neither the
        // journal nor a flush: the target stays, and so does its old copy
        // on the medium. A file that never left the buffer is compared
        // there and never made; a made one never reached the medium.
        if (FState == TState::Unmade && !Failed()
            && TargetHolds({FBuffer.data(), FBuffer.size()}, CommitMode(FTarget, Mode), FTarget)) {
            FState = TState::Completed;
            return;
        }
        std::filesystem::path temp = Complete(Mode);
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
        if (const int unsynced = SyncFolder(FolderOf(FTarget)))
            Fail(FTarget, unsynced);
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
    return SyncFolder(FolderOf(Target)) == 0;
}

bool SeparateCopy(const std::filesystem::path& Source, const std::filesystem::path& Target)
{
    std::error_code ec;
    if (!std::filesystem::equivalent(Source, Target, ec) || ec)
        return true;
    return CopyFileOver(Source, Target);
}

} // namespace kvld
