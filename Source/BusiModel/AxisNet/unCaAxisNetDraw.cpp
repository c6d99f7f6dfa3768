// The drawing of the axis-net model: axes, their number marks, the lists'
// dimension lines and texts, and the nets, on the canvas of the drawing layer.
#include "BusiModel/AxisNet/unCaArcAxisNet.h"
#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisNetCanvas.h"
#include "BusiModel/AxisNet/unCaBeeLineAxis.h"
#include "BusiModel/Foundation/kvldItemRoutines.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <numbers>

namespace {

constexpr kvld::TColor32 kWhite = 0xFFFFFFFF;
constexpr kvld::TColor32 kHighlighted = 0xFF0000FF;
constexpr const char* kNumberFont = "宋体";

double ScreenX(const kvld::TViewTransform& View, double X) { return kvld::WorldToScreenX(X, View); }
double ScreenY(const kvld::TViewTransform& View, double Y) { return kvld::WorldToScreenY(Y, View); }

double Radians(double Degrees) { return Degrees * std::numbers::pi / 180; }

// The screen position of a point's image coordinates.
GPointF Screen(TCaAxisPoint& Point, const kvld::TViewTransform& View)
{
    return {ScreenX(View, Point.GetScaledX()), ScreenY(View, Point.GetScaledY())};
}

void StyledLine(ICaAxisNetCanvas& Canvas, kvld::TColor32 Color, std::string_view Style, const GPointF& A,
                const GPointF& B)
{
    Canvas.DrawStyledLine(Color, Style, A.X, A.Y, B.X, B.Y);
}

// Radius and font size of a number circle.
void NumberCircle(bool Compact, int& Radius, int& Size)
{
    // Compact brings radius 15 down to 5 and size 11 down to 4: 11 / 3 is 3.67 and lround rounds
    // it up, where integer division would give 3.
    Radius = Compact ? 5 : 15;
    Size = Compact ? static_cast<int>(std::lround(11.0 / 3)) : 11;
}

int RoundPixel(double V) { return static_cast<int>(std::lround(V)); }

} // namespace

// ---- Points --------------------------------------------------------------------------

void TCaAxisPoint::DrawCross(ICaAxisNetCanvas& Canvas, const kvld::TViewTransform& View)
{
    // The 15 is added in image units before the view transform, so the arms of the cross follow
    // the zoom, unlike the number circles, whose radius is in screen pixels.
    const double x = GetScaledX();
    const double y = GetScaledY();
    const kvld::TColor32 color = GetSelected() ? AxisPointSelectedColor : AxisPointColor;
    Canvas.DrawStyledLine(color, "实线", ScreenX(View, x), ScreenY(View, y - 15), ScreenX(View, x),
                          ScreenY(View, y + 15));
    Canvas.DrawStyledLine(color, "实线", ScreenX(View, x - 15), ScreenY(View, y), ScreenX(View, x + 15),
                          ScreenY(View, y));
}

// ---- Axes ----------------------------------------------------------------------------

void TCaBaseAxis::DrawLine(ICaAxisNetCanvas&, const kvld::TViewTransform&) {}

void TCaBaseAxis::DrawLeader(ICaAxisNetCanvas& Canvas, const kvld::TViewTransform& View)
{
    StyledLine(Canvas, GetRemarkLineColor(), GetRemarkLineStyle("实线"), Screen(*FNoPoints.GetPoint(0), View),
               Screen(*FNoPoints.GetPoint(3), View));
}

// The offsets c - s and c + s are the cosine and sine of Angle + 45 degrees times the square root
// of 2, so the tick leans 45 degrees from Angle. At Angle 0 with a length of 2 around (10, 10) it
// runs from (12, 8) to (8, 12), in image units.
void TCaBaseAxis::DrawTick(TCaAxisPoint& Point, ICaAxisNetCanvas& Canvas, double Angle, const kvld::TViewTransform& View)
{
    const double l = GetDiagonalLen();
    const double s = std::sin(Radians(Angle));
    const double c = std::cos(Radians(Angle));
    const double x = Point.GetScaledX();
    const double y = Point.GetScaledY();
    Canvas.DrawStyledLine(GetRemarkLineColor(), GetRemarkLineStyle("实线"), ScreenX(View, x + (c - s) * l),
                          ScreenY(View, y - (c + s) * l), ScreenX(View, x - (c - s) * l),
                          ScreenY(View, y + (c + s) * l));
}

void TCaBaseAxis::DrawNumber(ICaAxisNetCanvas&, bool, const kvld::TViewTransform&, double, double) {}

void TCaBaseAxis::DrawNumberMarks(ICaAxisNetCanvas&, bool, const kvld::TViewTransform&) {}

// Without a net both angles stay 0. Point 1 is where the list's first dimension line passes and is
// ticked whatever the axis; point 2 belongs to the overall dimension line, so its tick is kept for
// outer axes.
void TCaBaseAxis::DrawLeaderTicksAndNumber(ICaAxisNetCanvas& Canvas, bool Compact, const kvld::TViewTransform& View)
{
    double rho = 0;
    double alpha = 0;
    if (ICaAxisNetIntf* net = GetAxisNetIntf())
        net->GetAngles(rho, alpha);
    DrawLeader(Canvas, View);
    DrawTick(*FNoPoints.GetPoint(1), Canvas, rho, View);
    if (IsOuterAxis())
        DrawTick(*FNoPoints.GetPoint(2), Canvas, rho, View);
    DrawNumber(Canvas, Compact, View, rho, alpha);
}

void TCaBaseAxis::Draw(ICaAxisNetCanvas& Canvas, bool ShowNo, bool Compact, const kvld::TViewTransform& View)
{
    DrawLine(Canvas, View);
    if (ShowNo)
        DrawNumberMarks(Canvas, Compact, View);
}

void TCaBeeLineAxis::DrawLine(ICaAxisNetCanvas& Canvas, const kvld::TViewTransform& View)
{
    // Highlighting replaces the line colour first; a net that is both selected and locked then
    // overrides it with the locked colour. The dashed call forces the colour's top byte to FF,
    // while the styled line passes the colour unchanged.
    kvld::TColor32 color = FHighlighted ? kHighlighted : GetLineColor();
    const GPointF b = Screen(FBeginPoint, View);
    const GPointF e = Screen(FEndPoint, View);
    ICaAxisNetIntf* net = GetAxisNetIntf();
    if (net && net->GetSelected()) {
        if (net->IsLocked())
            color = GetLockedColor();
        Canvas.DrawDashedLine(kWhite, color | 0xFF000000, b.X, b.Y, e.X, e.Y);
        return;
    }
    StyledLine(Canvas, color, GetLineStyle("实线"), b, e);
}

void TCaBeeLineAxis::DrawLeader(ICaAxisNetCanvas& Canvas, const kvld::TViewTransform& View)
{
    TCaBaseAxis::DrawLeader(Canvas, View);
}

void TCaBeeLineAxis::DrawNumberMarks(ICaAxisNetCanvas& Canvas, bool Compact, const kvld::TViewTransform& View)
{
    // An axis with an empty number loses its leader and ticks too, not just the circle.
    if (!FAxisNo.empty())
        DrawLeaderTicksAndNumber(Canvas, Compact, View);
}

// Finds the direction w in which the number lies, tries to put the circle on the view's border,
// and otherwise shifts it r pixels along w from number point 3, so that its rim touches the
// leader's end. The centre is in model coordinates until ScaleX and ScaleY turn it into image
// units.
void TCaBeeLineAxis::DrawNumber(ICaAxisNetCanvas& Canvas, bool Compact, const kvld::TViewTransform& View,
                                double RotateAngle, double AxisAngle)
{
    int r = 0;
    int size = 0;
    NumberCircle(Compact, r, size);
    const TCaAxisType side = GetAxisType();
    const bool crossing = side == atDown || side == atUp;
    // With RotateAngle 10 and AxisAngle 90 an up axis takes the direction at 100 degrees, and a
    // down axis the same one negated, because its number sits at the opposite end. Right and left
    // axes pair up in the same way on RotateAngle alone.
    GPointF w = AxisDirection(crossing ? RotateAngle + AxisAngle : RotateAngle);
    if (side == atDown || side == atLeft)
        w = {-w.X, -w.Y};
    TCaAxisPoint& p3 = *FNoPoints.GetPoint(3);
    GPointF centre = p3.GetGPointF();
    bool onBorder = false;
    ICaAxisNetListIntf* list = GetAxisNetListIntf();
    TArrayGPointF view;
    if (list)
        list->GetViewPolygon(view);
    if (!Compact && view.size() >= 4 && list) {
        // The zoom of this drawing stays on the stack: drawing runs between
        // transactions and writes nothing into the axis.
        const double zoom = View.Scale;
        double rx = 0;
        double ry = 0;
        list->GetRefPoint(rx, ry);
        TArrayGPointF polygon;
        for (std::size_t i = 0; i < 4; ++i)
            polygon.push_back({list->GetScaleX() * (view[i].X - rx), list->GetScaleY() * (view[i].Y - ry)});
        const GPointF q{centre.X + w.X * r / zoom, centre.Y + w.Y * r / zoom};
        TCaAxisPoint& other = side == atDown || side == atLeft ? FEndPoint : FBeginPoint;
        GPointF border;
        // The line tested starts at the axis's end away from the number. If it crosses the border,
        // the circle is centred on the crossing; if not, centre is untouched and the normal
        // placement below applies.
        if (PointInPolygon(polygon.data(), 4, q) == 2 && GetBorderCrossing({other.GetGPointF(), q}, polygon, border)) {
            centre = border;
            onBorder = true;
        }
    }
    double cx = ScreenX(View, p3.ScaleX(centre.X));
    double cy = ScreenY(View, p3.ScaleY(centre.Y));
    if (!onBorder) {
        // The shift is in screen pixels, so w takes the view's axis directions and is brought back
        // to unit length. With w = (0, 1), DirectionY = -1 and r = 15, cy drops by 15. The length
        // test prevents a division by zero.
        const double sx = w.X * View.DirectionX;
        const double sy = w.Y * View.DirectionY;
        const double length = std::hypot(sx, sy);
        if (length > 0) {
            cx += r * sx / length;
            cy += r * sy / length;
        }
    }
    const kvld::TColor32 color = GetRemarkLineColor();
    Canvas.DrawCircle(color, r, RoundPixel(cx), RoundPixel(cy));
    Canvas.DrawTextCentered(GetAxisNo(), color, kNumberFont, size, RoundPixel(cx), RoundPixel(cy));
}

void TCaRadialLineAxis::DrawNumber(ICaAxisNetCanvas& Canvas, bool Compact, const kvld::TViewTransform& View,
                                   double RotateAngle, double)
{
    int r = 0;
    int size = 0;
    NumberCircle(Compact, r, size);
    // The axis's own angle is added to the net's rotation: position 30 in a net turned by 15 puts
    // the circle along 45 degrees. Unlike the straight axis's version, this one reads its points
    // in image units from the start.
    const GPointF u = AxisDirection(GetPosition() + RotateAngle);
    TCaAxisPoint& p3 = *FNoPoints.GetPoint(3);
    GPointF centre{p3.GetScaledX(), p3.GetScaledY()};
    bool onBorder = false;
    ICaAxisNetListIntf* list = GetAxisNetListIntf();
    TArrayGPointF view;
    if (list)
        list->GetViewPolygon(view);
    if (!Compact && view.size() >= 4) {
        // GetBorderCrossing takes the whole array, so surplus corners have to go first. The list
        // needs no test of its own here, because without one view stays empty.
        view.resize(4);
        const GPointF q{centre.X + r * u.X, centre.Y + r * u.Y};
        GPointF border;
        const GPointF begin{FBeginPoint.GetScaledX(), FBeginPoint.GetScaledY()};
        if (PointInPolygon(view.data(), 4, q) == 2 && GetBorderCrossing({begin, q}, view, border)) {
            centre = border;
            onBorder = true;
        }
    }
    double cx = ScreenX(View, centre.X);
    double cy = ScreenY(View, centre.Y);
    if (!onBorder) {
        cx += r * u.X;
        cy += r * u.Y;
    }
    const kvld::TColor32 color = GetRemarkLineColor();
    Canvas.DrawCircle(color, r, RoundPixel(cx), RoundPixel(cy));
    Canvas.DrawTextCentered(GetAxisNo(), color, kNumberFont, size, RoundPixel(cx), RoundPixel(cy));
}

// ---- Arc axes --------------------------------------------------------------------------

namespace {

// What an arc axis takes from its owning net. Net stays null and both angles 0 when no owner
// offers the arc-net interface, so test Net before relying on the rest.
struct TArcFrame {
    GPointF Centre;
    double StartAngle = 0;
    double TotalAngle = 0;
    ICaAxisNetIntf* Net = nullptr;
};

TArcFrame ArcFrameOf(TCaBaseAxis& Axis)
{
    TArcFrame frame;
    auto* arcNet = kvld::FindOwnerIntf<ICaArcAxisNetIntf>(Axis.GetOwner());
    frame.Net = arcNet;
    if (arcNet) {
        arcNet->GetInsertPoint(frame.Centre.X, frame.Centre.Y);
        double between = 0;
        arcNet->GetAngles(frame.StartAngle, between);
        frame.TotalAngle = arcNet->GetTotalAngle();
    }
    return frame;
}

} // namespace

bool TCaArcLineAxis::HitTest(double X, double Y, double Zoom)
{
    const GPointF b = FBeginPoint.GetGPointF();
    const GPointF e = FEndPoint.GetGPointF();
    if (b == e)
        return false;
    const TArcFrame frame = ArcFrameOf(*this);
    const GPointF c = frame.Centre;
    const double r = GetRadius();
    // Twelve screen pixels in model units: a horizontal scale of 100 and a zoom of 2 give 600.
    // Zoom must not be 0.
    const double t = FBeginPoint.GetHorizontalScale() * 12 / Zoom;
    const double f = r * r - (Y - c.Y) * (Y - c.Y);
    if (f < 0)
        return false;
    if (std::fabs(X - (c.X + std::sqrt(f))) > t && std::fabs(X - (c.X - std::sqrt(f))) > t)
        return false;
    // Angles grow as the model's do, towards (cos, -sin): measured with Y turned up.
    const double toPoint = GetVectorsAngle(X - c.X, c.Y - Y, b.X - c.X, c.Y - b.Y);
    // Neither the angle from the begin nor the angle to the end may exceed the sweep. With a sweep
    // of 90 degrees, a point 30 degrees past the begin gives 30 and 60 and passes; one 100 degrees
    // past it gives 100 and fails.
    const double toEnd = GetVectorsAngle(e.X - c.X, c.Y - e.Y, X - c.X, c.Y - Y);
    const double sweep = GetVectorsAngle(e.X - c.X, c.Y - e.Y, b.X - c.X, c.Y - b.Y);
    return toPoint <= sweep && toEnd <= sweep;
}

// The angles come from the net, not from the begin and end points, so nothing is drawn without an
// arc net. The radius goes from model to image units to pixels: 6000 at scale 100 and view scale
// 0.5 gives 30. A radius that rounds to 0 is skipped.
void TCaArcLineAxis::DrawLine(ICaAxisNetCanvas& Canvas, const kvld::TViewTransform& View)
{
    const TArcFrame frame = ArcFrameOf(*this);
    const int r = RoundPixel(GetRadius() / GetScaleX() * View.Scale);
    if (r == 0 || !frame.Net)
        return;
    const int cx = RoundPixel(ScreenX(View, FBeginPoint.ScaleX(frame.Centre.X)));
    const int cy = RoundPixel(ScreenY(View, FBeginPoint.ScaleY(frame.Centre.Y)));
    const int from = RoundPixel(frame.StartAngle);
    // The sum is rounded rather than its parts: a start of 10.4 and a total of 90.3 end at 101,
    // not at 100.
    const int to = RoundPixel(frame.StartAngle + frame.TotalAngle);
    const kvld::TColor32 line = GetLineColor();
    if (!frame.Net->GetSelected()) {
        Canvas.DrawArc(from, to, line, r, cx, cy);
        return;
    }
    // A selected net shows three arcs one pixel apart: white in the middle, framed on both sides
    // by the line colour or, when locked, the locked colour.
    const kvld::TColor32 outer = frame.Net->IsLocked() ? GetLockedColor() : line;
    Canvas.DrawArc(from, to, outer, r - 1, cx, cy);
    Canvas.DrawArc(from, to, kWhite, r, cx, cy);
    Canvas.DrawArc(from, to, outer, r + 1, cx, cy);
}

// Starts at the arc's begin point instead of number point 0, so the leader meets the arc itself.
void TCaArcLineAxis::DrawLeader(ICaAxisNetCanvas& Canvas, const kvld::TViewTransform& View)
{
    StyledLine(Canvas, GetRemarkLineColor(), GetRemarkLineStyle("实线"), Screen(FBeginPoint, View),
               Screen(*FNoPoints.GetPoint(3), View));
}

void TCaArcLineAxis::DrawNumberMarks(ICaAxisNetCanvas& Canvas, bool Compact, const kvld::TViewTransform& View)
{
    // Unlike the straight axes, an arc axis with an empty number still gets its leader, ticks and
    // circle.
    DrawLeaderTicksAndNumber(Canvas, Compact, View);
}

void TCaArcLineAxis::DrawNumber(ICaAxisNetCanvas& Canvas, bool Compact, const kvld::TViewTransform& View,
                                double RotateAngle, double)
{
    int r = 0;
    int size = 0;
    NumberCircle(Compact, r, size);
    // The offset (-cos, +sin) of theta is (0, r) at RotateAngle 0, which puts the circle's centre
    // r further along Y than number point 3. Divided by View.Scale, the same offset gives the test
    // point in image units.
    const double theta = Radians(RotateAngle + 90);
    TCaAxisPoint& p3 = *FNoPoints.GetPoint(3);
    GPointF label{p3.GetScaledX(), p3.GetScaledY()};
    bool moved = false;
    ICaAxisNetListIntf* list = GetAxisNetListIntf();
    TArrayGPointF view;
    if (list)
        list->GetViewPolygon(view);
    if (!Compact && view.size() >= 4 && list) {
        double rx = 0;
        double ry = 0;
        list->GetRefPoint(rx, ry);
        TArrayGPointF polygon;
        for (std::size_t i = 0; i < 4; ++i)
            polygon.push_back({view[i].X - rx / list->GetScaleX(), view[i].Y - ry / list->GetScaleY()});
        const GPointF circle{label.X - r / View.Scale * std::cos(theta), label.Y + r / View.Scale * std::sin(theta)};
        if (PointInPolygon(polygon.data(), 4, circle) == 2) {
            const GPointF begin{FBeginPoint.GetScaledX(), FBeginPoint.GetScaledY()};
            // Keeps the crossing nearest to the circle; starting from kGeoHuge lets the first one
            // found win. The modulo closes the polygon with the edge from corner 3 back to corner
            // 0.
            double best = kvld::kGeoHuge;
            for (std::size_t i = 0; i < 4; ++i) {
                GPointF crossing;
                if (GetSegmentsIntersection({begin, circle}, {polygon[i], polygon[(i + 1) % 4]}, crossing, 1e-6,
                                            1e-6)
                    && GetPointDistance(crossing, circle) < best) {
                    best = GetPointDistance(crossing, circle);
                    label = crossing;
                    moved = true;
                }
            }
            // The crossing of the arc itself with the view is not sought: the
            // label then stays at the arc's start.
            if (!moved) {
                label = begin;
                moved = true;
            }
        }
    }
    double cx = RoundPixel(ScreenX(View, label.X));
    double cy = RoundPixel(ScreenY(View, label.Y));
    // Once moved is set, label is already the circle's centre. Otherwise it is the leader's end,
    // and the circle has to be shifted to touch it.
    if (!moved) {
        cx -= r * std::cos(theta);
        cy += r * std::sin(theta);
    }
    const kvld::TColor32 color = GetRemarkLineColor();
    Canvas.DrawCircle(color, r, RoundPixel(cx), RoundPixel(cy));
    Canvas.DrawTextCentered(GetAxisNo(), color, kNumberFont, size, RoundPixel(cx), RoundPixel(cy));
}

// ---- Lists ---------------------------------------------------------------------------

namespace {

// The arcs of a radial list's dimensions: the net, its rotation, the centre on
// the screen (whole pixels), the outer radius and the 300-unit step in pixels.
struct TArcDimensionFrame {
    ICaArcAxisNetIntf* Net = nullptr;
    double Rotate = 0;
    double CX = 0;
    double CY = 0;
    double Radius = 0;
    double Step = 0;
};

TArcDimensionFrame ArcDimensionFrameOf(TObject* Owner, const kvld::TViewTransform& View)
{
    TArcDimensionFrame f;
    f.Net = kvld::FindOwnerIntf<ICaArcAxisNetIntf>(Owner);
    if (!f.Net)
        return f;
    double between = 0;
    f.Net->GetAngles(f.Rotate, between);
    double x = 0;
    double y = 0;
    f.Net->GetInsertPointImage(x, y);
    f.CX = RoundPixel(ScreenX(View, x));
    f.CY = RoundPixel(ScreenY(View, y));
    // Radius and step share the horizontal scale, so the dimension arcs stay circles. At scale 100
    // and view scale 0.5, a total radius of 6000 becomes 30 pixels and the step 1.5. Both are left
    // unrounded so that callers can add steps before rounding.
    f.Radius = f.Net->GetTotalRadius() / f.Net->GetScaleX() * View.Scale;
    f.Step = 300 / f.Net->GetScaleX() * View.Scale;
    return f;
}

} // namespace

void TCaAxisList::DrawDimensionLine(ICaAxisNetCanvas& Canvas, TCaAxisPoint& A, TCaAxisPoint& B,
                                    const kvld::TViewTransform& View)
{
    StyledLine(Canvas, GetDimensionLineColor(), GetDimensionLineStyle(), Screen(A, View), Screen(B, View));
}

// Needs a non-empty list, since GetCount() - 1 is used as an index; Draw calls it with two axes or
// more. Positions 0, 6000 and 9000 give the texts 6000 and 3000 along points 1 and the overall
// 9000 along points 2. With two axes both lines show the same value.
void TCaAxisList::DrawDimensionTexts(ICaAxisNetCanvas& Canvas, bool Compact, const kvld::TViewTransform& View)
{
    const kvld::TColor32 green = kvld::Color32(0x008000);
    const int size = Compact ? 5 : 11;
    auto text = [&](TCaAxisPoint& A, TCaAxisPoint& B, double Value) {
        const GPointF a = Screen(A, View);
        const GPointF b = Screen(B, View);
        Canvas.DrawTextAlongSegment(a.X, a.Y, b.X, b.Y, kNumberFont, green, size, kvld::FloatToStr(Value));
    };
    for (int i = 0; i + 1 < GetCount(); ++i)
        text(*AxisAt(i)->GetNoPoints().GetPoint(1), *AxisAt(i + 1)->GetNoPoints().GetPoint(1),
             AxisAt(i + 1)->GetPosition() - AxisAt(i)->GetPosition());
    TCaBaseAxis* first = AxisAt(0);
    TCaBaseAxis* last = AxisAt(GetCount() - 1);
    text(*first->GetNoPoints().GetPoint(2), *last->GetNoPoints().GetPoint(2), last->GetPosition() - first->GetPosition());
}

void TCaAxisList::DrawArcDimensionLines(ICaAxisNetCanvas& Canvas, const kvld::TViewTransform& View)
{
    const TArcDimensionFrame f = ArcDimensionFrameOf(GetOwner(), View);
    if (!f.Net || RoundPixel(f.Radius) == 0)
        return;
    // The inner arc serves the gaps between neighbours, the outer one the total. A radius of 30
    // and a step of 1.5 give 31.5 and 33, drawn at 32 and 33.
    for (double radius : {f.Radius + f.Step, f.Radius + 2 * f.Step})
        Canvas.DrawArc(RoundPixel(f.Rotate), RoundPixel(f.Rotate + f.Net->GetTotalAngle()), GetDimensionLineColor(),
                       RoundPixel(radius), RoundPixel(f.CX), RoundPixel(f.CY));
}

void TCaAxisList::DrawArcDimensionTexts(ICaAxisNetCanvas& Canvas, bool Compact, const kvld::TViewTransform& View)
{
    const TArcDimensionFrame f = ArcDimensionFrameOf(GetOwner(), View);
    if (!f.Net)
        return;
    const double rho = f.Rotate;
    const double cx = f.CX;
    const double cy = f.CY;
    const double r = f.Radius;
    const double k = f.Step;
    const int size = Compact ? 5 : 11;
    const kvld::TColor32 black = kvld::Color32(0);
    // The chord's direction at the text's place, which the text follows.
    auto place = [&](double Radius, double Mu, TCaAxisPoint& A, TCaAxisPoint& B, double Value) {
        const GPointF a = Screen(A, View);
        const GPointF b = Screen(B, View);
        // Screen Y grows downwards while the angles grow upwards, so the sine is subtracted.
        // Adding half the chord to either side keeps the middle of the text on the arc, not on the
        // chord.
        const GPointF at{cx + Radius * std::cos(Radians(Mu)), cy - Radius * std::sin(Radians(Mu))};
        const double dx = (b.X - a.X) / 2;
        const double dy = (b.Y - a.Y) / 2;
        Canvas.DrawTextAlongSegment(at.X - dx, at.Y - dy, at.X + dx, at.Y + dy, kNumberFont, black, size,
                                    kvld::FloatToStr(Value));
    };
    for (int i = 0; i + 1 < GetCount(); ++i) {
        const double difference = AxisAt(i + 1)->GetPosition() - AxisAt(i)->GetPosition();
        // A gap's text sits at its middle angle: rotation 10 with positions 0 and 30 puts it at 25
        // degrees, and it reads 30.
        place(r + k, AxisAt(i)->GetPosition() + rho + difference / 2, *AxisAt(i)->GetNoPoints().GetPoint(1),
              *AxisAt(i + 1)->GetNoPoints().GetPoint(1), difference);
    }
    TCaBaseAxis* first = AxisAt(0);
    TCaBaseAxis* last = AxisAt(GetCount() - 1);
    const double total = last->GetPosition() - first->GetPosition();
    place(r + 2 * k, first->GetPosition() + rho + total / 2, *first->GetNoPoints().GetPoint(2),
          *last->GetNoPoints().GetPoint(2), total);
}

void TCaAxisList::Draw(ICaAxisNetCanvas& Canvas, bool Compact, const kvld::TViewTransform& View)
{
    // Lines come from GetDrawnAxes, but the dimensions below go through the list with GetCount and
    // AxisAt, so the two need not cover the same axes.
    const std::vector<TCaBaseAxis*> axes = GetDrawnAxes();
    if (axes.empty())
        return;
    const bool showNo = IsShowAxisNo();
    for (TCaBaseAxis* axis : axes)
        axis->Draw(Canvas, showNo, Compact, View);
    if (!showNo || GetCount() < 2)
        return;
    // The first axis decides for the whole list: a radial one means angles along arcs, another
    // kind means distances along straight lines.
    if (dynamic_cast<TCaRadialLineAxis*>(AxisAt(0))) {
        DrawArcDimensionLines(Canvas, View);
        DrawArcDimensionTexts(Canvas, Compact, View);
        return;
    }
    // An assistant net keeps the lines and numbers drawn above but gets no dimensions. The test is
    // on the class name, so renaming the class without changing this string would bring them back.
    const auto* owner = dynamic_cast<const TObject*>(GetOwner());
    if (owner && owner->ClassInfo().FName == std::string_view("TCaAssistantAxisNet"))
        return;
    TCaBaseAxis* first = AxisAt(0);
    TCaBaseAxis* last = AxisAt(GetCount() - 1);
    DrawDimensionLine(Canvas, *first->GetNoPoints().GetPoint(1), *last->GetNoPoints().GetPoint(1), View);
    DrawDimensionLine(Canvas, *first->GetNoPoints().GetPoint(2), *last->GetNoPoints().GetPoint(2), View);
    DrawDimensionTexts(Canvas, Compact, View);
}

// ---- Nets ------------------------------------------------------------------------------

void TCaBaseAxisNet::DrawInsertPoint(ICaAxisNetCanvas& Canvas, const kvld::TViewTransform& View)
{
    GetInsertPointObject().DrawCross(Canvas, View);
}

// Draws nothing. TCaArcAxisNet::Draw calls it but TCaOrthoAxisNet::Draw does not, so code added
// here would reach arc nets and miss orthogonal ones.
void TCaBaseAxisNet::Draw(ICaAxisNetCanvas&, bool, const kvld::TViewTransform&, bool) {}

void TCaOrthoAxisNet::Draw(ICaAxisNetCanvas& Canvas, bool Compact, const kvld::TViewTransform& View, bool DrawEmpty)
{
    if (HasAxes()) {
        for (TCaAxisList* list : {&FLeftAxisList, &FRightAxisList, &FUpAxisList, &FDownAxisList})
            list->Draw(Canvas, Compact, View);
    } else if (DrawEmpty) {
        // A net without axes has nothing else to show, so unless DrawEmpty is set it leaves no
        // trace on the canvas.
        DrawInsertPoint(Canvas, View);
    }
}

void TCaAssistantAxisNet::Draw(ICaAxisNetCanvas& Canvas, bool Compact, const kvld::TViewTransform& View, bool DrawEmpty)
{
    TCaOrthoAxisNet::Draw(Canvas, Compact, View, DrawEmpty);
}

// Draws the left and down lists; axes placed in the right or up list of an arc net would not
// appear.
void TCaArcAxisNet::Draw(ICaAxisNetCanvas& Canvas, bool Compact, const kvld::TViewTransform& View, bool DrawEmpty)
{
    TCaBaseAxisNet::Draw(Canvas, Compact, View, DrawEmpty);
    if (HasAxes()) {
        FLeftAxisList.Draw(Canvas, Compact, View);
        FDownAxisList.Draw(Canvas, Compact, View);
    } else if (DrawEmpty) {
        DrawInsertPoint(Canvas, View);
    }
}
