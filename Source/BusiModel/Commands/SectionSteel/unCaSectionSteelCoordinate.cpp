/*
 * Builds and draws the grid behind a section. Rebuild creates the horizontal and vertical lines
 * and their crossing points from the size and spacing, and each line later draws itself through
 * DrawGridLine, then places its label if its index calls for one. Model Y points down, so the
 * horizontal labels and ImageToDisplay change its sign to show Y pointing up.
 */
#include "BusiModel/Commands/SectionSteel/unCaSectionSteelCoordinate.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldShapeCanvas.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaSectionSteelHorzAxis, TCaHorzAxis, kvld::NewModelObject<TCaSectionSteelHorzAxis>, {})
KVLD_DEFINE_CLASS(TCaSectionSteelVertAxis, TCaVertAxis, kvld::NewModelObject<TCaSectionSteelVertAxis>, {})
KVLD_DEFINE_CLASS(TCaSectionSteelCoordinate, TCaCustomShapeCoordinate,
                  kvld::NewModelObject<TCaSectionSteelCoordinate>, {})

namespace {

kvld::TTextFont LabelFont() { return {"Tahoma", 8, 255}; }

int Truncated(double Value) { return static_cast<int>(std::trunc(Value)); }

// The line in the grid colour; answers the midpoint in pixels and the label's
// width.
int DrawGridLine(const TCaCoordinateAxis& Axis, kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View,
                 int& X, int& Y)
{
    const double x1 = kvld::WorldToScreenX(Axis.GetStartPoint().GetX(), View);
    const double y1 = kvld::WorldToScreenY(Axis.GetStartPoint().GetY(), View);
    const double x2 = kvld::WorldToScreenX(Axis.GetEndPoint().GetX(), View);
    const double y2 = kvld::WorldToScreenY(Axis.GetEndPoint().GetY(), View);
    Canvas.DrawLine(kSectionGridColor, x1, y1, x2, y2, kSectionGridColor, 0);
    X = Truncated((x1 + x2) / 2);
    Y = Truncated((y1 + y2) / 2);
    return Canvas.MeasureText(Axis.GetLabel(), LabelFont()).Width;
}

} // namespace

void TCaSectionSteelHorzAxis::DrawOn(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View, int) const
{
    int x = 0;
    int y = 0;
    const int w = DrawGridLine(*this, Canvas, View, x, y);
    if (!IsLabelled())
        return;
    // Near the left edge the label moves right: with a width of 20 and a midpoint at 5, x becomes
    // 30.
    if (x < w)
        x = w + 10;
    Canvas.DrawTextInRect({x + 2, y + 2, x + w + 2, y + 12}, GetLabel(), LabelFont(), 1);
}

void TCaSectionSteelVertAxis::DrawOn(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View,
                                     int ClipBottom) const
{
    int x = 0;
    int y = 0;
    const int w = DrawGridLine(*this, Canvas, View, x, y);
    if (!IsLabelled())
        return;
    // The label's rectangle ends 12 below y, so this limit keeps it inside: with ClipBottom 400, y
    // is at most 387 and the text ends at 399.
    if (y > ClipBottom - 13)
        y = ClipBottom - 13;
    Canvas.DrawTextInRect({x + 2, y + 2, x + w + 2, y + 12}, GetLabel(), LabelFont(), 2);
}

void TCaSectionSteelCoordinate::Rebuild()
{
    HorzAxes().Clear();
    VertAxes().Clear();
    GridPoints().clear();
    const int w = GetWidth();
    const int h = GetHeight();
    const int sx = GetXSpacing();
    const int sy = GetYSpacing();
    // This guards the divisions below; as the lists are already cleared, a spacing of 0 or less
    // leaves an empty grid.
    if (sx <= 0 || sy <= 0)
        return;
    // Integer division drops partial spacings and keeps both sides equal: width 750 with spacing
    // 100 gives 7, then 3, so the lines run from -300 to 300. The crossing lines still extend to
    // the full half size, 375.
    const int nx = (w / sx) / 2;
    const int ny = (h / sy) / 2;
    for (int i = -ny; i <= ny; ++i) {
        auto axis = kvld::MakeObject<TCaSectionSteelHorzAxis>();
        axis->SetOwner(this);
        axis->SetIndex(i);
        // The label has the opposite sign of the position: index -5 with spacing 100 lies at Y
        // -500 and reads "500".
        axis->SetLabel(kvld::IntToStr(-static_cast<long long>(i) * sy));
        axis->SetStartPoint(-w / 2.0, static_cast<double>(i) * sy);
        axis->SetEndPoint(w / 2.0, static_cast<double>(i) * sy);
        HorzAxes().Add(std::move(axis));
    }
    for (int i = -nx; i <= nx; ++i) {
        auto axis = kvld::MakeObject<TCaSectionSteelVertAxis>();
        axis->SetOwner(this);
        axis->SetIndex(i);
        axis->SetLabel(kvld::IntToStr(static_cast<long long>(i) * sx));
        axis->SetStartPoint(static_cast<double>(i) * sx, -h / 2.0);
        axis->SetEndPoint(static_cast<double>(i) * sx, h / 2.0);
        VertAxes().Add(std::move(axis));
    }
    // With nx 5 and ny 3 this makes 11 columns of 7 points, 77 in all; point (i, j) is at index (i
    // + nx) * (2 * ny + 1) + j + ny.
    for (int i = -nx; i <= nx; ++i)
        for (int j = -ny; j <= ny; ++j) {
            auto point = kvld::MakeObject<TCaCoordinatePoint>();
            point->SetX(static_cast<double>(i) * sx);
            point->SetY(static_cast<double>(j) * sy);
            GridPoints().push_back(std::move(point));
        }
}

GPointF TCaSectionSteelCoordinate::ModelToView(double X, double Y, double ScaleX, double ScaleY) const
{
    return ModelToViewUnflipped(X, Y, ScaleX, ScaleY);
}

GPointF TCaSectionSteelCoordinate::ImageToDisplay(double ScaleY, double ScaleX, double ImageY, double ImageX) const
{
    // The parameters put Y before X. With the origin at (400, 300) and both scales 1, image point
    // (450, 250) shows as (50, 50).
    return {(ImageX - GetOriginX()) * ScaleX, -(ImageY - GetOriginY()) * ScaleY};
}
