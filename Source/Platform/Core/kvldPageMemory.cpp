#include "Platform/Core/kvldPageMemory.h"

namespace kvld {

void InstallPageHeap(TPageHeapResource* Heap) noexcept { detail::gPageHeap.store(Heap, std::memory_order_release); }

bool IsPageAddress(const void* Address) noexcept
{
    const auto* heap = PageHeap();
    return heap && heap->InRange(Address) && heap->Contains(reinterpret_cast<std::uintptr_t>(Address));
}

} // namespace kvld
