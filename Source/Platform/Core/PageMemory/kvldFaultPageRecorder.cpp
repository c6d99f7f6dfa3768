#include "Platform/Core/PageMemory/kvldFaultPageRecorder.h"

#include "Platform/Core/PageMemory/kvldPageArena.h"
#include "Platform/Core/kvldErrors.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>

namespace kvld {

namespace {

// Marks a table entry whose page got no copy (the recording was lost).
char* const kNoCopy = reinterpret_cast<char*>(1);
// Copy buffers kept resident between recordings (8 MiB); the rest go back to
// the system. Buffers given back fault in again, zero-filled, on the next
// recording that reaches them.
constexpr std::size_t kResidentCopies = 2048;
// Mappings left to the rest of the process when the budget is set.
constexpr long kMapReserve = 1024;

long ReadNumber(const char* Path, long Fallback)
{
    const int fd = ::open(Path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Fallback;
    char text[32] = {};
    const auto n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    return n > 0 ? std::strtol(text, nullptr, 10) : Fallback;
}

long CountMappings()
{
    const int fd = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    long lines = 0;
    char buffer[16384];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        lines += std::count(buffer, buffer + n, '\n');
    ::close(fd);
    return lines;
}

std::size_t Hash(std::uintptr_t Page) noexcept { return static_cast<std::size_t>((Page >> 12) * 0x9E3779B97F4A7C15ull); }

} // namespace

TFaultPageRecorder::TFaultPageRecorder(TPageArena& Arena, std::size_t CapacityPages)
    : FArena(Arena), FCapacity(std::max<std::size_t>(CapacityPages, 1))
{
    FTableSize = std::bit_ceil(FCapacity * 2);
    const std::size_t poolBytes = FCapacity * kPageSize;
    const std::size_t orderBytes = FCapacity * sizeof(std::uintptr_t);
    const std::size_t tableBytes = FTableSize * (sizeof(std::uintptr_t) + sizeof(char*));
    FMappedBytes = poolBytes + orderBytes + tableBytes;
    // One mapping, touched only as it is used.
    void* p = ::mmap(nullptr, FMappedBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED)
        throw EOutOfMemory();
    FPool = static_cast<char*>(p);
    FOrder = reinterpret_cast<std::atomic<std::uintptr_t>*>(FPool + poolBytes);
    FKeys = reinterpret_cast<std::atomic<std::uintptr_t>*>(FPool + poolBytes + orderBytes);
    FCopies = reinterpret_cast<std::atomic<char*>*>(FKeys + FTableSize);
    UpdateBudget();
    if (!ClaimWriteFaults(*this)) {
        ::munmap(FPool, FMappedBytes);
        throw Exception("write faults already have a recorder");
    }
}

TFaultPageRecorder::~TFaultPageRecorder()
{
    ReleaseWriteFaults(*this);
    ::munmap(FPool, FMappedBytes);
}

void TFaultPageRecorder::UpdateBudget()
{
    // Every page made writable alone may split a mapping in three; the system
    // bounds the number of mappings of a process.
    const long maxMaps = ReadNumber("/proc/sys/vm/max_map_count", 65530);
    const long room = maxMaps - CountMappings() - kMapReserve;
    FMapBudget = room > 0 ? static_cast<std::size_t>(room / 2) : 0;
}

void TFaultPageRecorder::Start()
{
    // Reading the memory map costs a system call per 16 KiB of it: only when the
    // last recording came near the budget can the room have run short.
    if (FLastAlone * 2 >= FMapBudget)
        UpdateBudget();
    FLimit = std::min({FCapacity, FCopyLimit, FMapBudget});
    FUsed.store(0, std::memory_order_relaxed);
    FLost.store(false, std::memory_order_relaxed);
    FOpen.store(true, std::memory_order_release);
}

std::string TFaultPageRecorder::Protect(bool ReadOnly)
{
    FAlone.store(0, std::memory_order_relaxed);
    return FArena.ProtectAll(ReadOnly);
}

void TFaultPageRecorder::Finish(const std::function<void(char* Page, const char* Before)>& Visit)
{
    FOpen.store(false, std::memory_order_release);
    const std::size_t used = std::min(FUsed.load(std::memory_order_acquire), FLimit);
    FLastAlone = FAlone.load(std::memory_order_relaxed);
    // The table is cleared however the visits end: a key left behind would make
    // the next recording skip the copy of its page.
    struct TClear {
        TFaultPageRecorder& FRecorder;
        std::size_t FUsed;
        ~TClear() { FRecorder.ClearTable(FUsed); }
    } clear{*this, used};
    for (std::size_t i = 0; i < used; ++i)
        Visit(reinterpret_cast<char*>(FOrder[i].load(std::memory_order_relaxed)), FPool + i * kPageSize);
}

void TFaultPageRecorder::ClearTable(std::size_t Used) noexcept
{
    if (Lost()) {
        std::memset(static_cast<void*>(FKeys), 0, FTableSize * (sizeof(std::uintptr_t) + sizeof(char*)));
    } else {
        // Slots first, then clearing: a cleared slot would cut the probe chains
        // of the keys still to be found.
        for (std::size_t i = 0; i < Used; ++i) {
            bool inserted = false;
            FOrder[i].store(Lookup(FOrder[i].load(std::memory_order_relaxed), inserted), std::memory_order_relaxed);
        }
        for (std::size_t i = 0; i < Used; ++i) {
            const auto slot = FOrder[i].load(std::memory_order_relaxed);
            FKeys[slot].store(0, std::memory_order_relaxed);
            FCopies[slot].store(nullptr, std::memory_order_relaxed);
        }
    }
    if (Used > kResidentCopies)
        ::madvise(FPool + kResidentCopies * kPageSize, (Used - kResidentCopies) * kPageSize, MADV_DONTNEED);
    FUsed.store(0, std::memory_order_relaxed);
}

std::size_t TFaultPageRecorder::Lookup(std::uintptr_t Page, bool& Inserted) noexcept
{
    Inserted = false;
    for (std::size_t slot = Hash(Page) & (FTableSize - 1);; slot = (slot + 1) & (FTableSize - 1)) {
        auto key = FKeys[slot].load(std::memory_order_acquire);
        if (key == 0 && FKeys[slot].compare_exchange_strong(key, Page, std::memory_order_acq_rel)) {
            Inserted = true;
            return slot;
        }
        if (key == Page)
            return slot;
    }
}

bool TFaultPageRecorder::MakeRegionWritable(char* Page) noexcept
{
    const auto [start, length] = FArena.FindRegion(Page);
    return start && FArena.Protect(start, length, false) == 0;
}

bool TFaultPageRecorder::MakeWritable(char* Page) noexcept
{
    // Beyond the budget whole regions open up: fewer mappings, nothing recorded.
    if (Lost() || FAlone.fetch_add(1, std::memory_order_relaxed) >= FMapBudget)
        return MakeRegionWritable(Page);
    return FArena.Protect(Page, kPageSize, false) == 0;
}

bool TFaultPageRecorder::OnWriteFault(void* Address) noexcept
{
    auto* page = reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(Address) & ~(std::uintptr_t{kPageSize} - 1));
    if (!FArena.IsRegistered(page))
        return false;
    if (!FOpen.load(std::memory_order_acquire)) {
        if (FStrict.load(std::memory_order_acquire)) {
            static const char kText[] = "kvld: write to an undo page outside a transaction\n";
            [[maybe_unused]] auto n = ::write(STDERR_FILENO, kText, sizeof kText - 1);
            return false;
        }
        return MakeWritable(page); // outside a recording: nothing to keep
    }
    if (Lost())
        return MakeWritable(page);
    bool inserted = false;
    const auto slot = Lookup(reinterpret_cast<std::uintptr_t>(page), inserted);
    if (inserted) {
        const auto index = FUsed.fetch_add(1, std::memory_order_acq_rel);
        if (index >= FLimit) {
            FLost.store(true, std::memory_order_release);
            FCopies[slot].store(kNoCopy, std::memory_order_release);
            return MakeRegionWritable(page);
        }
        char* copy = FPool + index * kPageSize;
        std::memcpy(copy, page, kPageSize);
        FOrder[index].store(reinterpret_cast<std::uintptr_t>(page), std::memory_order_relaxed);
        FCopies[slot].store(copy, std::memory_order_release);
    } else {
        // Another thread is copying this page: the write waits for its copy.
        while (!FCopies[slot].load(std::memory_order_acquire))
            ::sched_yield();
    }
    return MakeWritable(page);
}

} // namespace kvld
