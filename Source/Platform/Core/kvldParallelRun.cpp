#include "kvldParallelRun.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace kvld {

void RunInParallel(std::size_t Count, int Threads, const std::function<void(std::size_t)>& Task,
                   const std::function<void(std::size_t Ended)>& OnTaskEnded)
{
    const std::size_t workers = std::min(Count, static_cast<std::size_t>(std::max(Threads, 1)));
    if (workers < 2) {
        for (std::size_t i = 0; i < Count; ++i) {
            Task(i);
            if (OnTaskEnded)
                OnTaskEnded(i + 1);
        }
        return;
    }
    std::vector<std::exception_ptr> failures(Count);
    std::atomic<std::size_t> next{0};
    std::mutex guard;
    std::condition_variable endedOne;
    std::size_t ended = 0;
    {
        std::vector<std::jthread> pool;
        pool.reserve(workers);
        for (std::size_t w = 0; w < workers; ++w)
            pool.emplace_back([&] {
                for (std::size_t i = next++; i < Count; i = next++) {
                    try {
                        Task(i);
                    } catch (...) {
                        failures[i] = std::current_exception();
                    }
                    const std::lock_guard lock(guard);
                    ++ended;
                    endedOne.notify_one();
                }
            });
        std::size_t heard = 0;
        std::unique_lock lock(guard);
        while (heard < Count) {
            endedOne.wait(lock, [&] { return ended > heard; });
            heard = ended;
            if (OnTaskEnded) {
                lock.unlock();
                OnTaskEnded(heard);
                lock.lock();
            }
        }
    } // the workers are joined here
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace kvld
