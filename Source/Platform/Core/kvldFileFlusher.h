#pragma once
// Brings complete files to the medium on a few threads of its own while the
// caller goes on writing the next ones: each file is flushed once, and the
// flushes of many files wait on the medium together instead of one after
// another.
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace kvld {

class TFileFlusher {
public:
    // Flushes that wait on the medium at once, at most.
    static constexpr std::size_t kThreads = 4;

    TFileFlusher() = default;
    // Waits for the flushes under way; those not yet begun are dropped.
    ~TFileFlusher();
    TFileFlusher(const TFileFlusher&) = delete;
    TFileFlusher& operator=(const TFileFlusher&) = delete;

    // Starts flushing the file or folder at Path. The fault point
    // (kvldFileFault.h) is asked here, on the caller's thread, in the order
    // the files are given.
    void Flush(std::filesystem::path Path);
    // Waits until every file given so far is on the medium: 0, or the error
    // number of the first of them, in the order given, that failed.
    int Wait();

private:
    // Takes the next file no thread has taken and flushes it, the lock
    // released meanwhile; false when none is left.
    bool FlushNext(std::unique_lock<std::mutex>& Lock);
    void Run();

    std::mutex FMutex;
    std::condition_variable FChanged;
    std::vector<std::filesystem::path> FFiles;
    std::vector<int> FErrors; // one per file, known once it is done
    std::size_t FNext = 0;    // the first file no thread has taken
    std::size_t FDone = 0;
    bool FStopping = false;
    std::vector<std::thread> FThreads; // started as files come, up to kThreads
};

} // namespace kvld
