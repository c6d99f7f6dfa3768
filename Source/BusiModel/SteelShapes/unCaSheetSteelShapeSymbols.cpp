// The conventional sketches of hanging bars and additional hoops laid around a
// girder crossing, sized by the sheet's scales rather than to the bar.
#include "BusiModel/SteelShapes/unCaSheetSteelShape.h"

#include "BusiModel/Geometry/unCaBluePrintIntf.h"

#include <cmath>
#include <algorithm>

namespace {

// The slope a vertical girder reports.
constexpr double kVerticalSlope = 1.7e308;

struct TXY {
    double X, Y;
};

// L along the direction of slope S from P, towards the side Side names.
TXY OffsetAlongSlope(TXY P, int Side, double L, double S)
{
    // Going through the angle makes L a true distance, since dx and dy are the legs of a triangle
    // with L as its long side.
    const double theta = std::atan(S);
    const double dx = L * std::cos(theta);
    const double dy = L * std::sin(theta);
    // The two sides are exact opposites for any one slope, so the same L steps equally far from P
    // either way.
    if (Side > 0)
        return S >= 0 ? TXY{P.X - dx, P.Y + dy} : TXY{P.X + dx, P.Y + dy};
    return S >= 0 ? TXY{P.X + dx, P.Y - dy} : TXY{P.X - dx, P.Y - dy};
}

} // namespace


double TCaSteelDigitizerShape::SheetHorzScale() { return kvld::HorzScaleOf(GetBluePrintIntf()); }

double TCaSteelDigitizerShape::SheetVertScale() { return kvld::VertScaleOf(GetBluePrintIntf()); }

void TCaSteelDigitizerShape::LayoutAdditionalHoops(double X0, double Y0, int Count, double Slope, double Width)
{
    // Doubles of this size lie much more than 0.001 apart, so just the exact value passes.
    if (std::abs(Slope - kVerticalSlope) <= 0.001) {
        LayoutAdditionalHoopsVertical(X0, Y0, Count, Width);
        return;
    }
    // This has to come before 1 / Slope is taken below, as a level girder would divide by zero.
    if (std::abs(Slope) <= 0.001) {
        LayoutAdditionalHoopsHorizontal(X0, Y0, Count, Width);
        return;
    }
    // A count below one lays no hoop (its step would divide by zero).
    const int first = (Count + 1) / 2;
    const int second = Count / 2;
    if (first < 1)
        return;
    const double hs = SheetHorzScale();
    const double d = 5 * hs;
    const double h = std::trunc(Width / 2);
    // Both sides share the step of the first. With hs 1, Width 300 and Count 4, d is 5, h 150 and
    // reach 156, so the hoops lie at 156 and 153.5 on either side.
    const double step = d / first;
    const double reach = hs + d + h;
    const TXY c{X0, Y0};
    const TXY p1 = OffsetAlongSlope(c, 1, h, 1 / Slope);
    const TXY p2 = OffsetAlongSlope(c, -1, h, 1 / Slope);
    const auto hoop = [&](int Side, double L) {
        const TXY a = OffsetAlongSlope(p1, Side, L, Slope);
        const TXY b = OffsetAlongSlope(p2, Side, L, Slope);
        AddPoint(a.X, a.Y);
        AddPoint(b.X, b.Y);
    };
    for (int t = 0; t < first; ++t)
        hoop(1, reach - t * step);
    for (int t = 0; t < second; ++t)
        hoop(-1, reach - t * step);
}

void TCaSteelDigitizerShape::LayoutAdditionalHoopsHorizontal(double X0, double Y0, int Count, double Width)
{
    const double vs = SheetVertScale();
    // The half width is cut by three vertical scales and gets them back as Gap. Width 300 at scale
    // 10 gives H 120 and Gap 30, so the points lie 150 from the axis.
    LayoutLevelHoops(X0, Y0, Count, 5 * SheetHorzScale(), std::trunc(Width / 2 - 3 * vs), 3 * vs, false);
}

void TCaSteelDigitizerShape::LayoutAdditionalHoopsVertical(double X0, double Y0, int Count, double Width)
{
    const double hs = SheetHorzScale();
    // Along is now Y and across is X, so the coordinates and the two scales change places.
    LayoutLevelHoops(Y0, X0, Count, 5 * SheetVertScale(), std::trunc(Width / 2 - 3 * hs), 3 * hs, true);
}

void TCaSteelDigitizerShape::LayoutLevelHoops(double Along0, double Across0, int Count, double D, double H,
                                              double Gap, bool Vertical)
{
    const int first = (Count + 1) / 2;
    const int second = Count / 2;
    if (first < 1)
        return;
    const double step = D / first;
    const double e = H + Gap;
    const auto hoop = [&](double Along) {
        for (double across : {Across0 + e, Across0 - e}) {
            if (Vertical)
                AddPoint(across, Along);
            else
                AddPoint(Along, across);
        }
    };
    // Hoops are laid from the outermost inwards. With D 50, H 120 and Count 3 the step is 25: the
    // first side gets Along0 - 220 and Along0 - 195, the second Along0 + 220.
    for (int t = 0; t < first; ++t)
        hoop(Along0 - 2 * D - H + t * step);
    for (int t = 0; t < second; ++t)
        hoop(Along0 + 2 * D + H - t * step);
}

void TCaSteelDigitizerShape::LayoutHangingBar(double X0, double Y0, double Slope, double Width)
{
    // The tolerance is relative to the slope, with 1e-16 as its floor: a slope of 2 gives 2e-16.
    const double tolerance = std::max(1e-16 * std::min(std::abs(Slope), kVerticalSlope), 1e-16);
    if (std::abs(Slope - kVerticalSlope) <= tolerance) {
        LayoutHangingBarVertical(X0, Y0, Width);
        return;
    }
    // A tighter limit than the hoops use: a slope of 0.0005 counts as level for them but is laid
    // as a sloping bar here.
    if (std::abs(Slope) <= 1e-6) {
        LayoutHangingBarHorizontal(X0, Y0, Width);
        return;
    }
    const double hs = SheetHorzScale();
    const double m = 5 * hs;
    const double h = std::trunc(Width / 2 - 3 * hs);
    const TXY c{X0, Y0};
    const TXY p1 = OffsetAlongSlope(c, 1, h, 1 / Slope);
    const TXY p2 = OffsetAlongSlope(c, -1, h, 1 / Slope);
    // The points stand in their order along the bar, with Side changing halfway. The outer four
    // start from p1 and the middle two from p2. From refers to these locals, so the table must not
    // outlive the call.
    const struct {
        const TXY& From;
        int Side;
        double L;
    } points[] = {{p1, 1, 2 * m + h}, {p1, 1, m + h}, {p2, 1, m}, {p2, -1, m}, {p1, -1, m + h}, {p1, -1, 2 * m + h}};
    for (const auto& p : points) {
        const TXY at = OffsetAlongSlope(p.From, p.Side, p.L, Slope);
        AddPoint(at.X, at.Y);
    }
}

void TCaSteelDigitizerShape::LayoutHangingBarHorizontal(double X0, double Y0, double Width)
{
    const double m = 5 * SheetHorzScale();
    const double h = std::trunc(Width / 2 - 3 * SheetVertScale());
    // With both scales 10 and Width 300, m is 50 and h 120. Around (0, 0) the points are (-220,
    // -120), (-170, -120), (-50, 120) and their mirror images at positive X. The slanted legs run
    // h along the girder and 2 * h across it.
    AddPoint(X0 - 2 * m - h, Y0 - h);
    AddPoint(X0 - m - h, Y0 - h);
    AddPoint(X0 - m, Y0 + h);
    AddPoint(X0 + m, Y0 + h);
    AddPoint(X0 + m + h, Y0 - h);
    AddPoint(X0 + 2 * m + h, Y0 - h);
}

void TCaSteelDigitizerShape::LayoutHangingBarVertical(double X0, double Y0, double Width)
{
    // Both measures with the horizontal scale.
    const double hs = SheetHorzScale();
    const double m = 5 * hs;
    const double h = std::trunc(Width / 2 - 3 * hs);
    // The horizontal layout with its axes exchanged: with m 50 and h 120 around (0, 0), the bar
    // starts at (-120, -220) and crosses to X = 120 at Y = -50.
    AddPoint(X0 - h, Y0 - 2 * m - h);
    AddPoint(X0 - h, Y0 - m - h);
    AddPoint(X0 + h, Y0 - m);
    AddPoint(X0 + h, Y0 + m);
    AddPoint(X0 - h, Y0 + m + h);
    AddPoint(X0 - h, Y0 + 2 * m + h);
}
