#include "BusiModel/Foundation/kvldModelObjectPool.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <sys/mman.h>
#include <vector>

using kvld::detail::TModelObjectPool;

TEST(ModelObjectPool, SlotsAreAlignedDisjointAndReusedBySizeClass)
{
    TModelObjectPool pool;
    std::vector<std::pair<void*, std::size_t>> taken;
    // Sizes across class boundaries and past the end of several blocks.
    for (int round = 0; round < 2000; ++round)
        for (std::size_t size : {1u, 16u, 17u, 192u, 200u, 1024u}) {
            void* memory = pool.Allocate(size);
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(memory) % alignof(std::max_align_t), 0u);
            std::memset(memory, 0xAB, size);
            taken.emplace_back(memory, size);
        }
    std::set<void*> distinct;
    for (const auto& entry : taken)
        distinct.insert(entry.first);
    EXPECT_EQ(distinct.size(), taken.size());
    EXPECT_GT(pool.ReservedBytes(), TModelObjectPool::kBlockSize);

    // 200 bytes shares the class of 193..208: a freed 200-byte slot serves 208,
    // never 192.
    auto [slot200, size200] = taken[4];
    ASSERT_EQ(size200, 200u);
    pool.Free(slot200, 200);
    EXPECT_NE(pool.Allocate(192), slot200);
    EXPECT_EQ(pool.Allocate(208), slot200);

    // Freed memory is reused before new blocks are taken.
    const std::size_t reserved = pool.ReservedBytes();
    for (const auto& [memory, size] : taken)
        if (memory != slot200)
            pool.Free(memory, size);
    for (const auto& [memory, size] : taken)
        if (memory != slot200)
            pool.Allocate(size);
    EXPECT_EQ(pool.ReservedBytes(), reserved);
}

// With a worker the block after the one in use is mapped ahead, its pages
// present before the first object lands in it, and it reads zero as a fresh
// block does.
TEST(ModelObjectPool, TheNextBlockIsFilledAheadOfItsFirstObject)
{
    TModelObjectPool pool;
    pool.Allocate(16);
    const auto* ahead = static_cast<const unsigned char*>(pool.BlockAhead());
    if (!ahead)
        GTEST_SKIP() << "one processor, or blocks from the heap";
    pool.WaitForPrefault();
    std::vector<unsigned char> pages(TModelObjectPool::kBlockSize / 4096);
    ASSERT_EQ(::mincore(const_cast<unsigned char*>(ahead), TModelObjectPool::kBlockSize, pages.data()), 0);
    EXPECT_TRUE(std::all_of(pages.begin(), pages.end(), [](unsigned char P) { return P & 1; }));
    EXPECT_TRUE(std::all_of(ahead, ahead + TModelObjectPool::kBlockSize, [](unsigned char C) { return C == 0; }));
    // Filling the block in use: the next object is the first of the block ahead.
    const std::size_t slots = TModelObjectPool::kBlockSize / 1024;
    void* next = nullptr;
    for (std::size_t i = 0; i <= slots && next != ahead; ++i)
        next = pool.Allocate(1024);
    EXPECT_EQ(next, ahead);
    EXPECT_EQ(pool.ReservedBytes(), 2 * TModelObjectPool::kBlockSize);
    EXPECT_NE(pool.BlockAhead(), nullptr) << "and one more ahead of it";
}

TEST(ModelObjectPool, LargeObjectsComeFromTheHeap)
{
    TModelObjectPool pool;
    void* memory = pool.Allocate(TModelObjectPool::kLargestPooled + 1);
    std::memset(memory, 0, TModelObjectPool::kLargestPooled + 1);
    EXPECT_EQ(pool.ReservedBytes(), 0u);
    pool.Free(memory, TModelObjectPool::kLargestPooled + 1);
}

namespace {
class TPooledSmall : public TCaUndoRedoObject {
    KVLD_CLASS(TPooledSmall, TCaUndoRedoObject)
public:
    char FBytes[40] = {};
};
class TPooledLarger : public TPooledSmall {
    KVLD_CLASS(TPooledLarger, TPooledSmall)
public:
    char FMore[300] = {};
};
KVLD_DEFINE_CLASS(TPooledSmall, TCaUndoRedoObject, nullptr, {})
KVLD_DEFINE_CLASS(TPooledLarger, TPooledSmall, nullptr, {})
} // namespace

TEST(ModelObjectPool, DeleteThroughTheBaseReturnsTheDerivedSize)
{
    // Deleting a derived object through its base must give back the derived
    // size, or the slot would serve a larger object later and overlap its
    // neighbour.
    TPooledSmall* object = kvld::NewObject<TPooledLarger>();
    void* memory = object;
    delete object;
    auto* again = kvld::NewObject<TPooledLarger>();
    EXPECT_EQ(static_cast<void*>(again), memory);
    delete again;
    auto* small = kvld::NewObject<TPooledSmall>();
    EXPECT_NE(static_cast<void*>(small), memory);
    delete small;
}
