#pragma once
// Work split over threads of a small pool of its own: Task(0) .. Task(Count -
// 1), each exactly once, on at most Threads worker threads, while the calling
// thread waits and hears each task end (to show progress, say). The calling
// thread does no task itself, so what it owns (the model, the windows) is
// touched only by what the tasks are given to read.
#include <cstddef>
#include <functional>

namespace kvld {

// Runs the tasks and answers once all have ended. Threads below 2 (or one
// task) run them in order on the calling thread instead, with no thread made.
// OnTaskEnded(Ended) runs on the calling thread after each task, Ended
// counting those ended so far. A task that raises leaves the others running;
// once all have ended the exception of the lowest-numbered failed task is
// raised again here.
void RunInParallel(std::size_t Count, int Threads, const std::function<void(std::size_t)>& Task,
                   const std::function<void(std::size_t Ended)>& OnTaskEnded = {});

} // namespace kvld
