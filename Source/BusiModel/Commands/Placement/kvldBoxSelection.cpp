#include "BusiModel/Commands/Placement/kvldBoxSelection.h"

#include "BusiModel/Commands/Framework/unCaCommandPointList.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "Platform/Graphics/kvldShapeCanvas.h"

#include <algorithm>
#include <cmath>

namespace kvld {

bool IsBoxRelease(const TCaCommandPoint& Pressed, double ImageX, double ImageY)
{
    return std::fabs(ImageX - Pressed.ImageX) > 1.0 || std::fabs(ImageY - Pressed.ImageY) > 1.0;
}

void FillSelectionBox(TCaMultiPolygonList& Box, const TCaCommandPoint& Pressed, const GPointF& Released)
{
    auto& outer = Box.AddNew().GetOuterLoop();
    outer.AddPoint(Pressed.ModelX, Pressed.ModelY);
    outer.AddPoint(Released.X, Pressed.ModelY);
    outer.AddPoint(Released.X, Released.Y);
    outer.AddPoint(Pressed.ModelX, Released.Y);
}

void PaintSelectionBand(TBitmap32& Buffer, const TCaCommandPoint& Pressed, int X, int Y)
{
    const int px = static_cast<int>(Pressed.ScreenX);
    const int py = static_cast<int>(Pressed.ScreenY);
    const TRect band{std::min(px, X), std::min(py, Y), std::max(px, X), std::max(py, Y)};
    TBitmapShapeCanvas canvas(Buffer);
    canvas.FillRect(band, 0x807F7F7F);
    canvas.FrameRect(band, 0xFF000000);
}

} // namespace kvld
