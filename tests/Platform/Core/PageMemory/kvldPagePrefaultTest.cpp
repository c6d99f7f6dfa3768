#include "Platform/Core/PageMemory/kvldPagePrefault.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sys/mman.h>
#include <thread>
#include <vector>

namespace kvld {
namespace {

constexpr std::size_t kPage = 4096;
constexpr std::size_t kLength = std::size_t{64} << 20;

std::size_t ResidentPages(char* Start, std::size_t Length)
{
    std::vector<unsigned char> pages(Length / kPage);
    if (::mincore(Start, Length, pages.data()) != 0)
        return 0;
    return static_cast<std::size_t>(std::count_if(pages.begin(), pages.end(), [](unsigned char P) { return P & 1; }));
}

// A range to touch is the worker's until claimed, and the claimer's alone
// after: claimed before the worker begins, while it works and after it is
// done, every byte the claimer writes stays.
TEST(PagePrefault, AClaimedRangeIsTheClaimersAlone)
{
    const auto prefault = TPagePrefault::ForThisProcess();
    if (!prefault)
        GTEST_SKIP() << "one processor: no worker";
    enum class TWhen { BeforeItBegins, WhileItTouches, AfterItIsDone };
    for (const TWhen when : {TWhen::BeforeItBegins, TWhen::WhileItTouches, TWhen::AfterItIsDone}) {
        SCOPED_TRACE(static_cast<int>(when));
        void* mapped = ::mmap(nullptr, kLength, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(mapped, MAP_FAILED);
        auto* range = static_cast<char*>(mapped);
        if (when == TWhen::BeforeItBegins) {
            // The worker is busy with a longer first range: the second is still queued.
            void* first = ::mmap(nullptr, 2 * kLength, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            ASSERT_NE(first, MAP_FAILED);
            prefault->Queue(static_cast<char*>(first), 2 * kLength, TPagePrefault::TFill::Touch);
            prefault->Queue(range, kLength, TPagePrefault::TFill::Touch);
            prefault->Claim(range);
            EXPECT_EQ(ResidentPages(range, kLength), 0u) << "dropped from the queue untouched";
            prefault->Claim(static_cast<char*>(first));
            ::munmap(first, 2 * kLength);
        } else {
            prefault->Queue(range, kLength, TPagePrefault::TFill::Touch);
            if (when == TWhen::AfterItIsDone)
                prefault->Wait();
            else
                while (ResidentPages(range, kLength) == 0)
                    std::this_thread::yield();
            prefault->Claim(range);
        }
        if (when == TWhen::AfterItIsDone) {
            EXPECT_EQ(ResidentPages(range, kLength), kLength / kPage);
        }
        std::memset(range, 0x6B, kLength);
        prefault->Wait();
        EXPECT_TRUE(std::all_of(range, range + kLength, [](char C) { return C == 0x6B; }));
        ::munmap(range, kLength);
    }
}

} // namespace
} // namespace kvld
