#include "Platform/Core/kvldPageMemory.h"

#include <atomic>

namespace kvld {

namespace {
std::atomic<TPageHeapResource*> gPageHeap{nullptr};
} // namespace

void InstallPageHeap(TPageHeapResource* Heap) noexcept { gPageHeap.store(Heap, std::memory_order_release); }

TPageHeapResource* PageHeap() noexcept { return gPageHeap.load(std::memory_order_acquire); }

bool IsPageAddress(const void* Address) noexcept
{
    const auto* heap = PageHeap();
    return heap && heap->Contains(Address);
}

std::pmr::memory_resource* ResourceFor(const void* Address) noexcept
{
    auto* heap = PageHeap();
    if (heap && heap->Contains(Address))
        return heap;
    return std::pmr::new_delete_resource();
}

} // namespace kvld
