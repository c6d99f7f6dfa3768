#include "Platform/Graphics/kvldCanvas32.h"

#include "Platform/Graphics/kvldQtColor.h"
#include "Platform/Graphics/kvldQtFont.h"
#include "Platform/Graphics/kvldQtText.h"

#include <QFont>
#include <QGuiApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace kvld {
namespace {

QPointF PointOf(TFixedPoint P) { return {P.X / 65536.0, P.Y / 65536.0}; }

} // namespace

TFixedPoint FixedPoint(double X, double Y)
{
    return {static_cast<std::int32_t>(std::lround(X * 65536.0)), static_cast<std::int32_t>(std::lround(Y * 65536.0))};
}

void DrawAlphaLine(TBitmap32& Bitmap, int Width, TColor Color, int Alpha, double X1, double Y1, double X2, double Y2)
{
    const TColor32 opaque = Color32(Color);
    const auto alpha = static_cast<std::uint8_t>(std::clamp(Alpha, 0, 255));
    QPainter painter(&Bitmap.Image());
    painter.setPen(QPen(ToQColor((opaque & 0x00FFFFFFu) | TColor32(alpha) << 24), std::max(Width, 1)));
    painter.drawLine(QPointF(X1, Y1), QPointF(X2, Y2));
}

void DrawArrowLine(TBitmap32& Bitmap, TFixedPoint Start, TFixedPoint End, TColor32 Color)
{
    const QPointF from = PointOf(Start);
    const QPointF to = PointOf(End);
    QPainter painter(&Bitmap.Image());
    painter.setPen(QPen(ToQColor(Color), 1));
    painter.drawLine(from, to);
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    if (length <= 0)
        return;
    // A head of 8 pixels opening 15 degrees to each side of the line.
    constexpr double kHead = 8;
    constexpr double kSpread = 0.2617993877991494;
    const double angle = std::atan2(along.y(), along.x());
    QPolygonF head;
    head << to << to - QPointF(kHead * std::cos(angle - kSpread), kHead * std::sin(angle - kSpread))
         << to - QPointF(kHead * std::cos(angle + kSpread), kHead * std::sin(angle + kSpread));
    painter.setBrush(ToQColor(Color));
    painter.drawPolygon(head);
}

void DrawDashedLine(TBitmap32& Bitmap, TColor32 Color1, TColor32 Color2, double X1, double Y1, double X2, double Y2)
{
    QPainter painter(&Bitmap.Image());
    QPen second(ToQColor(Color2), 1);
    painter.setPen(second);
    painter.drawLine(QPointF(X1, Y1), QPointF(X2, Y2));
    QPen first(ToQColor(Color1), 1, Qt::CustomDashLine, Qt::FlatCap);
    first.setDashPattern({4, 4});
    painter.setPen(first);
    painter.drawLine(QPointF(X1, Y1), QPointF(X2, Y2));
}

void DrawPolygon(TBitmap32& Bitmap, const std::vector<TFixedPoint>& Points, TColor32 Fill, TColor32 Outline)
{
    if (Points.empty())
        return;
    QPolygonF polygon;
    for (const TFixedPoint& p : Points)
        polygon << PointOf(p);
    QPainter painter(&Bitmap.Image());
    painter.setPen(QPen(ToQColor(Outline), 1));
    painter.setBrush(ToQColor(Fill));
    painter.drawPolygon(polygon);
}

TTextExtent MeasureTextLines(std::string_view Text, const TTextFont& Font)
{
    if (!HasFonts())
        return {};
    const QFontMetrics metrics(QFontOf(Font));
    const QRect bounds = metrics.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, ToQString(Text));
    return {bounds.width(), bounds.height()};
}

void DrawTextInRect(TBitmap32& Bitmap, const TRect& Rect, std::string_view Text, const TTextFont& Font)
{
    if (!HasFonts())
        return;
    QPainter painter(&Bitmap.Image());
    painter.setFont(QFontOf(Font));
    painter.setPen(WinColorToQColor(Font.Color));
    painter.drawText(QRect(Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top),
                     Qt::AlignCenter | Qt::TextDontClip, ToQString(Text));
}

} // namespace kvld
