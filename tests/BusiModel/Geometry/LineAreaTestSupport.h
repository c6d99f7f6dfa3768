#pragma once
// A line-area shape stand-in: a straight wall of a given width centred on its
// drawn line, with the outline corners and cross sections a real one gives.
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaShapeLineAreaIntf.h"

#include <cmath>

namespace kvld::test {

class TTestLineArea : public ICaShapeLineArea {
public:
    explicit TTestLineArea(double Width) : FWidth(Width) {}

    // Corners: start on side B (right of the direction), start on side A, end
    // on side A, end on side B.
    void BuildOutline(int, TArrayGPointF& Corners, double X1, double Y1, double X2, double Y2, double W,
                      double Half) override
    {
        const double length = std::hypot(X2 - X1, Y2 - Y1);
        const double nx = -(Y2 - Y1) / length;
        const double ny = (X2 - X1) / length;
        const double b = W - Half;
        Corners = {{X1 - nx * b, Y1 - ny * b}, {X1 + nx * Half, Y1 + ny * Half}, {X2 + nx * Half, Y2 + ny * Half},
                   {X2 - nx * b, Y2 - ny * b}};
    }
    double GetLineWidth() override { return FWidth; }
    int GetBaseLineType() override { return 2; }
    void GetCrossSection(TArrayGPointF& Points, double X1, double Y1, double X2, double Y2, double PX, double PY,
                         double W) override
    {
        ++FCrossSections;
        if (W == 0)
            W = FWidth;
        const GPointF foot = GetPerpendicularFoot({PX, PY}, {{X1, Y1}, {X2, Y2}});
        TArrayGPointF corners;
        BuildOutline(2, corners, foot.X, foot.Y, foot.X + (X2 - X1), foot.Y + (Y2 - Y1), W, W / 2);
        Points = {corners[1], corners[0]};
        if (FOneEndOnly)
            Points.pop_back();
    }

    // The whole-shape lines and spans are not asked of this stand-in.
    void GetSpanOutline(TObject*, TArrayGPointF& Points) override { Points.clear(); }
    void GetCentreLine(TArrayGPointF& Points) override { Points.clear(); }
    void GetSideLines(TArrayGPointF& Side1, TArrayGPointF& Side2) override
    {
        Side1.clear();
        Side2.clear();
    }

    double FWidth;
    bool FOneEndOnly = false;
    int FCrossSections = 0;
};

} // namespace kvld::test
