/*
 * Offers the same set of drawing calls in two forms: one canvas paints on a bitmap, the other
 * appends a line of text for each drawing call to Calls. The bitmap canvas hands lines, bands and
 * polygons to its TCaBufferDraw, rectangles to the bitmap itself, and texts to the free functions
 * of the segment texts. The recording canvas paints nothing and measures texts by simple counting,
 * so its results depend on no font. GrowPolygon stands apart and only computes points.
 */
#include "Platform/Graphics/kvldShapeCanvas.h"

#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldSegmentTexts.h"
#include "Platform/Graphics/kvldStyledLines.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kvld {

// Each corner moves by (n1 + n2) * Distance / (1 + n1 . n2), where n1 and n2 are the unit normals
// of its two edges. This shifts both edges by Distance and keeps them parallel to their old
// course. At a right angle the dot product is 0, so a Distance of 2 moves the corner by 2 along
// each normal.
TArrayGPointF GrowPolygon(const TArrayGPointF& Points, double Distance)
{
    const std::size_t n = Points.size();
    // Fewer than three points enclose no area and come back unchanged.
    if (n < 3)
        return Points;
    double area = 0;
    for (std::size_t i = 0; i < n; ++i)
        area += Points[i].X * Points[(i + 1) % n].Y - Points[(i + 1) % n].X * Points[i].Y;
    const double side = area > 0 ? -1 : 1;
    const auto normal = [&](const TGPointF& A, const TGPointF& B) {
        const double length = std::hypot(B.X - A.X, B.Y - A.Y);
        // Two equal neighbouring points give a zero normal, so the corner moves by Distance along
        // the other edge's normal alone.
        return length > 0 ? TGPointF{side * (B.Y - A.Y) / length, -side * (B.X - A.X) / length} : TGPointF{};
    };
    TArrayGPointF grown(n);
    for (std::size_t i = 0; i < n; ++i) {
        const TGPointF& prev = Points[(i + n - 1) % n];
        const TGPointF& next = Points[(i + 1) % n];
        const TGPointF n1 = normal(prev, Points[i]), n2 = normal(Points[i], next);
        const double dot = 1 + n1.X * n2.X + n1.Y * n2.Y;
        // When the outline folds straight back the normals cancel and the divisor nears 0; the
        // plain Distance avoids that division. Above the limit nothing caps a sharp corner: a
        // divisor of 0.02 moves it 10 times Distance.
        const double k = dot > 1e-9 ? Distance / dot : Distance;
        grown[i] = {Points[i].X + (n1.X + n2.X) * k, Points[i].Y + (n1.Y + n2.Y) * k};
    }
    return grown;
}

// Only a reference to Bitmap is kept, so the bitmap must outlive the canvas.
TBitmapShapeCanvas::TBitmapShapeCanvas(TBitmap32& Bitmap) : FBitmap(Bitmap)
{
    FDraw.SetCheckVisible(true);
    FDraw.SetCheckOverflow(true);
}

void TBitmapShapeCanvas::DrawLine(TColor32 Color, double X1, double Y1, double X2, double Y2, TColor32 Fill,
                                  double Width)
{
    FDraw.DrawLine(FBitmap, Color, X1, Y1, X2, Y2, Fill, Width);
}

void TBitmapShapeCanvas::DrawDashedLine(TColor32 Color1, TColor32 Color2, double X1, double Y1, double X2, double Y2)
{
    FDraw.DrawDashedLine(FBitmap, Color1, Color2, X1, Y1, X2, Y2);
}

void TBitmapShapeCanvas::DrawBandSides(TColor32 Color, double X1, double Y1, double X2, double Y2, double Width)
{
    FDraw.DrawDoubleLine(FBitmap, Color, X1, Y1, X2, Y2, Width);
}

void TBitmapShapeCanvas::DrawPolygon(const TArrayGPointF& Points, TColor32 Outline, TColor32 Fill)
{
    if (!Points.empty())
        FDraw.DrawPolygon(FBitmap, Points.data(), static_cast<int>(Points.size()), Outline, Fill);
}

void TBitmapShapeCanvas::FillRect(const TRect& Rect, TColor32 Color)
{
    FBitmap.FillRectS(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom, Color);
}

void TBitmapShapeCanvas::FrameRect(const TRect& Rect, TColor32 Color)
{
    // An empty or inverted rectangle has no inside; the lines below would otherwise land outside
    // it.
    if (Rect.Right <= Rect.Left || Rect.Bottom <= Rect.Top)
        return;
    // Right and Bottom lie just outside the rectangle, hence the - 1: a rectangle from 0 to 10
    // gets its right side at 9.
    FBitmap.HorzLineS(Rect.Left, Rect.Top, Rect.Right - 1, Color);
    FBitmap.HorzLineS(Rect.Left, Rect.Bottom - 1, Rect.Right - 1, Color);
    FBitmap.VertLineS(Rect.Left, Rect.Top, Rect.Bottom - 1, Color);
    FBitmap.VertLineS(Rect.Right - 1, Rect.Top, Rect.Bottom - 1, Color);
}

// Across comes before Along here, but the free function takes them the other way round. The kvld::
// prefix is needed because the member of the same name hides that function.
void TBitmapShapeCanvas::DrawTextAlongSegment(double X1, double Y1, double X2, double Y2, double Across,
                                              double Along, int Alignment, const TTextFont& Font,
                                              std::string_view Text)
{
    // Pixels are the segment's own units at scale 1.
    kvld::DrawTextAlongSegment(FBitmap, {X1, Y1}, {X2, Y2}, 0, 0, 0, 0, 1, Text, Font, Alignment, Along, Across);
}

void TBitmapShapeCanvas::DrawRotatedText(double X, double Y, double Angle, const TTextFont& Font,
                                         std::string_view Text)
{
    int height = 0;
    int width = 0;
    // The measured height goes on as TotalHeight; with 0 the lines of a text would be drawn on top
    // of each other.
    MeasureTextLines(Text, Font, height, width);
    kvld::DrawRotatedText(FBitmap, static_cast<int>(X), static_cast<int>(Y), Angle, height, Text, Font);
}

void TBitmapShapeCanvas::DrawTextInRect(const TRect& Rect, std::string_view Text, const TTextFont& Font,
                                        int Alignment)
{
    // DrawTextInRect folds "&&" into "&" and drops a single sign, so the raw text is escaped
    // first.
    kvld::DrawTextInRect(FBitmap, Rect, AlignmentTextFlags(Alignment), EscapeAmpersands(Text), Font);
}

TTextExtent TBitmapShapeCanvas::MeasureText(std::string_view Text, const TTextFont& Font)
{
    return MeasureTextLines(Text, Font);
}

void TBitmapShapeCanvas::DrawPicture(const TBitmap32& Picture, double X, double Y, double Zoom, double Angle)
{
    const double width = Picture.Width() * Zoom;
    // The test comes before the turned copy is made, so a picture out of view costs little. It
    // uses the width of the unturned picture.
    if (Picture.Width() == 0 || Picture.Height() == 0 || !TCaBufferDraw::IsPointVisible(FBitmap, width / 2, X, Y))
        return;
    // A turned picture is drawn from a turned copy, freed afterwards.
    const QImage image = Angle == 0 ? Picture.Image() : Picture.Image().transformed(QTransform().rotate(-Angle));
    // The size is taken from the turned image, whose box differs from the picture's: 40 x 20
    // turned by 90 degrees becomes 20 x 40, drawn from (X - 10, Y - 20) at Zoom 1, so the centre
    // stays on (X, Y).
    const double w = image.width() * Zoom;
    const double h = image.height() * Zoom;
    QPainter painter(&FBitmap.Image());
    painter.drawImage(QRectF(X - w / 2, Y - h / 2, w, h), image);
}

namespace {

// Eight digits with leading zeros give each colour the same length; the text takes 10 characters
// and the closing zero.
std::string Hex(TColor32 Color)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(Color));
    return text;
}

// Each number brings its own leading space, so the result is appended directly to a name or
// colour.
std::string Numbers(std::initializer_list<double> Values)
{
    std::string text;
    for (const double value : Values)
        text += " " + FloatToStr(value);
    return text;
}

std::string RectText(const TRect& Rect) { return Numbers({double(Rect.Left), double(Rect.Top), double(Rect.Right), double(Rect.Bottom)}); }

} // namespace

void TRecordingShapeCanvas::DrawLine(TColor32 Color, double X1, double Y1, double X2, double Y2, TColor32 Fill,
                                     double Width)
{
    // Width is written before the points, unlike the parameter order. A line of width 1 from (0,
    // 0) to (10, 0) ends in " 1 0 0 10 0".
    Calls.push_back("Line " + Hex(Color) + " " + Hex(Fill) + Numbers({Width, X1, Y1, X2, Y2}));
}

void TRecordingShapeCanvas::DrawDashedLine(TColor32 Color1, TColor32 Color2, double X1, double Y1, double X2,
                                           double Y2)
{
    Calls.push_back("Dashed " + Hex(Color1) + " " + Hex(Color2) + Numbers({X1, Y1, X2, Y2}));
}

void TRecordingShapeCanvas::DrawBandSides(TColor32 Color, double X1, double Y1, double X2, double Y2, double Width)
{
    Calls.push_back("Band " + Hex(Color) + Numbers({Width, X1, Y1, X2, Y2}));
}

// An empty polygon is still recorded, with its two colours and no points, though the bitmap canvas
// skips it. FrameRect likewise records empty rectangles.
void TRecordingShapeCanvas::DrawPolygon(const TArrayGPointF& Points, TColor32 Outline, TColor32 Fill)
{
    std::string text = "Polygon " + Hex(Outline) + " " + Hex(Fill);
    for (const TGPointF& p : Points)
        text += Numbers({p.X, p.Y});
    Calls.push_back(text);
}

void TRecordingShapeCanvas::FillRect(const TRect& Rect, TColor32 Color)
{
    Calls.push_back("Fill " + Hex(Color) + RectText(Rect));
}

void TRecordingShapeCanvas::FrameRect(const TRect& Rect, TColor32 Color)
{
    Calls.push_back("Frame " + Hex(Color) + RectText(Rect));
}

void TRecordingShapeCanvas::DrawTextAlongSegment(double X1, double Y1, double X2, double Y2, double Across,
                                                 double Along, int Alignment, const TTextFont& Font,
                                                 std::string_view Text)
{
    // The text is written as it stands, without quotes, so its spaces and line breaks end up in
    // the record. The font's colour appears as a decimal number, not through Hex.
    Calls.push_back("TextAlong " + std::string(Text) + " " + Font.Name + Numbers({double(Font.Size), double(Font.Color), X1, Y1, X2, Y2, Across, Along, double(Alignment)}));
}

void TRecordingShapeCanvas::DrawRotatedText(double X, double Y, double Angle, const TTextFont& Font,
                                            std::string_view Text)
{
    Calls.push_back("TextTurned " + std::string(Text) + " " + Font.Name + Numbers({double(Font.Size), double(Font.Color), X, Y, Angle}));
}

void TRecordingShapeCanvas::DrawTextInRect(const TRect& Rect, std::string_view Text, const TTextFont& Font,
                                           int Alignment)
{
    // The font's colour is not part of this record, unlike in the other two text calls.
    Calls.push_back("TextIn " + std::string(Text) + " " + Font.Name + Numbers({double(Font.Size), double(Alignment)}) + RectText(Rect));
}

// Only LF starts a new line, and CR takes no width. With the default sizes "ab\r\ncde" measures 3
// * 8 = 24 by 2 * 14 = 28, and an empty text 0 by 14. A character of several bytes counts once for
// each byte.
TTextExtent TRecordingShapeCanvas::MeasureText(std::string_view Text, const TTextFont&)
{
    int lines = 1;
    std::size_t widest = 0;
    std::size_t width = 0;
    for (const char c : Text)
        if (c == '\n') {
            ++lines;
            width = 0;
        } else if (c != '\r') {
            widest = std::max(widest, ++width);
        }
    return {static_cast<int>(widest) * CharWidth, lines * LineHeight};
}

void TRecordingShapeCanvas::DrawPicture(const TBitmap32& Picture, double X, double Y, double Zoom, double Angle)
{
    // Only the picture's size identifies it; its pixels are not recorded.
    Calls.push_back("Picture " + std::to_string(Picture.Width()) + "x" + std::to_string(Picture.Height())
                    + Numbers({X, Y, Zoom, Angle}));
}

// Answers copies in the order of the calls. The match is on the bare start of the line, so "Text"
// finds TextAlong, TextTurned and TextIn alike.
std::vector<std::string> TRecordingShapeCanvas::CallsStartingWith(std::string_view Prefix) const
{
    std::vector<std::string> found;
    std::copy_if(Calls.begin(), Calls.end(), std::back_inserter(found),
                 [&](const std::string& Call) { return Call.starts_with(Prefix); });
    return found;
}

} // namespace kvld
