/*
 * Keeps the line segments that snapping intersects, each a heap object owned by its list. Pointers
 * from GetLine stay valid while lines are added, but not after Clear.
 */
#include "BusiModel/Geometry/unCaSnapLine.h"

#include "Platform/Core/kvldErrors.h"

KVLD_DEFINE_CLASS(TCaSnapLine, TObject, kvld::NewOnHeap<TCaSnapLine>, {})
KVLD_DEFINE_CLASS(TCaSnapLinesList, TObject, kvld::NewOnHeap<TCaSnapLinesList>, {})

void TCaSnapLinesList::AddLine(const GPointF& P0, const GPointF& P1)
{
    FLines.push_back(std::make_unique<TCaSnapLine>(P0, P1));
}

TCaSnapLine* TCaSnapLinesList::GetLine(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw kvld::EListError(kvld::FormatInt("List index out of bounds (%d)", Index));
    return FLines[static_cast<std::size_t>(Index)].get();
}
