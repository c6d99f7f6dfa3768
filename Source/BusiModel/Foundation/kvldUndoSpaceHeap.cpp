#include "BusiModel/Foundation/kvldUndoSpaceHeap.h"

#include "Platform/Core/PageMemory/kvldPageArena.h"
#include "Platform/Core/kvldErrors.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <new>

namespace kvld {

namespace {

using u64 = std::uint64_t;

constexpr std::size_t kHeader = 32;           // medium and large block headers
constexpr std::size_t kItemHeader = 16;       // small item header
constexpr std::size_t kSmallPageHeader = 192; // room for TSmallPage
constexpr unsigned kItemsPerPage = 32;
constexpr unsigned kSmallClasses = 16;
constexpr unsigned kMediumLists = 17;
constexpr std::size_t kRegionSize = 1048576;
constexpr std::size_t kRegionHead = 16;
// The one block of an empty region: all but the region head and the end block.
constexpr std::size_t kWholeBlock = kRegionSize - kRegionHead - kHeader;
constexpr std::size_t kMinMedium = 64;
constexpr unsigned kSearchDepth = 100;
constexpr unsigned kMaxCachedRegions = 10;
constexpr u64 kFree = 1;
constexpr u64 kMediumTag = 1;
constexpr u64 kLargeTag = 2;
constexpr u64 kMagic = 0x4B564C44'48454150ull; // "KVLDHEAP"
// A block found for an allocation is split when at least this much is left over;
// a smaller rest stays with the block.
constexpr std::size_t kAllocSplitRest = 2050;
// Realloc splits a rest or a freed tail off a medium block from this length on.
constexpr std::size_t kReallocSplitRest = 2048;
// A medium block shrunk below this length moves to the small heap.
constexpr std::size_t kMediumShrinkToSmall = 2048;

constexpr std::size_t kItemSizes[kSmallClasses] = {32,  64,  96,   128,  160,  192,  224,  256,
                                                   512, 768, 1024, 1280, 1536, 1792, 2048, 2304};

unsigned SmallClassOf(std::size_t N)
{
    return N + 7 < 224 ? static_cast<unsigned>((N + 7) / 32) : static_cast<unsigned>(7 + (N + 7) / 256);
}

std::size_t RoundUp16(std::size_t N) { return (N + 15) & ~std::size_t{15}; }

std::size_t MediumLength(std::size_t N) { return std::clamp(RoundUp16(N + kHeader), kMinMedium, kWholeBlock); }

unsigned ListOf(std::size_t Length)
{
    if (Length >= kWholeBlock)
        return 16;
    return std::min(15u, static_cast<unsigned>(std::bit_width(Length / 16) - 1));
}

u64 WordBefore(const void* Block)
{
    u64 word;
    std::memcpy(&word, static_cast<const char*>(Block) - sizeof word, sizeof word);
    return word;
}

} // namespace

// Medium block header; a free block keeps its list links in its data.
struct TUndoSpaceHeap::TMediumBlock {
    TMediumBlock* FNext; // neighbours in address order
    TMediumBlock* FPrev;
    u64 FLength; // with the header; bit 0 while free
    u64 FOwner;  // heap record | kMediumTag

    struct TLinks {
        TMediumBlock* FNextFree;
        TMediumBlock* FPrevFree;
        u64 FList;
    };
    TLinks& Links() { return *reinterpret_cast<TLinks*>(reinterpret_cast<char*>(this) + kHeader); }
    std::size_t Size() const { return static_cast<std::size_t>(FLength & ~kFree); }
    bool IsFree() const { return FLength & kFree; }
    char* Data() { return reinterpret_cast<char*>(this) + kHeader; }
};

struct TUndoSpaceHeap::TRegionHead {
    TRegionHead* FNext;
    TRegionHead* FPrev;
    TMediumBlock* First() { return reinterpret_cast<TMediumBlock*>(reinterpret_cast<char*>(this) + kRegionHead); }
};

struct TUndoSpaceHeap::TLargeBlock {
    TLargeBlock* FNext;
    TLargeBlock* FPrev;
    u64 FRegionLength;
    u64 FOwner; // heap record | kLargeTag
};

// Header of a small page, at the start of a medium block's data.
struct TUndoSpaceHeap::TSmallPage {
    TSmallPage* FNextFree; // the class's pages with free items
    TSmallPage* FPrevFree;
    char* FFirstItem;
    std::uint32_t FClassIndex;
    std::uint32_t FItemSize;
    std::uint32_t FHanded;    // items handed out so far (never-used ones follow)
    std::uint32_t FFreeCount; // items on the stack
    std::uint8_t FOnFreeList;
    std::uint8_t FStack[kItemsPerPage]; // indexes of freed items
    std::size_t Stride() const { return FItemSize + kItemHeader; }
};

struct TUndoSpaceHeap::TRecord {
    u64 FMagic;
    TSmallPage* FSmallFree[kSmallClasses]; // pages with free items, per class
    TMediumBlock* FFreeLists[kMediumLists];
    std::uint32_t FMask; // non-empty free lists
    std::uint32_t FCachedCount;
    TRegionHead* FRegions; // medium regions in use
    TRegionHead* FCached;  // wholly free medium regions kept for reuse
    TLargeBlock* FLarge;
};

namespace {
struct TItemHead {
    u64 FSizeAndFree;
    void* FPage;
};
} // namespace

TUndoSpaceHeap::TUndoSpaceHeap(TPageArena& Arena) : FArena(Arena)
{
    static_assert(sizeof(TSmallPage) <= kSmallPageHeader);
    // The record lives in a region of its own, registered like every other.
    FRec = ::new (FArena.CommitRegion(sizeof(TRecord))) TRecord{};
    FRec->FMagic = kMagic;
}

TUndoSpaceHeap::~TUndoSpaceHeap()
{
    for (auto* large = FRec->FLarge; large;) {
        auto* next = large->FNext;
        FArena.ReleaseRegion(large);
        large = next;
    }
    for (auto* list : {FRec->FRegions, FRec->FCached})
        for (auto* region = list; region;) {
            auto* next = region->FNext;
            FArena.ReleaseRegion(region);
            region = next;
        }
    FArena.ReleaseRegion(FRec);
}

void* TUndoSpaceHeap::Alloc(std::ptrdiff_t Size)
{
    std::lock_guard lock(FMutex);
    return AllocLocked(Size);
}

void TUndoSpaceHeap::Free(void* Block)
{
    std::lock_guard lock(FMutex);
    FreeLocked(Block);
}

void* TUndoSpaceHeap::AllocLocked(std::ptrdiff_t Size)
{
    if (Size <= 0)
        return nullptr;
    const auto n = static_cast<std::size_t>(Size);
    if (Size <= kMaxSmall)
        return SmallAlloc(n);
    if (Size <= kMaxMedium)
        return MediumAlloc(n);
    return LargeAlloc(n);
}

int TUndoSpaceHeap::KindLocked(const void* Block) const
{
    auto* p = static_cast<const char*>(Block);
    if (reinterpret_cast<std::uintptr_t>(p) % 16 != 0 || !FArena.IsRegistered(p - kItemHeader))
        throw EInvalidPointer();
    const u64 word = WordBefore(Block);
    const u64 tag = word & 3;
    if (tag == 0)
        return 0;
    if ((word & ~u64{3}) != reinterpret_cast<u64>(FRec) || tag == 3 || !FArena.IsRegistered(p - kHeader))
        throw EInvalidPointer();
    return static_cast<int>(tag);
}

TUndoSpaceHeap::TBlockKind TUndoSpaceHeap::KindOf(const void* Block) const
{
    switch (KindLocked(Block)) {
    case 0: return TBlockKind::Small;
    case 1: return TBlockKind::Medium;
    default: return TBlockKind::Large;
    }
}

std::size_t TUndoSpaceHeap::UsableSize(const void* Block) const
{
    auto* p = const_cast<char*>(static_cast<const char*>(Block));
    switch (KindLocked(Block)) {
    case 0: return reinterpret_cast<TItemHead*>(p - kItemHeader)->FSizeAndFree & ~kFree;
    case 1: return reinterpret_cast<TMediumBlock*>(p - kHeader)->Size() - kHeader;
    default: return FArena.RegionLength(p - kHeader) - kHeader;
    }
}

void TUndoSpaceHeap::FreeLocked(void* Block)
{
    if (!Block)
        return;
    auto* p = static_cast<char*>(Block);
    switch (KindLocked(Block)) {
    case 0: SmallFree(Block); break;
    case 1: MediumFree(reinterpret_cast<TMediumBlock*>(p - kHeader)); break;
    default: LargeFree(reinterpret_cast<TLargeBlock*>(p - kHeader)); break;
    }
}

void TUndoSpaceHeap::SetRegionLog(TRegionLog* Log) noexcept
{
    std::lock_guard lock(FMutex);
    FLog = Log;
}

std::size_t TUndoSpaceHeap::RegionBytes() const
{
    std::lock_guard lock(FMutex);
    std::size_t total = FArena.RegionLength(FRec);
    for (auto* large = FRec->FLarge; large; large = large->FNext)
        total += FArena.RegionLength(large);
    for (auto* list : {FRec->FRegions, FRec->FCached})
        for (auto* region = list; region; region = region->FNext)
            total += FArena.RegionLength(region);
    return total;
}

// Small items -------------------------------------------------------------------

void* TUndoSpaceHeap::SmallAlloc(std::size_t Size)
{
    const unsigned cls = SmallClassOf(Size);
    const std::size_t itemSize = kItemSizes[cls];
    TSmallPage* page = FRec->FSmallFree[cls];
    if (!page) {
        auto* data = static_cast<char*>(MediumAlloc(kSmallPageHeader + kItemsPerPage * (itemSize + kItemHeader)));
        std::memset(data, 0, kSmallPageHeader);
        page = reinterpret_cast<TSmallPage*>(data);
        page->FFirstItem = data + kSmallPageHeader;
        page->FClassIndex = cls;
        page->FItemSize = static_cast<std::uint32_t>(itemSize);
        page->FOnFreeList = 1;
        FRec->FSmallFree[cls] = page;
    }
    const unsigned index = page->FFreeCount ? page->FStack[--page->FFreeCount] : page->FHanded++;
    char* item = page->FFirstItem + index * page->Stride();
    auto* head = reinterpret_cast<TItemHead*>(item);
    head->FSizeAndFree = itemSize;
    head->FPage = page;
    if (page->FHanded == kItemsPerPage && page->FFreeCount == 0) {
        // Full: off the list of pages with free items.
        FRec->FSmallFree[cls] = page->FNextFree;
        if (page->FNextFree)
            page->FNextFree->FPrevFree = nullptr;
        page->FNextFree = page->FPrevFree = nullptr;
        page->FOnFreeList = 0;
    }
    return item + kItemHeader;
}

void TUndoSpaceHeap::SmallFree(void* Block)
{
    auto* item = static_cast<char*>(Block) - kItemHeader;
    auto* head = reinterpret_cast<TItemHead*>(item);
    auto* page = static_cast<TSmallPage*>(head->FPage);
    if ((head->FSizeAndFree & kFree) || !FArena.IsRegistered(page) || page->FItemSize != head->FSizeAndFree)
        throw EInvalidPointer();
    const auto offset = static_cast<std::size_t>(item - page->FFirstItem);
    const auto index = offset / page->Stride();
    if (item < page->FFirstItem || offset % page->Stride() != 0 || index >= page->FHanded ||
        page->FFreeCount >= kItemsPerPage)
        throw EInvalidPointer();
    head->FSizeAndFree |= kFree;
    page->FStack[page->FFreeCount++] = static_cast<std::uint8_t>(index);
    auto*& first = FRec->FSmallFree[page->FClassIndex];
    if (!page->FOnFreeList) {
        page->FNextFree = first;
        page->FPrevFree = nullptr;
        if (first)
            first->FPrevFree = page;
        first = page;
        page->FOnFreeList = 1;
    }
    if (page->FFreeCount == kItemsPerPage) {
        // Every item back: the page returns to the medium heap.
        if (page->FPrevFree)
            page->FPrevFree->FNextFree = page->FNextFree;
        else
            first = page->FNextFree;
        if (page->FNextFree)
            page->FNextFree->FPrevFree = page->FPrevFree;
        MediumFree(reinterpret_cast<TMediumBlock*>(reinterpret_cast<char*>(page) - kHeader));
    }
}

// Medium blocks -----------------------------------------------------------------

void TUndoSpaceHeap::InsertFree(TMediumBlock* Block)
{
    const unsigned list = ListOf(Block->Size());
    auto& links = Block->Links();
    links.FList = list;
    links.FPrevFree = nullptr;
    links.FNextFree = FRec->FFreeLists[list];
    if (links.FNextFree)
        links.FNextFree->Links().FPrevFree = Block;
    FRec->FFreeLists[list] = Block;
    FRec->FMask |= 1u << list;
    Block->FLength = Block->Size() | kFree;
}

void TUndoSpaceHeap::UnlinkFree(TMediumBlock* Block)
{
    auto& links = Block->Links();
    const auto list = static_cast<unsigned>(links.FList);
    if (links.FPrevFree)
        links.FPrevFree->Links().FNextFree = links.FNextFree;
    else
        FRec->FFreeLists[list] = links.FNextFree;
    if (links.FNextFree)
        links.FNextFree->Links().FPrevFree = links.FPrevFree;
    if (!FRec->FFreeLists[list])
        FRec->FMask &= ~(1u << list);
}

TUndoSpaceHeap::TRegionHead* TUndoSpaceHeap::CommitMedium()
{
    if (FLog)
        FLog->FCommitted.reserve(FLog->FCommitted.size() + 1);
    auto* start = static_cast<char*>(FArena.CommitRegion(kRegionSize));
    if (FLog)
        FLog->FCommitted.push_back(start);
    auto* region = reinterpret_cast<TRegionHead*>(start);
    auto* first = region->First();
    auto* end = reinterpret_cast<TMediumBlock*>(start + kRegionSize - kHeader);
    *first = {end, nullptr, kWholeBlock | kFree, reinterpret_cast<u64>(FRec) | kMediumTag};
    *end = {nullptr, first, 0, reinterpret_cast<u64>(FRec) | kMediumTag};
    return region;
}

void TUndoSpaceHeap::CacheSpare()
{
    // A cached region like one freed: undo, redo and shut-down treat it as such.
    TRegionHead* spare = nullptr;
    try {
        spare = CommitMedium();
    } catch (const EOutOfMemory&) {
        return; // only ahead of need: the next region is committed when needed
    } catch (const std::bad_alloc&) {
        return;
    }
    spare->FNext = FRec->FCached;
    spare->FPrev = nullptr;
    FRec->FCached = spare;
    ++FRec->FCachedCount;
    FArena.Prefault(spare, kRegionSize);
}

TUndoSpaceHeap::TMediumBlock* TUndoSpaceHeap::NewRegion()
{
    TRegionHead* region = FRec->FCached;
    if (region) {
        FRec->FCached = region->FNext;
        --FRec->FCachedCount;
    } else {
        region = CommitMedium();
    }
    // One region stays ahead, its pages filled off this thread meanwhile.
    if (!FRec->FCached)
        CacheSpare();
    region->FPrev = nullptr;
    region->FNext = FRec->FRegions;
    if (region->FNext)
        region->FNext->FPrev = region;
    FRec->FRegions = region;
    return region->First();
}

void TUndoSpaceHeap::DropRegion(TRegionHead* Region)
{
    if (Region->FPrev)
        Region->FPrev->FNext = Region->FNext;
    else
        FRec->FRegions = Region->FNext;
    if (Region->FNext)
        Region->FNext->FPrev = Region->FPrev;
    if (FRec->FCachedCount >= kMaxCachedRegions && !FLog) {
        FArena.ReleaseRegion(Region);
        return;
    }
    Region->FNext = FRec->FCached;
    Region->FPrev = nullptr;
    FRec->FCached = Region;
    ++FRec->FCachedCount;
}

TUndoSpaceHeap::TMediumBlock* TUndoSpaceHeap::MediumTake(std::size_t Length)
{
    const unsigned list = ListOf(Length);
    unsigned depth = 0;
    for (auto* block = FRec->FFreeLists[list]; block && depth < kSearchDepth; block = block->Links().FNextFree, ++depth)
        if (block->Size() >= Length) {
            UnlinkFree(block);
            return block;
        }
    // Every block of a higher list is long enough.
    if (const auto above = list < 16 ? FRec->FMask & (~0u << (list + 1)) : 0u) {
        auto* block = FRec->FFreeLists[std::countr_zero(above)];
        UnlinkFree(block);
        return block;
    }
    return NewRegion();
}

void TUndoSpaceHeap::MediumSplit(TMediumBlock* Block, std::size_t Length)
{
    auto* rest = reinterpret_cast<TMediumBlock*>(reinterpret_cast<char*>(Block) + Length);
    *rest = {Block->FNext, Block, Block->Size() - Length, Block->FOwner};
    Block->FNext->FPrev = rest;
    Block->FNext = rest;
    Block->FLength = Length | (Block->FLength & kFree);
}

void TUndoSpaceHeap::MediumUse(TMediumBlock* Block, std::size_t Length)
{
    if (Block->Size() - Length >= kAllocSplitRest) {
        MediumSplit(Block, Length);
        InsertFree(Block->FNext);
    }
    Block->FLength = Block->Size();
}

void* TUndoSpaceHeap::MediumAlloc(std::size_t Size)
{
    const auto length = MediumLength(Size);
    auto* block = MediumTake(length);
    MediumUse(block, length);
    return block->Data();
}

void TUndoSpaceHeap::MediumFree(TMediumBlock* Block)
{
    if (Block->IsFree())
        throw EInvalidPointer();
    // Marked first, so that a second free of a block merged into its neighbour
    // still finds its header marked.
    Block->FLength |= kFree;
    if (auto* next = Block->FNext; next->IsFree()) {
        UnlinkFree(next);
        Block->FLength = (Block->Size() + next->Size()) | kFree;
        Block->FNext = next->FNext;
        Block->FNext->FPrev = Block;
    }
    if (auto* prev = Block->FPrev; prev && prev->IsFree()) {
        UnlinkFree(prev);
        prev->FLength = (prev->Size() + Block->Size()) | kFree;
        prev->FNext = Block->FNext;
        prev->FNext->FPrev = prev;
        Block = prev;
    }
    if (!Block->FPrev && Block->FNext->Size() == 0) {
        DropRegion(reinterpret_cast<TRegionHead*>(reinterpret_cast<char*>(Block) - kRegionHead));
        return;
    }
    InsertFree(Block);
}

// Large blocks ------------------------------------------------------------------

void* TUndoSpaceHeap::LargeAlloc(std::size_t Size)
{
    const std::size_t regionLength = (Size + kHeader + 65536) & ~std::size_t{65535};
    if (FLog)
        FLog->FCommitted.reserve(FLog->FCommitted.size() + 1);
    auto* block = static_cast<TLargeBlock*>(FArena.CommitRegion(regionLength));
    if (FLog)
        FLog->FCommitted.push_back(block);
    *block = {FRec->FLarge, nullptr, regionLength, reinterpret_cast<u64>(FRec) | kLargeTag};
    if (block->FNext)
        block->FNext->FPrev = block;
    FRec->FLarge = block;
    return reinterpret_cast<char*>(block) + kHeader;
}

void TUndoSpaceHeap::LargeFree(TLargeBlock* Block)
{
    if (FArena.RegionLength(Block) == 0)
        throw EInvalidPointer();
    if (FLog)
        FLog->FReleased.reserve(FLog->FReleased.size() + 1);
    if (Block->FPrev)
        Block->FPrev->FNext = Block->FNext;
    else
        FRec->FLarge = Block->FNext;
    if (Block->FNext)
        Block->FNext->FPrev = Block->FPrev;
    if (FLog) {
        FLog->FReleased.push_back(Block);
        return;
    }
    // The arena knows the region's true extent, also after an in-place growth
    // that an undo took back in the header.
    if (!FArena.ReleaseRegion(Block))
        throw EInvalidPointer();
}

// Realloc -----------------------------------------------------------------------

void* TUndoSpaceHeap::Move(void* Block, std::size_t OldUsable, std::ptrdiff_t Size, std::vector<void*>* Kept)
{
    if (Kept)
        Kept->reserve(Kept->size() + 1); // no failure after the move
    void* moved = AllocLocked(Size);
    std::memcpy(moved, Block, std::min(OldUsable, static_cast<std::size_t>(Size)));
    if (Kept)
        Kept->push_back(Block);
    else
        FreeLocked(Block);
    return moved;
}

void* TUndoSpaceHeap::Realloc(void* Block, std::ptrdiff_t Size, std::vector<void*>* Kept)
{
    std::lock_guard lock(FMutex);
    if (!Block)
        return AllocLocked(Size);
    if (Size <= 0) {
        KindLocked(Block); // an invalid block raises before anything is kept
        if (Kept)
            Kept->push_back(Block);
        else
            FreeLocked(Block);
        return nullptr;
    }
    const auto n = static_cast<std::size_t>(Size);
    auto* p = static_cast<char*>(Block);
    switch (KindLocked(Block)) {
    case 0: {
        const auto itemSize = reinterpret_cast<TItemHead*>(p - kItemHeader)->FSizeAndFree & ~kFree;
        if (n > itemSize)
            return Move(Block, itemSize, Size + 32, Kept);
        if (n + 64 < itemSize / 4)
            return Move(Block, itemSize, Size, Kept);
        return Block;
    }
    case 1: {
        auto* medium = reinterpret_cast<TMediumBlock*>(p - kHeader);
        const auto length = MediumLength(n);
        const auto current = medium->Size();
        if (length == current)
            return Block;
        if (length > current) {
            auto* next = medium->FNext;
            if (next->IsFree() && current + next->Size() >= length) {
                UnlinkFree(next);
                medium->FLength = current + next->Size();
                medium->FNext = next->FNext;
                medium->FNext->FPrev = medium;
                if (medium->Size() - length >= kReallocSplitRest) {
                    MediumSplit(medium, length);
                    InsertFree(medium->FNext);
                }
                return Block;
            }
            return Move(Block, current - kHeader, Size, Kept);
        }
        if (length < kMediumShrinkToSmall)
            return Move(Block, current - kHeader, Size, Kept);
        if (length > current / 4) {
            if (current - length >= kReallocSplitRest) {
                MediumSplit(medium, length);
                auto* tail = medium->FNext;
                if (auto* after = tail->FNext; after->IsFree()) {
                    UnlinkFree(after);
                    tail->FLength = tail->Size() + after->Size();
                    tail->FNext = after->FNext;
                    tail->FNext->FPrev = tail;
                }
                InsertFree(tail);
            }
            return Block;
        }
        return Move(Block, current - kHeader, Size, Kept);
    }
    default: {
        auto* large = reinterpret_cast<TLargeBlock*>(p - kHeader);
        const auto regionLength = static_cast<std::size_t>(large->FRegionLength);
        if (n + kHeader <= regionLength) {
            if (n + kHeader > regionLength / 2)
                return Block;
            return Move(Block, regionLength - kHeader, Size + static_cast<std::ptrdiff_t>(kHeader), Kept);
        }
        const std::size_t grown = (n + kHeader + 65536) & ~std::size_t{65535};
        if (FArena.ExtendRegion(large, grown)) {
            large->FRegionLength = grown;
            return Block;
        }
        return Move(Block, regionLength - kHeader, Size, Kept);
    }
    }
}

} // namespace kvld
