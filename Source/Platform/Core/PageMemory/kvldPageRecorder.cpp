/*
 * Chooses the recorder backend in one place: snapshots when asked for, write faults for any other
 * kind; the recorder works on the caller's arena.
 */
#include "Platform/Core/PageMemory/kvldPageRecorder.h"

#include "Platform/Core/PageMemory/kvldFaultPageRecorder.h"
#include "Platform/Core/PageMemory/kvldSnapshotPageRecorder.h"

namespace kvld {

std::unique_ptr<TPageRecorder> MakePageRecorder(TPageRecorderKind Kind, TPageArena& Arena)
{
    if (Kind == TPageRecorderKind::Snapshots)
        return std::make_unique<TSnapshotPageRecorder>(Arena);
    return std::make_unique<TFaultPageRecorder>(Arena);
}

} // namespace kvld
