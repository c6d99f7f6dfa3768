#include "Platform/Core/PageMemory/kvldSnapshotPageRecorder.h"

#include "Platform/Core/PageMemory/kvldPageArena.h"

#include <algorithm>
#include <cstring>

namespace kvld {

void TSnapshotPageRecorder::Start()
{
    FCopies.clear();
    for (const auto& [start, length] : FArena.Regions())
        FCopies.push_back({start, std::vector<char>(start, start + length)});
}

std::size_t TSnapshotPageRecorder::Recorded() const
{
    std::size_t pages = 0;
    for (const auto& copy : FCopies) {
        const auto length = std::min(copy.Bytes.size(), FArena.RegionLength(copy.Start));
        for (std::size_t offset = 0; offset < length; offset += kPageSize)
            pages += std::memcmp(copy.Start + offset, copy.Bytes.data() + offset, kPageSize) != 0;
    }
    return pages;
}

void TSnapshotPageRecorder::Finish(const std::function<void(char* page, const char* before)>& visit)
{
    struct TClear {
        std::vector<TRegionCopy>& Copies;
        ~TClear() { Copies.clear(); }
    } clear{FCopies};
    for (const auto& copy : FCopies) {
        // Regions are given back only outside recordings; a shorter one is skipped
        // where it ends.
        const auto length = std::min(copy.Bytes.size(), FArena.RegionLength(copy.Start));
        for (std::size_t offset = 0; offset < length; offset += kPageSize)
            if (std::memcmp(copy.Start + offset, copy.Bytes.data() + offset, kPageSize) != 0)
                visit(copy.Start + offset, copy.Bytes.data() + offset);
    }
}

} // namespace kvld
