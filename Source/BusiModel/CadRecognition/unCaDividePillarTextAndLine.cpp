#include "BusiModel/CadRecognition/unCaDividePillarTextAndLine.h"

#include "BusiModel/CadRecognition/kvldRecognitionEntities.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Cad/kvldCadBoxCentre.h"

#include <algorithm>
#include <cmath>

namespace kvld {

void MergeParallelSegments(std::vector<GLineSeg>& Segments)
{
    for (std::size_t k = Segments.size(); k-- > 1;)
        if (IsSegmentsParallel(Segments[k], Segments[k - 1], 0.01)) {
            Segments[k - 1].P1 = Segments[k].P1;
            Segments.erase(Segments.begin() + static_cast<std::ptrdiff_t>(k));
        }
}

} // namespace kvld

namespace {

constexpr double kInsideTolerance = 1e-6;

using kvld::cad::BoxCentre;

bool StrictlyInside(const TArrayGPointF& Polygon, const GPointF& Point)
{
    return !Polygon.empty() &&
           PointInPolygon(Polygon.data(), static_cast<int>(Polygon.size()), Point, kInsideTolerance) == 0;
}

bool LineOf(const kvld::cad::TCadEntity& Entity, GLineSeg& Line)
{
    if (Entity.Points.size() < 2)
        return false;
    Line = {kvld::PlanPoint(Entity.Points[0]), kvld::PlanPoint(Entity.Points[1])};
    return true;
}

} // namespace

void TCaDividePillarTextAndLine::ClassifySegments(const std::vector<GLineSeg>& Segments)
{
    TGCompLineSegList records;
    records.reserve(Segments.size());
    for (const GLineSeg& s : Segments)
        records.push_back({s.P0.X, s.P0.Y, s.P1.X, s.P1.Y, {}});
    FLoops.clear();
    TCaLinesClassifier classifier;
    classifier.Classify(std::move(records), FLoops, &FLooseSegments);
}

double TCaDividePillarTextAndLine::DistanceToPolygon(const TArrayGPointF& Polygon, const GPointF& Point)
{
    if (Polygon.empty())
        return 2147483647.0;
    if (PointInPolygon(Polygon.data(), static_cast<int>(Polygon.size()), Point, 1e-4) != 2)
        return 0;
    double best = HUGE_VAL;
    for (std::size_t i = 0; i < Polygon.size(); ++i) {
        GPointF foot;
        const GLineSeg edge{Polygon[i], Polygon[(i + 1) % Polygon.size()]};
        best = std::min(best, GetPointSegmentDistance(Point, edge, foot));
    }
    return best;
}

void TCaDividePillarTextAndLine::Divide(const std::vector<GLineSeg>& Segments,
                                        const std::vector<kvld::cad::TCadEntity>& Texts,
                                        const std::vector<kvld::cad::TCadEntity>* Lines,
                                        const std::vector<kvld::cad::TCadEntity>* Extras)
{
    if (Segments.size() < 3)
        return;
    FLooseSegments.clear();
    ClassifySegments(Segments);
    if (FLoops.empty())
        return;
    MakeOutlines();
    for (const kvld::cad::TCadEntity& text : Texts)
        HandOutText(text, Lines);
    if (Mode == kModeInner && Extras)
        HandOutInnerEntities(*Extras);
    if (Mode == kModeNested)
        RemoveNestedOutlines();
}

void TCaDividePillarTextAndLine::MakeOutlines()
{
    for (const TGCompLineSegList& loop : FLoops) {
        std::vector<GLineSeg> segments;
        segments.reserve(loop.size());
        for (const TGCompLineSeg& s : loop)
            segments.push_back(s.Line());
        kvld::MergeParallelSegments(segments);
        TCaMatchedEntity entity;
        for (const GLineSeg& s : segments)
            entity.Outline.push_back(s.P0);
        FOutlines.push_back(std::move(entity));
    }
}

void TCaDividePillarTextAndLine::HandOutText(const kvld::cad::TCadEntity& Text,
                                             const std::vector<kvld::cad::TCadEntity>* Lines)
{
    const GPointF at = BoxCentre(Text.Extents);
    double best = MaxTextDistance;
    TCaMatchedEntity* chosen = nullptr;
    for (TCaMatchedEntity& outline : FOutlines) {
        if (IsTwoLineLeader(outline.Outline, at, Lines) || IsLooseSegmentLeader(outline.Outline, Text.Extents)) {
            chosen = &outline;
            break;
        }
        const double distance = DistanceToPolygon(outline.Outline, at);
        if (distance < best) {
            best = distance;
            chosen = &outline;
        }
    }
    if (chosen)
        chosen->Texts.push_back(Text);
}

bool TCaDividePillarTextAndLine::IsTwoLineLeader(const TArrayGPointF& Outline, const GPointF& TextAt,
                                                 const std::vector<kvld::cad::TCadEntity>* Lines)
{
    if (!Lines)
        return false;
    GLineSeg touching;
    GLineSeg textLine;
    bool hasTouching = false;
    bool hasTextLine = false;
    double bestDistance = kTextLineReach;
    for (const kvld::cad::TCadEntity& entity : *Lines) {
        GLineSeg line;
        if (!LineOf(entity, line))
            continue;
        if (IsSegmentTouchPolygon(line, Outline, 0.01)) {
            touching = line;
            hasTouching = true;
        } else {
            GPointF foot;
            const double distance = GetPointSegmentDistance(TextAt, line, foot);
            if (distance < bestDistance) {
                bestDistance = distance;
                textLine = line;
                hasTextLine = true;
            }
        }
        if (hasTouching && hasTextLine)
            break;
    }
    return hasTouching && hasTextLine && IsSegmentsIntersect(textLine, touching, 1);
}

bool TCaDividePillarTextAndLine::IsLooseSegmentLeader(const TArrayGPointF& Outline,
                                                      const kvld::cad::TCadBox& TextBox) const
{
    const TArrayGPointF box{{TextBox.Left, TextBox.Top},
                            {TextBox.Right, TextBox.Top},
                            {TextBox.Right, TextBox.Bottom},
                            {TextBox.Left, TextBox.Bottom}};
    for (const TGCompLineSeg& s : FLooseSegments) {
        const double dS = DistanceToPolygon(Outline, s.Start());
        const double dE = DistanceToPolygon(Outline, s.End());
        const bool startNear = dS <= dE;
        const double nearDistance = startNear ? dS : dE;
        const GPointF far = startNear ? s.End() : s.Start();
        if (nearDistance < kLooseLeaderReach && DistanceToPolygon(box, far) < kLooseLeaderReach)
            return true;
    }
    return false;
}

void TCaDividePillarTextAndLine::HandOutInnerEntities(const std::vector<kvld::cad::TCadEntity>& Extras)
{
    std::vector<bool> handedOut(Extras.size(), false);
    for (TCaMatchedEntity& outline : FOutlines)
        for (std::size_t i = Extras.size(); i-- > 0;) {
            if (handedOut[i])
                continue;
            const kvld::cad::TCadEntity& e = Extras[i];
            const bool circle = kvld::IsCadEntityOf(e, "TsgDXFCircle");
            const bool thinPolyline = kvld::IsCadEntityOf(e, "TsgDXFLWPolyline") && e.Width <= kMaxInnerWidth;
            if (!circle && !thinPolyline)
                continue;
            if (StrictlyInside(outline.Outline, {e.Extents.Left, e.Extents.Top}) &&
                StrictlyInside(outline.Outline, {e.Extents.Right, e.Extents.Bottom})) {
                outline.InnerEntities.push_back(e);
                handedOut[i] = true;
            }
        }
}

void TCaDividePillarTextAndLine::RemoveNestedOutlines()
{
    for (std::size_t i = FOutlines.size(); i-- > 0;) {
        if (FOutlines[i].Outline.empty())
            continue;
        const GPointF first = FOutlines[i].Outline.front();
        for (std::size_t j = 0; j < FOutlines.size(); ++j)
            if (j != i && StrictlyInside(FOutlines[j].Outline, first)) {
                FOutlines.erase(FOutlines.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
    }
}
