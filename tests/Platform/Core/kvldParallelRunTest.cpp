#include "Platform/Core/kvldParallelRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Each task runs once, on the workers when there are two threads or more,
// and the calling thread hears every end, counting up to the tasks.
TEST(ParallelRun, EveryTaskRunsOnceAndTheCallerHearsEachEnd)
{
    for (const int threads : {0, 1, 2, 8}) {
        SCOPED_TRACE(threads);
        const std::thread::id caller = std::this_thread::get_id();
        std::vector<std::atomic<int>> runs(20);
        std::atomic<int> onCaller{0};
        std::vector<std::size_t> heard;
        kvld::RunInParallel(
            runs.size(), threads,
            [&](std::size_t Task) {
                ++runs[Task];
                onCaller += std::this_thread::get_id() == caller;
            },
            [&](std::size_t Ended) {
                EXPECT_EQ(std::this_thread::get_id(), caller);
                heard.push_back(Ended);
            });
        for (const std::atomic<int>& run : runs)
            EXPECT_EQ(run.load(), 1);
        EXPECT_EQ(onCaller.load(), threads < 2 ? 20 : 0);
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.back(), runs.size());
        EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
    }
}

// A failed task leaves the others running; the lowest-numbered failure is
// raised once all have ended.
TEST(ParallelRun, TheFirstFailedTasksErrorComesAfterAllTasksEnded)
{
    std::atomic<int> ran{0};
    try {
        kvld::RunInParallel(12, 4, [&](std::size_t Task) {
            ++ran;
            if (Task == 9 || Task == 5)
                throw std::runtime_error("task " + std::to_string(Task));
        });
        FAIL() << "no error raised";
    } catch (const std::runtime_error& Error) {
        EXPECT_STREQ(Error.what(), "task 5");
    }
    EXPECT_EQ(ran.load(), 12);
}

} // namespace
