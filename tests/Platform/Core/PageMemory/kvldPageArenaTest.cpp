#include "Platform/Core/PageMemory/kvldPageArena.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/mman.h>

namespace kvld {
namespace {

constexpr std::size_t kSmallReserve = std::size_t{64} << 20;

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

} // namespace
} // namespace kvld
