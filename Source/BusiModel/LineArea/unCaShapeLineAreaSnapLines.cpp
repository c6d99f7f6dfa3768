// The snap lines of a line-area graphic: the edges of its calculated floor
// polygons and of its drawn line. They are only a cache of the shape, so they
// live outside the undo pages, kept by graphic, and the graphic reaches its own
// through a read cache that forgets them when the pages are written back.
#include "BusiModel/LineArea/unCaShapeLineArea.h"

#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaSnapLine.h"

#include <map>
#include <memory>

namespace {

std::map<const TCaShapeLineArea*, std::unique_ptr<TCaSnapLinesList>>& SnapLineStore()
{
    static std::map<const TCaShapeLineArea*, std::unique_ptr<TCaSnapLinesList>> store;
    return store;
}

} // namespace

TCaShapeLineArea::~TCaShapeLineArea() { SnapLineStore().erase(this); }

void TCaShapeLineArea::BuildSnapLines()
{
    std::unique_ptr<TCaSnapLinesList>& owned = SnapLineStore()[this];
    if (!owned)
        owned = std::make_unique<TCaSnapLinesList>();
    owned->Clear();
    FSnapLines = owned.get();
    if (!GetBluePrint())
        return;
    if (TCaMultiPolygonList* current = GetCurrentPolygonList())
        current->AddSnapLines(owned);
    const TCaPointList* points = GetPointList();
    const int count = points && points->GetCount() > 1 ? points->GetCount() : 0;
    for (int i = 0; i < count; ++i)
        owned->AddLine(points->GetPoint(i == 0 ? count - 1 : i - 1)->GetGPointF(), points->GetPoint(i)->GetGPointF());
}

TCaSnapLinesList* TCaShapeLineArea::GetSnapLines()
{
    if (!FSnapLines.Get())
        BuildSnapLines();
    return FSnapLines;
}
