#include "BusiModel/CadRecognition/kvldBarPolylines.h"

#include "BusiModel/Cad/kvldCadEntityClass.h"
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "BusiModel/CadRecognition/unCaCADDistinguishBase.h"
#include "BusiModel/CadRecognition/kvldRecognitionEntities.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <cmath>

namespace kvld::bars {

namespace {

constexpr double kCrossTolerance = 1e-6;

} // namespace

bool IsCadClassExactly(const cad::TCadEntity& Entity, std::string_view Name)
{
    return SameText(cad::CadClassOf(Entity).Name, Name);
}

bool IsPlainLine(const cad::TCadEntity& Entity)
{
    return IsCadClassExactly(Entity, "TsgDXFLine") && Entity.Points.size() >= 2;
}

GLineSeg SegmentOf(const cad::TCadEntity& Entity, std::size_t First)
{
    return {PlanPoint(Entity.Points[First]), PlanPoint(Entity.Points[First + 1])};
}

std::size_t LongestSegment(const cad::TCadEntity& Polyline)
{
    std::size_t longest = 0;
    double best = -1;
    for (std::size_t i = 0; i + 1 < Polyline.Points.size(); ++i) {
        const GLineSeg segment = SegmentOf(Polyline, i);
        if (const double length = GetPointDistance(segment.P0, segment.P1); length > best) {
            best = length;
            longest = i;
        }
    }
    return longest;
}

bool IsNearlyPerpendicular(const GLineSeg& A, const GLineSeg& B)
{
    const double ax = A.P1.X - A.P0.X, ay = A.P1.Y - A.P0.Y;
    const double bx = B.P1.X - B.P0.X, by = B.P1.Y - B.P0.Y;
    const double lengths = std::hypot(ax, ay) * std::hypot(bx, by);
    if (lengths <= 0)
        return false;
    const double sine = std::abs(ax * by - ay * bx) / lengths;
    return 1 - sine <= 0.01 + kCrossTolerance;
}

double LargestSpread(const std::vector<GPointF>& Points)
{
    double spread = 0;
    for (std::size_t i = 0; i < Points.size(); ++i)
        for (std::size_t j = i + 1; j < Points.size(); ++j)
            spread = std::max(spread, GetPointDistance(Points[i], Points[j]));
    return spread;
}

TSupportLines::TSupportLines(const cad::TCadDocument& Drawing, const TCaCadGraphic& Graphic,
                             const std::function<bool(const cad::TCadEntity&)>& Accept)
{
    for (const cad::TCadEntity& e : Drawing.Entities)
        if (Accept(e) && Graphic.IsBoxInWorkArea(e.Extents))
            FLines.push_back(SegmentOf(e, 0));
    FNear = TReachIndex::OfSegments(FLines);
}

std::vector<GLineSeg> TSupportLines::Near(const GLineSeg& Bar) const
{
    std::vector<GLineSeg> near;
    for (int i : FNear.Within(Bar, kCrossTolerance))
        near.push_back(FLines[static_cast<std::size_t>(i)]);
    return near;
}

std::vector<std::size_t> LikeEntities(const cad::TCadDocument& Drawing, const TCaCadGraphic& Graphic,
                                      const cad::TCadEntity& Sample)
{
    std::vector<std::size_t> like;
    const std::string_view layer = LayerNameOf(Drawing, Sample);
    const std::string_view name = cad::CadClassOf(Sample).Name;
    for (std::size_t i = 0; i < Drawing.Entities.size(); ++i) {
        const cad::TCadEntity& e = Drawing.Entities[i];
        if (Graphic.IsEntityVisible(i) && Graphic.IsBoxInWorkArea(e.Extents) &&
            SameText(LayerNameOf(Drawing, e), layer) && IsCadClassExactly(e, name))
            like.push_back(i);
    }
    return like;
}

std::optional<std::size_t> SmallestBoxNear(const cad::TCadDocument& Drawing, double X, double Y,
                                           const std::function<bool(const cad::TCadEntity&)>& Candidate)
{
    constexpr double kReach = 600;
    std::optional<std::size_t> found;
    double best = 0;
    for (std::size_t i = 0; i < Drawing.Entities.size(); ++i) {
        const cad::TCadEntity& e = Drawing.Entities[i];
        if (!Candidate(e) || !TCaCADDistinguishBase::IsPointInGrownBox(e.Extents, X, Y))
            continue;
        if (const double area = TCaCADDistinguishBase::BoxArea(e.Extents); !found || area < best) {
            best = area;
            found = i;
        }
    }
    if (!found)
        return std::nullopt;
    const cad::TCadBox& box = Drawing.Entities[*found].Extents;
    const GPointF centre{(box.Left + box.Right) / 2, (box.Bottom + box.Top) / 2};
    return GetPointDistance(centre, {X, Y}) < kReach ? found : std::nullopt;
}

} // namespace kvld::bars
