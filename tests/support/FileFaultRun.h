#pragma once
// Runs an action with the file layer's calls counted, failed or cut short at a
// chosen call (kvldFileFault.h): how the tests show that every step of a save
// leaves a folder that opens.
#include "Platform/Core/kvldFileFault.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace kvld::test {

// How many calls Action makes.
inline int CountFileCalls(const std::function<void()>& Action)
{
    int calls = 0;
    TFileFaultScope scope([&](TFileCall) {
        ++calls;
        return 0;
    });
    Action();
    return calls;
}

// Runs Action with call Index (0-based) failing with Error.
inline void RunFailingAt(int Index, int Error, const std::function<void()>& Action)
{
    int calls = 0;
    TFileFaultScope scope([&](TFileCall) { return calls++ == Index ? Error : 0; });
    Action();
}

// Runs Action in a child process that is killed (SIGKILL, no clean-up of any
// kind) at call Index; true when it got that far.
inline bool RunKilledAt(int Index, const std::function<void()>& Action)
{
    const pid_t child = ::fork();
    if (child == 0) {
        int calls = 0;
        TFileFaultScope scope([&](TFileCall) {
            if (calls++ == Index)
                ::raise(SIGKILL);
            return 0;
        });
        Action();
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace kvld::test
