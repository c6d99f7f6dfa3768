#include "BusiModel/ParamShapes/unCaParamDrawingPegPoint.h"

#include "BusiModel/Geometry/unCaPoint.h"
#include "Platform/Graphics/kvldColorConvert.h"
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
// The stored colour value; negative, so it names the system colour of its low byte.
constexpr kvld::TColor kPegColor = static_cast<kvld::TColor>(0xFFFFFF00u);

// Each figure by a painter of its own that skips what lies off the bitmap and
// falls back where the coordinates overflow.
void DrawFigure(kvld::TBitmap32& Bitmap, const kvld::TGPointF* Points, int Count)
{
    TCaBufferDraw buffer;
    buffer.SetCheckVisible(true);
    buffer.SetCheckOverflow(true);
    buffer.DrawPolygonOutline(Bitmap, Points, Count, kvld::Color32(kPegColor));
}

} // namespace

bool TCaParamDrawingPegPoint::Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View)
{
    std::array<kvld::TGPointF, kPegVertices> circle;
    for (int i = 0; i < FPointList->GetCount(); ++i) {
        const TCaPoint* point = FPointList->GetPoint(i);
        // The symbol keeps its size in pixels; the view's origin terms do not apply.
        const double x = std::round(point->GetX() * View.DirectionX * View.Scale - View.OffsetX);
        const double y = std::round(point->GetY() * View.DirectionY * View.Scale - View.OffsetY);
        for (int k = 0; k < kPegVertices; ++k) {
            const double angle = k * std::numbers::pi / 72;
            circle[static_cast<std::size_t>(k)] = {x + kPegRadius * std::cos(angle), y - kPegRadius * std::sin(angle)};
        }
        DrawFigure(Bitmap, circle.data(), kPegVertices);
        const kvld::TGPointF across[] = {{x + kPegRadius, y}, {x - kPegRadius, y}};
        DrawFigure(Bitmap, across, 2);
        const kvld::TGPointF upright[] = {{x, y + kPegRadius}, {x, y - kPegRadius}};
        DrawFigure(Bitmap, upright, 2);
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
