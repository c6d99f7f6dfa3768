/*
 * Places the text of a span label beside its beam line. Layout picks a short anchor on the line,
 * converts it to screen coordinates, shifts it sideways and builds the rectangle's corners from
 * it. The rectangles are shared through one list that lives as long as the program.
 */
#include "BusiModel/Components/unCaMarkRect.h"

#include "BusiModel/Components/unCaCompSpan.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"

#include <algorithm>

namespace {

// Half the length of the anchor segment of a text.
constexpr double kHalfAnchor = 10;
// Full length of the anchor for support bar texts, which starts at the span's end instead of
// straddling its middle.
constexpr double kEndAnchor = 20;

bool OnFirstSide(std::string_view PropName, std::string_view Kind)
{
    if (Kind == "基础梁")
        return PropName == "TopSteelStr";
    return PropName != "DownSteel";
}

} // namespace

void TCaMarkRect::Layout(double X1, double Y1, double X2, double Y2, std::string_view PropName, double Distance,
                         double Width, double OffsetX, double OffsetY, double OriginX, double OriginY, double Zoom,
                         std::string_view Kind)
{
    this->PropName = PropName;
    this->Distance = Distance;
    this->OffsetX = OffsetX;
    this->OffsetY = OffsetY;
    this->OriginX = OriginX;
    this->OriginY = OriginY;
    this->Zoom = Zoom;
    // Coinciding ends have no direction, so the text then lies along the X axis.
    const GPointF u = kvld::UnitDirectionOr({X1, Y1}, {X2, Y2}, {1, 0});
    DirCos = u.X;
    DirSin = u.Y;
    GLineSeg anchor;
    if (PropName == "LeftBearingSteel") {
        anchor = {{X1, Y1}, {X1 + kEndAnchor * u.X, Y1 + kEndAnchor * u.Y}};
    } else if (PropName == "RightBearingSteel") {
        anchor = {{X2 - kEndAnchor * u.X, Y2 - kEndAnchor * u.Y}, {X2, Y2}};
    } else {
        const GPointF m{(X1 + X2) / 2, (Y1 + Y2) / 2};
        anchor = {{m.X - kHalfAnchor * u.X, m.Y - kHalfAnchor * u.Y}, {m.X + kHalfAnchor * u.X, m.Y + kHalfAnchor * u.Y}};
    }
    const auto toScreen = [&](const GPointF& P) {
        // With Zoom 2, offset 5 and origin 10, X 100 becomes 2 * 105 - 10 = 200.
        return GPointF{Zoom * (P.X + OffsetX) - OriginX, Zoom * (P.Y + OffsetY) - OriginY};
    };
    // Applied after the zoom, so the gap to the beam stays the same on screen at every scale.
    const double side = OnFirstSide(PropName, Kind) ? Distance : -Distance;
    const auto moved = [&](const GPointF& P) {
        const GPointF s = toScreen(P);
        return GPointF{s.X + side * DirSin, s.Y - side * DirCos};
    };
    Segment = {moved(anchor.P0), moved(anchor.P1)};
    GPointF first = Segment.P0;
    GPointF second = Segment.P1;
    // Only the copies are sorted; Segment keeps the direction of the beam.
    SortSegmentEnds(first, second);
    SetRectangle(first, second, Width);
}

void TCaMarkRect::SetRectangle(const GPointF& P1, const GPointF& P2, double Width)
{
    TArrayGPointF corners;
    kvld::GetSideRectangle(P1, P2, Width, corners);
    std::copy_n(corners.begin(), Corners.size(), Corners.begin());
}

TCaMarkRectList& kvld::GetSpanLabelRects()
{
    static TCaMarkRectList rects;
    return rects;
}
