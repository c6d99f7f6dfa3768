#pragma once
// Faults the pages of fresh ranges in ahead of their first write, on a thread of
// its own, so that the system's zeroing of fresh pages is not paid by the thread
// that writes them first. It is advisory: a range the system refuses (an older
// system, a range made read-only or given back meanwhile) is left as it is.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

namespace kvld {

class TPagePrefault {
public:
    // How the worker fills a range.
    enum class TFill {
        // The system fills the page tables and writes no byte: a page never
        // touched is mapped zero-filled, a present page keeps what it holds. The
        // range may be in use meanwhile, protected or given back. The memory
        // map's lock is held while a chunk is filled, so that a thread growing
        // the heap or changing protections meanwhile waits for the chunk.
        Populate,
        // A zero written to every page of a fresh range that is no one's until
        // Claim: each page faults in as at a first write, without the memory
        // map's lock, so that no other thread waits.
        Touch,
    };

    // A worker when this process may run on more than one processor, else
    // none: on one, filling ahead would only take turns with the thread it
    // fills for, which then zeroes its pages at their first write as before.
    static std::unique_ptr<TPagePrefault> ForThisProcess();

    TPagePrefault();
    // Stops the worker after the chunk or page in hand and joins it.
    ~TPagePrefault();
    TPagePrefault(const TPagePrefault&) = delete;
    TPagePrefault& operator=(const TPagePrefault&) = delete;

    // Queues [start, start + length); the caller keeps the range mapped (as
    // region or reservation) until the worker is joined, or until Claim for a
    // range to touch. Ranges beyond the queue's bound are left to their first
    // write.
    void Queue(char* Start, std::size_t Length, TFill Fill = TFill::Populate);
    // Ends the worker's part in the range queued at `start`: dropped from the
    // queue when not begun, else stopped after the page in hand. Afterwards the
    // range is the caller's alone.
    void Claim(const char* Start);
    // Returns once every range queued so far is filled, refused or claimed.
    void Wait();

private:
    struct TRange {
        char* FStart = nullptr;
        std::size_t FLength = 0;
        TFill FFill = TFill::Populate;
    };
    void Run(std::stop_token Stop);
    void Fill(const TRange& Range, const std::stop_token& Stop) noexcept;

    std::mutex FMutex;
    std::condition_variable_any FWake;
    std::condition_variable FDone;
    std::deque<TRange> FQueue;
    // The range in hand, FStart nullptr when none; FClaimed stops its filling.
    TRange FCurrent;
    std::atomic<bool> FClaimed{false};
    // Last: started once the members it uses exist, stopped before they go.
    std::jthread FWorker;
};

} // namespace kvld
