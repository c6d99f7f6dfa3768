#pragma once
// Memory of the model objects that live outside the undo pages. A project read
// from its files creates hundreds of thousands of small objects at once and frees
// them together when it is closed: taking them from blocks of 2 MB kept for
// reuse makes creating one a pointer bump or a pop from a free list, and the next
// project read after a close reuses the same pages instead of faulting fresh ones
// in. The blocks are huge-page blocks where the system has them, so the first
// project a process reads faults one page per block instead of one per 4 KB (the
// faults were the largest cost of a first open). The size classes reach 2 KB, so
// that the parameters, section rows and components (1 to 2 KB each, about half
// of a drawn building's bytes) come from the blocks too; larger objects come
// from the global heap.
//
// Where the process may run on more than one processor, the block after the one
// in use is mapped ahead and faulted in by a worker meanwhile: the system's
// zeroing of a fresh block (2 MB at its first write) is then not paid by the
// thread that creates the objects.
//
// Model objects are created and freed on the program's main thread only (the
// undo store's bookkeeping beside every creation assumes the same), so the pool
// takes no lock.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace kvld {
class TPagePrefault;
}

namespace kvld::detail {

class TModelObjectPool {
public:
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kLargestPooled = 2048;
    static constexpr std::size_t kBlockSize = std::size_t{2} << 20;

    static TModelObjectPool& Instance();

    TModelObjectPool();
    ~TModelObjectPool();
    TModelObjectPool(const TModelObjectPool&) = delete;
    TModelObjectPool& operator=(const TModelObjectPool&) = delete;

    // Memory for an object of Size bytes, aligned for any object type.
    void* Allocate(std::size_t Size);
    // Gives back memory that Allocate answered for the same Size.
    void Free(void* Memory, std::size_t Size) noexcept;

    // Counts every model object freed, in the pool or in the undo pages:
    // what keeps pointers to model objects between reads compares it to know
    // that none of them can have gone.
    void NoteFreed() noexcept { ++FFreed; }
    std::uint64_t FreedCount() const noexcept { return FFreed; }

    // Bytes held in blocks (in use or free for reuse); the block mapped ahead
    // counts once it is taken.
    std::size_t ReservedBytes() const { return FBlocks.size() * kBlockSize; }
    // The block mapped ahead and handed to the prefault worker, nullptr when none.
    const void* BlockAhead() const noexcept { return FAhead; }
    // Returns once the block ahead is filled (tests).
    void WaitForPrefault();

private:
    struct TFreeSlot {
        TFreeSlot* Next;
    };
    static std::size_t ClassOf(std::size_t Size) { return (Size + kGrain - 1) / kGrain; }
    void* Bump(std::size_t Bytes);
    // A fresh huge-page block, the one mapped ahead when there is one; nullptr
    // when the system has no room.
    std::byte* MapBlock();

    std::array<TFreeSlot*, kLargestPooled / kGrain + 1> FFree{};
    struct TBlock {
        std::byte* FStart;
        bool FMapped; // a huge-page block; else taken from the global heap
    };
    std::vector<TBlock> FBlocks;
    std::byte* FNext = nullptr;
    std::byte* FEnd = nullptr;
    std::uint64_t FFreed = 0;
    std::byte* FAhead = nullptr;
    bool FPrefaultAsked = false;
    std::unique_ptr<TPagePrefault> FPrefault;
};

} // namespace kvld::detail
