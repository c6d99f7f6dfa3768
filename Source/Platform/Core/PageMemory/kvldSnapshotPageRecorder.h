#pragma once
// The snapshot backend: copies every region at Start and compares page by page
// at Finish. No protection, no fault handler: for valgrind and debuggers, and
// the oracle of the write-fault backend.
#include "Platform/Core/PageMemory/kvldPageRecorder.h"

#include <vector>

namespace kvld {

class TSnapshotPageRecorder final : public TPageRecorder {
public:
    explicit TSnapshotPageRecorder(TPageArena& Arena) : FArena(Arena) {}

    void Start() override;
    void Finish(const std::function<void(char* Page, const char* Before)>& Visit) override;
    bool Lost() const noexcept override { return false; }
    std::size_t Recorded() const override;
    std::string Protect(bool) override { return {}; }
    void SetCopyLimit(std::size_t) noexcept override {}
    void SetStrict(bool) noexcept override {}
    TPageRecorderKind Kind() const noexcept override { return TPageRecorderKind::Snapshots; }

private:
    struct TRegionCopy {
        char* FStart;
        std::vector<char> FBytes;
    };
    void Recycle() noexcept;

    TPageArena& FArena;
    std::vector<TRegionCopy> FCopies;
    std::vector<std::vector<char>> FSpare;
};

} // namespace kvld
