/*
 * Draws styled lines, circles and arcs on a bitmap, turns whole bitmaps, and supplies the segment
 * angle and ampersand doubling that the text functions build on. Lines go through a TCaBufferDraw
 * made for each call, while circles and arcs are chains of short chords painted by DrawChords.
 * Angles are in degrees except in RotateBitmap, which takes radians.
 */
#include "Platform/Graphics/kvldStyledLines.h"

#include "Platform/Graphics/kvldQtColor.h"
#include "Platform/Graphics/unCaBufferDraw.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace kvld {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr TColor32 kWhite = 0xFFFFFFFF;

// Chords through the points of whole degrees From..To, each point given by Point.
template <class F> void DrawChords(TBitmap32& Bitmap, TColor32 Color, int From, int To, F Point)
{
    QPainter painter(&Bitmap.Image());
    painter.setPen(QPen(ToQColor(Color), 1));
    QPoint previous = Point(From);
    for (int i = From + 1; i <= To; ++i) {
        const QPoint next = Point(i);
        painter.drawLine(previous, next);
        previous = next;
    }
}

// In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
int RoundOffset(double Value) { return static_cast<int>(std::nearbyint(Value)); }

} // namespace

double GetSegmentAngle(double X1, double Y1, double X2, double Y2)
{
    if (X1 == X2 && Y1 == Y2)
        return 0;
    double angle = std::atan2(Y2 - Y1, X2 - X1) / kDegree;
    if (angle < 0)
        angle += 360;
    // Adding 360 to a tiny negative angle can round to exactly 360; answering 0 keeps the range
    // below 360.
    return angle >= 360 ? 0 : angle;
}

std::string EscapeAmpersands(std::string_view Text)
{
    std::string out;
    out.reserve(Text.size());
    for (const char c : Text) {
        out += c;
        if (c == '&')
            out += '&';
    }
    return out;
}

void DrawStyledLine(TBitmap32& Bitmap, TColor32 Color, std::string_view Style, double X1, double Y1, double X2,
                    double Y2)
{
    TCaBufferDraw draw;
    draw.SetCheckVisible(true);
    draw.SetCheckOverflow(true);
    // The style is compared byte for byte, and an unknown name gives a solid line. Gaps are drawn
    // in white, so they cover what lies beneath.
    if (Style == "虚线") {
        draw.DrawDashedLine(Bitmap, kWhite, Color, X1, Y1, X2, Y2);
    } else if (Style == "点划线") {
        // One period is 64 pixels: 59 in Color, 2 white, 1 in Color, 2 white.
        TArrayOfColor32 pattern(59, Color);
        pattern.insert(pattern.end(), {kWhite, kWhite, Color, kWhite, kWhite});
        draw.DrawPatternLine(Bitmap, pattern, X1, Y1, X2, Y2);
    } else {
        draw.DrawLine(Bitmap, Color, X1, Y1, X2, Y2, Color, 0);
    }
}

void DrawCircleOnCanvas(TBitmap32& Bitmap, TColor32 Color, double CentreX, double CentreY, double Radius)
{
    const int cx = static_cast<int>(std::trunc(CentreX));
    const int cy = static_cast<int>(std::trunc(CentreY));
    const double r = std::trunc(Radius);
    // Runs clockwise from the top; degree 360 meets degree 0 again and closes the ring.
    DrawChords(Bitmap, Color, 0, 360, [&](int I) {
        return QPoint(cx + RoundOffset(r * std::sin(I * kDegree)), cy - RoundOffset(r * std::cos(I * kDegree)));
    });
}

void DrawArcOnCanvas(TBitmap32& Bitmap, int Start, int End, double CentreX, double CentreY, double Radius,
                     TColor32 Color)
{
    const int cx = static_cast<int>(std::trunc(CentreX));
    const int cy = static_cast<int>(std::trunc(CentreY));
    const double r = std::trunc(Radius);
    // Runs counter-clockwise from the right. Start must be below End: an arc across 0 is 350 to
    // 370, while 350 to 10 draws nothing.
    DrawChords(Bitmap, Color, Start, End, [&](int T) {
        return QPoint(cx + RoundOffset(r * std::cos(T * kDegree)), cy - RoundOffset(r * std::sin(T * kDegree)));
    });
}

std::unique_ptr<TBitmap32> RotateBitmap(const TBitmap32& Bitmap, double Angle)
{
    const double c = std::abs(std::cos(Angle));
    const double s = std::abs(std::sin(Angle));
    const double width = Bitmap.Width();
    const double height = Bitmap.Height();
    const double newWidth = c * width + s * height;
    const double newHeight = c * height + s * width;
    // The small addition keeps a size such as 19.9999999999 from being cut to 19.
    auto rotated = std::make_unique<TBitmap32>(static_cast<int>(std::trunc(newWidth + 1e-9)),
                                               static_cast<int>(std::trunc(newHeight + 1e-9)));
    QPainter painter(&rotated->Image());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QTransform turn;
    // Qt applies these in reverse: the picture's centre moves to the origin, turns there, then
    // moves to the new centre.
    turn.translate(newWidth / 2, newHeight / 2);
    turn.rotate(Angle / kDegree);
    turn.translate(-width / 2, -height / 2);
    painter.setTransform(turn);
    painter.drawImage(QPointF(0, 0), Bitmap.Image());
    return rotated;
}

} // namespace kvld
