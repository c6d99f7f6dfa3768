#pragma once
// Fills the page tables of committed ranges ahead of their first write, on a
// thread of its own, so that the system's zeroing of fresh pages is not paid by
// the thread that writes them first. Filling writes no byte: a page never
// touched is mapped zero-filled, a present page keeps what it holds. It is
// advisory: a range the system refuses (an older system, a range made read-only
// or given back meanwhile) is left as it is.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>

namespace kvld {

class TPagePrefault {
public:
    TPagePrefault();
    // Stops the worker after the chunk it fills and joins it.
    ~TPagePrefault();
    TPagePrefault(const TPagePrefault&) = delete;
    TPagePrefault& operator=(const TPagePrefault&) = delete;

    // Queues [start, start + length); the caller keeps the range mapped (as
    // region or reservation) until the worker is joined. Ranges beyond the queue's
    // bound are left to their first write.
    void Queue(char* Start, std::size_t Length);
    // Returns once every range queued so far is filled or refused.
    void Wait();

private:
    void Run(std::stop_token Stop);

    std::mutex FMutex;
    std::condition_variable_any FWake;
    std::condition_variable FIdle;
    std::deque<std::pair<char*, std::size_t>> FQueue;
    bool FBusy = false;
    // Last: started once the members it uses exist, stopped before they go.
    std::jthread FWorker;
};

} // namespace kvld
