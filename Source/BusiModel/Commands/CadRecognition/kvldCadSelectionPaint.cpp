#include "BusiModel/Commands/CadRecognition/kvldCadSelectionPaint.h"

#include "BusiModel/Render/unCaBaseImageProxy.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <algorithm>

namespace kvld {

namespace {

using cad::TCadEntity;
using cad::TCadEntityKind;
using cad::TCadPoint;

constexpr TColor32 kDashBlue = 0xFF0000FF;
constexpr TColor32 kDashWhite = 0xFFFFFFFF;
constexpr TColor32 kFrameRed = 0xFFFF0000;

bool Inside(const TBitmap32& Bitmap, int X, int Y)
{
    return X >= 0 && Y >= 0 && X < Bitmap.Width() && Y < Bitmap.Height();
}

} // namespace

void PaintCadSelection(TBitmap32& Bitmap, const TCaCadGraphic& Drawing, const TCaBaseImageProxy& Proxy,
                       const std::vector<cad::TCadEntityHandle>& Entities, TCadMarkOptions Options)
{
    const auto screen = [&](const TCadPoint& At) {
        const TCadPoint p = Drawing.CadToImage(At.X, At.Y);
        return TCadPoint{Proxy.ImageToScreenXF(p.X), Proxy.ImageToScreenYF(p.Y)};
    };
    for (const cad::TCadEntityHandle& handle : Entities) {
        const TCadEntity* entity = Drawing.Resolve(handle);
        if (!entity)
            continue;
        if ((entity->Kind == TCadEntityKind::Line || entity->Kind == TCadEntityKind::Polyline) &&
            entity->Points.size() >= 2) {
            for (std::size_t i = 1; i < entity->Points.size(); ++i) {
                const TCadPoint a = screen(entity->Points[i - 1]);
                const TCadPoint b = screen(entity->Points[i]);
                DrawDashedLine(Bitmap, kDashBlue, kDashWhite, a.X, a.Y, b.X, b.Y);
            }
            continue;
        }
        if (entity->Extents.IsEmpty())
            continue;
        const TCadPoint a = screen({entity->Extents.Left, entity->Extents.Top});
        const TCadPoint b = screen({entity->Extents.Right, entity->Extents.Bottom});
        const int left = static_cast<int>(std::min(a.X, b.X)) - Options.Grow;
        const int top = static_cast<int>(std::min(a.Y, b.Y)) - Options.Grow;
        const int right = static_cast<int>(std::max(a.X, b.X)) + Options.Grow;
        const int bottom = static_cast<int>(std::max(a.Y, b.Y)) + Options.Grow;
        if (Options.OnlyFramesInView && !Inside(Bitmap, left, top) && !Inside(Bitmap, right, top) &&
            !Inside(Bitmap, left, bottom) && !Inside(Bitmap, right, bottom))
            continue;
        Bitmap.FrameRectS(left, top, right, bottom, kFrameRed);
    }
}

} // namespace kvld
