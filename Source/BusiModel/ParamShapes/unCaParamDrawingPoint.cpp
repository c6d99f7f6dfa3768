/*
 * Paints a marker of fixed size at each point of the element. Points are mapped through a changed
 * copy of the view, and the box is then built in pixels. The marker has no fields of its own, so
 * its memento only supplies the class to make.
 */
#include "BusiModel/ParamShapes/unCaParamDrawingPoint.h"

#include "BusiModel/Geometry/unCaBaseShapeRaster.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaParamDrawingPoint, TCaBaseParamDrawing, kvld::NewModelObject<TCaParamDrawingPoint>, {})
KVLD_DEFINE_CLASS(TCaParamDrawingPointMemenTo, TCaBaseParamDrawingMemenTo, kvld::NewOnHeap<TCaParamDrawingPointMemenTo>,
                  {})

namespace {

constexpr kvld::TColor32 kMarkerColor = 0xFFFFFF00;
// Applied after the mapping, so zooming moves the marker but does not resize it.
constexpr int kMarkerRadius = 4;

} // namespace

bool TCaParamDrawingPoint::Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View)
{
    // The view arrives as const, so the origins are cleared in a copy.
    kvld::TViewTransform view = View;
    view.OriginX = 0;
    view.OriginY = 0;
    for (int i = 0; i < FPointList->GetCount(); ++i) {
        const TCaPoint* point = FPointList->GetPoint(i);
        // Truncation drops the fraction: a point mapped to (100.9, 50.2) gives the centre (100,
        // 50) and the box 96, 46, 104, 54.
        const auto x = static_cast<int>(kvld::Trunc(kvld::WorldToScreenX(point->GetX(), view)));
        const auto y = static_cast<int>(kvld::Trunc(kvld::WorldToScreenY(point->GetY(), view)));
        DrawEllipse32(Bitmap, {x - kMarkerRadius, y - kMarkerRadius, x + kMarkerRadius, y + kMarkerRadius}, false, true,
                      kMarkerColor, kMarkerColor);
    }
    return true;
}

std::unique_ptr<TCaBaseParamDrawingMemenTo> TCaParamDrawingPoint::CreateMemento() const
{
    return std::make_unique<TCaParamDrawingPointMemenTo>();
}

std::unique_ptr<TCaBaseParamDrawing> TCaParamDrawingPointMemenTo::NewDrawing() const
{
    return kvld::MakeObject<TCaParamDrawingPoint>();
}
