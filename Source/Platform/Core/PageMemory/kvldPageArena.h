#pragma once
// The address range of the undo pages. One range is reserved from the system at
// start (inaccessible, no memory behind it); regions, runs of 64 KiB granules, are
// committed inside it and registered at once, and given back by turning them into
// reservation again. Whether an address lies in a registered page is answered from
// a table without locks, so the write-fault handler and the containers that choose
// their heap by address can ask it at any time.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace kvld {

inline constexpr std::size_t kPageSize = 4096;
inline constexpr std::size_t kGranule = 65536;

class TPagePrefault;

class TPageArena {
public:
    // Reserves `reserveBytes` (less when the system refuses that much).
    explicit TPageArena(std::size_t ReserveBytes = std::size_t{32} << 30);
    // Joins the prefault worker before any memory goes.
    ~TPageArena();
    TPageArena(const TPageArena&) = delete;
    TPageArena& operator=(const TPageArena&) = delete;

    // A zero-filled read/write region of at least `length` bytes (whole granules),
    // registered. Raises EOutOfMemory when the range is full or the system refuses.
    void* CommitRegion(std::size_t Length);
    // Grows the region starting at `start` in place to at least `length` bytes;
    // false when the range after it is taken.
    bool ExtendRegion(void* Start, std::size_t Length);
    // Unregisters the region starting at `start` and gives its memory back; false
    // when no region starts there.
    bool ReleaseRegion(void* Start);

    // Length of the region starting at `start`, 0 when none starts there.
    std::size_t RegionLength(const void* Start) const noexcept;
    // The region holding `address`: start and length, {nullptr, 0} when none.
    // Lock-free and async-signal-safe.
    std::pair<char*, std::size_t> FindRegion(const void* Address) const noexcept;
    // The reserved range, in which every region lies.
    const char* RangeStart() const noexcept { return FBase; }
    std::size_t RangeSize() const noexcept { return FSize; }
    // Lock-free and async-signal-safe.
    bool IsRegistered(const void* Address) const noexcept
    {
        const auto offset = static_cast<std::uintptr_t>(reinterpret_cast<const char*>(Address) - FBase);
        return offset < FSize && FOwner[offset / kGranule].load(std::memory_order_acquire) != 0;
    }

    // Every region in address order (start, length).
    std::vector<std::pair<char*, std::size_t>> Regions() const;

    // Makes every region read-only or read/write, one system call per run of
    // adjacent regions. Answers the system's error text of the first failure, empty
    // when all succeeded; a failing run does not stop the others.
    std::string ProtectAll(bool ReadOnly);
    // One range; 0 on success. Async-signal-safe.
    int Protect(void* Start, std::size_t Length, bool ReadOnly) const noexcept;

    // Has a worker fill the page tables of [start, start + length) ahead of its
    // first write (see TPagePrefault), the part inside the reserved range only.
    // The worker starts with the first call, and only when this process may run
    // on more than one processor: with one, the first write zeroes its page as
    // before.
    void Prefault(void* Start, std::size_t Length);
    // Returns once the ranges handed to Prefault so far are filled or refused.
    void WaitForPrefault();
    // Whether a prefault worker runs.
    bool Prefaults() const noexcept;

    // The call that changes protections (mprotect); tests put a failing one here.
    using TProtectFn = int (*)(void*, std::size_t, int);
    void SetProtectFunction(TProtectFn Fn) noexcept;

private:
    std::uint32_t GranuleOf(const void* Address) const noexcept
    {
        return static_cast<std::uint32_t>((reinterpret_cast<const char*>(Address) - FBase) / kGranule);
    }
    char* AddressOf(std::uint32_t Granule) const noexcept { return FBase + std::size_t{Granule} * kGranule; }
    // The region starting exactly at `start`, or end().
    std::map<std::uint32_t, std::uint32_t>::iterator RegionAt(const void* Start);
    void Publish(std::uint32_t Start, std::uint32_t From, std::uint32_t Count, std::uint32_t Total) noexcept;
    void TakeGap(std::uint32_t Start, std::uint32_t Count);
    void AddGap(std::uint32_t Start, std::uint32_t Count);

    char* FBase = nullptr;
    std::size_t FSize = 0;
    std::uint32_t FGranules = 0;
    // Per granule: the start granule of its region + 1, 0 when not committed.
    std::atomic<std::uint32_t>* FOwner = nullptr;
    // Per start granule: the region's length in granules.
    std::atomic<std::uint32_t>* FLength = nullptr;
    std::size_t FTableBytes = 0;

    mutable std::mutex FMutex;
    std::map<std::uint32_t, std::uint32_t> FRegions; // start granule -> granules
    std::map<std::uint32_t, std::uint32_t> FGaps;    // free runs of granules
    std::atomic<TProtectFn> FProtect;
    std::once_flag FPrefaultOnce;
    std::unique_ptr<TPagePrefault> FPrefault;
};

} // namespace kvld
