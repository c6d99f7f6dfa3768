// The snap lines of a graphic. They are only a cache of the shape, so they live
// outside the undo pages, kept by graphic, and the graphic reaches its own
// through a read cache that forgets them when the pages are written back (the
// next use builds them again).
#include "BusiModel/Geometry/kvldSnapLineStore.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"

namespace {
using TStore = kvld::TSnapLineStore<TCaShapeGraphic>;
} // namespace

void TCaShapeGraphic::ForgetSnapLines() noexcept { TStore::Forget(this); }

std::unique_ptr<TCaSnapLinesList>& TCaShapeGraphic::ClearedSnapLines()
{
    std::unique_ptr<TCaSnapLinesList>& owned = TStore::Cleared(this);
    FSnapLines = owned.get();
    return owned;
}

void TCaShapeGraphic::RebuildSnapLines() { ClearedSnapLines(); }

TCaSnapLinesList* TCaShapeGraphic::GetSnapLines()
{
    if (TCaSnapLinesList* cached = FSnapLines.Get())
        return cached;
    RebuildSnapLines();
    TCaSnapLinesList* lines = TStore::Find(this);
    FSnapLines = lines;
    return lines;
}
