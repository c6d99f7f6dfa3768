#pragma once
// The write-fault backend: while recording, every registered page is read-only;
// the first write to a page copies it into a buffer reserved beforehand and makes
// it writable. Copy buffers and the page table are mapped once at construction,
// so the fault handler never allocates. There is one fault sink per process: a
// second recorder while one lives is refused.
#include "Platform/Core/PageMemory/kvldPageRecorder.h"
#include "Platform/Core/PageMemory/kvldWriteFault.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace kvld {

class TFaultPageRecorder final : public TPageRecorder, private TWriteFaultSink {
public:
    // Makes itself the process's write-fault sink; raises kvld::Exception when
    // another recorder holds it.
    explicit TFaultPageRecorder(TPageArena& Arena, std::size_t CapacityPages = 16384);
    ~TFaultPageRecorder() override;
    TFaultPageRecorder(const TFaultPageRecorder&) = delete;
    TFaultPageRecorder& operator=(const TFaultPageRecorder&) = delete;

    void Start() override;
    void Finish(const std::function<void(char* Page, const char* Before)>& Visit) override;
    bool Lost() const noexcept override { return FLost.load(std::memory_order_acquire); }
    std::size_t Recorded() const override { return std::min(FUsed.load(std::memory_order_acquire), FLimit); }
    std::string Protect(bool ReadOnly) override;
    void SetCopyLimit(std::size_t Pages) noexcept override { FCopyLimit = Pages; }
    TPageRecorderKind Kind() const noexcept override { return TPageRecorderKind::WriteFaults; }
    void SetStrict(bool Value) noexcept override { FStrict.store(Value, std::memory_order_release); }

private:
    bool OnWriteFault(void* Address) noexcept override;
    // Slot of `page` in the table; `inserted` when this call entered it.
    std::size_t Lookup(std::uintptr_t Page, bool& Inserted) noexcept;
    bool MakeWritable(char* Page) noexcept;
    bool MakeRegionWritable(char* Page) noexcept;
    void UpdateBudget();
    void ClearTable(std::size_t Used) noexcept;

    TPageArena& FArena;
    std::size_t FCapacity;
    char* FPool = nullptr;                        // FCapacity copy buffers
    std::atomic<std::uintptr_t>* FOrder = nullptr; // page of each buffer taken
    std::size_t FTableSize = 0;                    // power of two, twice the capacity
    std::atomic<std::uintptr_t>* FKeys = nullptr;  // page addresses, 0 for free slots
    std::atomic<char*>* FCopies = nullptr;         // their copies
    std::size_t FMappedBytes = 0;

    std::atomic<std::size_t> FUsed{0};        // buffers taken in this recording
    std::atomic<std::size_t> FAlone{0};       // pages made writable one by one
    std::size_t FLimit = 0;                   // buffers this recording may take
    std::size_t FMapBudget = 0;               // pages that may be made writable alone
    std::size_t FCopyLimit = SIZE_MAX;
    std::atomic<bool> FOpen{false};
    std::atomic<bool> FLost{false};
    // Writes outside a recording to pages kept read-only are faults.
    std::atomic<bool> FStrict{false};
    // Pages made writable alone in the last recording: the memory map is read
    // again only when they came near the budget.
    std::size_t FLastAlone = 0;
};

} // namespace kvld
