#include "BusiModel/ParamShapes/unCaParamDrawingPegPoint.h"

#include "BusiModel/Geometry/unCaPoint.h"
#include "Platform/Graphics/unCaBufferDraw.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

KVLD_DEFINE_CLASS(TCaParamDrawingPegPoint, TCaBaseParamDrawing, kvld::NewModelObject<TCaParamDrawingPegPoint>, {})
KVLD_DEFINE_CLASS(TCaParamDrawingPegPointMemenTo, TCaBaseParamDrawingMemenTo,
                  kvld::NewOnHeap<TCaParamDrawingPegPointMemenTo>, {})

namespace {

constexpr double kPegRadius = 12;
constexpr int kPegVertices = 144;
constexpr kvld::TColor32 kPegOutline = 0xFF000000;

} // namespace

bool TCaParamDrawingPegPoint::Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View)
{
    TCaBufferDraw buffer;
    std::array<kvld::TGPointF, kPegVertices> circle;
    for (int i = 0; i < FPointList->GetCount(); ++i) {
        const TCaPoint* point = FPointList->GetPoint(i);
        for (int k = 0; k < kPegVertices; ++k) {
            const double angle = 2 * std::numbers::pi * k / kPegVertices;
            circle[static_cast<std::size_t>(k)]
                = {kvld::WorldToScreenX(point->GetX() + kPegRadius * std::cos(angle), View),
                   kvld::WorldToScreenY(point->GetY() + kPegRadius * std::sin(angle), View)};
        }
        buffer.DrawPolygonOutline(Bitmap, circle.data(), kPegVertices, kPegOutline);
    }
    return true;
}

std::unique_ptr<TCaBaseParamDrawingMemenTo> TCaParamDrawingPegPoint::CreateMemento() const
{
    return std::make_unique<TCaParamDrawingPegPointMemenTo>();
}

std::unique_ptr<TCaBaseParamDrawing> TCaParamDrawingPegPointMemenTo::NewDrawing() const
{
    return kvld::MakeObject<TCaParamDrawingPegPoint>();
}
