// The measures and drawing steps of the shape graphic that its kinds share:
// bounds, sheet distances, grips, segment lengths and dimension lines.
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/kvldGraphicVertices.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldShapeCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kvld {

::TArrayGPointF ExpandVertices(TCaPointList* Points, bool Scaled, std::vector<int>* RunEnds)
{
    if (!Points)
        return {};
    ::TArrayGPointF array(static_cast<std::size_t>(Points->GetExpandedCount()));
    int pos = 0;
    for (int i = 0; i < Points->GetCount(); ++i) {
        if (Scaled)
            Points->AppendScaledPointToArray(array, i, pos);
        else
            Points->AppendPointToArray(array, i, pos);
        if (RunEnds)
            RunEnds->push_back(pos);
    }
    array.resize(static_cast<std::size_t>(pos));
    return array;
}

double SumEdgeLengths(const ::TArrayGPointF& Points, int Digits)
{
    double sum = 0;
    for (std::size_t i = 1; i < Points.size(); ++i)
        sum += RoundToDigit(std::hypot(Points[i].X - Points[i - 1].X, Points[i].Y - Points[i - 1].Y),
                            static_cast<std::int8_t>(Digits));
    return sum;
}

TColor32 WithAlpha(TColor32 Color, int Alpha)
{
    return (Color & 0x00FFFFFF) | TColor32(std::clamp(Alpha, 0, 255)) << 24;
}

TColor32 GreyOf(TColor32 Color)
{
    const int r = RedComponent(Color), g = GreenComponent(Color), b = BlueComponent(Color);
    const auto grey = static_cast<std::uint8_t>(std::min(255, r / 4 + r / 16 + g / 2 + g / 16 + b / 8));
    return Color32(grey, grey, grey, AlphaComponent(Color));
}

} // namespace kvld

std::string TCaShapeGraphic::GetLengthUnitCaption()
{
    ICaBluePrint* sheet = GetBluePrint();
    return sheet ? sheet->GetUnitCaption() : std::string();
}

void TCaShapeGraphic::GetImageBounds(double& MinX, double& MinY, double& MaxX, double& MaxY)
{
    MinX = MinY = 2147483647.0;
    MaxX = MaxY = -2147483647.0;
    if (!GetBluePrint())
        return;
    for (const GPointF& p : kvld::ExpandVertices(GetPointList(), false)) {
        const GPointF image = ModelToImagePoint(p.X, p.Y);
        MinX = std::min(MinX, image.X);
        MinY = std::min(MinY, image.Y);
        MaxX = std::max(MaxX, image.X);
        MaxY = std::max(MaxY, image.Y);
    }
}

void TCaShapeGraphic::GetUniqueRegion(double& Left, double& Top, double& Right, double& Bottom)
{
    GetImageBounds(Left, Top, Right, Bottom);
    if (ICaBluePrint* sheet = GetBluePrint()) {
        Left = sheet->ImageToModelX(Left);
        Right = sheet->ImageToModelX(Right);
        Top = sheet->ImageToModelY(Top);
        Bottom = sheet->ImageToModelY(Bottom);
    }
}

GPointF TCaShapeGraphic::ModelToImagePoint(double X, double Y)
{
    ICaBluePrint* sheet = GetBluePrint();
    return sheet ? GPointF{sheet->ModelToImageX(X), sheet->ModelToImageY(Y)} : GPointF{X, Y};
}

GPointF TCaShapeGraphic::ModelToScreen(double X, double Y, const kvld::TViewTransform& View)
{
    const GPointF image = ModelToImagePoint(X, Y);
    return {kvld::WorldToScreenX(image.X, View), kvld::WorldToScreenY(image.Y, View)};
}

double TCaShapeGraphic::GetSheetDistance(const GPointF& A, const GPointF& B)
{
    ICaBluePrint* sheet = GetBluePrint();
    const double hs = kvld::HorzScaleOf(sheet), vs = kvld::VertScaleOf(sheet);
    return RoundToDigit(std::hypot((A.X - B.X) * hs, (A.Y - B.Y) * vs), static_cast<std::int8_t>(GetLengthDigits()));
}

double TCaShapeGraphic::GetLineAngleDegrees(double X1, double Y1, double X2, double Y2)
{
    return GetVectorsAngle(1, 0, X2 - X1, Y2 - Y1) * 180 / std::numbers::pi;
}

void TCaShapeGraphic::DrawGrips(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View)
{
    TCaPointList* points = GetPointList();
    if (!points)
        return;
    const int half = kvld::ShapeDrawSettings().PointSize;
    const auto grip = [&](const TCaPoint& Point, kvld::TColor32 Fill) {
        const GPointF at = ModelToScreen(Point.GetX(), Point.GetY(), View);
        const int x = static_cast<int>(std::lround(at.X)), y = static_cast<int>(std::lround(at.Y));
        const kvld::TRect box{x - half, y - half, x + half, y + half};
        Canvas.FillRect(box, Fill | 0xFF000000);
        Canvas.FrameRect(box, kvld::kOpaqueBlack);
    };
    for (int i = 0; i < points->GetCount(); ++i)
        if (const TCaPoint* p = points->GetPoint(i); p && !p->GetSelected())
            grip(*p, kvld::kOpaqueWhite);
    for (int i = 0; i < points->GetCount(); ++i)
        if (const TCaPoint* p = points->GetPoint(i); p && p->GetSelected())
            grip(*p, 0xFF7F7F7F);
}

void TCaShapeGraphic::DrawSegmentLength(kvld::IShapeCanvas& Canvas, const GPointF& A, const GPointF& B,
                                        const kvld::TTextFont& Font, const kvld::TViewTransform& View)
{
    const std::string text = kvld::FloatToStr(GetSheetDistance(A, B)) + "mm";
    Canvas.DrawTextAlongSegment(kvld::WorldToScreenX(A.X, View), kvld::WorldToScreenY(A.Y, View),
                                kvld::WorldToScreenX(B.X, View), kvld::WorldToScreenY(B.Y, View), 5, 0, 2, Font,
                                text);
}

void TCaShapeGraphic::DrawDimensionLine(kvld::IShapeCanvas& Canvas, const GPointF& A, const GPointF& B,
                                        double Length, const kvld::TTextFont& Font, const kvld::TViewTransform& View)
{
    const double length = std::hypot(B.X - A.X, B.Y - A.Y);
    if (length <= 0 || View.Scale == 0)
        return;
    const double shift = 10 / View.Scale;
    const GPointF across{-(B.Y - A.Y) / length * shift, (B.X - A.X) / length * shift};
    const GPointF a{A.X + across.X, A.Y + across.Y}, b{B.X + across.X, B.Y + across.Y};
    const double ax = kvld::WorldToScreenX(a.X, View), ay = kvld::WorldToScreenY(a.Y, View);
    const double bx = kvld::WorldToScreenX(b.X, View), by = kvld::WorldToScreenY(b.Y, View);
    if (std::abs(a.X - b.X) > 1e-6 || std::abs(a.Y - b.Y) > 1e-6) {
        const double ux = (bx - ax) / std::hypot(bx - ax, by - ay), uy = (by - ay) / std::hypot(bx - ax, by - ay);
        for (const auto& [x, y] : {std::pair{ax, ay}, std::pair{bx, by}}) {
            const kvld::TArrayGPointF tick{{x - uy * 10, y + ux * 10}, {x - uy * 10, y + ux * 10},
                                           {x + uy * 10, y - ux * 10}, {x + uy * 10, y - ux * 10}};
            Canvas.DrawPolygon(tick, 0xFF1C5500, 0xC81C5500);
        }
        Canvas.DrawLine(0xFF1D7F03, ax, ay, bx, by, 0xFF1D7F03, 0);
    }
    Canvas.DrawTextAlongSegment(ax, ay, bx, by, -20, 0, 2, Font, kvld::FloatToStr(Length) + "mm");
}

void TCaShapeGraphic::DrawOnBitmap(kvld::TBitmap32& Bitmap, bool Plain, const kvld::TViewTransform& View)
{
    kvld::TBitmapShapeCanvas canvas(Bitmap);
    DrawOn(canvas, Plain, View);
}
