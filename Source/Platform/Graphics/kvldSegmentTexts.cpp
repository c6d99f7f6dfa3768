/*
 * Places texts next to or along a line segment and paints them on a bitmap through Qt. The segment
 * draw functions share one order: MeasureTextLines finds the text's box in pixels, a Place
 * function turns segment and box into a TTextPlacement, and DrawPlaced paints it, turned or
 * upright. The placements are plain arithmetic and need neither font nor bitmap. Ampersands pass
 * through a pair of steps, EscapeAmpersands doubling them and ShownText folding them back just
 * before Qt draws, so a string must be escaped exactly once on its way.
 */
#include "Platform/Graphics/kvldSegmentTexts.h"

#include "Platform/Graphics/kvldColorConvert.h"
#include "Platform/Graphics/kvldQtColor.h"
#include "Platform/Graphics/kvldQtFont.h"
#include "Platform/Graphics/kvldStyledLines.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <numbers>
#include <vector>

namespace kvld {
namespace {

// C and S are the x and y steps of one unit along the segment. The defaults serve a segment of no
// length, which is thus treated as pointing right.
struct TDirection {
    double Angle = 0; // degrees in [0, 360)
    double C = 1;
    double S = 0;
};

TDirection DirectionOf(TGPointF P1, TGPointF P2)
{
    const double length = std::hypot(P2.X - P1.X, P2.Y - P1.Y);
    // Dividing by a zero length would give NaN, which the placements would then cast to int.
    if (length == 0)
        return {};
    return {GetSegmentAngle(P1.X, P1.Y, P2.X, P2.Y), (P2.X - P1.X) / length, (P2.Y - P1.Y) / length};
}

TTextPlacement Truncated(double X, double Y, double Angle)
{
    return {static_cast<int>(X), static_cast<int>(Y), Angle};
}

// The platform's text output shows "&&" as one "&" and takes a single "&" as
// the mark of the next letter, which it does not show.
QString ShownText(std::string_view Escaped)
{
    std::string shown;
    shown.reserve(Escaped.size());
    // "a&&b&c" becomes "a&bc": the pair yields one sign, the extra index step skipping its
    // partner, while a single sign is dropped, also at the end of the text.
    for (std::size_t i = 0; i < Escaped.size(); ++i) {
        if (Escaped[i] != '&')
            shown += Escaped[i];
        else if (i + 1 < Escaped.size() && Escaped[i + 1] == '&')
            shown += Escaped[++i];
    }
    return ToQString(shown);
}

// CR, LF and CR LF each end one line. There is at least one piece, and a break at the very end
// adds an empty one. The pieces are views into Text and must not outlive it.
std::vector<std::string_view> SplitLines(std::string_view Text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] != '\r' && Text[i] != '\n')
            continue;
        lines.push_back(Text.substr(start, i - start));
        if (Text[i] == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    lines.push_back(Text.substr(start));
    return lines;
}

int SignOf(double Value)
{
    if (std::abs(Value) < 1e-6)
        return 0;
    return Value > 0 ? 1 : -1;
}

// The sine or cosine of a right angle comes out near 1e-16 instead of 0; this makes it a true 0.
double Snapped(double Value)
{
    return std::abs(Value) < 1e-8 ? 0 : Value;
}

// Step 6 of the segment texts: turned, or unrotated in its box.
void DrawPlaced(TBitmap32& Bitmap, const TTextPlacement& Place, int Width, int Height, int Alignment,
                std::string_view Text, const TTextFont& Font)
{
    // The comparison is exact: a segment pointing left arrives as 180 + 180 = 360 and takes the
    // turned path, where Alignment plays no part. DrawRotatedText gets the raw text because it
    // escapes each line itself, while DrawTextInRect expects escaped text.
    if (Place.Angle != 0)
        DrawRotatedText(Bitmap, Place.X, Place.Y, Place.Angle, Height, Text, Font);
    else
        DrawTextInRect(Bitmap, TRect{Place.X, Place.Y, Place.X + Width, Place.Y + Height},
                       AlignmentTextFlags(Alignment), EscapeAmpersands(Text), Font);
}

} // namespace

int AlignmentTextFlags(int Alignment)
{
    constexpr int kWordBreak = 0x10;
    // Codes and flag bits are numbered differently: code 1 becomes flag 2 (right), code 2 becomes
    // flag 1 (centre). A code passed directly as flags would swap the two.
    switch (Alignment) {
    case 0:
        return kWordBreak;
    case 1:
        return 2 | kWordBreak;
    default:
        return 1 | kWordBreak;
    }
}

// The answer is the text's top left corner: a base point on the segment, moved by along in the
// direction (C, S) and by out along the normal (S, -C). Take P1 (0, 0), P2 (100, 0), Scale 2, a 40
// x 20 box, code 0, OffsetAcross 4 and all other offsets 0: h is 10, across is 2, out is 12, and
// the corner lands on (0, -24). The text's bottom is then 4 pixels above the line.
TTextPlacement PlaceTextAlongSegment(TGPointF P1, TGPointF P2, double OriginX, double OriginY, double ViewX,
                                     double ViewY, double Scale, double Width, double Height, int Alignment,
                                     double OffsetAlong, double OffsetAcross)
{
    TDirection d = DirectionOf(P1, P2);
    const TGPointF m{(P1.X + P2.X) / 2, (P1.Y + P2.Y) / 2};
    // Box and offsets arrive in pixels but the points in model units; dividing here lets the last
    // line scale everything together. Scale must not be 0.
    const double w = Width / Scale;
    const double h = Height / Scale;
    const double e = OffsetAlong / Scale;
    const double across = OffsetAcross / Scale;
    const double nx = d.S;
    const double ny = -d.C;
    double along = 0;
    double out = 0;
    TGPointF base = m;
    if (d.Angle < 90 || d.Angle > 270) {
        out = h + across;
        switch (Alignment) {
        case 0: base = P1; along = e; break;
        case 1: base = P2; along = -(w + e); break;
        // Centred texts ignore OffsetAlong.
        default: base = m; along = -w / 2; break;
        }
    } else {
        // Turned over, the text starts at the far end of its box, so along gains a width and out
        // loses the height. With the example above reversed, P1 (100, 0) to P2 (0, 0), along is 20
        // and out is 2, which gives (160, 4): the text fills 160 to 200 and still touches P1.
        d.Angle += 180;
        out = across;
        switch (Alignment) {
        case 0: base = P1; along = w + e; break;
        case 1: base = P2; along = -e; break;
        default: base = m; along = w / 2; break;
        }
    }
    const double x = base.X + along * d.C + out * nx;
    const double y = base.Y + along * d.S + out * ny;
    return Truncated((OriginX + x) * Scale - ViewX, (OriginY + y) * Scale - ViewY, d.Angle);
}

// Only the box is divided by Scale, since Distance is already in model units and Anchor in pixels.
// For a segment pointing right, Anchor (100, 100), Scale 2, a 40 x 10 box and Distance 3: along is
// -10, out is 5 + 3 = 8, and the corner is (80, 84), its bottom 6 pixels above the anchor.
TTextPlacement PlaceSegmentLabel(TGPointF P1, TGPointF P2, TGPointF Anchor, double Scale, double Width, double Height,
                                 double Distance)
{
    TDirection d = DirectionOf(P1, P2);
    const double w = Width / Scale;
    const double g = Height / Scale;
    double along = -w / 2;
    double out = g + Distance;
    // Exactly 90 and 270 degrees stay unturned here, while PlaceTextAlongSegment turns them over.
    if (d.Angle > 90 && d.Angle < 270) {
        along = w / 2;
        out = Distance;
        d.Angle += 180;
    }
    return Truncated(Anchor.X + Scale * (along * d.C + out * d.S), Anchor.Y + Scale * (along * d.S - out * d.C),
                     d.Angle);
}

TTextPlacement PlaceTextBesideSegment(TGPointF P1, TGPointF P2, int Alignment, double Width, double Height)
{
    TDirection d = DirectionOf(P1, P2);
    const TGPointF m{(P1.X + P2.X) / 2, (P1.Y + P2.Y) / 2};
    double x = 0;
    double y = 0;
    // The limits reach half a degree past the vertical on both sides, so nearly upright segments
    // count as turned over too.
    if (d.Angle >= 89.5 && d.Angle <= 270.5) {
        switch (Alignment) {
        case 0: x = P1.X + Width * d.C; y = P1.Y + Width * d.S; break;
        case 1: x = P2.X; y = P2.Y; break;
        case 2: x = m.X + Width / 2 * d.C - Height / 2 * d.S; y = m.Y + Width / 2 * d.S + Height / 2 * d.C; break;
        // An unknown code leaves the corner at (0, 0) instead of centring the text.
        default: break;
        }
        d.Angle += 180;
    } else {
        switch (Alignment) {
        case 0: x = P1.X + Height / 2 * d.S; y = P1.Y - Height / 2 * d.C; break;
        case 1: x = P2.X - Width * d.C + Height * d.S; y = P2.Y - Width * d.S - Height * d.C; break;
        // Code 2 puts the box's centre on the midpoint: for (0, 50) to (100, 50) and a 40 x 10 box
        // the corner is (30, 45), and the reversed segment gives the same corner.
        case 2: x = m.X - Width / 2 * d.C + Height / 2 * d.S; y = m.Y - Width / 2 * d.S - Height / 2 * d.C; break;
        default: break;
        }
    }
    return Truncated(x, y, d.Angle);
}

int MeasureTextLines(std::string_view Text, const TTextFont& Font, int& Height, int& Width)
{
    Height = 0;
    Width = 0;
    // Without fonts both sizes stay 0 and only the line count is of use.
    if (!HasFonts())
        return Text.find("\r\n") == std::string_view::npos ? 1 : static_cast<int>(SplitLines(Text).size());
    const QFontMetrics metrics(QFontOf(Font));
    if (Text.find("\r\n") == std::string_view::npos) {
        Width = metrics.horizontalAdvance(ToQString(Text));
        Height = metrics.height();
        return 1;
    }
    int count = 0;
    // A CR LF at the very end leaves one more empty piece, so "ab\r\n" counts as two lines and is
    // twice as high.
    for (std::size_t start = 0;;) {
        const std::size_t end = Text.find("\r\n", start);
        const std::string_view piece = Text.substr(start, end == std::string_view::npos ? Text.size() - start : end - start);
        Width = std::max(Width, metrics.horizontalAdvance(ToQString(piece)));
        ++count;
        if (end == std::string_view::npos)
            break;
        start = end + 2;
    }
    Height = count * metrics.height();
    return count;
}

void DrawTextInRect(TBitmap32& Bitmap, const TRect& Rect, int Flags, std::string_view Text, const TTextFont& Font)
{
    if (!HasFonts())
        return;
    int alignment = Qt::AlignLeft;
    // The right flag is tested first and wins if both alignment bits are set.
    if (Flags & 2)
        alignment = Qt::AlignRight;
    else if (Flags & 1)
        alignment = Qt::AlignHCenter;
    if (Flags & 0x10)
        alignment |= Qt::TextWordWrap;
    QPainter painter(&Bitmap.Image());
    painter.setFont(QFontOf(Font));
    painter.setPen(WinColorToQColor(Font.Color));
    painter.drawText(QRect(Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top),
                     alignment | Qt::AlignTop, ShownText(Text));
}

void DrawRotatedText(TBitmap32& Bitmap, int X, int Y, double Angle, int TotalHeight, std::string_view Text,
                     const TTextFont& Font, int LineShift)
{
    if (!HasFonts())
        return;
    // Tenths of a degree, as the platform's fonts turn.
    const double turned = std::trunc(Angle * 10) / 10;
    const double radians = Angle * std::numbers::pi / 180;
    // Turned counter-clockwise, a text has its next line towards (sine, cosine) on the screen; the
    // steps at the end of the loop rely on this.
    const double sine = Snapped(std::sin(radians));
    const double cosine = Snapped(std::cos(radians));
    const std::vector<std::string_view> lines = SplitLines(Text);
    // LineShift moves the start by whole signs, not by projection: at 0 degrees only X moves, at
    // 90 only Y, at 45 both by the full amount.
    X += static_cast<int>(std::lround(LineShift * SignOf(cosine)));
    Y += static_cast<int>(std::lround(LineShift * SignOf(-sine)));
    const QFont font = QFontOf(Font);
    const QFontMetrics metrics(font);
    QPainter painter(&Bitmap.Image());
    painter.setFont(font);
    painter.setPen(WinColorToQColor(Font.Color));
    const double step = lines.empty() ? 0 : static_cast<double>(TotalHeight) / static_cast<double>(lines.size());
    for (const std::string_view line : lines) {
        // Saving and restoring keeps the turn of one line from adding to the next.
        painter.save();
        painter.translate(X, Y);
        // Counter-clockwise on the screen, the reference point at the text's top left.
        painter.rotate(-turned);
        // Qt places text by its baseline, so the ascent brings the top of the line to the
        // reference point.
        painter.drawText(QPointF(0, metrics.ascent()), ShownText(EscapeAmpersands(line)));
        painter.restore();
        // Each step is rounded before it is added. At 90 degrees, two lines with TotalHeight 30
        // lie 15 pixels apart in X and share Y.
        X += static_cast<int>(std::lround(step * sine));
        Y += static_cast<int>(std::lround(step * cosine));
    }
}

void DrawTextAlongSegment(TBitmap32& Bitmap, TGPointF P1, TGPointF P2, double OriginX, double OriginY, double ViewX,
                          double ViewY, double Scale, std::string_view Text, const TTextFont& Font, int Alignment,
                          double OffsetAlong, double OffsetAcross)
{
    int height = 0;
    int width = 0;
    MeasureTextLines(Text, Font, height, width);
    const TTextPlacement place = PlaceTextAlongSegment(P1, P2, OriginX, OriginY, ViewX, ViewY, Scale, width, height,
                                                       Alignment, OffsetAlong, OffsetAcross);
    DrawPlaced(Bitmap, place, width, height, Alignment, Text, Font);
}

void DrawSegmentLabel(TBitmap32& Bitmap, TGPointF P1, TGPointF P2, TGPointF Anchor, double Scale, std::string_view Text,
                      const TTextFont& Font, int Alignment, double Distance)
{
    int height = 0;
    int width = 0;
    MeasureTextLines(Text, Font, height, width);
    DrawPlaced(Bitmap, PlaceSegmentLabel(P1, P2, Anchor, Scale, width, height, Distance), width, height, Alignment,
               Text, Font);
}

void DrawTextBesideSegment(TBitmap32& Bitmap, TGPointF P1, TGPointF P2, int Alignment, const TTextFont& Font,
                           std::string_view Text)
{
    int height = 0;
    int width = 0;
    MeasureTextLines(Text, Font, height, width);
    DrawPlaced(Bitmap, PlaceTextBesideSegment(P1, P2, Alignment, width, height), width, height, Alignment, Text,
               Font);
}

void DrawCenteredText(TBitmap32& Bitmap, std::string_view Text, TColor32 Color, std::string_view FontName,
                      int FontSize, double CentreX, double CentreY)
{
    const TTextFont font{std::string(FontName), FontSize, WinColor(Color)};
    int height = 0;
    int width = 0;
    MeasureTextLines(Text, font, height, width);
    const int left = static_cast<int>(CentreX - width / 2.0);
    const int top = static_cast<int>(CentreY - height / 2.0);
    DrawTextInRect(Bitmap, TRect{left, top, left + width, top + height}, AlignmentTextFlags(2),
                   EscapeAmpersands(Text), font);
}

void DrawCenteredScaledText(TBitmap32& Bitmap, std::string_view Text, TColor32 Color, std::string_view FontName,
                            double CentreX, double CentreY, double Scale)
{
    DrawCenteredText(Bitmap, Text, Color, FontName, static_cast<int>(9 * Scale), CentreX, CentreY);
}

void CanvasTextRectEscaped(TBitmap32& Bitmap, const TRect& Rect, std::string& Text, int Flags, const TTextFont& Font)
{
    // Text changes for the caller: using the same string in a second call doubles its signs again,
    // and "&" then shows as "&&".
    Text = EscapeAmpersands(Text);
    DrawTextInRect(Bitmap, Rect, Flags, Text, Font);
}

void CanvasTextOutEscaped(TBitmap32& Bitmap, int X, int Y, std::string_view Text, const TTextFont& Font)
{
    if (!HasFonts())
        return;
    const QFont font = QFontOf(Font);
    QPainter painter(&Bitmap.Image());
    painter.setFont(font);
    painter.setPen(WinColorToQColor(Font.Color));
    painter.drawText(QPointF(X, Y + QFontMetrics(font).ascent()), ShownText(EscapeAmpersands(Text)));
}

} // namespace kvld
