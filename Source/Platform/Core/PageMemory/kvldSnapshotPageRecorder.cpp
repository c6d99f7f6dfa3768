#include "Platform/Core/PageMemory/kvldSnapshotPageRecorder.h"

#include "Platform/Core/PageMemory/kvldPageArena.h"

#include <algorithm>
#include <cstring>

namespace kvld {

void TSnapshotPageRecorder::Recycle() noexcept
{
    // The buffers are kept for the next Start: taking fresh memory for every
    // region at every transaction costs more than the copy.
    for (auto& copy : FCopies)
        try {
            FSpare.push_back(std::move(copy.FBytes));
        } catch (...) {
        }
    FCopies.clear();
}

void TSnapshotPageRecorder::Start()
{
    Recycle();
    for (const auto& [start, length] : FArena.Regions()) {
        std::vector<char> bytes;
        if (!FSpare.empty()) {
            bytes = std::move(FSpare.back());
            FSpare.pop_back();
        }
        bytes.assign(start, start + length);
        FCopies.push_back({start, std::move(bytes)});
    }
    FSpare.clear();
}

std::size_t TSnapshotPageRecorder::Recorded() const
{
    std::size_t pages = 0;
    for (const auto& copy : FCopies) {
        const auto length = std::min(copy.FBytes.size(), FArena.RegionLength(copy.FStart));
        for (std::size_t offset = 0; offset < length; offset += kPageSize)
            pages += std::memcmp(copy.FStart + offset, copy.FBytes.data() + offset, kPageSize) != 0;
    }
    return pages;
}

void TSnapshotPageRecorder::Finish(const std::function<void(char* Page, const char* Before)>& Visit)
{
    struct TClear {
        TSnapshotPageRecorder& FRecorder;
        ~TClear() { FRecorder.Recycle(); }
    } clear{*this};
    for (const auto& copy : FCopies) {
        // Regions are given back only outside recordings; a shorter one is skipped
        // where it ends.
        const auto length = std::min(copy.FBytes.size(), FArena.RegionLength(copy.FStart));
        for (std::size_t offset = 0; offset < length; offset += kPageSize)
            if (std::memcmp(copy.FStart + offset, copy.FBytes.data() + offset, kPageSize) != 0)
                Visit(copy.FStart + offset, copy.FBytes.data() + offset);
    }
}

} // namespace kvld
