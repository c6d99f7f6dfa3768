/*
 * Draws onto one TBitmap32 through a QPainter that lives as long as the object. SetColor leaves
 * its pen in the painter, and Line, Polyline and Text draw with it. FillPolygon, Text and the
 * bitmap copies put back the painter state they change, so that pen outlasts them.
 */
#include "Platform/Graphics/kvldPainter32.h"

#include "Platform/Graphics/kvldQtColor.h"
#include "Platform/Graphics/kvldQtText.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <vector>

namespace kvld {

struct TPainter32::TState {
    // The painter keeps pointing at the bitmap's image, so the bitmap must outlive this object.
    explicit TState(TBitmap32& Bitmap) : Painter(&Bitmap.Image()) {}
    QPainter Painter;
    QPolygonF Scratch;
};

TPainter32::TPainter32(TBitmap32& Bitmap) : FState(std::make_unique<TState>(Bitmap))
{
    // A closed Polyline uses drawPolygon, which fills with the current brush; it stays an outline
    // only while the brush is NoBrush, which FillPolygon therefore restores.
    FState->Painter.setBrush(Qt::NoBrush);
}

TPainter32::~TPainter32() = default;

void TPainter32::SetColor(TColor32 Color)
{
    QPen pen(ToQColor(Color), 0);  // cosmetic: one pixel whatever the scale
    FState->Painter.setPen(pen);
}

void TPainter32::Line(double X1, double Y1, double X2, double Y2)
{
    FState->Painter.drawLine(QPointF(X1, Y1), QPointF(X2, Y2));
}

void TPainter32::Polyline(const TGPointF* Points, int Count, bool Closed)
{
    if (Count < 2)
        return;
    QPolygonF& polygon = FState->Scratch;
    polygon.resize(Count);
    for (int i = 0; i < Count; ++i)
        polygon[i] = QPointF(Points[i].X, Points[i].Y);
    if (Closed)
        FState->Painter.drawPolygon(polygon);
    else
        FState->Painter.drawPolyline(polygon);
}

void TPainter32::FillPolygon(const TGPointF* Points, int Count, TColor32 Color)
{
    if (Count < 3)
        return;
    QPolygonF& polygon = FState->Scratch;
    polygon.resize(Count);
    for (int i = 0; i < Count; ++i)
        polygon[i] = QPointF(Points[i].X, Points[i].Y);
    QPainter& painter = FState->Painter;
    const QPen pen = painter.pen();
    // With a pen set, drawPolygon would also stroke the outline in the SetColor colour.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(Color));
    painter.drawPolygon(polygon);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen);
}

void TPainter32::Text(double X, double Y, double Height, double Angle, std::string_view Text,
                      std::string_view FontName)
{
    // Texts taller than any view are not written (their boxes cover it anyway).
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr || !(Height >= 1 && Height <= 16384))
        return;
    QPainter& painter = FState->Painter;
    QFont font(ToQString(FontName));
    font.setPixelSize(static_cast<int>(Height));
    painter.save();
    painter.setFont(font);
    painter.translate(X, Y);
    // Qt turns clockwise for positive angles, hence the minus; translating first makes (X, Y) the
    // centre of the turn.
    painter.rotate(-Angle);
    painter.drawText(QPointF(0, 0), ToQString(Text));
    painter.restore();
}

} // namespace kvld

namespace kvld {

void TPainter32::CopyBitmap(const TBitmap32& Source, int X, int Y)
{
    QPainter& painter = FState->Painter;
    painter.save();
    // Source mode replaces the target pixels, alpha included, instead of blending.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(X, Y), Source.Image());
    painter.restore();
}

void TPainter32::StretchBitmap(const TBitmap32& Source, int Left, int Top, int Right, int Bottom)
{
    QPainter& painter = FState->Painter;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // This QRect constructor includes both corners: Left 10 and Right 20 cover pixels 10 to 19.
    painter.drawImage(QRect(QPoint(Left, Top), QPoint(Right - 1, Bottom - 1)), Source.Image());
    painter.restore();
}

} // namespace kvld
