// The coordinate grid drawn in the section editor: red axis lines with their
// distance labels, horizontal labels left of the lines, vertical ones below.
#include "BusiModel/ParamShapes/unCaCustomShapeCoordinate.h"

#include "Platform/Graphics/kvldShapeCanvas.h"

#include <cmath>

namespace {

constexpr kvld::TColor32 kAxisColor = 0xFFFF0000u;

kvld::TTextFont AxisFont() { return {"Tahoma", 8, 255}; }

int Truncated(double Value) { return static_cast<int>(std::trunc(Value)); }

} // namespace

int TCaCoordinateAxis::DrawLine(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View) const
{
    Canvas.DrawLine(kAxisColor, kvld::WorldToScreenX(FStart->GetX(), View), kvld::WorldToScreenY(FStart->GetY(), View),
                    kvld::WorldToScreenX(FEnd->GetX(), View), kvld::WorldToScreenY(FEnd->GetY(), View), kAxisColor, 0);
    return Canvas.MeasureText(FLabel, AxisFont()).Width;
}

void TCaCoordinateAxis::Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View) const
{
    kvld::TBitmapShapeCanvas canvas(Bitmap);
    DrawOn(canvas, View, Bitmap.Height());
}

void TCaHorzAxis::DrawOn(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View, int) const
{
    const int w = DrawLine(Canvas, View);
    int x = Truncated(kvld::WorldToScreenX(GetStartPoint().GetX(), View));
    const int y = Truncated(kvld::WorldToScreenY(GetStartPoint().GetY(), View));
    if (x < w)
        x = w + 10;
    Canvas.DrawTextInRect({x - w - 6, y - 6, x - 6, y + 6}, GetLabel(), AxisFont(), 1);
}

void TCaVertAxis::DrawOn(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View, int ClipBottom) const
{
    const int w = DrawLine(Canvas, View);
    const int x = Truncated(kvld::WorldToScreenX(GetEndPoint().GetX(), View));
    int y = Truncated(kvld::WorldToScreenY(GetEndPoint().GetY(), View));
    if (y > ClipBottom - 13)
        y = ClipBottom - 13;
    Canvas.DrawTextInRect({x - w / 2, y + 2, x + w / 2, y + 12}, GetLabel(), AxisFont(), 2);
}

void TCaCustomShapeCoordinate::DrawAxesOn(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View,
                                          int ClipBottom) const
{
    FHorzAxes.DrawAll(Canvas, View, ClipBottom);
    FVertAxes.DrawAll(Canvas, View, ClipBottom);
}

void TCaCustomShapeCoordinate::DrawAxes(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View) const
{
    kvld::TBitmapShapeCanvas canvas(Bitmap);
    DrawAxesOn(canvas, View, Bitmap.Height());
}
