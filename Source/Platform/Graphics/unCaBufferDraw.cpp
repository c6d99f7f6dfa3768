#include "Platform/Graphics/unCaBufferDraw.h"

#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Graphics/kvldQtColor.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>

namespace kvld {
namespace {

constexpr double kOverflowLimit = 32768.0;

struct TBox {
    double Left, Top, Right, Bottom;
};

TBox BoundsOf(const TBitmap32& Bitmap, double Margin)
{
    return {-Margin, -Margin, Bitmap.Width() + Margin, Bitmap.Height() + Margin};
}

std::array<TGPointF, 4> CornersOf(const TBox& Box)
{
    return {{{Box.Left, Box.Top}, {Box.Left, Box.Bottom}, {Box.Right, Box.Bottom}, {Box.Right, Box.Top}}};
}

bool InBox(const TBox& Box, double X, double Y)
{
    return X >= Box.Left && X <= Box.Right && Y >= Box.Top && Y <= Box.Bottom;
}

double Cross(TGPointF O, TGPointF A, TGPointF B) { return (A.X - O.X) * (B.Y - O.Y) - (A.Y - O.Y) * (B.X - O.X); }

bool OnSegment(TGPointF A, TGPointF B, TGPointF P)
{
    return std::min(A.X, B.X) <= P.X && P.X <= std::max(A.X, B.X) && std::min(A.Y, B.Y) <= P.Y &&
           P.Y <= std::max(A.Y, B.Y);
}

// Crossing with contact: touching ends and collinear overlaps count.
bool SegmentsMeet(TGPointF A, TGPointF B, TGPointF C, TGPointF D)
{
    const double d1 = Cross(C, D, A);
    const double d2 = Cross(C, D, B);
    const double d3 = Cross(A, B, C);
    const double d4 = Cross(A, B, D);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    return (d1 == 0 && OnSegment(C, D, A)) || (d2 == 0 && OnSegment(C, D, B)) || (d3 == 0 && OnSegment(A, B, C)) ||
           (d4 == 0 && OnSegment(A, B, D));
}

// Inside or on the boundary.
bool PointInPolygon(const TGPointF* Points, int Count, TGPointF P)
{
    bool inside = false;
    for (int i = 0, j = Count - 1; i < Count; j = i++) {
        const TGPointF a = Points[j];
        const TGPointF b = Points[i];
        if (Cross(a, b, P) == 0 && OnSegment(a, b, P))
            return true;
        if ((b.Y > P.Y) != (a.Y > P.Y) && P.X < (a.X - b.X) * (P.Y - b.Y) / (a.Y - b.Y) + b.X)
            inside = !inside;
    }
    return inside;
}

struct TDirection {
    double C = 1;
    double S = 0;
    double Length = 0;
};

TDirection DirectionOf(double X1, double Y1, double X2, double Y2)
{
    const double length = std::hypot(X2 - X1, Y2 - Y1);
    if (length == 0)
        return {1, 0, 0};
    return {(X2 - X1) / length, (Y2 - Y1) / length, length};
}

// Corners start-left, start-right, end-right, end-left of the band of Width.
std::array<TGPointF, 4> BandOf(double X1, double Y1, double X2, double Y2, double Width)
{
    const TDirection d = DirectionOf(X1, Y1, X2, Y2);
    const double nx = -d.S * Width / 2;
    const double ny = d.C * Width / 2;
    return {{{X1 + nx, Y1 + ny}, {X1 - nx, Y1 - ny}, {X2 - nx, Y2 - ny}, {X2 + nx, Y2 + ny}}};
}

QPolygonF PolygonOf(const TGPointF* Points, int Count)
{
    QPolygonF polygon;
    polygon.reserve(Count);
    for (int i = 0; i < Count; ++i)
        polygon << QPointF(Points[i].X, Points[i].Y);
    return polygon;
}

// The fixed-point back-end works on 1/65536 pixels.
QPolygonF FixedPolygonOf(const TGPointF* Points, int Count)
{
    QPolygonF polygon;
    polygon.reserve(Count);
    for (int i = 0; i < Count; ++i)
        polygon << QPointF(std::round(Points[i].X * 65536.0) / 65536.0, std::round(Points[i].Y * 65536.0) / 65536.0);
    return polygon;
}

void PaintPolygon(TBitmap32& Bitmap, const QPolygonF& Polygon, const QPen& Pen, const QBrush& Brush, bool Smooth)
{
    QPainter painter(&Bitmap.Image());
    painter.setRenderHint(QPainter::Antialiasing, Smooth);
    painter.setPen(Pen);
    painter.setBrush(Brush);
    painter.drawPolygon(Polygon);
}

QPen PenOf(TColor32 Color) { return QPen(ToQColor(Color), 1); }

void PaintRings(TBitmap32& Bitmap, const TArrayOfArrayGPointF& Rings, TColor32 Outline, TColor32 Fill)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const TArrayGPointF& ring : Rings)
        path.addPolygon(PolygonOf(ring.data(), static_cast<int>(ring.size())).toPolygon());
    path.closeSubpath();
    QPainter painter(&Bitmap.Image());
    painter.setPen(PenOf(Outline));
    painter.setBrush(ToQColor(Fill));
    painter.drawPath(path);
}

// A one-pixel line between truncated end points, blended, clipped to the bitmap.
void PaintPixelLine(TBitmap32& Bitmap, TColor32 Color, double X1, double Y1, double X2, double Y2, bool Blend)
{
    QPainter painter(&Bitmap.Image());
    if (!Blend)
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(PenOf(Color));
    painter.drawLine(QPointF(std::trunc(X1), std::trunc(Y1)), QPointF(std::trunc(X2), std::trunc(Y2)));
}

// The k-th pixel along the line takes entry k of the pattern, repeating.
void PaintStippledLine(TBitmap32& Bitmap, const TArrayOfColor32& Pattern, double X1, double Y1, double X2, double Y2)
{
    const double steps = std::max(std::abs(X2 - X1), std::abs(Y2 - Y1));
    const auto count = static_cast<long long>(steps);
    const double dx = count > 0 ? (X2 - X1) / steps : 0;
    const double dy = count > 0 ? (Y2 - Y1) / steps : 0;
    const auto period = static_cast<long long>(Pattern.size());
    for (long long k = 0; k <= count; ++k)
        Bitmap.SetPixelFS(X1 + dx * static_cast<double>(k), Y1 + dy * static_cast<double>(k), Pattern[k % period]);
}

} // namespace

bool HasCoordinateOverflow(const TGPointF* Points, int Count)
{
    return std::any_of(Points, Points + Count, [](const TGPointF& p) {
        return p.X > kOverflowLimit || p.X < -kOverflowLimit || p.Y > kOverflowLimit || p.Y < -kOverflowLimit;
    });
}

} // namespace kvld

using kvld::TArrayGPointF;
using kvld::TArrayOfArrayGPointF;
using kvld::TArrayOfColor32;
using kvld::TBitmap32;
using kvld::TColor32;
using kvld::TGPointF;

void TCaGr32Draw::DrawPolygon(TBitmap32& Bitmap, const TGPointF* Points, int Count, TColor32 Outline, TColor32 Fill)
{
    kvld::PaintPolygon(Bitmap, kvld::FixedPolygonOf(Points, Count), kvld::PenOf(Outline),
                       QBrush(kvld::ToQColor(Fill)), false);
}

void TCaGr32Draw::DrawPolygonOutline(TBitmap32& Bitmap, const TGPointF* Points, int Count, TColor32 Color)
{
    kvld::PaintPolygon(Bitmap, kvld::FixedPolygonOf(Points, Count), kvld::PenOf(Color), Qt::NoBrush, true);
}

void TCaGr32Draw::FillPolygon(TBitmap32& Bitmap, const TGPointF* Points, int Count, TColor32 Color)
{
    kvld::PaintPolygon(Bitmap, kvld::FixedPolygonOf(Points, Count), Qt::NoPen, QBrush(kvld::ToQColor(Color)), true);
}

void TCaGr32Draw::DrawLine(TBitmap32& Bitmap, TColor32 Color, double X1, double Y1, double X2, double Y2)
{
    kvld::PaintPixelLine(Bitmap, Color, X1, Y1, X2, Y2, true);
}

void TCaGr32Draw::DrawPolyPolygon(TBitmap32& Bitmap, const TArrayOfArrayGPointF& Rings, int HighRing, int,
                                  TColor32 Outline, TColor32 Fill)
{
    const TArrayOfArrayGPointF rings(Rings.begin(), Rings.begin() + std::min<std::ptrdiff_t>(HighRing + 1, Rings.size()));
    kvld::PaintRings(Bitmap, rings, Outline, Fill);
}

void TCaGdipDraw::DrawPolygon(TBitmap32& Bitmap, const TGPointF* Points, int Count, TColor32 Outline, TColor32 Fill)
{
    kvld::PaintPolygon(Bitmap, kvld::PolygonOf(Points, Count), kvld::PenOf(Outline), QBrush(kvld::ToQColor(Fill)),
                       false);
}

void TCaGdipDraw::DrawPolygonOutline(TBitmap32& Bitmap, const TGPointF* Points, int Count, TColor32 Color)
{
    kvld::PaintPolygon(Bitmap, kvld::PolygonOf(Points, Count), kvld::PenOf(Color), Qt::NoBrush, false);
}

void TCaGdipDraw::FillPolygon(TBitmap32& Bitmap, const TGPointF* Points, int Count, TColor32 Color)
{
    kvld::PaintPolygon(Bitmap, kvld::PolygonOf(Points, Count), Qt::NoPen, QBrush(kvld::ToQColor(Color)), false);
}

void TCaGdipDraw::DrawLine(TBitmap32& Bitmap, TColor32 Color, double X1, double Y1, double X2, double Y2)
{
    QPainter painter(&Bitmap.Image());
    painter.setPen(kvld::PenOf(Color));
    painter.drawLine(QPointF(X1, Y1), QPointF(X2, Y2));
}

void TCaGdipDraw::DrawPolyPolygon(TBitmap32& Bitmap, const TArrayOfArrayGPointF& Rings, int HighRing, int,
                                  TColor32 Outline, TColor32 Fill)
{
    if (HighRing < 0 || Rings.empty())
        return;
    if (HighRing == 0) {
        DrawPolygon(Bitmap, Rings[0].data(), static_cast<int>(Rings[0].size()), Outline, Fill);
        return;
    }
    const TArrayOfArrayGPointF rings(Rings.begin(), Rings.begin() + std::min<std::ptrdiff_t>(HighRing + 1, Rings.size()));
    kvld::PaintRings(Bitmap, rings, Outline, Fill);
}

TCaBufferDraw::TCaBufferDraw() = default;
TCaBufferDraw::~TCaBufferDraw() = default;

std::string_view TCaBufferDraw::GetBackendName() const { return FBackend ? FBackend->ClassName() : ""; }

TCaBaseDraw& TCaBufferDraw::Backend(const TGPointF* Points, int Count)
{
    const bool wide = FCheckOverflow && kvld::HasCoordinateOverflow(Points, Count);
    const std::string_view wanted = wide ? "TCaGdipDraw" : "TCaGr32Draw";
    if (!FBackend || FBackend->ClassName() != wanted) {
        if (wide)
            FBackend = std::make_unique<TCaGdipDraw>();
        else
            FBackend = std::make_unique<TCaGr32Draw>();
    }
    return *FBackend;
}

TCaBaseDraw& TCaBufferDraw::Gr32Backend() { return Backend(nullptr, 0); }

void TCaBufferDraw::DrawPolygon(TBitmap32& Bitmap, const TGPointF* Points, int Count, TColor32 Outline, TColor32 Fill)
{
    if (Count <= 0 || (FCheckVisible && !IsPolygonVisible(Bitmap, Points, Count)))
        return;
    Backend(Points, Count).DrawPolygon(Bitmap, Points, Count, Outline, Fill);
}

void TCaBufferDraw::DrawPolygonOutline(TBitmap32& Bitmap, const TGPointF* Points, int Count, TColor32 Color)
{
    if (Count <= 0 || (FCheckVisible && !IsPolygonVisible(Bitmap, Points, Count)))
        return;
    Backend(Points, Count).DrawPolygonOutline(Bitmap, Points, Count, Color);
}

void TCaBufferDraw::FillPolygon(TBitmap32& Bitmap, const TGPointF* Points, int Count, TColor32 Color)
{
    if (Count <= 0 || (FCheckVisible && !IsPolygonVisible(Bitmap, Points, Count)))
        return;
    Backend(Points, Count).FillPolygon(Bitmap, Points, Count, Color);
}

void TCaBufferDraw::DrawPolyPolygon(TBitmap32& Bitmap, const TArrayOfArrayGPointF& Rings, int HighRing,
                                    int TotalCount, TColor32 Outline, TColor32 Fill)
{
    if (Rings.empty() || HighRing < 0 || Rings[0].empty())
        return;
    const TArrayGPointF& outer = Rings[0];
    const int count = static_cast<int>(outer.size());
    if (FCheckVisible && !IsPolygonVisible(Bitmap, outer.data(), count))
        return;
    Backend(outer.data(), count).DrawPolyPolygon(Bitmap, Rings, HighRing, TotalCount, Outline, Fill);
}

void TCaBufferDraw::DrawLine(TBitmap32& Bitmap, TColor32 Color, double X1, double Y1, double X2, double Y2,
                             TColor32 Fill, double Width)
{
    if (Width > 0) {
        // A band is always tested, whatever the visibility switch says.
        if (!IsSegmentVisible(Bitmap, 1, X1, Y1, X2, Y2))
            return;
        ClipSegmentToView(Bitmap, X1, Y1, X2, Y2, 1, Width);
        const auto band = kvld::BandOf(X1, Y1, X2, Y2, Width);
        DrawPolygon(Bitmap, band.data(), 4, Color, Fill);
        return;
    }
    if (FCheckVisible && !IsSegmentVisible(Bitmap, 1, X1, Y1, X2, Y2))
        return;
    Gr32Backend().DrawLine(Bitmap, Color, X1, Y1, X2, Y2);
}

void TCaBufferDraw::DrawDashedLine(TBitmap32& Bitmap, TColor32 Color1, TColor32 Color2, double X1, double Y1,
                                   double X2, double Y2)
{
    const TArrayOfColor32 pattern{Color1, Color1, Color1, Color1, Color2, Color2, Color2, Color2};
    DrawPatternLine(Bitmap, pattern, X1, Y1, X2, Y2);
}

void TCaBufferDraw::DrawPatternLine(TBitmap32& Bitmap, const TArrayOfColor32& Pattern, double X1, double Y1,
                                    double X2, double Y2)
{
    if (FCheckVisible && !IsSegmentVisible(Bitmap, 1, X1, Y1, X2, Y2))
        return;
    if (!Pattern.empty())
        ClipSegmentToView(Bitmap, X1, Y1, X2, Y2, static_cast<int>(Pattern.size()), 1);
    X1 = std::trunc(X1);
    Y1 = std::trunc(Y1);
    X2 = std::trunc(X2);
    Y2 = std::trunc(Y2);
    if (Pattern.size() <= 1) {
        kvld::PaintPixelLine(Bitmap, Pattern.empty() ? 0xFF000000u : Pattern[0], X1, Y1, X2, Y2, true);
        return;
    }
    kvld::PaintStippledLine(Bitmap, Pattern, X1, Y1, X2, Y2);
}

void TCaBufferDraw::DrawDoubleLine(TBitmap32& Bitmap, TColor32 Color, double X1, double Y1, double X2, double Y2,
                                   double Width)
{
    if (FCheckVisible && !IsSegmentVisible(Bitmap, 1, X1, Y1, X2, Y2))
        return;
    const auto band = kvld::BandOf(X1, Y1, X2, Y2, Width);
    for (const auto& [from, to] : {std::pair{band[0], band[3]}, std::pair{band[1], band[2]}}) {
        double x1 = from.X, y1 = from.Y, x2 = to.X, y2 = to.Y;
        ClipSegmentToView(Bitmap, x1, y1, x2, y2, 1, Width);
        kvld::PaintPixelLine(Bitmap, Color, x1, y1, x2, y2, false);
    }
}

bool TCaBufferDraw::IsPolygonVisible(const TBitmap32& Bitmap, const TGPointF* Points, int Count)
{
    if (Count <= 0)
        return false;
    const auto corners = kvld::CornersOf(kvld::BoundsOf(Bitmap, 4));
    for (int i = 0; i < Count; ++i)
        if (kvld::PointInPolygon(corners.data(), 4, Points[i]))
            return true;
    for (const TGPointF& corner : corners)
        if (kvld::PointInPolygon(Points, Count, corner))
            return true;
    for (int i = 0; i < Count; ++i) {
        const TGPointF a = Points[i];
        const TGPointF b = Points[(i + 1) % Count];
        for (int k = 0; k < 4; ++k)
            if (kvld::SegmentsMeet(a, b, corners[k], corners[(k + 1) % 4]))
                return true;
    }
    return false;
}

bool TCaBufferDraw::IsSegmentVisible(const TBitmap32& Bitmap, double Width, double X1, double Y1, double X2, double Y2)
{
    const kvld::TBox box = kvld::BoundsOf(Bitmap, Width / 2);
    if (kvld::InBox(box, X1, Y1) || kvld::InBox(box, X2, Y2))
        return true;
    const auto corners = kvld::CornersOf(box);
    for (int k = 0; k < 4; ++k)
        if (kvld::SegmentsMeet({X1, Y1}, {X2, Y2}, corners[k], corners[(k + 1) % 4]))
            return true;
    return false;
}

bool TCaBufferDraw::IsPointVisible(const TBitmap32& Bitmap, double Margin, double X, double Y)
{
    return kvld::InBox(kvld::BoundsOf(Bitmap, Margin), X, Y);
}

void TCaBufferDraw::ClipSegmentToView(const TBitmap32& Bitmap, double& X1, double& Y1, double& X2, double& Y2,
                                      int PatternLength, double Width)
{
    const kvld::TBox box = kvld::BoundsOf(Bitmap, 2 * Width);
    const auto corners = kvld::CornersOf(box);
    const kvld::TDirection d = kvld::DirectionOf(X1, Y1, X2, Y2);
    const long long n = std::max(PatternLength, 1);
    // How far a point outside the view lies from it along the line, in whole
    // periods of the pattern.
    const auto shift = [&](double X, double Y) -> double {
        if (kvld::PointInPolygon(corners.data(), 4, {X, Y}))
            return 0;
        double dx = 0;
        if (X < box.Left || X > box.Right) {
            dx = std::min(std::abs(X - box.Left), std::abs(X - box.Right));
            if (d.C != 0)
                dx /= std::abs(d.C);
        }
        double dy = 0;
        if (Y < box.Top || Y > box.Bottom) {
            dy = std::min(std::abs(Y - box.Top), std::abs(Y - box.Bottom));
            if (d.S != 0)
                dy /= std::abs(d.S);
        }
        const double far = std::max(dx, dy);
        if (!(far < 9.0e18))
            return 0;
        long long k = static_cast<long long>(far) - n;
        if (k <= n)
            return 0;
        k -= k % n;
        return static_cast<double>(k);
    };
    const double forward = shift(X1, Y1);
    const double backward = shift(X2, Y2);
    X1 += forward * d.C;
    Y1 += forward * d.S;
    X2 -= backward * d.C;
    Y2 -= backward * d.S;
}

TArrayGPointF TCaOuter::OffsetPolygon(const TGPointF* Points, int Count, double Distance)
{
    TArrayGPointF result(std::max(Count, 0));
    if (Count < 2)
        return result;
    double area = 0;
    for (int i = 0; i < Count; ++i) {
        const TGPointF a = Points[i];
        const TGPointF b = Points[(i + 1) % Count];
        area += a.X * b.Y - b.X * a.Y;
    }
    // Counter-clockwise polygons move each edge to its right, clockwise ones to
    // its left: outward for a positive distance either way.
    const double side = area > 0 ? -1.0 : 1.0;
    struct TEdge {
        TGPointF A, B;
    };
    std::vector<TEdge> moved(Count);
    for (int i = 0; i < Count; ++i) {
        const TGPointF a = Points[i];
        const TGPointF b = Points[(i + 1) % Count];
        const kvld::TDirection d = kvld::DirectionOf(a.X, a.Y, b.X, b.Y);
        const double nx = -d.S * Distance * side;
        const double ny = d.C * Distance * side;
        moved[i] = {{a.X + nx, a.Y + ny}, {b.X + nx, b.Y + ny}};
    }
    const auto meet = [](const TEdge& E, const TEdge& F) {
        const double rx = E.B.X - E.A.X, ry = E.B.Y - E.A.Y;
        const double sx = F.B.X - F.A.X, sy = F.B.Y - F.A.Y;
        const double denominator = rx * sy - ry * sx;
        const double scale = std::max(std::hypot(rx, ry) * std::hypot(sx, sy), 1e-300);
        if (std::abs(denominator) <= 1e-10 * scale)
            return E.B;
        const double t = ((F.A.X - E.A.X) * sy - (F.A.Y - E.A.Y) * sx) / denominator;
        return TGPointF{E.A.X + t * rx, E.A.Y + t * ry};
    };
    result[0] = meet(moved[Count - 1], moved[0]);
    for (int i = 1; i < Count; ++i)
        result[i] = meet(moved[i - 1], moved[i]);
    return result;
}
