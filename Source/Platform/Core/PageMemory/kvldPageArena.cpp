/*
 * Reserves one large address range and hands out regions of whole granules from it. FRegions and
 * FGaps, both keyed by first granule, hold the used and free parts and are touched only under
 * FMutex once the arena is built. FOwner and FLength repeat the regions as atomic tables, so
 * FindRegion and RegionLength need no lock and can serve a write-fault handler. Each change
 * therefore updates the maps and the tables together.
 */
#include "Platform/Core/PageMemory/kvldPageArena.h"

#include "Platform/Core/PageMemory/kvldPagePrefault.h"
#include "Platform/Core/kvldErrors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/mman.h>

namespace kvld {

namespace {

constexpr int kReserveFlags = MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE;

void* MapTable(std::size_t Bytes)
{
    void* p = ::mmap(nullptr, Bytes, PROT_READ | PROT_WRITE, kReserveFlags, -1, 0);
    if (p == MAP_FAILED)
        throw EOutOfMemory();
    return p;
}

// Rounds up: one byte more than a granule takes two. A length of 0 gives 0, which CommitRegion
// avoids by asking for at least one byte.
std::uint32_t GranulesFor(std::size_t Length) { return static_cast<std::uint32_t>((Length + kGranule - 1) / kGranule); }

} // namespace

TPageArena::TPageArena(std::size_t ReserveBytes) : FProtect(&::mprotect)
{
    // Valgrind and small address spaces refuse large reservations: take less.
    for (std::size_t size = ReserveBytes; size >= kGranule * 16; size /= 2) {
        // The extra granule guarantees that size bytes remain behind an aligned start. PROT_NONE
        // makes any access fault until a region is committed there.
        void* p = ::mmap(nullptr, size + kGranule, PROT_NONE, kReserveFlags, -1, 0);
        if (p == MAP_FAILED)
            continue;
        // Granule-aligned start; the slack on both sides goes back at once.
        auto raw = reinterpret_cast<std::uintptr_t>(p);
        // The mask needs kGranule to be a power of two. With a granule of 0x10000, say, and raw at
        // 0x12345000, aligned is 0x12350000; 0xB000 bytes go back in front and 0x5000 behind.
        auto aligned = (raw + kGranule - 1) & ~(std::uintptr_t{kGranule} - 1);
        if (aligned > raw)
            ::munmap(p, aligned - raw);
        if (auto tail = raw + size + kGranule - (aligned + size))
            ::munmap(reinterpret_cast<void*>(aligned + size), tail);
        FBase = reinterpret_cast<char*>(aligned);
        // May be less than ReserveBytes after halving, so all bounds use FSize.
        FSize = size;
        break;
    }
    if (!FBase)
        throw EOutOfMemory();
    FGranules = static_cast<std::uint32_t>(FSize / kGranule);
    FTableBytes = std::size_t{FGranules} * sizeof(std::atomic<std::uint32_t>);
    // Zero-filled by the system, touched only where regions lie.
    FOwner = static_cast<std::atomic<std::uint32_t>*>(MapTable(FTableBytes));
    FLength = static_cast<std::atomic<std::uint32_t>*>(MapTable(FTableBytes));
    FGaps.emplace(0, FGranules);
}

TPageArena::~TPageArena()
{
    // The prefault worker must be gone before the range it touches is unmapped.
    FPrefault.reset();
    ::munmap(FBase, FSize);
    ::munmap(FOwner, FTableBytes);
    ::munmap(FLength, FTableBytes);
}

// Owners are stored as Start + 1, so the 0 of a fresh table means free. A region of 2 granules at
// 3 sets FOwner[3] and FOwner[4] to 4 and FLength[3] to 2. The length goes first: whoever reads a
// new owner also sees a length for it.
void TPageArena::Publish(std::uint32_t Start, std::uint32_t From, std::uint32_t Count, std::uint32_t Total) noexcept
{
    FLength[Start].store(Total, std::memory_order_release);
    for (std::uint32_t g = From; g < From + Count; ++g)
        FOwner[g].store(Start + 1, std::memory_order_release);
}

// The granules taken must lie within a single gap. Taking 3 at 4 from a gap of 10 at 0 leaves a
// gap of 4 at 0 and one of 3 at 7.
void TPageArena::TakeGap(std::uint32_t Start, std::uint32_t Count)
{
    auto it = FGaps.upper_bound(Start);
    --it;
    const auto gapStart = it->first;
    const auto gapCount = it->second;
    FGaps.erase(it);
    if (Start > gapStart)
        FGaps.emplace(gapStart, Start - gapStart);
    if (gapStart + gapCount > Start + Count)
        FGaps.emplace(Start + Count, gapStart + gapCount - Start - Count);
}

// Merges with both neighbours, so two gaps never touch and a free stretch is one entry, as the
// searches for room expect. With gaps of 4 at 0 and 3 at 7, giving back 3 at 4 leaves one gap of
// 10 at 0.
void TPageArena::AddGap(std::uint32_t Start, std::uint32_t Count)
{
    auto next = FGaps.lower_bound(Start);
    if (next != FGaps.end() && next->first == Start + Count) {
        Count += next->second;
        next = FGaps.erase(next);
    }
    if (next != FGaps.begin()) {
        auto prev = std::prev(next);
        if (prev->first + prev->second == Start) {
            prev->second += Count;
            return;
        }
    }
    FGaps.emplace(Start, Count);
}

// The caller holds FMutex. Only the exact start of a region is found; an address inside one gives
// end().
std::map<std::uint32_t, std::uint32_t>::iterator TPageArena::RegionAt(const void* Start)
{
    auto* p = static_cast<const char*>(Start);
    if (p < FBase || p >= FBase + FSize || (p - FBase) % kGranule != 0)
        return FRegions.end();
    return FRegions.find(GranuleOf(Start));
}

void* TPageArena::CommitRegion(std::size_t Length)
{
    const auto count = GranulesFor(Length == 0 ? 1 : Length);
    std::lock_guard lock(FMutex);
    auto gap = FGaps.begin();
    while (gap != FGaps.end() && gap->second < count)
        ++gap;
    if (gap == FGaps.end())
        throw EOutOfMemory();
    // Copied because TakeGap erases the entry that gap points to.
    const auto start = gap->first;
    char* address = AddressOf(start);
    // A fresh private mapping in place of the reservation: the system accounts
    // for it now and refuses when memory is short.
    if (::mmap(address, std::size_t{count} * kGranule, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED,
               -1, 0) == MAP_FAILED)
        throw EOutOfMemory();
    // The books change only after the mapping succeeded, so a refusal leaves the gaps as they
    // were. Publishing comes last, when the memory can already be used.
    TakeGap(start, count);
    FRegions.emplace(start, count);
    Publish(start, start, count, count);
    return address;
}

// Grows in place and never moves or shrinks a region; a shorter length returns true and changes
// nothing. After false the region keeps its old length.
bool TPageArena::ExtendRegion(void* Start, std::size_t Length)
{
    std::lock_guard lock(FMutex);
    auto region = RegionAt(Start);
    if (region == FRegions.end())
        return false;
    const auto first = region->first;
    const auto wanted = GranulesFor(Length);
    if (wanted <= region->second)
        return true;
    const auto end = first + region->second;
    // Only a gap that starts right at the region's end helps. To grow 2 granules at 3 to 3, a gap
    // of 4 at 5 gives up one and becomes 3 at 6.
    auto gap = FGaps.find(end);
    const auto extra = wanted - region->second;
    if (gap == FGaps.end() || gap->second < extra)
        return false;
    // Maps the added granules alone, as a mapping over the old ones would wipe their contents.
    if (::mmap(AddressOf(end), std::size_t{extra} * kGranule, PROT_READ | PROT_WRITE,
               MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED)
        return false;
    TakeGap(end, extra);
    region->second = wanted;
    Publish(first, end, extra, wanted);
    return true;
}

bool TPageArena::ReleaseRegion(void* Start)
{
    std::lock_guard lock(FMutex);
    auto region = RegionAt(Start);
    if (region == FRegions.end())
        return false;
    const auto first = region->first;
    const auto count = region->second;
    // Unregistered before the memory goes, so that no one takes it for a page.
    for (std::uint32_t g = first; g < first + count; ++g)
        FOwner[g].store(0, std::memory_order_release);
    FLength[first].store(0, std::memory_order_release);
    ::mmap(AddressOf(first), std::size_t{count} * kGranule, PROT_NONE, kReserveFlags | MAP_FIXED, -1, 0);
    FRegions.erase(region);
    // The granules become a gap only now, after the tables are cleared and the old mapping is
    // replaced.
    AddGap(first, count);
    return true;
}

std::size_t TPageArena::RegionLength(const void* Start) const noexcept
{
    if (!IsRegistered(Start))
        return 0;
    const auto g = GranuleOf(Start);
    // The first test fails for later granules of a region, the second for addresses inside its
    // first granule. For a region at 3, granule 4 has owner 4, not 5, and gives 0.
    if (FOwner[g].load(std::memory_order_acquire) != g + 1 || AddressOf(g) != Start)
        return 0;
    return std::size_t{FLength[g].load(std::memory_order_acquire)} * kGranule;
}

std::pair<char*, std::size_t> TPageArena::FindRegion(const void* Address) const noexcept
{
    if (!IsRegistered(Address))
        return {nullptr, 0};
    const auto owner = FOwner[GranuleOf(Address)].load(std::memory_order_acquire);
    // Without the lock a region can be released just before the load; going on with 0 would index
    // the tables at -1.
    if (owner == 0)
        return {nullptr, 0};
    return {AddressOf(owner - 1), std::size_t{FLength[owner - 1].load(std::memory_order_acquire)} * kGranule};
}

// A copy in ascending address order; regions may change as soon as the lock is gone.
std::vector<std::pair<char*, std::size_t>> TPageArena::Regions() const
{
    std::lock_guard lock(FMutex);
    std::vector<std::pair<char*, std::size_t>> result;
    result.reserve(FRegions.size());
    for (const auto& [start, count] : FRegions)
        result.emplace_back(AddressOf(start), std::size_t{count} * kGranule);
    return result;
}

// Returns 0 on success, and takes no lock, so the fault handler can call it while FMutex is held.
int TPageArena::Protect(void* Start, std::size_t Length, bool ReadOnly) const noexcept
{
    return FProtect.load(std::memory_order_relaxed)(Start, Length, ReadOnly ? PROT_READ : PROT_READ | PROT_WRITE);
}

std::string TPageArena::ProtectAll(bool ReadOnly)
{
    std::lock_guard lock(FMutex);
    std::string error;
    auto protectRun = [&](std::uint32_t Start, std::uint32_t Count) {
        // The call comes first in the chain, so later runs are still tried after a failure, while
        // only the first message is kept. The zero count at the start of the loop is skipped.
        if (Count && Protect(AddressOf(Start), std::size_t{Count} * kGranule, ReadOnly) != 0 && error.empty())
            error = std::strerror(errno);
    };
    std::uint32_t runStart = 0, runCount = 0;
    for (const auto& [start, count] : FRegions) {
        // Touching regions share one system call: 2 granules at 3, 1 at 5 and 1 at 9 become runs
        // of 3 at 3 and 1 at 9.
        if (runCount && runStart + runCount == start) {
            runCount += count;
            continue;
        }
        protectRun(runStart, runCount);
        runStart = start;
        runCount = count;
    }
    protectRun(runStart, runCount);
    return error;
}

void TPageArena::Prefault(void* Start, std::size_t Length)
{
    // Runs once even when it yields null; prefaulting then stays off for this arena.
    std::call_once(FPrefaultOnce, [this] { FPrefault = TPagePrefault::ForThisProcess(); });
    if (!FPrefault)
        return;
    // The reserved range stays mapped until the worker is joined: the worker
    // never reaches memory that is not the arena's.
    auto* from = std::max(static_cast<char*>(Start), FBase);
    auto* to = std::min(static_cast<char*>(Start) + Length, FBase + FSize);
    if (from < to)
        FPrefault->Queue(from, static_cast<std::size_t>(to - from));
}

void TPageArena::WaitForPrefault()
{
    // Before the first Prefault there is no worker, so this returns at once.
    if (Prefaults())
        FPrefault->Wait();
}

bool TPageArena::Prefaults() const noexcept { return FPrefault != nullptr; }

void TPageArena::SetProtectFunction(TProtectFn Fn) noexcept
{
    // Null brings mprotect back, so the pointer called in Protect is never null.
    FProtect.store(Fn ? Fn : &::mprotect, std::memory_order_relaxed);
}

} // namespace kvld
