/*
 * Exercises TUndoSpaceHeap directly over a page arena of its own, without an undo store. Blocks
 * fall into small, medium and large kinds by size, and the tests follow them through allocation,
 * growth and freeing while asking the arena which pages are registered. Region counts show when
 * freed memory is cached and when it is given back. With a region log attached, releases are
 * listed in the log and left for its owner to carry out.
 */
#include "BusiModel/Foundation/kvldUndoSpaceHeap.h"

#include "Platform/Core/PageMemory/kvldPageArena.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <sys/mman.h>
#include <vector>

namespace kvld {
namespace {

using Kind = TUndoSpaceHeap::TBlockKind;

// The heap keeps to the arena it is built on, so FArena must stay declared before FHeap: it is
// then constructed first and destroyed last.
class UndoSpaceHeapTest : public testing::Test {
protected:
    TPageArena FArena{std::size_t{1} << 30};
    TUndoSpaceHeap FHeap{FArena};

    // Every page of the block, its header and the word before it lies in the pages.
    void ExpectInPages(const void* Block, std::size_t Size)
    {
        // The walk starts 32 bytes early to take in the header. Its stride of 1024 bytes is
        // shorter than a page, so no page is skipped, but it can step over the end, hence the
        // separate check of the last byte.
        auto* p = static_cast<const char*>(Block);
        for (const char* q = p - 32; q < p + Size; q += 1024)
            EXPECT_TRUE(FArena.IsRegistered(q));
        EXPECT_TRUE(FArena.IsRegistered(p + Size - 1));
        // The word at p - 8 carries an address with flags in its two low bits. They are masked off
        // before the arena is asked about it.
        std::uintptr_t before;
        std::memcpy(&before, p - 8, sizeof before);
        EXPECT_TRUE(FArena.IsRegistered(reinterpret_cast<const void*>(before & ~std::uintptr_t{3})))
            << "the small page or heap record the block points to";
    }
};

TEST_F(UndoSpaceHeapTest, SizeClasses)
{
    EXPECT_EQ(FHeap.Alloc(0), nullptr);
    EXPECT_EQ(FHeap.Alloc(-5), nullptr);
    struct Case {
        std::ptrdiff_t FSize;
        Kind FExpected;
        std::size_t FUsable; // 0: at least Size
    };
    // The cases sit on the edges between classes. A request of 24, 216 or 2040 bytes fits exactly
    // with 8 bytes added (32, 224, 2048), while 2048 needs 2056 and so moves up to 2304. One byte
    // more makes the block medium, and 1048497 is the first large size.
    for (const Case& c : {Case{1, Kind::Small, 32}, Case{24, Kind::Small, 32}, Case{216, Kind::Small, 224},
                          Case{2040, Kind::Small, 2048}, Case{2048, Kind::Small, 2304}, Case{2049, Kind::Medium, 0},
                          Case{1048496, Kind::Medium, 0}, Case{1048497, Kind::Large, 0}}) {
        SCOPED_TRACE(c.FSize);
        void* block = FHeap.Alloc(c.FSize);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 16, 0u);
        EXPECT_EQ(FHeap.KindOf(block), c.FExpected);
        if (c.FUsable)
            EXPECT_EQ(FHeap.UsableSize(block), c.FUsable);
        else
            EXPECT_GE(FHeap.UsableSize(block), static_cast<std::size_t>(c.FSize));
        // Filling the whole requested size touches each page of the block, so a page that is not
        // writable would fault here.
        std::memset(block, 0xAB, static_cast<std::size_t>(c.FSize));
        ExpectInPages(block, static_cast<std::size_t>(c.FSize));
        FHeap.Free(block);
    }
    EXPECT_TRUE(FArena.IsRegistered(FHeap.Record()));
}

TEST_F(UndoSpaceHeapTest, DoubleFreeRaisesInvalidPointer)
{
    // One size for each kind: small, medium and large.
    for (std::ptrdiff_t size : {100, 5000, 2000000}) {
        SCOPED_TRACE(size);
        void* keep = FHeap.Alloc(size); // a neighbour, so the block is not alone
        void* block = FHeap.Alloc(size);
        FHeap.Free(block);
        EXPECT_THROW(FHeap.Free(block), EInvalidPointer);
        FHeap.Free(keep);
    }
    // A stack address was never handed out by the heap and must be refused in the same way,
    // whereas freeing null does nothing.
    int local = 0;
    EXPECT_THROW(FHeap.Free(&local), EInvalidPointer);
    FHeap.Free(nullptr);
}

TEST_F(UndoSpaceHeapTest, BlocksDoNotOverlapAndFreedMemoryIsReused)
{
    std::vector<std::pair<char*, std::size_t>> blocks;
    for (int i = 0; i < 2000; ++i) {
        // Spreads sizes over 1 to 9000 in a fixed, repeatable order: i = 0 gives 1, i = 1 gives
        // 7920, i = 2 gives 1 + 15838 % 9000 = 6839. Small and medium blocks are thereby mixed.
        const std::size_t size = 1 + (i * 7919) % 9000;
        auto* block = static_cast<char*>(FHeap.Alloc(static_cast<std::ptrdiff_t>(size)));
        std::memset(block, i & 0xFF, size);
        blocks.emplace_back(block, size);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto [block, size] = blocks[i];
        for (std::size_t k = 0; k < size; k += 211)
            ASSERT_EQ(static_cast<unsigned char>(block[k]), i & 0xFF) << "block " << i << " was overwritten";
    }
    // Counted while all 2000 blocks are live. Allocating the same sizes again after freeing them
    // must fit into these regions.
    const auto regions = FArena.Regions().size();
    for (auto& [block, size] : blocks)
        FHeap.Free(block);
    for (auto& [block, size] : blocks)
        block = static_cast<char*>(FHeap.Alloc(static_cast<std::ptrdiff_t>(size)));
    EXPECT_EQ(FArena.Regions().size(), regions) << "freed regions are cached and used again";
    for (auto& [block, size] : blocks)
        FHeap.Free(block);
}

TEST_F(UndoSpaceHeapTest, ReallocKeepsContentsAcrossClasses)
{
    auto* block = static_cast<char*>(FHeap.Alloc(10));
    std::memcpy(block, "0123456789", 10);
    // Goes up through small and medium to large, grows once within large, then comes back down. No
    // size is below 10, so the ten bytes must survive each step.
    for (std::ptrdiff_t size : {100, 3000, 40000, 1200000, 5000000, 20000, 500, 10}) {
        SCOPED_TRACE(size);
        block = static_cast<char*>(FHeap.Realloc(block, size));
        ASSERT_GE(FHeap.UsableSize(block), static_cast<std::size_t>(size));
        EXPECT_EQ(std::memcmp(block, "0123456789", 10), 0);
    }
    FHeap.Free(block);
}

TEST_F(UndoSpaceHeapTest, ReallocWithKeptBlocksLeavesTheOldBlockAllocatedAndListsIt)
{
    // With a list passed in, Realloc frees nothing: the outgrown block and then the one resized to
    // 0 are appended in that order, and the caller has to free both.
    std::vector<void*> kept;
    auto* block = static_cast<char*>(FHeap.Alloc(40));
    auto* moved = static_cast<char*>(FHeap.Realloc(block, 4000, &kept));
    ASSERT_NE(moved, block);
    EXPECT_EQ(FHeap.Realloc(moved, 0, &kept), nullptr);
    EXPECT_EQ(kept, (std::vector<void*>{block, moved}));
    for (void* p : kept)
        FHeap.Free(p); // still allocated: no error
}

// While a transaction records, regions stay: their release waits in the log.
TEST_F(UndoSpaceHeapTest, RegionLogKeepsRegionsAndListsWhatChanged)
{
    TRegionLog log;
    FHeap.SetRegionLog(&log);
    auto* large = FHeap.Alloc(3000000);
    std::vector<void*> medium;
    for (int i = 0; i < 40; ++i)
        medium.push_back(FHeap.Alloc(900000)); // a region each
    ASSERT_EQ(log.FCommitted.size(), 42u) << "the large one, 40 medium ones and the one ahead of them";
    // A large block begins 32 bytes into its region, so the region's address is the block's minus
    // 32.
    EXPECT_EQ(log.FCommitted.front(), static_cast<char*>(large) - 32);
    for (void* p : medium)
        FHeap.Free(p);
    FHeap.Free(large);
    // Freeing the 40 medium blocks adds no release, because their regions go to the cache. Only
    // the large block's region is listed.
    ASSERT_EQ(log.FReleased.size(), 1u);
    EXPECT_TRUE(FArena.IsRegistered(large)) << "released only when the log's owner says so";
    for (void* region : log.FCommitted)
        EXPECT_TRUE(FArena.IsRegistered(region)) << "free medium regions stay cached";
    // The log is a local, so it is detached before it goes out of scope. Carrying out the listed
    // release is then up to the test.
    FHeap.SetRegionLog(nullptr);
    EXPECT_TRUE(FArena.ReleaseRegion(log.FReleased.front()));
    // Cached regions are taken again before new ones.
    const auto bytes = FHeap.RegionBytes();
    FHeap.Free(FHeap.Alloc(900000));
    EXPECT_LE(FHeap.RegionBytes(), bytes);
}

// Every medium region taken leaves one committed behind it, in the cache, its
// pages filled off this thread where a worker runs; blocks taken from it read
// as zero like any fresh memory.
TEST_F(UndoSpaceHeapTest, ARegionStaysAheadOfTheOnesTakenAndReadsZero)
{
    std::vector<unsigned char*> blocks;
    for (std::size_t taken = 1; taken <= 4; ++taken) {
        SCOPED_TRACE(taken);
        auto* block = static_cast<unsigned char*>(FHeap.Alloc(900000));
        EXPECT_TRUE(std::all_of(block, block + 900000, [](unsigned char C) { return C == 0; }));
        std::memset(block, 0xCD, 900000);
        blocks.push_back(block);
        const auto regions = FArena.Regions();
        // With one block taken there are three regions, with four there are six. The one ahead is
        // the last in the list.
        ASSERT_EQ(regions.size(), taken + 2) << "the record, the regions taken and one ahead";
        char* const ahead = regions.back().first;
        const std::size_t length = regions.back().second;
        EXPECT_FALSE(std::any_of(blocks.begin(), blocks.end(), [&](unsigned char* B) {
            return B >= reinterpret_cast<unsigned char*>(ahead) && B < reinterpret_cast<unsigned char*>(ahead) + length;
        }));
        // Pages may still be filling on the worker, so mincore is asked only after the wait. It
        // reports one byte per page, whose lowest bit means resident. Without prefaulting there is
        // nothing to check.
        FArena.WaitForPrefault();
        if (FArena.Prefaults()) {
            std::vector<unsigned char> resident(length / kPageSize);
            ASSERT_EQ(::mincore(ahead, length, resident.data()), 0);
            EXPECT_TRUE(std::all_of(resident.begin(), resident.end(), [](unsigned char P) { return P & 1; }));
        }
    }
    for (auto* block : blocks)
        FHeap.Free(block);
    EXPECT_EQ(FArena.Regions().size(), 6u) << "freed regions stay cached";
}

TEST_F(UndoSpaceHeapTest, LargeBlockGrowsInPlaceAndRegistersTheAddedPages)
{
    auto* block = static_cast<char*>(FHeap.Alloc(2000000));
    block[0] = 'x';
    auto* grown = static_cast<char*>(FHeap.Realloc(block, 3000000));
    // Getting the same address back shows that the region was extended and the contents were not
    // copied.
    EXPECT_EQ(grown, block);
    EXPECT_EQ(grown[0], 'x');
    EXPECT_TRUE(FArena.IsRegistered(grown + 3000000 - 1));
    grown[3000000 - 1] = 'y';
    FHeap.Free(grown);
    // No region log is attached here, so freeing a large block releases its region at once. The
    // pointer is used only as an address from here on.
    EXPECT_FALSE(FArena.IsRegistered(grown));
}

} // namespace
} // namespace kvld
