#include "Platform/Core/kvldPageMemory.h"

#include <atomic>

namespace kvld {

namespace {
std::atomic<TPageHeapResource*> gPageHeap{nullptr};
} // namespace

void InstallPageHeap(TPageHeapResource* heap) noexcept { gPageHeap.store(heap, std::memory_order_release); }

TPageHeapResource* PageHeap() noexcept { return gPageHeap.load(std::memory_order_acquire); }

bool IsPageAddress(const void* address) noexcept
{
    const auto* heap = PageHeap();
    return heap && heap->Contains(address);
}

std::pmr::memory_resource* ResourceFor(const void* address) noexcept
{
    auto* heap = PageHeap();
    if (heap && heap->Contains(address))
        return heap;
    return std::pmr::new_delete_resource();
}

} // namespace kvld
