// The custom points of a list shape (its outline as editable vertices) and the
// dimension lines the section editors draw along their four sides.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/ParamShapes/unCaCustomLabelLine.h"
#include "BusiModel/ParamShapes/unCaSketchConsts.h"
#include "BusiModel/Params/unCaParamExtendArea.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Core/kvldStableSort.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSideTol = 0.1;

struct TIndexedPoint {
    GPointF Point;
    std::int32_t Index;
};

using TPointRefs = std::vector<TCaCustomParamPoint*>;

// One dimension line per consecutive pair of a side's points along Along (Y
// for the left and right sides, X for the bottom and top), at the fixed
// coordinate At; a single point is measured from From.
void LayoutSide(TCaCustomLabelLineList& Lines, const TPointRefs& Points, std::uint8_t Kind, bool Vertical,
                double At, double From)
{
    const auto along = [Vertical](const TCaCustomParamPoint* P) { return Vertical ? P->GetY() : P->GetX(); };
    const auto add = [&](TCaCustomParamPoint* Start, TCaCustomParamPoint* End, double A, double B) {
        if (A == B)
            return;
        if (Vertical)
            Lines.AddLabelLine(Start, End, Kind, At, A, At, B);
        else
            Lines.AddLabelLine(Start, End, Kind, A, At, B, At);
    };
    if (Points.size() == 1) {
        add(nullptr, Points.front(), From, along(Points.front()));
        return;
    }
    for (std::size_t i = 1; i < Points.size(); ++i)
        add(Points[i - 1], Points[i], along(Points[i - 1]), along(Points[i]));
}

} // namespace

void TCaListParameterizeShape::BuildOutlinePoints()
{
    const std::vector<TFloatPoint> outline = GetCenteredOutline();
    std::vector<GPointF> polygon;
    polygon.reserve(outline.size());
    for (const TFloatPoint& p : outline)
        polygon.push_back({p.X, p.Y});
    std::vector<TIndexedPoint> points;
    points.reserve(polygon.size());
    for (std::size_t i = 0; i < polygon.size(); ++i)
        points.push_back({polygon[i], static_cast<std::int32_t>(i)});
    if (!polygon.empty() && IsPolygonCounterClockwise(polygon.data(), static_cast<int>(polygon.size())))
        std::reverse(points.begin(), points.end());
    if (points.empty())
        return;

    double minX = points.front().Point.X;
    double minY = points.front().Point.Y;
    for (const TIndexedPoint& p : points) {
        minX = std::min(minX, p.Point.X);
        minY = std::min(minY, p.Point.Y);
    }
    auto start = points.end();
    double nearest = 0;
    for (auto it = points.begin(); it != points.end(); ++it) {
        if (std::fabs(it->Point.X - minX) > 1e-6)
            continue;
        const double distance = std::hypot(it->Point.X - minX, it->Point.Y - minY);
        if (start == points.end() || distance < nearest) {
            start = it;
            nearest = distance;
        }
    }
    if (start == points.end())
        return;
    std::rotate(points.begin(), start, points.end());

    ForgetCustomPointSides();
    FCustomPointList->Clear();
    // The list lies off the undo pages (the shape is undone through its
    // memento), so its points must too.
    kvld::TUndoSuspendScope suspended;
    for (const TIndexedPoint& p : points) {
        const int index = FCustomPointList->AddXY(&TCaCustomParamPoint::StaticClassInfo(), p.Point.X, p.Point.Y);
        FCustomPointList->GetCustomPoint(index)->SetRPI(p.Index);
    }
    FCustomPointList->RemoveCollinearPoints();
}

void TCaListParameterizeShape::ForgetCustomPointSides()
{
    FLabelLineList->Clear();
    FLeftPoints.clear();
    FRightPoints.clear();
    FBottomPoints.clear();
    FTopPoints.clear();
}

void TCaListParameterizeShape::SortCustomPoints()
{
    ForgetCustomPointSides();
    for (int i = 0; i < FCustomPointList->GetCount(); ++i) {
        TCaCustomParamPoint* point = FCustomPointList->GetCustomPoint(i);
        if (!point)
            continue;
        (point->GetX() > 0 ? FRightPoints : FLeftPoints).push_back(point);
        (point->GetY() >= 0 ? FTopPoints : FBottomPoints).push_back(point);
    }
    // Along direction 3 (Y descending) and 0 (X ascending).
    const auto byYDescending = [](const TCaCustomParamPoint* A, const TCaCustomParamPoint* B) {
        return CompareAlongDirection(3, A->GetX(), A->GetY(), B->GetX(), B->GetY(), kSideTol);
    };
    const auto byXAscending = [](const TCaCustomParamPoint* A, const TCaCustomParamPoint* B) {
        return CompareAlongDirection(0, A->GetX(), A->GetY(), B->GetX(), B->GetY(), kSideTol);
    };
    kvld::StableSortCompare(FLeftPoints.begin(), FLeftPoints.end(), byYDescending);
    kvld::StableSortCompare(FRightPoints.begin(), FRightPoints.end(), byYDescending);
    kvld::StableSortCompare(FBottomPoints.begin(), FBottomPoints.end(), byXAscending);
    kvld::StableSortCompare(FTopPoints.begin(), FTopPoints.end(), byXAscending);
}

void TCaListParameterizeShape::LayoutCustomLabelLines()
{
    FLabelLineList->Clear();
    TCaShapeBounds bounds;
    GetCustomPointBounds(bounds);
    const double d = kvld::kLabelGap + kvld::kLabelUnit;
    LayoutSide(*FLabelLineList, FLeftPoints, 0, true, bounds.MinX - d, bounds.MaxY);
    LayoutSide(*FLabelLineList, FRightPoints, 1, true, bounds.MaxX + d, bounds.MaxY);
    LayoutSide(*FLabelLineList, FBottomPoints, 2, false, bounds.MinY - d, bounds.MinX);
    LayoutSide(*FLabelLineList, FTopPoints, 3, false, bounds.MaxY + d, bounds.MinX);
}

void TCaListParameterizeShape::DrawCustomLabelLines(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View)
{
    SortCustomPoints();
    LayoutCustomLabelLines();
    FLabelLineList->DrawAll(Bitmap, View);
}

void TCaListParameterizeShape::DrawViewLine(kvld::TBitmap32& Bitmap, int Width, kvld::TColor Color, const GPointF& P1,
                                            const GPointF& P2, const kvld::TViewTransform& View)
{
    constexpr int kAlpha = 200;
    kvld::DrawAlphaLine(Bitmap, Width, Color, kAlpha, kvld::WorldToScreenX(P1.X, View), kvld::WorldToScreenY(P1.Y, View),
                        kvld::WorldToScreenX(P2.X, View), kvld::WorldToScreenY(P2.Y, View));
}

void TCaListParameterizeShape::DrawCustomOutline(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View)
{
    const int count = FCustomPointList->GetCount();
    if (count == 0)
        return;
    constexpr kvld::TColor kWhite = 0xFFFFFF;
    const auto at = [this](int Index) {
        const TCaCustomParamPoint* point = FCustomPointList->GetCustomPoint(Index);
        return GPointF{point->GetX(), point->GetY()};
    };
    for (int i = 0; i + 1 < count; ++i)
        DrawViewLine(Bitmap, 2, kWhite, at(i), at(i + 1), View);
    if (count > 2)
        DrawViewLine(Bitmap, 2, kWhite, at(count - 1), at(0), View);
    DrawCustomLabelLines(Bitmap, View);
    FExtendAreaList->DrawAll(Bitmap, View);
}

void TCaListParameterizeShape::GetCustomPointBounds(TCaShapeBounds& Bounds) const
{
    if (FCustomPointList->GetCount() == 0) {
        Bounds = {};
        return;
    }
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
    FCustomPointList->GetBounds(maxX, minX, true, minY, maxY);
    Bounds = {static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX), static_cast<float>(maxY)};
}

TCaCustomLabelLine* TCaListParameterizeShape::FindLabelLineAt(double X, double Y, double& TextX,
                                                             double& TextY) const
{
    return FLabelLineList->FindLabelAt(X, Y, TextX, TextY);
}
