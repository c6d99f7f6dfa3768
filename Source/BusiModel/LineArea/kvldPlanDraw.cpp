#include "BusiModel/LineArea/kvldPlanDraw.h"

#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/Shapes/kvldGraphicVertices.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <cmath>
#include <numbers>

namespace kvld {

TArrayGPointF ScreenPoints(TCaShapeGraphic& Graphic, const std::vector<GPointF>& Points, const TViewTransform& View)
{
    TArrayGPointF screen;
    screen.reserve(Points.size());
    for (const GPointF& p : Points) {
        const GPointF s = Graphic.ModelToScreen(p.X, p.Y, View);
        screen.push_back({s.X, s.Y});
    }
    return screen;
}

void DrawEdgeBands(IShapeCanvas& Canvas, const TArrayGPointF& Outline, int Selected, int FillAlpha)
{
    const TColor32 fill = WithAlpha(kOpaqueRed, FillAlpha);
    const std::size_t n = Outline.size();
    for (std::size_t i = 0; n > 1 && i < n; ++i) {
        const TGPointF& a = Outline[i];
        const TGPointF& b = Outline[(i + 1) % n];
        const TColor32 border = static_cast<int>(i) == Selected ? kOpaqueBlue : kOpaqueRed;
        Canvas.DrawLine(border, a.X, a.Y, b.X, b.Y, fill, 4);
        Canvas.DrawDashedLine(border, kOpaqueWhite, a.X, a.Y, b.X, b.Y);
    }
}

void DrawDashedOutline(IShapeCanvas& Canvas, const TArrayGPointF& Outline, TColor32 Color)
{
    const std::size_t n = Outline.size();
    for (std::size_t i = 0; n > 1 && i < n; ++i) {
        const TGPointF& a = Outline[i];
        const TGPointF& b = Outline[(i + 1) % n];
        Canvas.DrawDashedLine(Color, kOpaqueWhite, a.X, a.Y, b.X, b.Y);
    }
}

void DrawClosedOutline(IShapeCanvas& Canvas, const TArrayGPointF& Outline, TColor32 Color)
{
    const std::size_t n = Outline.size();
    for (std::size_t i = 0; n > 1 && i < n; ++i) {
        const TGPointF& a = Outline[i];
        const TGPointF& b = Outline[(i + 1) % n];
        Canvas.DrawLine(Color, a.X, a.Y, b.X, b.Y, Color, 0);
    }
}

double GetScreenAngle(const TGPointF& P0, const TGPointF& P1)
{
    const double dx = P1.X - P0.X;
    const double dy = P1.Y - P0.Y;
    if (std::fabs(dx) <= 1e-6)
        return dy < 0 ? 270 : 90;
    const double degrees = std::atan2(dy, dx) * 180 / std::numbers::pi;
    return degrees < 0 ? degrees + 360 : degrees;
}

TGPointF PolarPoint(double Distance, double Angle, const TGPointF& Base)
{
    return {Base.X + Distance * std::cos(Angle), Base.Y + Distance * std::sin(Angle)};
}

void DrawRotatedText(IShapeCanvas& Canvas, double X, double Y, double Angle, std::string_view Text)
{
    // Red as the platform spells it (blue, green, red from the top byte down).
    const TTextFont font{"tohama", 12, 0x0000FF};
    if (Angle > 90 + 1e-6 && Angle < 180 - 1e-6) {
        const double width = Canvas.MeasureText(Text, font).Width;
        const TGPointF start = PolarPoint(width, (-Angle - 90) * std::numbers::pi / 180, {X, Y});
        Canvas.DrawRotatedText(start.X, start.Y, Angle + 180, font, Text);
        return;
    }
    Canvas.DrawRotatedText(X, Y, Angle, font, Text);
}

TGPointF DrawLeader(IShapeCanvas& Canvas, const TGPointF& Anchor, double Angle, double Length, TColor32 Color)
{
    const TGPointF end = PolarPoint(Length, (-Angle - 90) * std::numbers::pi / 180, Anchor);
    Canvas.DrawLine(Color, Anchor.X, Anchor.Y, end.X, end.Y, Color, 0);
    return end;
}

void DrawArrowedLine(IShapeCanvas& Canvas, const TGPointF& A, const TGPointF& B, TColor32 Color)
{
    Canvas.DrawLine(Color, A.X, A.Y, B.X, B.Y, Color, 0);
    const double length = std::hypot(B.X - A.X, B.Y - A.Y);
    if (length <= 0)
        return;
    constexpr double kHead = 8;
    constexpr double kHalfWidth = 3;
    const double ux = (B.X - A.X) / length, uy = (B.Y - A.Y) / length;
    for (const auto& [tip, sign] : {std::pair{A, 1.0}, std::pair{B, -1.0}}) {
        const double bx = tip.X + sign * ux * kHead, by = tip.Y + sign * uy * kHead;
        const TGPointF left{bx - uy * kHalfWidth, by + ux * kHalfWidth};
        const TGPointF right{bx + uy * kHalfWidth, by - ux * kHalfWidth};
        Canvas.DrawPolygon({tip, left, right}, Color, Color);
    }
}

void DrawLeaderLabel(IShapeCanvas& Canvas, const TGPointF& Anchor, double Angle, double Length,
                     const TTextFont& Font, std::string_view Text)
{
    const TGPointF end = DrawLeader(Canvas, Anchor, Angle, Length, kOpaqueBlack);
    if (Angle > 90 + 1e-6 && Angle < 180 - 1e-6) {
        const double width = Canvas.MeasureText(Text, Font).Width;
        const TGPointF start = PolarPoint(-width, (-Angle - 90) * std::numbers::pi / 180, end);
        Canvas.DrawRotatedText(start.X, start.Y, Angle + 180, Font, Text);
        return;
    }
    Canvas.DrawRotatedText(end.X, end.Y, Angle, Font, Text);
}

void DrawPointLengths(TCaShapeGraphic& Graphic, IShapeCanvas& Canvas, const std::vector<GPointF>& Points, int Size,
                      const TViewTransform& View)
{
    const TTextFont font{Graphic.GetFontName(), Size, Graphic.GetFontColor()};
    for (std::size_t i = 1; i < Points.size(); ++i)
        Graphic.DrawSegmentLength(Canvas, Graphic.ModelToImagePoint(Points[i - 1].X, Points[i - 1].Y),
                                  Graphic.ModelToImagePoint(Points[i].X, Points[i].Y), font, View);
}

} // namespace kvld
