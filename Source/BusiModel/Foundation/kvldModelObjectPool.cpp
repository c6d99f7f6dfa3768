#include "BusiModel/Foundation/kvldModelObjectPool.h"

#include "Platform/Core/PageMemory/kvldPagePrefault.h"
#include "Platform/Core/kvldHugeBlocks.h"

#include <new>
#include <utility>

// gcc names its address sanitizer by a macro, clang only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define KVLD_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KVLD_POOL_ASAN 1
#endif
#endif

#if defined(KVLD_POOL_ASAN)
#include <sanitizer/asan_interface.h>
// Free slots stay poisoned, so a freed object touched again is still reported.
#define KVLD_POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define KVLD_POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
// The leak checker looks for pointers in heap blocks but not in mapped
// memory: the pool's blocks stay heap blocks, or every text a pooled object
// owns would count as leaked.
#define KVLD_POOL_MAP_BLOCKS 0
#else
#define KVLD_POOL_MAP_BLOCKS 1
#define KVLD_POOL_POISON(p, n) ((void)(p), (void)(n))
#define KVLD_POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace kvld::detail {

static_assert(TModelObjectPool::kGrain % alignof(std::max_align_t) == 0);
static_assert(TModelObjectPool::kGrain >= sizeof(void*));
static_assert(TModelObjectPool::kBlockSize % kvld::kHugeBlockSize == 0);

TModelObjectPool::TModelObjectPool() = default;

TModelObjectPool::~TModelObjectPool()
{
    // Joined before any block goes.
    FPrefault.reset();
    UnmapHugeBlock(FAhead, kBlockSize);
    for (const TBlock& block : FBlocks) {
        KVLD_POOL_UNPOISON(block.FStart, kBlockSize);
        if (block.FMapped)
            UnmapHugeBlock(block.FStart, kBlockSize);
        else
            ::operator delete[](block.FStart);
    }
}

TModelObjectPool& TModelObjectPool::Instance()
{
    // Never destroyed: objects still alive at exit (statics of other units) are
    // freed into it after the end of main.
    static auto* const pool = new TModelObjectPool;
    return *pool;
}

void* TModelObjectPool::Bump(std::size_t Bytes)
{
    if (static_cast<std::size_t>(FEnd - FNext) < Bytes) {
        // The rest of the old block is too small for this class: left unused.
        if (FBlocks.size() == FBlocks.capacity())
            FBlocks.reserve(2 * FBlocks.size() + 8);
        auto* mapped = KVLD_POOL_MAP_BLOCKS ? MapBlock() : nullptr;
        FBlocks.push_back({mapped ? mapped : static_cast<std::byte*>(::operator new[](kBlockSize)), mapped != nullptr});
        FNext = FBlocks.back().FStart;
        FEnd = FNext + kBlockSize;
        KVLD_POOL_POISON(FNext, kBlockSize);
    }
    void* memory = FNext;
    FNext += Bytes;
    return memory;
}

std::byte* TModelObjectPool::MapBlock()
{
    std::byte* block = std::exchange(FAhead, nullptr);
    if (block)
        FPrefault->Claim(reinterpret_cast<char*>(block));
    else
        block = static_cast<std::byte*>(MapHugeBlock(kBlockSize));
    if (!std::exchange(FPrefaultAsked, true))
        FPrefault = TPagePrefault::ForThisProcess();
    // The next block ahead, faulted in while this one is used; on a system
    // short of room the next block is mapped when it is needed.
    if (block && FPrefault) {
        FAhead = static_cast<std::byte*>(MapHugeBlock(kBlockSize));
        if (FAhead)
            FPrefault->Queue(reinterpret_cast<char*>(FAhead), kBlockSize, TPagePrefault::TFill::Touch);
    }
    return block;
}

void TModelObjectPool::WaitForPrefault()
{
    if (FPrefault)
        FPrefault->Wait();
}

void* TModelObjectPool::Allocate(std::size_t Size)
{
    if (Size > kLargestPooled)
        return ::operator new(Size);
    const std::size_t sizeClass = ClassOf(Size);
    const std::size_t bytes = sizeClass * kGrain;
    void* memory;
    if (TFreeSlot* slot = FFree[sizeClass]) {
        KVLD_POOL_UNPOISON(slot, sizeof(TFreeSlot));
        FFree[sizeClass] = slot->Next;
        memory = slot;
    } else {
        memory = Bump(bytes);
    }
    KVLD_POOL_UNPOISON(memory, bytes);
    return memory;
}

void TModelObjectPool::Free(void* Memory, std::size_t Size) noexcept
{
    if (Size > kLargestPooled) {
        ::operator delete(Memory);
        return;
    }
    const std::size_t sizeClass = ClassOf(Size);
    auto* slot = static_cast<TFreeSlot*>(Memory);
    slot->Next = FFree[sizeClass];
    FFree[sizeClass] = slot;
    KVLD_POOL_POISON(Memory, sizeClass * kGrain);
}

} // namespace kvld::detail
