#include "BusiModel/CadRecognition/unCaDividePillarTextAndLine.h"

#include "BusiModel/CadRecognition/kvldReachIndex.h"
#include "BusiModel/CadRecognition/kvldRecognitionEntities.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Cad/kvldCadBoxCentre.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>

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

// The segment's end nearer the outline lies within reach of it, the other
// end within reach of the text's box.
bool IsLooseLeader(const TArrayGPointF& Outline, const TArrayGPointF& TextBox, const GLineSeg& Segment)
{
    const double dS = TCaDividePillarTextAndLine::DistanceToPolygon(Outline, Segment.P0);
    const double dE = TCaDividePillarTextAndLine::DistanceToPolygon(Outline, Segment.P1);
    const bool startNear = dS <= dE;
    const double nearDistance = startNear ? dS : dE;
    const GPointF far = startNear ? Segment.P1 : Segment.P0;
    return nearDistance < TCaDividePillarTextAndLine::kLooseLeaderReach &&
           TCaDividePillarTextAndLine::DistanceToPolygon(TextBox, far) < TCaDividePillarTextAndLine::kLooseLeaderReach;
}

// The two lines of a leader offered in the drawing's order: the last line
// touching the outline and the nearest other line within reach of the text,
// until both are found.
class TTwoLineLeader {
public:
    TTwoLineLeader(const TArrayGPointF& Outline, const GPointF& TextAt) : FOutline(Outline), FTextAt(TextAt) {}
    // False once both lines are found: later lines change nothing.
    bool Offer(const GLineSeg& Line)
    {
        if (IsSegmentTouchPolygon(Line, FOutline, 0.01)) {
            FTouching = Line;
        } else {
            GPointF foot;
            const double distance = GetPointSegmentDistance(FTextAt, Line, foot);
            if (distance < FBestDistance) {
                FBestDistance = distance;
                FTextLine = Line;
            }
        }
        return !(FTouching && FTextLine);
    }
    bool Joins() const { return FTouching && FTextLine && IsSegmentsIntersect(*FTextLine, *FTouching, 1); }

private:
    const TArrayGPointF& FOutline;
    GPointF FTextAt;
    std::optional<GLineSeg> FTouching;
    std::optional<GLineSeg> FTextLine;
    double FBestDistance = TCaDividePillarTextAndLine::kTextLineReach;
};

// An outline's box; a box of no finite number for an outline without corners,
// which every question about the index answers.
kvld::cad::TCadBox BoxOf(const TArrayGPointF& Outline)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (Outline.empty())
        return {nan, nan, nan, nan};
    kvld::cad::TCadBox box{Outline[0].X, Outline[0].Y, Outline[0].X, Outline[0].Y};
    for (const GPointF& p : Outline) {
        if (!std::isfinite(p.X) || !std::isfinite(p.Y))
            return {nan, nan, nan, nan};
        box = {std::min(box.Left, p.X), std::min(box.Bottom, p.Y), std::max(box.Right, p.X), std::max(box.Top, p.Y)};
    }
    return box;
}

// A text's box as a polygon of its four corners.
TArrayGPointF CornersOf(const kvld::cad::TCadBox& Box)
{
    return {{Box.Left, Box.Top}, {Box.Right, Box.Top}, {Box.Right, Box.Bottom}, {Box.Left, Box.Bottom}};
}

// The box of a text's four corners, whichever way its extents run.
kvld::cad::TCadBox CornersBox(const kvld::cad::TCadBox& Box)
{
    return {std::min(Box.Left, Box.Right), std::min(Box.Bottom, Box.Top), std::max(Box.Left, Box.Right),
            std::max(Box.Bottom, Box.Top)};
}

// The ascending union of two ascending lists.
std::vector<int> Union(const std::vector<int>& A, const std::vector<int>& B)
{
    std::vector<int> out;
    out.reserve(A.size() + B.size());
    std::set_union(A.begin(), A.end(), B.begin(), B.end(), std::back_inserter(out));
    return out;
}

} // namespace

// Each text asks only the outlines, lines and loose segments its measures can
// take, in their order, so that it picks what asking all of them picked: the
// first outline a leader joins it to, else the first of the nearest.
struct TCaDividePillarTextAndLine::TReach {
    TReach(const TCaMatchedEntityList& Outlines, const std::vector<kvld::cad::TCadEntity>* Lines,
           const TGCompLineSegList& Loose)
    {
        std::vector<kvld::cad::TCadBox> boxes;
        boxes.reserve(Outlines.size());
        for (const TCaMatchedEntity& outline : Outlines)
            boxes.push_back(BoxOf(outline.Outline));
        OutlineBoxes = boxes;
        OutlineIndex = kvld::TReachIndex::OfBoxes(std::move(boxes));
        HasLines = Lines != nullptr;
        if (Lines)
            for (const kvld::cad::TCadEntity& entity : *Lines)
                if (GLineSeg line; LineOf(entity, line))
                    LeaderLines.push_back(line);
        LineIndex = kvld::TReachIndex::OfSegments(LeaderLines);
        for (const TGCompLineSeg& s : Loose)
            LooseLines.push_back(s.Line());
        LooseIndex = kvld::TReachIndex::OfSegments(LooseLines);
    }

    std::vector<kvld::cad::TCadBox> OutlineBoxes;
    kvld::TReachIndex OutlineIndex;
    bool HasLines = false;
    std::vector<GLineSeg> LeaderLines;
    kvld::TReachIndex LineIndex;
    std::vector<GLineSeg> LooseLines;
    kvld::TReachIndex LooseIndex;
};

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
    const TReach reach(FOutlines, Lines, FLooseSegments);
    for (const kvld::cad::TCadEntity& text : Texts)
        HandOutText(text, reach);
    if (Mode == kModeInner && Extras)
        HandOutInnerEntities(*Extras, reach);
    if (Mode == kModeNested)
        RemoveNestedOutlines(reach);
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

void TCaDividePillarTextAndLine::HandOutText(const kvld::cad::TCadEntity& Text, const TReach& Reach)
{
    const GPointF at = BoxCentre(Text.Extents);
    // A two-line leader: a line near the text crossed by a line touching the
    // outline; a loose segment: one end near the text's box, one near the outline.
    std::vector<int> leaders;
    if (Reach.HasLines)
        for (const int near : Reach.LineIndex.Within(at, kTextLineReach))
            for (const int touching : Reach.LineIndex.Within(Reach.LeaderLines[near], 0))
                leaders = Union(leaders, Reach.OutlineIndex.Within(Reach.LeaderLines[touching], 0.01));
    for (const int loose : Reach.LooseIndex.Within(CornersBox(Text.Extents), kLooseLeaderReach))
        leaders = Union(leaders, Reach.OutlineIndex.Within(Reach.LooseLines[loose], kLooseLeaderReach));
    TCaMatchedEntity* chosen = nullptr;
    for (const int i : leaders)
        if (IsLeader(static_cast<std::size_t>(i), at, Text.Extents, Reach)) {
            chosen = &FOutlines[static_cast<std::size_t>(i)];
            break;
        }
    if (!chosen && MaxTextDistance > 0) {
        double best = MaxTextDistance;
        for (const int i : Reach.OutlineIndex.Within(at, MaxTextDistance)) {
            TCaMatchedEntity& outline = FOutlines[static_cast<std::size_t>(i)];
            const double distance = DistanceToPolygon(outline.Outline, at);
            if (distance < best) {
                best = distance;
                chosen = &outline;
            }
        }
    }
    if (chosen)
        chosen->Texts.push_back(Text);
}

bool TCaDividePillarTextAndLine::IsLeader(std::size_t Outline, const GPointF& TextAt,
                                          const kvld::cad::TCadBox& TextBox, const TReach& Reach) const
{
    const TArrayGPointF& outline = FOutlines[Outline].Outline;
    if (Reach.HasLines) {
        TTwoLineLeader leader(outline, TextAt);
        for (const int i : Union(Reach.LineIndex.Within(Reach.OutlineBoxes[Outline], 0.01),
                                 Reach.LineIndex.Within(TextAt, kTextLineReach)))
            if (!leader.Offer(Reach.LeaderLines[static_cast<std::size_t>(i)]))
                break;
        if (leader.Joins())
            return true;
    }
    const TArrayGPointF box = CornersOf(TextBox);
    for (const int i : Reach.LooseIndex.Within(CornersBox(TextBox), kLooseLeaderReach))
        if (IsLooseLeader(outline, box, Reach.LooseLines[static_cast<std::size_t>(i)]))
            return true;
    return false;
}

bool TCaDividePillarTextAndLine::IsTwoLineLeader(const TArrayGPointF& Outline, const GPointF& TextAt,
                                                 const std::vector<kvld::cad::TCadEntity>* Lines)
{
    if (!Lines)
        return false;
    TTwoLineLeader leader(Outline, TextAt);
    for (const kvld::cad::TCadEntity& entity : *Lines)
        if (GLineSeg line; LineOf(entity, line) && !leader.Offer(line))
            break;
    return leader.Joins();
}

bool TCaDividePillarTextAndLine::IsLooseSegmentLeader(const TArrayGPointF& Outline,
                                                      const kvld::cad::TCadBox& TextBox) const
{
    const TArrayGPointF box = CornersOf(TextBox);
    return std::any_of(FLooseSegments.begin(), FLooseSegments.end(),
                       [&](const TGCompLineSeg& s) { return IsLooseLeader(Outline, box, s.Line()); });
}

// Each outline asks only the piles whose boxes reach its box, from the last
// pile to the first, so that a pile goes to the first outline holding it.
void TCaDividePillarTextAndLine::HandOutInnerEntities(const std::vector<kvld::cad::TCadEntity>& Extras,
                                                      const TReach& Reach)
{
    std::vector<std::size_t> piles;
    std::vector<GLineSeg> corners;
    for (std::size_t i = 0; i < Extras.size(); ++i) {
        const kvld::cad::TCadEntity& e = Extras[i];
        const bool circle = kvld::IsCadEntityOf(e, "TsgDXFCircle");
        const bool thinPolyline = kvld::IsCadEntityOf(e, "TsgDXFLWPolyline") && e.Width <= kMaxInnerWidth;
        if (circle || thinPolyline) {
            piles.push_back(i);
            corners.push_back({{e.Extents.Left, e.Extents.Top}, {e.Extents.Right, e.Extents.Bottom}});
        }
    }
    const kvld::TReachIndex index = kvld::TReachIndex::OfSegments(corners);
    std::vector<bool> handedOut(piles.size(), false);
    for (std::size_t o = 0; o < FOutlines.size(); ++o) {
        TCaMatchedEntity& outline = FOutlines[o];
        const std::vector<int> near = index.Within(Reach.OutlineBoxes[o], 0);
        for (auto it = near.rbegin(); it != near.rend(); ++it) {
            const auto k = static_cast<std::size_t>(*it);
            if (handedOut[k])
                continue;
            if (StrictlyInside(outline.Outline, corners[k].P0) && StrictlyInside(outline.Outline, corners[k].P1)) {
                outline.InnerEntities.push_back(Extras[piles[k]]);
                handedOut[k] = true;
            }
        }
    }
}

// From the last outline to the first, each goes when its first corner lies
// inside an outline not gone before it; only the outlines whose boxes hold
// that corner are asked.
void TCaDividePillarTextAndLine::RemoveNestedOutlines(const TReach& Reach)
{
    std::vector<bool> removed(FOutlines.size(), false);
    for (std::size_t i = FOutlines.size(); i-- > 0;) {
        if (FOutlines[i].Outline.empty())
            continue;
        const GPointF first = FOutlines[i].Outline.front();
        for (const int near : Reach.OutlineIndex.Within(first, 0)) {
            const auto j = static_cast<std::size_t>(near);
            if (j != i && !removed[j] && StrictlyInside(FOutlines[j].Outline, first)) {
                removed[i] = true;
                break;
            }
        }
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < FOutlines.size(); ++i)
        if (!removed[i]) {
            if (kept != i)
                FOutlines[kept] = std::move(FOutlines[i]);
            ++kept;
        }
    FOutlines.resize(kept);
}
