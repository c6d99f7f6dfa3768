#include "Platform/Core/kvldInstanceLock.h"

#include "Platform/Core/kvldUserFolders.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvld {

namespace fs = std::filesystem;

namespace {

fs::path LockFile(std::string_view Name, const fs::path& Folder)
{
    const fs::path folder = Folder.empty() ? ProgramRuntimeFolder() : Folder;
    return folder / (std::string(Name) + ".lock");
}

// Opens the lock file without following a symbolic link; -1 when it cannot.
int OpenLockFile(const fs::path& File, bool Create)
{
    const int flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | (Create ? O_CREAT : 0);
    return ::open(File.c_str(), flags, 0600);
}

} // namespace

TInstanceLock::TInstanceLock(std::string_view Name, const fs::path& Folder) : FFile(LockFile(Name, Folder))
{
    if (::mkdir(FFile.parent_path().c_str(), 0700) != 0 && errno != EEXIST)
        return;
    const int handle = OpenLockFile(FFile, true);
    if (handle < 0)
        return;
    if (::flock(handle, LOCK_SH | LOCK_NB) != 0) {
        ::close(handle);
        return;
    }
    FHandle = handle;
}

TInstanceLock::~TInstanceLock() { Release(); }

void TInstanceLock::Release()
{
    if (FHandle < 0)
        return;
    // Only when no other instance holds it can the hold become exclusive; the
    // file is removed while held so that no instance starting meanwhile takes
    // a file that is about to vanish unseen.
    if (::flock(FHandle, LOCK_EX | LOCK_NB) == 0)
        ::unlink(FFile.c_str());
    ::close(FHandle);
    FHandle = -1;
}

bool TInstanceLock::IsHeldBySomeone(std::string_view Name, const fs::path& Folder)
{
    const int handle = OpenLockFile(LockFile(Name, Folder), false);
    if (handle < 0)
        return false;
    const bool held = ::flock(handle, LOCK_EX | LOCK_NB) != 0;
    ::close(handle);
    return held;
}

} // namespace kvld
