#include "Platform/Core/kvldProcessors.h"

#include <gtest/gtest.h>

#include <sched.h>

// A process narrowed to one processor (taskset) counts one, whatever the
// machine has; the mask is the calling thread's and is given back.
TEST(Processors, TheCountFollowsTheAffinityMaskNotTheMachine)
{
    cpu_set_t before;
    ASSERT_EQ(::sched_getaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(kvld::ProcessorsOfThisProcess(), CPU_COUNT(&before));

    int first = 0;
    while (!CPU_ISSET(first, &before))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(kvld::ProcessorsOfThisProcess(), 1);
    ASSERT_EQ(::sched_setaffinity(0, sizeof before, &before), 0);
}
