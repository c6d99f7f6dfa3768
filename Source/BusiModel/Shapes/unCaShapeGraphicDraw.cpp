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

namespace {

// Alpha mask only: DrawGrip ORs it into both of its colours, so a frame or fill passed with a
// lower alpha still paints solid.
constexpr kvld::TColor32 kOpaque = 0xFF000000;
// Dimension strokes and their ticks; the tick line is the platform's $008000
// at alpha 200.
constexpr kvld::TColor32 kDimensionColor = 0xFF1D7F03;
constexpr kvld::TColor32 kTickOutline = 0xFF1C5500;
constexpr kvld::TColor32 kTickFill = 0xC81C5500;
constexpr kvld::TColor32 kTickLine = 0xC8008000;

// More than 1e-6 apart in X or in Y.
bool Differ(const GPointF& A, const GPointF& B) { return std::abs(A.X - B.X) > 1e-6 || std::abs(A.Y - B.Y) > 1e-6; }

} // namespace

namespace kvld {

::TArrayGPointF ExpandVertices(TCaPointList* Points, bool Scaled, std::vector<int>* RunEnds)
{
    // A null list counts as an empty shape: the bounds loop then has nothing to visit and the
    // extremes keep their starting values.
    if (!Points)
        return {};
    ::TArrayGPointF array(static_cast<std::size_t>(Points->GetExpandedCount()));
    // Write cursor shared by the append calls. The array is sized up front from GetExpandedCount
    // and cut back to the cursor at the end, so slots that were not filled never reach the caller.
    int pos = 0;
    for (int i = 0; i < Points->GetCount(); ++i) {
        if (Scaled)
            Points->AppendScaledPointToArray(array, i, pos);
        else
            Points->AppendPointToArray(array, i, pos);
        // Records, for each source point, the index one past its last vertex. Points that expand
        // to 1, 3 and 1 vertices give 1, 4, 5. Entries are appended, so anything already in the
        // vector stays in front.
        if (RunEnds)
            RunEnds->push_back(pos);
    }
    array.resize(static_cast<std::size_t>(pos));
    return array;
}

double SumEdgeLengths(const ::TArrayGPointF& Points, int Digits)
{
    double sum = 0;
    // Each edge is rounded before it is added, so the total agrees with the edge lengths shown one
    // by one: two edges of 1.4 rounded to whole units total 2, not 3. No closing edge is added,
    // and fewer than two points give 0.
    for (std::size_t i = 1; i < Points.size(); ++i)
        sum += RoundToDigit(std::hypot(Points[i].X - Points[i - 1].X, Points[i].Y - Points[i - 1].Y),
                            static_cast<std::int8_t>(Digits));
    return sum;
}

TColor32 WithAlpha(TColor32 Color, int Alpha)
{
    // Without the clamp an alpha of 300 would lose its high bit in the shift and come out as 44;
    // clamped, it becomes 255.
    return (Color & 0x00FFFFFF) | TColor32(std::clamp(Alpha, 0, 255)) << 24;
}

TColor32 GreyOf(TColor32 Color)
{
    const int r = RedComponent(Color), g = GreenComponent(Color), b = BlueComponent(Color);
    // The weights are 5/16 red, 9/16 green and 1/8 blue, in integer divisions that each truncate.
    // Pure white therefore gives 63 + 15 + 127 + 15 + 31 = 251, not 255.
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
    // The extremes start inverted so that the first vertex replaces all four. With no sheet or no
    // vertices they stay that way, and a minimum above its maximum tells the caller that there are
    // no bounds.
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
    // Each side is mapped back by itself and nothing reorders them: Top comes from the smallest
    // image Y, whichever way the sheet's Y axis runs. Without a sheet the inverted extremes pass
    // through untouched.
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
    // Without a sheet, model coordinates serve as image coordinates unchanged.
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
    // The offsets are scaled per axis before the length is taken, because the two scales may
    // differ: an offset of (3, 8) at scales 2 and 1 becomes (6, 8) and measures 10.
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
    const auto grip = [&](const TCaPoint& Point, kvld::TColor32 Fill) {
        const GPointF at = ModelToScreen(Point.GetX(), Point.GetY(), View);
        DrawGrip(Canvas, std::round(at.X), std::round(at.Y), kvld::kOpaqueBlack, Fill);
    };
    // Two passes, so that selected grips are painted last and stay visible where they overlap
    // unselected ones.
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
    // A and B go straight to the view transform, without the sheet mapping that ModelToScreen
    // applies, so they must already be in the view's world coordinates.
    const std::string text = kvld::FloatToStr(GetSheetDistance(A, B)) + "mm";
    Canvas.DrawTextAlongSegment(kvld::WorldToScreenX(A.X, View), kvld::WorldToScreenY(A.Y, View),
                                kvld::WorldToScreenX(B.X, View), kvld::WorldToScreenY(B.Y, View), 5, 0, 2, Font,
                                text);
}

void TCaShapeGraphic::DrawDimensionLine(kvld::IShapeCanvas& Canvas, const GPointF& A, const GPointF& B,
                                        double Length, const kvld::TTextFont& Font, const kvld::TViewTransform& View)
{
    // This is the drawn length, used to normalise the direction; the parameter Length is only
    // printed. The test below keeps both divisions away from zero.
    const double length = std::hypot(B.X - A.X, B.Y - A.Y);
    if (length <= 0 || View.Scale == 0)
        return;
    // Dividing by the scale holds the offset at 10 pixels at any zoom: at scale 2 it is 5 world
    // units.
    const double shift = 10 / View.Scale;
    // The direction from A to B turned by a right angle. For A (0, 0), B (4, 0) and a shift of 5
    // it is (0, 5), so swapping A and B puts the dimension on the other side.
    const GPointF across{-(B.Y - A.Y) / length * shift, (B.X - A.X) / length * shift};
    const GPointF a{A.X + across.X, A.Y + across.Y}, b{B.X + across.X, B.Y + across.Y};
    const double ax = kvld::WorldToScreenX(a.X, View), ay = kvld::WorldToScreenY(a.Y, View);
    const double bx = kvld::WorldToScreenX(b.X, View), by = kvld::WorldToScreenY(b.Y, View);
    if (Differ(a, b)) {
        // The ticks come first because they also draw a translucent line from a to b, which the
        // dimension line must cover.
        DrawDimensionTicks(Canvas, a, b, 10, View);
        DrawDimensionArrow(Canvas, a, b, kDimensionColor, View);
    }
    Canvas.DrawTextAlongSegment(ax, ay, bx, by, -20, 0, 2, Font, kvld::FloatToStr(Length) + "mm");
}

void TCaShapeGraphic::DrawGrip(kvld::IShapeCanvas& Canvas, double X, double Y, kvld::TColor32 Frame,
                               kvld::TColor32 Fill)
{
    // PointSize is half the side of the box: a size of 3 at (10, 20) spans 7 to 13 and 17 to 23.
    const int half = kvld::ShapeDrawSettings().PointSize;
    const int x = static_cast<int>(std::lround(X)), y = static_cast<int>(std::lround(Y));
    const kvld::TRect box{x - half, y - half, x + half, y + half};
    // The fill goes first; in the other order it would paint over the frame.
    Canvas.FillRect(box, Fill | kOpaque);
    Canvas.FrameRect(box, Frame | kOpaque);
}

void TCaShapeGraphic::DrawCrossGrip(kvld::IShapeCanvas& Canvas, double X, double Y, kvld::TColor32 Frame,
                                    kvld::TColor32 Fill, bool Highlight)
{
    constexpr int kCrossHalf = 10;
    DrawGrip(Canvas, X, Y, Frame, Highlight ? kvld::kOpaqueRed : Fill);
    const double x = std::lround(X), y = std::lround(Y);
    // The subtraction works on the whole packed value, not on each channel: opaque white becomes
    // 0xFFFFFC17. The mask restores the alpha if a borrow reaches it. The cross follows Fill even
    // when Highlight turns the box red.
    const kvld::TColor32 cross = (Fill - 1000) | kOpaque;
    Canvas.DrawLine(cross, x - kCrossHalf, y - kCrossHalf, x + kCrossHalf, y + kCrossHalf, cross, 1);
    Canvas.DrawLine(cross, x - kCrossHalf, y + kCrossHalf, x + kCrossHalf, y - kCrossHalf, cross, 1);
}

void TCaShapeGraphic::DrawDimensionTicks(kvld::IShapeCanvas& Canvas, const GPointF& A, const GPointF& B,
                                         double HalfWidth, const kvld::TViewTransform& View)
{
    // Rounding to thousandths of a pixel makes nearly coincident ends exactly equal, so the zero
    // test below catches them before the division.
    const auto screen = [&](const GPointF& P) {
        const auto three = [](double V) { return std::round(V * 1000) / 1000; };
        return GPointF{three(kvld::WorldToScreenX(P.X, View)), three(kvld::WorldToScreenY(P.Y, View))};
    };
    const GPointF a = screen(A), b = screen(B);
    const double length = std::hypot(b.X - a.X, b.Y - a.Y);
    if (length == 0)
        return;
    const double ux = (b.X - a.X) / length, uy = (b.Y - a.Y) / length;
    for (const GPointF& end : {a, b}) {
        // The offset is taken in screen space, so HalfWidth is in pixels. For a horizontal line
        // with HalfWidth 10 the tick reaches from 10 below to 10 above each end.
        const kvld::TGPointF left{end.X - uy * HalfWidth, end.Y + ux * HalfWidth};
        const kvld::TGPointF right{end.X + uy * HalfWidth, end.Y - ux * HalfWidth};
        // Each corner is given twice, so the polygon has no area and shows as a single stroke
        // across the line.
        Canvas.DrawPolygon({left, left, right, right}, kTickOutline, kTickFill);
    }
    Canvas.DrawLine(kTickLine, a.X, a.Y, b.X, b.Y, kTickLine, 0);
}

void TCaShapeGraphic::DrawDimensionArrow(kvld::IShapeCanvas& Canvas, const GPointF& A, const GPointF& B,
                                         kvld::TColor32 Color, const kvld::TViewTransform& View)
{
    // A plain line without a head; the strokes across its ends come from DrawDimensionTicks.
    Canvas.DrawLine(Color, kvld::WorldToScreenX(A.X, View), kvld::WorldToScreenY(A.Y, View),
                    kvld::WorldToScreenX(B.X, View), kvld::WorldToScreenY(B.Y, View), Color, 0);
}

void TCaShapeGraphic::DrawCornerDimensions(kvld::IShapeCanvas& Canvas, const GPointF& P, const GPointF& Q,
                                           const GPointF& R, const kvld::TTextFont& Font,
                                           const kvld::TViewTransform& View)
{
    const auto text = [&](const GPointF& From) {
        return kvld::FloatToStr(RoundToDigit(GetSheetDistance(From, Q), -2));
    };
    const std::string first = text(P), second = text(R);
    const double chord = std::hypot(P.X - R.X, P.Y - R.Y);
    // When P and R coincide there is no chord to shift away from, and nothing is drawn, not even
    // the texts.
    if (chord == 0 || View.Scale == 0)
        return;
    // The chord in the divisor normalises the direction, so the shift is 25 pixels long and
    // perpendicular to P-R. With P (0, 0), R (100, 0) and scale 1, k is 0.25 and the shift (0,
    // 25).
    const double k = 25 / (View.Scale * chord);
    const GPointF shift{(P.Y - R.Y) * k, -(P.X - R.X) * k};
    const auto moved = [&](const GPointF& V) { return GPointF{V.X + shift.X, V.Y + shift.Y}; };
    // All three points take the same shift, so both legs keep their length and direction.
    const GPointF p = moved(P), q = moved(Q), r = moved(R);
    const GPointF m1{(p.X + q.X) / 2, (p.Y + q.Y) / 2}, m2{(q.X + r.X) / 2, (q.Y + r.Y) / 2};
    for (const GPointF& end : {p, r})
        if (Differ(q, end))
            DrawDimensionTicks(Canvas, q, end, 25, View);
    // Each leg is drawn as two halves that meet at its midpoint.
    for (const auto& [from, to] : {std::pair{p, m1}, std::pair{q, m1}, std::pair{q, m2}, std::pair{r, m2}})
        if (Differ(from, to))
            DrawDimensionArrow(Canvas, from, to, kDimensionColor, View);
    const auto along = [&](const GPointF& A, const GPointF& B, int Alignment, const std::string& Text) {
        Canvas.DrawTextAlongSegment(kvld::WorldToScreenX(A.X, View), kvld::WorldToScreenY(A.Y, View),
                                    kvld::WorldToScreenX(B.X, View), kvld::WorldToScreenY(B.Y, View), 0, 0,
                                    Alignment, Font, Text);
    };
    // The formatted text is compared, not the distance, so a leg that only rounds to zero also
    // loses its label. Each label runs along the half of its leg away from the corner.
    if (first != "0")
        along(m1, p, 0, first);
    if (second != "0")
        along(r, m2, 1, second);
}

void TCaShapeGraphic::DrawOnBitmap(kvld::TBitmap32& Bitmap, bool Plain, const kvld::TViewTransform& View)
{
    kvld::TBitmapShapeCanvas canvas(Bitmap);
    DrawOn(canvas, Plain, View);
}
