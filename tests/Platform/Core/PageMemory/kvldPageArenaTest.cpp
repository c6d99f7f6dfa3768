#include "Platform/Core/PageMemory/kvldPageArena.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mman.h>
#include <vector>

namespace kvld {
namespace {

constexpr std::size_t kSmallReserve = std::size_t{64} << 20;
constexpr std::size_t kRegion = 16 * kGranule;

// Pages of the range the system has memory behind.
std::size_t ResidentPages(const char* Start, std::size_t Length)
{
    std::vector<unsigned char> pages(Length / kPageSize);
    if (::mincore(const_cast<char*>(Start), Length, pages.data()) != 0)
        return 0;
    return static_cast<std::size_t>(std::count_if(pages.begin(), pages.end(), [](unsigned char P) { return P & 1; }));
}

bool AllBytesAre(const char* Start, std::size_t Length, char Value)
{
    return std::all_of(Start, Start + Length, [Value](char C) { return C == Value; });
}

TEST(PageArena, CommittedRegionsAreRegisteredZeroedAndGivenBack)
{
    TPageArena arena(kSmallReserve);
    auto* region = static_cast<char*>(arena.CommitRegion(100));
    EXPECT_EQ(arena.RegionLength(region), kGranule);
    EXPECT_TRUE(arena.IsRegistered(region));
    EXPECT_TRUE(arena.IsRegistered(region + kGranule - 1));
    EXPECT_FALSE(arena.IsRegistered(region + kGranule));
    EXPECT_FALSE(arena.IsRegistered(&arena));
    EXPECT_EQ(region[0], 0);
    EXPECT_EQ(region[kGranule - 1], 0);

    auto [start, length] = arena.FindRegion(region + 5000);
    EXPECT_EQ(start, region);
    EXPECT_EQ(length, kGranule);
    EXPECT_EQ(arena.RegionLength(region + kPageSize), 0u) << "not a region start";

    EXPECT_TRUE(arena.ReleaseRegion(region));
    EXPECT_FALSE(arena.IsRegistered(region));
    EXPECT_FALSE(arena.ReleaseRegion(region));
}

TEST(PageArena, RegionsGrowInPlaceOnlyIntoFreeRange)
{
    TPageArena arena(kSmallReserve);
    void* first = arena.CommitRegion(kGranule);
    void* second = arena.CommitRegion(kGranule);
    ASSERT_EQ(static_cast<char*>(second), static_cast<char*>(first) + kGranule);
    EXPECT_FALSE(arena.ExtendRegion(first, 2 * kGranule)) << "the next region is in the way";
    EXPECT_TRUE(arena.ExtendRegion(second, 3 * kGranule));
    EXPECT_EQ(arena.RegionLength(second), 3 * kGranule);
    EXPECT_TRUE(arena.IsRegistered(static_cast<char*>(second) + 3 * kGranule - 1));
    static_cast<char*>(second)[3 * kGranule - 1] = 7; // the added part is writable
    ASSERT_TRUE(arena.ReleaseRegion(first));
    // The freed range is reused before the range beyond.
    EXPECT_EQ(arena.CommitRegion(kGranule), first);
}

TEST(PageArena, ProtectAllReportsFailuresAndGoesOn)
{
    TPageArena arena(kSmallReserve);
    auto* a = static_cast<char*>(arena.CommitRegion(kGranule));
    arena.CommitRegion(kGranule);
    static int calls = 0;
    calls = 0;
    arena.SetProtectFunction([](void*, std::size_t, int) {
        ++calls;
        errno = ENOMEM;
        return -1;
    });
    EXPECT_FALSE(arena.ProtectAll(true).empty());
    EXPECT_EQ(calls, 1) << "adjacent regions are one run";
    arena.SetProtectFunction(nullptr);
    EXPECT_EQ(arena.ProtectAll(true), "");
    EXPECT_EQ(arena.ProtectAll(false), "");
    a[0] = 1;
}

// Filling writes no byte and may meet a range in any state: only a fresh
// read/write range gets its pages, and nothing is raised for the others.
TEST(PageArena, PrefaultFillsFreshRegionsAndLeavesEveryByteAsItWas)
{
    TPageArena arena(kSmallReserve);
    arena.Prefault(arena.CommitRegion(kGranule), kGranule);
    if (!arena.Prefaults())
        GTEST_SKIP() << "one processor: no worker";
    enum class TState { Fresh, Written, ReadOnly, Released };
    struct Case {
        TState FState;
        bool FFilled;
    };
    for (const Case c : {Case{TState::Fresh, true}, Case{TState::Written, true}, Case{TState::ReadOnly, false},
                         Case{TState::Released, false}}) {
        SCOPED_TRACE(static_cast<int>(c.FState));
        auto* region = static_cast<char*>(arena.CommitRegion(kRegion));
        if (c.FState == TState::Written)
            std::memset(region + kPageSize, 0x5A, kRegion - 2 * kPageSize);
        if (c.FState == TState::ReadOnly) {
            ASSERT_EQ(arena.Protect(region, kRegion, true), 0);
        }
        if (c.FState == TState::Released) {
            ASSERT_TRUE(arena.ReleaseRegion(region));
        }
        arena.Prefault(region, kRegion);
        arena.WaitForPrefault();
        EXPECT_EQ(ResidentPages(region, kRegion), c.FFilled ? kRegion / kPageSize : 0);
        if (c.FState == TState::Released) {
            EXPECT_FALSE(arena.IsRegistered(region));
            continue;
        }
        if (c.FState == TState::Written) {
            EXPECT_TRUE(AllBytesAre(region, kPageSize, 0));
            EXPECT_TRUE(AllBytesAre(region + kPageSize, kRegion - 2 * kPageSize, 0x5A));
            EXPECT_TRUE(AllBytesAre(region + kRegion - kPageSize, kPageSize, 0));
        } else {
            EXPECT_TRUE(AllBytesAre(region, kRegion, 0));
        }
        ASSERT_EQ(arena.Protect(region, kRegion, false), 0);
        region[kRegion - 1] = 1;
        EXPECT_TRUE(arena.ReleaseRegion(region));
    }
    // Memory beyond the reserved range is never the worker's.
    void* outside = ::mmap(nullptr, kRegion, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(outside, MAP_FAILED);
    arena.Prefault(outside, kRegion);
    arena.WaitForPrefault();
    EXPECT_EQ(ResidentPages(static_cast<char*>(outside), kRegion), 0u);
    ::munmap(outside, kRegion);
}

// With one processor there is no one to fill pages ahead: the first write
// zeroes its page, as without prefaulting.
TEST(PageArena, OneProcessorStartsNoPrefaultWorker)
{
    cpu_set_t saved;
    ASSERT_EQ(::sched_getaffinity(0, sizeof saved, &saved), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(::sched_getcpu(), &one);
    ASSERT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
    {
        TPageArena arena(kSmallReserve);
        auto* region = static_cast<char*>(arena.CommitRegion(kRegion));
        arena.Prefault(region, kRegion);
        EXPECT_FALSE(arena.Prefaults());
        arena.WaitForPrefault();
        EXPECT_EQ(ResidentPages(region, kRegion), 0u);
    }
    ASSERT_EQ(::sched_setaffinity(0, sizeof saved, &saved), 0);
    if (CPU_COUNT(&saved) > 1) {
        TPageArena arena(kSmallReserve);
        EXPECT_FALSE(arena.Prefaults()) << "started on first need only";
        arena.Prefault(arena.CommitRegion(kGranule), kGranule);
        EXPECT_TRUE(arena.Prefaults());
    }
}

} // namespace
} // namespace kvld
