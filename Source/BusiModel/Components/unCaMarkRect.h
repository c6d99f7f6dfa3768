#pragma once
// The place of one in-situ label text beside a span on the screen: the anchor
// segment the text runs along and the rectangle it fills, both in screen
// coordinates. One program-wide list holds the rectangles of the span laid out
// last; the graphic draws them before it lays out the next span.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaMarkRect {
public:
    // The span line (sheet image coordinates), the label property shown, how
    // far the text lies from the line, the rectangle's width, the view values
    // and the sub-class of the girder ("基础梁" puts the top through bars on the
    // first side and the rest on the other).
    void Layout(double X1, double Y1, double X2, double Y2, std::string_view PropName, double Distance, double Width,
                double OffsetX, double OffsetY, double OriginX, double OriginY, double Zoom, std::string_view Kind);
    // Corners := the rectangle of that width around P1->P2: P1-left, P1-right,
    // P2-right, P2-left.
    void SetRectangle(const GPointF& P1, const GPointF& P2, double Width);

    std::array<GPointF, 4> Corners{};
    GLineSeg Segment;
    double DirSin = 0;
    double DirCos = 0;
    double Zoom = 0;
    double OffsetX = 0;
    double OffsetY = 0;
    double OriginX = 0;
    double OriginY = 0;
    double Distance = 0;
    std::string PropName;
    std::string Text;
};

using TCaMarkRectList = std::vector<std::unique_ptr<TCaMarkRect>>;

namespace kvld {
// The program-wide list of the span label rectangles.
TCaMarkRectList& GetSpanLabelRects();
} // namespace kvld
