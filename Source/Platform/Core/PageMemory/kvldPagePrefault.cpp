#include "Platform/Core/PageMemory/kvldPagePrefault.h"

#include <algorithm>
#include <sys/mman.h>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace kvld {

namespace {

// One call fills this much: the write-fault handler's protection changes wait
// for the memory map's lock, which a call holds while it fills.
constexpr std::size_t kChunk = std::size_t{256} << 10;
// The heap queues one region ahead; a worker this far behind has no processor
// to run on, and more ranges would only be filled after their first write.
constexpr std::size_t kMaxQueued = 16;

} // namespace

TPagePrefault::TPagePrefault() : FWorker([this](std::stop_token Stop) { Run(std::move(Stop)); }) {}

TPagePrefault::~TPagePrefault()
{
    FWorker.request_stop();
    FWorker.join();
}

void TPagePrefault::Queue(char* Start, std::size_t Length)
{
    {
        const std::lock_guard lock(FMutex);
        if (FQueue.size() >= kMaxQueued)
            return;
        FQueue.emplace_back(Start, Length);
    }
    FWake.notify_one();
}

void TPagePrefault::Wait()
{
    std::unique_lock lock(FMutex);
    FIdle.wait(lock, [this] { return FQueue.empty() && !FBusy; });
}

void TPagePrefault::Run(std::stop_token Stop)
{
    std::unique_lock lock(FMutex);
    while (FWake.wait(lock, Stop, [this] { return !FQueue.empty(); })) {
        const auto [start, length] = FQueue.front();
        FQueue.pop_front();
        FBusy = true;
        lock.unlock();
        for (std::size_t done = 0; done < length && !Stop.stop_requested(); done += kChunk)
            if (::madvise(start + done, std::min(kChunk, length - done), MADV_POPULATE_WRITE) != 0)
                break;
        lock.lock();
        FBusy = false;
        if (FQueue.empty())
            FIdle.notify_all();
    }
    // Stopped: whoever waits for the queue must not wait for ranges never filled.
    FQueue.clear();
    FIdle.notify_all();
}

} // namespace kvld
