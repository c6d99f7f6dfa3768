/*
 * Reads a section's outline at a chosen base point by moving the shape there, recalculating it,
 * copying the points and moving it back. The shape is therefore changed for the duration of a
 * call, and Points holds only the result of the latest one.
 */
#include "BusiModel/View3D/unCaVertDataTo3DCoord.h"

#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include <algorithm>

namespace {

void EvaluateAt(TCaListParameterizeShape& Shape, double X, double Y)
{
    Shape.SetBasePoint(X, Y);
    ForwardChangeNotify(Shape.GetOutlinePointList(), &Shape, cdDownward, nullptr, 3);
    Shape.GetOutlinePointList()->CalculateAll();
}

} // namespace

void TCaVertDataTo3DCoord::Convert(TCaBaseParameterizeShape* Shape, double X, double Y)
{
    Points.clear();
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(Shape);
    if (!shape || !shape->GetOutlinePointList())
        return;
    // The shape is calculated before its base point is read, so the values saved are the current
    // ones.
    shape->Calculate();
    const double baseX = shape->GetBasePointX();
    const double baseY = shape->GetBasePointY();
    EvaluateAt(*shape, X, Y);
    const TCaParameterizePointList& outline = *shape->GetOutlinePointList();
    Points.resize(static_cast<std::size_t>(outline.Count()));
    for (int i = 0; i < outline.Count(); ++i) {
        double x = 0, y = 0;
        if (outline.GetPointXY(i, x, y))
            Points[static_cast<std::size_t>(i)] = {x, y};
    }
    // Evaluating again, rather than only resetting the base point, brings the outline points back
    // in line with it.
    EvaluateAt(*shape, baseX, baseY);
}

void TCaVertDataTo3DCoord::ConvertCentred(TCaBaseParameterizeShape* Shape)
{
    Convert(Shape, 0, 0);
    // The extremes below are dereferenced, which needs at least one point.
    if (Points.empty())
        return;
    const auto [minX, maxX] = std::minmax_element(Points.begin(), Points.end(),
                                                  [](const GPointF& A, const GPointF& B) { return A.X < B.X; });
    const auto [minY, maxY] = std::minmax_element(Points.begin(), Points.end(),
                                                  [](const GPointF& A, const GPointF& B) { return A.Y < B.Y; });
    // The shift is rounded, not the points: X from -100 to 300.6 has its middle at 100.3, is moved
    // by 100 and becomes -200 to 200.6.
    const double dx = RoundToDigit((minX->X + maxX->X) / 2, 0);
    const double dy = RoundToDigit((minY->Y + maxY->Y) / 2, 0);
    for (GPointF& p : Points)
        p = {p.X - dx, p.Y - dy};
}
