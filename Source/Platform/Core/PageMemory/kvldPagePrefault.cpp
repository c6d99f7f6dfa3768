#include "Platform/Core/PageMemory/kvldPagePrefault.h"

#include "Platform/Core/kvldProcessors.h"

#include <algorithm>
#include <sys/mman.h>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace kvld {

namespace {

// One system call fills this much, holding the memory map's lock meanwhile.
constexpr std::size_t kChunk = std::size_t{64} << 10;
constexpr std::size_t kPage = 4096;
// The callers queue one range ahead; a worker this far behind has no processor
// to run on, and more ranges would only be filled after their first write.
constexpr std::size_t kMaxQueued = 16;

} // namespace

std::unique_ptr<TPagePrefault> TPagePrefault::ForThisProcess()
{
    return ProcessorsOfThisProcess() > 1 ? std::make_unique<TPagePrefault>() : nullptr;
}

TPagePrefault::TPagePrefault() : FWorker([this](std::stop_token Stop) { Run(std::move(Stop)); }) {}

TPagePrefault::~TPagePrefault()
{
    FWorker.request_stop();
    FWorker.join();
}

void TPagePrefault::Queue(char* Start, std::size_t Length, TFill Fill)
{
    {
        const std::lock_guard lock(FMutex);
        if (FQueue.size() >= kMaxQueued)
            return;
        FQueue.push_back({Start, Length, Fill});
    }
    FWake.notify_one();
}

void TPagePrefault::Claim(const char* Start)
{
    std::unique_lock lock(FMutex);
    const auto queued = std::find_if(FQueue.begin(), FQueue.end(), [&](const TRange& R) { return R.FStart == Start; });
    if (queued != FQueue.end()) {
        FQueue.erase(queued);
        if (FQueue.empty() && !FCurrent.FStart)
            FDone.notify_all();
        return;
    }
    if (FCurrent.FStart != Start)
        return;
    FClaimed.store(true, std::memory_order_relaxed);
    FDone.wait(lock, [&] { return FCurrent.FStart != Start; });
}

void TPagePrefault::Wait()
{
    std::unique_lock lock(FMutex);
    FDone.wait(lock, [this] { return FQueue.empty() && !FCurrent.FStart; });
}

void TPagePrefault::Fill(const TRange& Range, const std::stop_token& Stop) noexcept
{
    if (Range.FFill == TFill::Populate) {
        for (std::size_t done = 0; done < Range.FLength && !Stop.stop_requested(); done += kChunk)
            if (::madvise(Range.FStart + done, std::min(kChunk, Range.FLength - done), MADV_POPULATE_WRITE) != 0)
                return; // refused: the range stays as it is
        return;
    }
    auto* page = static_cast<volatile char*>(Range.FStart);
    for (std::size_t done = 0; done < Range.FLength; done += kPage) {
        if (FClaimed.load(std::memory_order_relaxed) || Stop.stop_requested())
            return;
        page[done] = 0;
    }
}

void TPagePrefault::Run(std::stop_token Stop)
{
    std::unique_lock lock(FMutex);
    while (FWake.wait(lock, Stop, [this] { return !FQueue.empty(); })) {
        FCurrent = FQueue.front();
        FQueue.pop_front();
        FClaimed.store(false, std::memory_order_relaxed);
        const TRange range = FCurrent; // only this thread changes it
        lock.unlock();
        Fill(range, Stop);
        lock.lock();
        FCurrent = {};
        FDone.notify_all();
    }
    // Stopped: whoever waits for the queue must not wait for ranges never filled.
    FQueue.clear();
    FDone.notify_all();
}

} // namespace kvld
