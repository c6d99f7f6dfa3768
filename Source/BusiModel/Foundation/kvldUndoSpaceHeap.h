#pragma once
// The page heap of an undo space. Every byte it hands out and every byte of its own
// bookkeeping (heap record, block headers, free lists, small-page headers) lies in
// registered pages of the arena, so restoring pages brings the heap back to exactly
// the state that matches the restored objects.
//
// Blocks of up to 2048 bytes are items of small pages (32 items of one size class),
// blocks up to 1,048,496 bytes come from 1 MiB regions with boundary tags and
// size-class free lists, larger ones get a region of their own. The word before a
// block's data tells its kind. Blocks are 16-byte aligned.
#include <cstddef>
#include <mutex>
#include <vector>

namespace kvld {

class TPageArena;

// What the heap does to its regions while a transaction records, kept outside the
// pages. A region taken from the arena meanwhile is listed, so that it can be
// given back when the transaction is undone for good; a region that would be given
// back meanwhile stays (the transaction's undo refers to it): wholly free medium
// regions stay cached, large regions are listed for release once the transaction
// can no longer be undone.
struct TRegionLog {
    std::vector<void*> FCommitted;
    std::vector<void*> FReleased;
};

class TUndoSpaceHeap {
public:
    static constexpr std::ptrdiff_t kMaxSmall = 2048;
    static constexpr std::ptrdiff_t kMaxMedium = 1048496;

    enum class TBlockKind { Small, Medium, Large };

    explicit TUndoSpaceHeap(TPageArena& Arena);
    // Gives every region back to the arena.
    ~TUndoSpaceHeap();
    TUndoSpaceHeap(const TUndoSpaceHeap&) = delete;
    TUndoSpaceHeap& operator=(const TUndoSpaceHeap&) = delete;

    // nullptr for size <= 0. Raises EOutOfMemory when the arena is exhausted.
    void* Alloc(std::ptrdiff_t Size);
    // nullptr is ignored; a block that is not allocated raises EInvalidPointer.
    void Free(void* Block);
    // Grows or shrinks, in place where the layout allows, else moves (contents kept
    // up to the smaller length). With `kept` a block the call would free stays
    // allocated and is appended there instead: while an undo records, no later
    // allocation may reuse it. nullptr block: Alloc. size <= 0: Free and nullptr.
    void* Realloc(void* Block, std::ptrdiff_t Size, std::vector<void*>* Kept = nullptr);

    // While a log is set the heap keeps its regions as TRegionLog says.
    void SetRegionLog(TRegionLog* Log) noexcept;
    // Bytes the heap holds of the arena, its record and cached regions included.
    std::size_t RegionBytes() const;

    TBlockKind KindOf(const void* Block) const;
    // Bytes usable at the block.
    std::size_t UsableSize(const void* Block) const;
    // The heap record, for checks that it lies in registered pages.
    const void* Record() const noexcept { return FRec; }

private:
    struct TRecord;
    struct TSmallPage;
    struct TMediumBlock;
    struct TRegionHead;
    struct TLargeBlock;

    void* AllocLocked(std::ptrdiff_t Size);
    void FreeLocked(void* Block);
    void* Move(void* Block, std::size_t OldUsable, std::ptrdiff_t Size, std::vector<void*>* Kept);
    int KindLocked(const void* Block) const;

    void* SmallAlloc(std::size_t Size);
    void SmallFree(void* Block);
    void* MediumAlloc(std::size_t Size);
    TMediumBlock* MediumTake(std::size_t Length);
    void MediumUse(TMediumBlock* Block, std::size_t Length);
    void MediumFree(TMediumBlock* Block);
    void MediumSplit(TMediumBlock* Block, std::size_t Length);
    void InsertFree(TMediumBlock* Block);
    void UnlinkFree(TMediumBlock* Block);
    TMediumBlock* NewRegion();
    // A fresh medium region holding one free block, listed in the log.
    TRegionHead* CommitMedium();
    // Commits a region into the cache and has its pages filled ahead of need;
    // nothing when the arena or memory is short.
    void CacheSpare();
    void DropRegion(TRegionHead* Region);
    void* LargeAlloc(std::size_t Size);
    void LargeFree(TLargeBlock* Block);

    TPageArena& FArena;
    TRecord* FRec = nullptr;
    TRegionLog* FLog = nullptr;
    mutable std::mutex FMutex;
};

} // namespace kvld
