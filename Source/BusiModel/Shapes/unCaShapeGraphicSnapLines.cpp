// The snap lines of a graphic. They are only a cache of the shape, so they live
// outside the undo pages, kept by graphic, and the graphic reaches its own
// through a read cache that forgets them when the pages are written back (the
// next use builds them again).
#include "BusiModel/Geometry/unCaSnapLine.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"

#include <map>

namespace {

std::map<const TCaShapeGraphic*, std::unique_ptr<TCaSnapLinesList>>& SnapLineStore()
{
    static std::map<const TCaShapeGraphic*, std::unique_ptr<TCaSnapLinesList>> store;
    return store;
}

} // namespace

void TCaShapeGraphic::ForgetSnapLines() noexcept { SnapLineStore().erase(this); }

std::unique_ptr<TCaSnapLinesList>& TCaShapeGraphic::ClearedSnapLines()
{
    std::unique_ptr<TCaSnapLinesList>& owned = SnapLineStore()[this];
    if (!owned)
        owned = std::make_unique<TCaSnapLinesList>();
    owned->Clear();
    FSnapLines = owned.get();
    return owned;
}

void TCaShapeGraphic::RebuildSnapLines() { ClearedSnapLines(); }

TCaSnapLinesList* TCaShapeGraphic::GetSnapLines()
{
    if (TCaSnapLinesList* cached = FSnapLines.Get())
        return cached;
    RebuildSnapLines();
    // A graphic's rebuild reads its sheet and polygons through other read
    // caches, whose entries may displace the one just stored: answer from the
    // store itself.
    const auto found = SnapLineStore().find(this);
    TCaSnapLinesList* lines = found != SnapLineStore().end() ? found->second.get() : nullptr;
    FSnapLines = lines;
    return lines;
}
