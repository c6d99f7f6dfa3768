#include "BusiModel/ParamShapes/unCaParamDrawingDashLine.h"

#include "BusiModel/Geometry/unCaPoint.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

KVLD_DEFINE_CLASS(TCaParamDrawingDashLine, TCaBaseParamDrawing, kvld::NewModelObject<TCaParamDrawingDashLine>, {})
KVLD_DEFINE_CLASS(TCaParamDrawingDashLineMemenTo, TCaBaseParamDrawingMemenTo,
                  kvld::NewOnHeap<TCaParamDrawingDashLineMemenTo>, {})

namespace {

constexpr kvld::TColor32 kDash = 0x80007F00;
constexpr kvld::TColor32 kGap = 0xFFFFFFFF;
constexpr std::array<kvld::TColor32, 12> kStipple
    = {kDash, kDash, kDash, kDash, kGap, kGap, kGap, kGap, kGap, kGap, kGap, kGap};

// One pixel per step along the longer axis, from the start up to, not
// including, the end pixel; the pattern advances a colour per pixel.
void DrawStippled(kvld::TBitmap32& Bitmap, double X1, double Y1, double X2, double Y2)
{
    const double dx = X2 - X1;
    const double dy = Y2 - Y1;
    const auto steps = static_cast<long long>(std::ceil(std::max(std::fabs(dx), std::fabs(dy))));
    for (long long i = 0; i < steps; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(steps);
        const auto x = static_cast<int>(std::floor(X1 + dx * t + 0.5));
        const auto y = static_cast<int>(std::floor(Y1 + dy * t + 0.5));
        Bitmap.BlendPixelS(x, y, kStipple[static_cast<std::size_t>(i % kStipple.size())]);
    }
}

} // namespace

bool TCaParamDrawingDashLine::Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View)
{
    const int count = FPointList->GetCount();
    for (int i = 0; i + 1 < count; ++i) {
        const TCaPoint* a = FPointList->GetPoint(i);
        const TCaPoint* b = FPointList->GetPoint(i + 1);
        DrawStippled(Bitmap, static_cast<double>(kvld::Trunc(kvld::WorldToScreenX(a->GetX(), View))),
                     static_cast<double>(kvld::Trunc(kvld::WorldToScreenY(a->GetY(), View))),
                     static_cast<double>(kvld::Trunc(kvld::WorldToScreenX(b->GetX(), View))),
                     static_cast<double>(kvld::Trunc(kvld::WorldToScreenY(b->GetY(), View))));
    }
    return true;
}

std::unique_ptr<TCaBaseParamDrawingMemenTo> TCaParamDrawingDashLine::CreateMemento() const
{
    return std::make_unique<TCaParamDrawingDashLineMemenTo>();
}

std::unique_ptr<TCaBaseParamDrawing> TCaParamDrawingDashLineMemenTo::NewDrawing() const
{
    return kvld::MakeObject<TCaParamDrawingDashLine>();
}
