#include "Platform/Core/kvldFileFlusher.h"

#include "Platform/Core/kvldFileFault.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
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
    if (FThreads.size() < kThreads)
        FThreads.emplace_back([this] { Run(); });
}

int TFileFlusher::Wait()
{
    std::unique_lock lock(FMutex);
    FChanged.wait(lock, [this] { return FDone == FFiles.size(); });
    const auto failed = std::find_if(FErrors.begin(), FErrors.end(), [](int Error) { return Error != 0; });
    return failed == FErrors.end() ? 0 : *failed;
}

void TFileFlusher::Run()
{
    std::unique_lock lock(FMutex);
    for (;;) {
        // Files that failed at the fault point are skipped: their path is empty.
        while (FNext < FFiles.size() && FFiles[FNext].empty())
            ++FNext;
        if (FStopping)
            return;
        if (FNext == FFiles.size()) {
            FChanged.wait(lock);
            continue;
        }
        const std::size_t index = FNext++;
        const std::filesystem::path path = FFiles[index];
        lock.unlock();
        const int error = FlushPath(path);
        lock.lock();
        FErrors[index] = error;
        ++FDone;
        FChanged.notify_all();
    }
}

} // namespace kvld
