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

unsigned SmallClassOf(std::size_t n)
{
    return n + 7 < 224 ? static_cast<unsigned>((n + 7) / 32) : static_cast<unsigned>(7 + (n + 7) / 256);
}

std::size_t RoundUp16(std::size_t n) { return (n + 15) & ~std::size_t{15}; }

std::size_t MediumLength(std::size_t n) { return std::clamp(RoundUp16(n + kHeader), kMinMedium, kWholeBlock); }

unsigned ListOf(std::size_t length)
{
    if (length >= kWholeBlock)
        return 16;
    return std::min(15u, static_cast<unsigned>(std::bit_width(length / 16) - 1));
}

u64 WordBefore(const void* block)
{
    u64 word;
    std::memcpy(&word, static_cast<const char*>(block) - sizeof word, sizeof word);
    return word;
}

} // namespace

// Medium block header; a free block keeps its list links in its data.
struct TUndoSpaceHeap::TMediumBlock {
    TMediumBlock* Next; // neighbours in address order
    TMediumBlock* Prev;
    u64 Length; // with the header; bit 0 while free
    u64 Owner;  // heap record | kMediumTag

    struct TLinks {
        TMediumBlock* NextFree;
        TMediumBlock* PrevFree;
        u64 List;
    };
    TLinks& Links() { return *reinterpret_cast<TLinks*>(reinterpret_cast<char*>(this) + kHeader); }
    std::size_t Size() const { return static_cast<std::size_t>(Length & ~kFree); }
    bool IsFree() const { return Length & kFree; }
    char* Data() { return reinterpret_cast<char*>(this) + kHeader; }
};

struct TUndoSpaceHeap::TRegionHead {
    TRegionHead* Next;
    TRegionHead* Prev;
    TMediumBlock* First() { return reinterpret_cast<TMediumBlock*>(reinterpret_cast<char*>(this) + kRegionHead); }
};

struct TUndoSpaceHeap::TLargeBlock {
    TLargeBlock* Next;
    TLargeBlock* Prev;
    u64 RegionLength;
    u64 Owner; // heap record | kLargeTag
};

// Header of a small page, at the start of a medium block's data.
struct TUndoSpaceHeap::TSmallPage {
    TSmallPage* NextFree; // the class's pages with free items
    TSmallPage* PrevFree;
    char* FirstItem;
    std::uint32_t ClassIndex;
    std::uint32_t ItemSize;
    std::uint32_t Handed;    // items handed out so far (never-used ones follow)
    std::uint32_t FreeCount; // items on the stack
    std::uint8_t OnFreeList;
    std::uint8_t Stack[kItemsPerPage]; // indexes of freed items
    std::size_t Stride() const { return ItemSize + kItemHeader; }
};

struct TUndoSpaceHeap::TRecord {
    u64 Magic;
    TSmallPage* SmallFree[kSmallClasses]; // pages with free items, per class
    TMediumBlock* FreeLists[kMediumLists];
    std::uint32_t Mask; // non-empty free lists
    std::uint32_t CachedCount;
    TRegionHead* Regions; // medium regions in use
    TRegionHead* Cached;  // wholly free medium regions kept for reuse
    TLargeBlock* Large;
};

namespace {
struct TItemHead {
    u64 SizeAndFree;
    void* Page;
};
} // namespace

TUndoSpaceHeap::TUndoSpaceHeap(TPageArena& arena) : FArena(arena)
{
    static_assert(sizeof(TSmallPage) <= kSmallPageHeader);
    // The record lives in a region of its own, registered like every other.
    FRec = ::new (FArena.CommitRegion(sizeof(TRecord))) TRecord{};
    FRec->Magic = kMagic;
}

TUndoSpaceHeap::~TUndoSpaceHeap()
{
    for (auto* large = FRec->Large; large;) {
        auto* next = large->Next;
        FArena.ReleaseRegion(large);
        large = next;
    }
    for (auto* list : {FRec->Regions, FRec->Cached})
        for (auto* region = list; region;) {
            auto* next = region->Next;
            FArena.ReleaseRegion(region);
            region = next;
        }
    FArena.ReleaseRegion(FRec);
}

void* TUndoSpaceHeap::Alloc(std::ptrdiff_t size)
{
    std::lock_guard lock(FMutex);
    return AllocLocked(size);
}

void TUndoSpaceHeap::Free(void* block)
{
    std::lock_guard lock(FMutex);
    FreeLocked(block);
}

void* TUndoSpaceHeap::AllocLocked(std::ptrdiff_t size)
{
    if (size <= 0)
        return nullptr;
    const auto n = static_cast<std::size_t>(size);
    if (size <= kMaxSmall)
        return SmallAlloc(n);
    if (size <= kMaxMedium)
        return MediumAlloc(n);
    return LargeAlloc(n);
}

int TUndoSpaceHeap::KindLocked(const void* block) const
{
    auto* p = static_cast<const char*>(block);
    if (reinterpret_cast<std::uintptr_t>(p) % 16 != 0 || !FArena.IsRegistered(p - kItemHeader))
        throw EInvalidPointer();
    const u64 word = WordBefore(block);
    const u64 tag = word & 3;
    if (tag == 0)
        return 0;
    if ((word & ~u64{3}) != reinterpret_cast<u64>(FRec) || tag == 3 || !FArena.IsRegistered(p - kHeader))
        throw EInvalidPointer();
    return static_cast<int>(tag);
}

TUndoSpaceHeap::TBlockKind TUndoSpaceHeap::KindOf(const void* block) const
{
    switch (KindLocked(block)) {
    case 0: return TBlockKind::Small;
    case 1: return TBlockKind::Medium;
    default: return TBlockKind::Large;
    }
}

std::size_t TUndoSpaceHeap::UsableSize(const void* block) const
{
    auto* p = const_cast<char*>(static_cast<const char*>(block));
    switch (KindLocked(block)) {
    case 0: return reinterpret_cast<TItemHead*>(p - kItemHeader)->SizeAndFree & ~kFree;
    case 1: return reinterpret_cast<TMediumBlock*>(p - kHeader)->Size() - kHeader;
    default: return FArena.RegionLength(p - kHeader) - kHeader;
    }
}

void TUndoSpaceHeap::FreeLocked(void* block)
{
    if (!block)
        return;
    auto* p = static_cast<char*>(block);
    switch (KindLocked(block)) {
    case 0: SmallFree(block); break;
    case 1: MediumFree(reinterpret_cast<TMediumBlock*>(p - kHeader)); break;
    default: LargeFree(reinterpret_cast<TLargeBlock*>(p - kHeader)); break;
    }
}

void TUndoSpaceHeap::SetRegionLog(TRegionLog* log) noexcept
{
    std::lock_guard lock(FMutex);
    FLog = log;
}

std::size_t TUndoSpaceHeap::RegionBytes() const
{
    std::lock_guard lock(FMutex);
    std::size_t total = FArena.RegionLength(FRec);
    for (auto* large = FRec->Large; large; large = large->Next)
        total += FArena.RegionLength(large);
    for (auto* list : {FRec->Regions, FRec->Cached})
        for (auto* region = list; region; region = region->Next)
            total += FArena.RegionLength(region);
    return total;
}

// Small items -------------------------------------------------------------------

void* TUndoSpaceHeap::SmallAlloc(std::size_t size)
{
    const unsigned cls = SmallClassOf(size);
    const std::size_t itemSize = kItemSizes[cls];
    TSmallPage* page = FRec->SmallFree[cls];
    if (!page) {
        auto* data = static_cast<char*>(MediumAlloc(kSmallPageHeader + kItemsPerPage * (itemSize + kItemHeader)));
        std::memset(data, 0, kSmallPageHeader);
        page = reinterpret_cast<TSmallPage*>(data);
        page->FirstItem = data + kSmallPageHeader;
        page->ClassIndex = cls;
        page->ItemSize = static_cast<std::uint32_t>(itemSize);
        page->OnFreeList = 1;
        FRec->SmallFree[cls] = page;
    }
    const unsigned index = page->FreeCount ? page->Stack[--page->FreeCount] : page->Handed++;
    char* item = page->FirstItem + index * page->Stride();
    auto* head = reinterpret_cast<TItemHead*>(item);
    head->SizeAndFree = itemSize;
    head->Page = page;
    if (page->Handed == kItemsPerPage && page->FreeCount == 0) {
        // Full: off the list of pages with free items.
        FRec->SmallFree[cls] = page->NextFree;
        if (page->NextFree)
            page->NextFree->PrevFree = nullptr;
        page->NextFree = page->PrevFree = nullptr;
        page->OnFreeList = 0;
    }
    return item + kItemHeader;
}

void TUndoSpaceHeap::SmallFree(void* block)
{
    auto* item = static_cast<char*>(block) - kItemHeader;
    auto* head = reinterpret_cast<TItemHead*>(item);
    auto* page = static_cast<TSmallPage*>(head->Page);
    if ((head->SizeAndFree & kFree) || !FArena.IsRegistered(page) || page->ItemSize != head->SizeAndFree)
        throw EInvalidPointer();
    const auto offset = static_cast<std::size_t>(item - page->FirstItem);
    const auto index = offset / page->Stride();
    if (item < page->FirstItem || offset % page->Stride() != 0 || index >= page->Handed ||
        page->FreeCount >= kItemsPerPage)
        throw EInvalidPointer();
    head->SizeAndFree |= kFree;
    page->Stack[page->FreeCount++] = static_cast<std::uint8_t>(index);
    auto*& first = FRec->SmallFree[page->ClassIndex];
    if (!page->OnFreeList) {
        page->NextFree = first;
        page->PrevFree = nullptr;
        if (first)
            first->PrevFree = page;
        first = page;
        page->OnFreeList = 1;
    }
    if (page->FreeCount == kItemsPerPage) {
        // Every item back: the page returns to the medium heap.
        if (page->PrevFree)
            page->PrevFree->NextFree = page->NextFree;
        else
            first = page->NextFree;
        if (page->NextFree)
            page->NextFree->PrevFree = page->PrevFree;
        MediumFree(reinterpret_cast<TMediumBlock*>(reinterpret_cast<char*>(page) - kHeader));
    }
}

// Medium blocks -----------------------------------------------------------------

void TUndoSpaceHeap::InsertFree(TMediumBlock* block)
{
    const unsigned list = ListOf(block->Size());
    auto& links = block->Links();
    links.List = list;
    links.PrevFree = nullptr;
    links.NextFree = FRec->FreeLists[list];
    if (links.NextFree)
        links.NextFree->Links().PrevFree = block;
    FRec->FreeLists[list] = block;
    FRec->Mask |= 1u << list;
    block->Length = block->Size() | kFree;
}

void TUndoSpaceHeap::UnlinkFree(TMediumBlock* block)
{
    auto& links = block->Links();
    const auto list = static_cast<unsigned>(links.List);
    if (links.PrevFree)
        links.PrevFree->Links().NextFree = links.NextFree;
    else
        FRec->FreeLists[list] = links.NextFree;
    if (links.NextFree)
        links.NextFree->Links().PrevFree = links.PrevFree;
    if (!FRec->FreeLists[list])
        FRec->Mask &= ~(1u << list);
}

TUndoSpaceHeap::TMediumBlock* TUndoSpaceHeap::NewRegion()
{
    TRegionHead* region = FRec->Cached;
    if (region) {
        FRec->Cached = region->Next;
        --FRec->CachedCount;
    } else {
        if (FLog)
            FLog->Committed.reserve(FLog->Committed.size() + 1);
        auto* start = static_cast<char*>(FArena.CommitRegion(kRegionSize));
        if (FLog)
            FLog->Committed.push_back(start);
        region = reinterpret_cast<TRegionHead*>(start);
        auto* first = region->First();
        auto* end = reinterpret_cast<TMediumBlock*>(start + kRegionSize - kHeader);
        *first = {end, nullptr, kWholeBlock | kFree, reinterpret_cast<u64>(FRec) | kMediumTag};
        *end = {nullptr, first, 0, reinterpret_cast<u64>(FRec) | kMediumTag};
    }
    region->Prev = nullptr;
    region->Next = FRec->Regions;
    if (region->Next)
        region->Next->Prev = region;
    FRec->Regions = region;
    return region->First();
}

void TUndoSpaceHeap::DropRegion(TRegionHead* region)
{
    if (region->Prev)
        region->Prev->Next = region->Next;
    else
        FRec->Regions = region->Next;
    if (region->Next)
        region->Next->Prev = region->Prev;
    if (FRec->CachedCount >= kMaxCachedRegions && !FLog) {
        FArena.ReleaseRegion(region);
        return;
    }
    region->Next = FRec->Cached;
    region->Prev = nullptr;
    FRec->Cached = region;
    ++FRec->CachedCount;
}

TUndoSpaceHeap::TMediumBlock* TUndoSpaceHeap::MediumTake(std::size_t length)
{
    const unsigned list = ListOf(length);
    unsigned depth = 0;
    for (auto* block = FRec->FreeLists[list]; block && depth < kSearchDepth; block = block->Links().NextFree, ++depth)
        if (block->Size() >= length) {
            UnlinkFree(block);
            return block;
        }
    // Every block of a higher list is long enough.
    if (const auto above = list < 16 ? FRec->Mask & (~0u << (list + 1)) : 0u) {
        auto* block = FRec->FreeLists[std::countr_zero(above)];
        UnlinkFree(block);
        return block;
    }
    return NewRegion();
}

void TUndoSpaceHeap::MediumSplit(TMediumBlock* block, std::size_t length)
{
    auto* rest = reinterpret_cast<TMediumBlock*>(reinterpret_cast<char*>(block) + length);
    *rest = {block->Next, block, block->Size() - length, block->Owner};
    block->Next->Prev = rest;
    block->Next = rest;
    block->Length = length | (block->Length & kFree);
}

void TUndoSpaceHeap::MediumUse(TMediumBlock* block, std::size_t length)
{
    if (block->Size() - length >= kAllocSplitRest) {
        MediumSplit(block, length);
        InsertFree(block->Next);
    }
    block->Length = block->Size();
}

void* TUndoSpaceHeap::MediumAlloc(std::size_t size)
{
    const auto length = MediumLength(size);
    auto* block = MediumTake(length);
    MediumUse(block, length);
    return block->Data();
}

void TUndoSpaceHeap::MediumFree(TMediumBlock* block)
{
    if (block->IsFree())
        throw EInvalidPointer();
    // Marked first, so that a second free of a block merged into its neighbour
    // still finds its header marked.
    block->Length |= kFree;
    if (auto* next = block->Next; next->IsFree()) {
        UnlinkFree(next);
        block->Length = (block->Size() + next->Size()) | kFree;
        block->Next = next->Next;
        block->Next->Prev = block;
    }
    if (auto* prev = block->Prev; prev && prev->IsFree()) {
        UnlinkFree(prev);
        prev->Length = (prev->Size() + block->Size()) | kFree;
        prev->Next = block->Next;
        prev->Next->Prev = prev;
        block = prev;
    }
    if (!block->Prev && block->Next->Size() == 0) {
        DropRegion(reinterpret_cast<TRegionHead*>(reinterpret_cast<char*>(block) - kRegionHead));
        return;
    }
    InsertFree(block);
}

// Large blocks ------------------------------------------------------------------

void* TUndoSpaceHeap::LargeAlloc(std::size_t size)
{
    const std::size_t regionLength = (size + kHeader + 65536) & ~std::size_t{65535};
    if (FLog)
        FLog->Committed.reserve(FLog->Committed.size() + 1);
    auto* block = static_cast<TLargeBlock*>(FArena.CommitRegion(regionLength));
    if (FLog)
        FLog->Committed.push_back(block);
    *block = {FRec->Large, nullptr, regionLength, reinterpret_cast<u64>(FRec) | kLargeTag};
    if (block->Next)
        block->Next->Prev = block;
    FRec->Large = block;
    return reinterpret_cast<char*>(block) + kHeader;
}

void TUndoSpaceHeap::LargeFree(TLargeBlock* block)
{
    if (FArena.RegionLength(block) == 0)
        throw EInvalidPointer();
    if (FLog)
        FLog->Released.reserve(FLog->Released.size() + 1);
    if (block->Prev)
        block->Prev->Next = block->Next;
    else
        FRec->Large = block->Next;
    if (block->Next)
        block->Next->Prev = block->Prev;
    if (FLog) {
        FLog->Released.push_back(block);
        return;
    }
    // The arena knows the region's true extent, also after an in-place growth
    // that an undo took back in the header.
    if (!FArena.ReleaseRegion(block))
        throw EInvalidPointer();
}

// Realloc -----------------------------------------------------------------------

void* TUndoSpaceHeap::Move(void* block, std::size_t oldUsable, std::ptrdiff_t size, std::vector<void*>* kept)
{
    if (kept)
        kept->reserve(kept->size() + 1); // no failure after the move
    void* moved = AllocLocked(size);
    std::memcpy(moved, block, std::min(oldUsable, static_cast<std::size_t>(size)));
    if (kept)
        kept->push_back(block);
    else
        FreeLocked(block);
    return moved;
}

void* TUndoSpaceHeap::Realloc(void* block, std::ptrdiff_t size, std::vector<void*>* kept)
{
    std::lock_guard lock(FMutex);
    if (!block)
        return AllocLocked(size);
    if (size <= 0) {
        KindLocked(block); // an invalid block raises before anything is kept
        if (kept)
            kept->push_back(block);
        else
            FreeLocked(block);
        return nullptr;
    }
    const auto n = static_cast<std::size_t>(size);
    auto* p = static_cast<char*>(block);
    switch (KindLocked(block)) {
    case 0: {
        const auto itemSize = reinterpret_cast<TItemHead*>(p - kItemHeader)->SizeAndFree & ~kFree;
        if (n > itemSize)
            return Move(block, itemSize, size + 32, kept);
        if (n + 64 < itemSize / 4)
            return Move(block, itemSize, size, kept);
        return block;
    }
    case 1: {
        auto* medium = reinterpret_cast<TMediumBlock*>(p - kHeader);
        const auto length = MediumLength(n);
        const auto current = medium->Size();
        if (length == current)
            return block;
        if (length > current) {
            auto* next = medium->Next;
            if (next->IsFree() && current + next->Size() >= length) {
                UnlinkFree(next);
                medium->Length = current + next->Size();
                medium->Next = next->Next;
                medium->Next->Prev = medium;
                if (medium->Size() - length >= kReallocSplitRest) {
                    MediumSplit(medium, length);
                    InsertFree(medium->Next);
                }
                return block;
            }
            return Move(block, current - kHeader, size, kept);
        }
        if (length < kMediumShrinkToSmall)
            return Move(block, current - kHeader, size, kept);
        if (length > current / 4) {
            if (current - length >= kReallocSplitRest) {
                MediumSplit(medium, length);
                auto* tail = medium->Next;
                if (auto* after = tail->Next; after->IsFree()) {
                    UnlinkFree(after);
                    tail->Length = tail->Size() + after->Size();
                    tail->Next = after->Next;
                    tail->Next->Prev = tail;
                }
                InsertFree(tail);
            }
            return block;
        }
        return Move(block, current - kHeader, size, kept);
    }
    default: {
        auto* large = reinterpret_cast<TLargeBlock*>(p - kHeader);
        const auto regionLength = static_cast<std::size_t>(large->RegionLength);
        if (n + kHeader <= regionLength) {
            if (n + kHeader > regionLength / 2)
                return block;
            return Move(block, regionLength - kHeader, size + static_cast<std::ptrdiff_t>(kHeader), kept);
        }
        const std::size_t grown = (n + kHeader + 65536) & ~std::size_t{65535};
        if (FArena.ExtendRegion(large, grown)) {
            large->RegionLength = grown;
            return block;
        }
        return Move(block, regionLength - kHeader, size, kept);
    }
    }
}

} // namespace kvld
