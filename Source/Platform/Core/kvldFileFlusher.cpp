#include "Platform/Core/kvldFileFlusher.h"

#include "Platform/Core/kvldFileFault.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace kvld {

namespace {

// Flushing goes through a handle of its own: the data of a file reach the
// medium whichever handle wrote them.
int FlushPath(const std::filesystem::path& Path)
{
    const int fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

} // namespace

TFileFlusher::~TFileFlusher()
{
    {
        const std::lock_guard lock(FMutex);
        FStopping = true;
    }
    FChanged.notify_all();
    for (std::thread& thread : FThreads)
        thread.join();
}

void TFileFlusher::Flush(std::filesystem::path Path)
{
    const int fault = FileFault(TFileCall::Sync);
    {
        const std::lock_guard lock(FMutex);
        FFiles.push_back(std::move(Path));
        FErrors.push_back(fault);
        if (fault != 0) {
            // Failed before it began: no thread takes it.
            ++FDone;
            FFiles.back().clear();
        }
    }
    if (fault != 0)
        return;
    FChanged.notify_one();
    if (FThreads.size() < kThreads) {
        try {
            FThreads.emplace_back([this] { Run(); });
        } catch (const std::system_error&) {
            // Without a thread of its own a flush waits for Wait, which does
            // it on the caller's thread.
        }
    }
}

int TFileFlusher::Wait()
{
    std::unique_lock lock(FMutex);
    if (FThreads.empty())
        while (FlushNext(lock)) {
        }
    FChanged.wait(lock, [this] { return FDone == FFiles.size(); });
    const auto failed = std::find_if(FErrors.begin(), FErrors.end(), [](int Error) { return Error != 0; });
    return failed == FErrors.end() ? 0 : *failed;
}

bool TFileFlusher::FlushNext(std::unique_lock<std::mutex>& Lock)
{
    // Files that failed at the fault point are skipped: their path is empty.
    while (FNext < FFiles.size() && FFiles[FNext].empty())
        ++FNext;
    if (FNext == FFiles.size())
        return false;
    const std::size_t index = FNext++;
    const std::filesystem::path path = FFiles[index];
    Lock.unlock();
    const int error = FlushPath(path);
    Lock.lock();
    FErrors[index] = error;
    ++FDone;
    FChanged.notify_all();
    return true;
}

void TFileFlusher::Run()
{
    std::unique_lock lock(FMutex);
    while (!FStopping)
        if (!FlushNext(lock))
            FChanged.wait(lock);
}

} // namespace kvld
