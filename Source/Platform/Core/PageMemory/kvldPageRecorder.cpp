#include "Platform/Core/PageMemory/kvldPageRecorder.h"

#include "Platform/Core/PageMemory/kvldFaultPageRecorder.h"
#include "Platform/Core/PageMemory/kvldSnapshotPageRecorder.h"

namespace kvld {

std::unique_ptr<TPageRecorder> MakePageRecorder(TPageRecorderKind kind, TPageArena& arena)
{
    if (kind == TPageRecorderKind::Snapshots)
        return std::make_unique<TSnapshotPageRecorder>(arena);
    return std::make_unique<TFaultPageRecorder>(arena);
}

} // namespace kvld
