#include "Platform/Core/kvldHugeBlocks.h"

#include <cstdint>
#include <sys/mman.h>

namespace kvld {

void* MapHugeBlock(std::size_t Bytes) noexcept
{
    // Mapped with a block of slack, so that an aligned start lies inside; the
    // slack goes back at once.
    const std::size_t mapped = Bytes + kHugeBlockSize;
    void* p = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return nullptr;
    const auto raw = reinterpret_cast<std::uintptr_t>(p);
    const auto aligned = (raw + kHugeBlockSize - 1) & ~(std::uintptr_t{kHugeBlockSize} - 1);
    if (aligned > raw)
        ::munmap(p, aligned - raw);
    if (const auto tail = raw + mapped - (aligned + Bytes))
        ::munmap(reinterpret_cast<void*>(aligned + Bytes), tail);
    auto* block = reinterpret_cast<void*>(aligned);
    // Only a wish: where huge pages are off the block is served in small
    // pages, as any other memory.
    (void)::madvise(block, Bytes, MADV_HUGEPAGE);
    return block;
}

void UnmapHugeBlock(void* Block, std::size_t Bytes) noexcept
{
    if (Block)
        ::munmap(Block, Bytes);
}

} // namespace kvld
