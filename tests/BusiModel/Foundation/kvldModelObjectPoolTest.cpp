#include "BusiModel/Foundation/kvldModelObjectPool.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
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
