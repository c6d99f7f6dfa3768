/*
 * Splits a copy of an outline along the straight line through a segment. Cut runs the steps in a
 * fixed order: place a far point on the line, build a ray from it to each vertex, insert the
 * crossings into the copy, sort them along the line, then trace closed pieces by walking the
 * outline and jumping between paired crossings. The steps share member state: the rays keep the
 * original vertices while the copied loop grows, and the crossing list borrows points that the
 * loop owns. The pieces borrow them too, so a new Cut ends the earlier pieces.
 */
#include "BusiModel/Geometry/unCaLineCutPolygon.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

KVLD_DEFINE_CLASS(TCaLineCutPolygon, TObject, kvld::NewOnHeap<TCaLineCutPolygon>, {})

namespace {

// Has to equal the value GetSlope returns for a vertical segment, because IsVertical compares with
// it exactly and without a tolerance.
constexpr double kVerticalSlope = 1.7e308;

bool Same(double A, double B, double Eps) { return std::fabs(A - B) <= Eps; }

// Strictly between A and B, and equal to neither within Eps.
bool StrictlyBetween(double X, double A, double B, double Eps)
{
    if (Same(X, A, Eps) || Same(X, B, Eps))
        return false;
    return (A < X && X < B) || (B < X && X < A);
}

double Slope(TPointLC& Start, TPointLC& End, double Eps) { return TLCLineSeg(&Start, &End).GetSlope(Eps); }

GPointF ToPoint(const TPointLC& Point) { return GPointF{Point.X, Point.Y}; }

} // namespace

TCaLineCutPolygon::TCaLineCutPolygon() = default;
TCaLineCutPolygon::~TCaLineCutPolygon() = default;

bool TCaLineCutPolygon::IsVertical() const { return FCutSlope == kVerticalSlope; }

double TCaLineCutPolygon::RaySlope(const TPointLC& Point) const
{
    return Slope(const_cast<TPointLC&>(FFarPoint), const_cast<TPointLC&>(Point), SlopeEps);
}

bool TCaLineCutPolygon::Cut(TLCLineSeg* CutSegment, const TBoLoopLC& Polygon, bool KeepEdgeRuns)
{
    FLoops.Clear();
    FCrossings.Clear();
    FRays.Clear();
    FLoop.Clear();
    FTouches.clear();
    if (!CutSegment || !CutSegment->GetStart() || !CutSegment->GetEnd() || Polygon.Count() < 3)
        return false;
    FKeepEdgeRuns = KeepEdgeRuns;
    FCutSegment = CutSegment;
    FCutSlope = CutSegment->GetSlope(SlopeEps);
    FLoop.Assign(&Polygon);
    PlaceFarPoint();
    // Ray i ends at vertex i of the untouched copy. FRays is not extended when FindCrossings
    // inserts points, so Next and Prev of a ray still lead to the outline's own vertices.
    for (int i = 0; i < FLoop.Count(); ++i)
        AddLCSegment(FRays, &FFarPoint, FLoop.Get(i));

    if (!InBounds())
        return false;
    FindCrossings();
    if (FCrossings.Count() <= 1)
        return false;
    SortCrossings();
    if (!FKeepEdgeRuns) {
        DropEdgeRuns();
        if (FCrossings.Count() <= 1)
            return false;
    }
    Trace();
    return FLoops.Count() > 1;
}

void TCaLineCutPolygon::PlaceFarPoint()
{
    TPointLC* start = FCutSegment->GetStart();
    TPointLC* end = FCutSegment->GetEnd();
    const TPointLC* chosen = Same(start->X, end->X, PointEps) || start->X < end->X ? start : end;
    double maxX = 0;
    double minX = 0;
    double minY = 0;
    double maxY = 0;
    FLoop.GetBounds(maxX, minX, minY, maxY);
    // The smallest whole number of 100 mm steps that lies beyond the chosen end.
    const auto beyond = [](double Min, double Limit) {
        // With Min 250 and Limit 0, k is floor(2.5) + 1 = 3 and the result -50; with Min -30, k is
        // raised to 1 and the result is -130. The two loops only correct k where the division was
        // rounded.
        double k = std::max(1.0, std::floor((Min - Limit) / 100) + 1);
        while (Min - 100 * k >= Limit)
            ++k;
        while (k > 1 && Min - 100 * (k - 1) < Limit)
            --k;
        return Min - 100 * k;
    };
    if (IsVertical()) {
        FFarPoint.X = chosen->X;
        FFarPoint.Y = beyond(minY, chosen->Y);
    } else {
        FFarPoint.X = beyond(minX, chosen->X);
        FFarPoint.Y = (FFarPoint.X - start->X) * FCutSlope + start->Y;
    }
}

// Refuses a segment whose two ends lie beyond the same side of the outline's box, even if its
// extended line would cross: for a box from 0 to 100, the segment from (150, 50) to (250, 50) is
// refused. An end exactly on the border is not beyond it, and both sides of each comparison are
// rounded alike.
bool TCaLineCutPolygon::InBounds() const
{
    double maxX = 0;
    double minX = 0;
    double minY = 0;
    double maxY = 0;
    FLoop.GetBounds(maxX, minX, minY, maxY);
    const auto round2 = [](double Value) { return RoundToDigit(Value, -2); };
    maxX = round2(maxX);
    minX = round2(minX);
    minY = round2(minY);
    maxY = round2(maxY);
    const double x0 = round2(FCutSegment->GetStart()->X);
    const double y0 = round2(FCutSegment->GetStart()->Y);
    const double x1 = round2(FCutSegment->GetEnd()->X);
    const double y1 = round2(FCutSegment->GetEnd()->Y);
    return !((x0 > maxX && x1 > maxX) || (x0 < minX && x1 < minX) || (y0 > maxY && y1 > maxY) ||
             (y0 < minY && y1 < minY));
}

// Judges vertex Index together with the edge that leaves it, by the slopes of the rays to it and
// to its two neighbours. A crossing on a vertex is credited to the edge leaving that vertex; an
// edge that ends on the line yields nothing, or the same point would be counted twice.
TCaLineCutPolygon::TCrossingKind TCaLineCutPolygon::Classify(int Index) const
{
    const TLCLineSeg* ray = FRays.Get(Index);
    TPointLC* vertex = ray->GetEnd();
    TPointLC* next = ray->Next()->GetEnd();
    const double mi = ray->GetSlope(SlopeEps);
    const double mNext = ray->Next()->GetSlope(SlopeEps);
    const double mPrev = ray->Prev()->GetSlope(SlopeEps);
    const bool onLine = Same(mi, FCutSlope, SlopeEps);
    // Only the end of a run along the cut line itself: a vertex off the line
    // whose edge merely points at the far point is no crossing.
    if (onLine && (Same(mNext, mi, SlopeEps) || Same(mPrev, mi, SlopeEps)))
        return {true, true, false};
    if (Same(mNext, FCutSlope, SlopeEps))
        return {};
    const double largerX = std::max(vertex->X, next->X);
    const double smallerX = std::min(vertex->X, next->X);
    const bool largerLeft = largerX < FFarPoint.X && !Same(largerX, FFarPoint.X, PointEps);
    if (onLine) {
        // The line passes through the vertex when its neighbours lie on different sides. With a
        // sloped cut, neighbours on the same side make it a touch, since every vertex is right of
        // the far point.
        if (StrictlyBetween(mi, mPrev, mNext, SlopeEps))
            return {true, false, false};
        const bool smallerRight = smallerX > FFarPoint.X && !Same(smallerX, FFarPoint.X, PointEps);
        if (largerLeft || smallerRight)
            return {true, false, true};
        return {true, false, false};
    }
    if (StrictlyBetween(FCutSlope, mi, mNext, SlopeEps))
        return {true, false, false};
    // The vertical slope is the largest a ray can have, so it lies strictly between no two others.
    // A vertical cut is judged by X instead and crosses when the edge has ends on both sides.
    if (!IsVertical() || largerLeft)
        return {};
    if (smallerX < FFarPoint.X || Same(smallerX, FFarPoint.X, PointEps))
        return {true, false, false};
    return {};
}

void TCaLineCutPolygon::FindCrossings()
{
    const TPointLC& s = *FCutSegment->GetStart();
    const double m = FCutSlope;
    for (int i = 0; i < FRays.Count(); ++i) {
        TPointLC* vertex = FRays.Get(i)->GetEnd();
        TPointLC* next = FRays.Get(i)->Next()->GetEnd();
        const double k = Slope(*vertex, *next, SlopeEps);
        // An edge parallel to the cut has no single meeting point, and m - k below would be close
        // to zero. Of a run along the line, the last vertex is the one that yields the crossing.
        if (Same(k, m, SlopeEps))
            continue;
        const TCrossingKind kind = Classify(i);
        if (!kind.Crossing)
            continue;
        double x = vertex->X;
        double y = vertex->Y;
        if (!kind.EdgeRun) {
            if (IsVertical()) {
                x = FFarPoint.X;
                y = vertex->Y + (x - vertex->X) * (next->Y - vertex->Y) / (next->X - vertex->X);
            } else {
                // A vertical edge meets the line at its own X; the general
                // formula would overflow with the vertical slope in doubles.
                x = k == kVerticalSlope ? vertex->X : (m * s.X - k * vertex->X + vertex->Y - s.Y) / (m - k);
                // For a cut through (0, 5) with slope 0 and the edge from (10, 0) to (20, 10), k
                // is 1, x is (-10 - 5) / -1 = 15 and y is 5.
                y = (x - s.X) * m + s.Y;
            }
        }
        int at = FLoop.IndexOf(vertex) + 1;
        TTouch touch;
        for (int n = kind.Touch ? 2 : 1; n > 0; --n) {
            auto* crossing = new TPointLC(x, y);
            // SetLinkedLoop ignores a point that is not yet a crossing, so this flag comes first.
            crossing->IsCrossing = true;
            // Marks only the end of a run along the line. A plain passage or a touch at a vertex
            // leaves it false, and DropEdgeRuns then skips that crossing.
            crossing->AtVertex = kind.EdgeRun;
            crossing->SetOwnerList(&FLoop);
            crossing->SetLinkedLoop(&FCrossings);
            FLoop.Insert(at++, crossing);
            FCrossings.Add(crossing);
            (touch.First ? touch.Second : touch.First) = crossing;
        }
        if (kind.Touch) {
            // The first point follows the edge that comes in from the
            // previous vertex: it must pair with the crossing on that side.
            touch.FirstLater = SortKey(*FRays.Get(i)->Prev()->GetEnd()) > SortKey(*vertex);
            FTouches.push_back(touch);
        }
    }
}

void TCaLineCutPolygon::SortCrossings()
{
    std::vector<TPointLC*> points;
    for (int i = 0; i < FCrossings.Count(); ++i)
        points.push_back(FCrossings.Get(i));
    std::sort(points.begin(), points.end(),
              [this](const TPointLC* A, const TPointLC* B) { return SortKey(*A) < SortKey(*B); });
    // Equal keys have no order of their own; the two points of a touch are
    // put in the order in which the pieces on either side of it close.
    for (const TTouch& touch : FTouches) {
        const auto first = std::find(points.begin(), points.end(), touch.First);
        const auto second = std::find(points.begin(), points.end(), touch.Second);
        if (touch.FirstLater != (first > second))
            std::iter_swap(first, second);
    }
    FCrossings.Clear();
    for (TPointLC* point : points)
        FCrossings.Add(point);
}

// Takes the point out of FCrossings first, because deleting it from FLoop, its owner, frees it.
void TCaLineCutPolygon::RemoveCrossing(int Index)
{
    TPointLC* point = FCrossings.Get(Index);
    FCrossings.Delete(Index);
    FLoop.Delete(FLoop.IndexOf(point));
}

void TCaLineCutPolygon::DropEdgeRuns()
{
    if (FCrossings.Count() == 2) {
        if (FCrossings.Get(0)->AtVertex && FCrossings.Get(1)->AtVertex) {
            RemoveCrossing(1);
            RemoveCrossing(0);
        }
        return;
    }
    for (int i = FCrossings.Count() - 1; i >= 1; --i) {
        if (i >= FCrossings.Count())
            continue;
        TPointLC* p = FCrossings.Get(i);
        TPointLC* q = FCrossings.Get(i - 1);
        if (!p->AtVertex || !q->AtVertex)
            continue;
        const TPointLC* a = FLoop.CyclicNeighbour(q, 1);
        const int pIndex = FLoop.IndexOf(p);
        // FindCrossings put p right behind its vertex, so two places back is the point before that
        // vertex. If that point lies on the cut line, d1 and d2 agree within SlopeEps and the pair
        // stays.
        const TPointLC* b = FLoop.Get((pIndex - 2 + 2 * FLoop.Count()) % FLoop.Count());
        const double mA = RaySlope(*a);
        const double mB = RaySlope(*b);
        const double d1 = std::fabs(mA - mB);
        const double d2 = std::fabs(mA - FCutSlope);
        if (d2 < d1 && !Same(d1, d2, SlopeEps))
            RemoveCrossing(i % 2 == 1 ? i - 1 : i);
    }
}

// Sorted crossings pair as 0-1, 2-3 and so on. For the square (0, 0), (10, 0), (10, 10), (0, 10)
// cut at Y 5, the walk from (0, 5) takes (0, 0), (10, 0) and (10, 5), whose partner is the start,
// and the lower piece is closed. The walk from (10, 5) gives the upper one.
void TCaLineCutPolygon::Trace()
{
    // Every step visits a point or jumps along the line once; a walk longer
    // than that can only circle without meeting its start again.
    const int maxSteps = 2 * (FLoop.Count() + FCrossings.Count()) + 2;
    for (int s = 0; s < FCrossings.Count(); ++s) {
        TPointLC* start = FCrossings.Get(s);
        TBoLoopLC traced(false);
        TPointLC* current = start;
        bool closed = false;
        int steps = 0;
        for (; steps < maxSteps && (!current->Visited || current->IsCrossing); ++steps) {
            current->Visited = true;
            traced.Add(current);
            if (current->IsCrossing && current != start) {
                const int j = FCrossings.IndexOf(current);
                TPointLC* partner = FCrossings.CyclicNeighbour(current, j % 2 == 0 ? 1 : -1);
                // After a jump, the partner's own partner is the point just left and already
                // visited, so the walk goes on along the outline instead of jumping back.
                current = partner->Visited && partner != start ? FLoop.CyclicNeighbour(current, 1) : partner;
            } else {
                current = FLoop.CyclicNeighbour(current, 1);
            }
            if (current == start) {
                closed = true;
                break;
            }
        }
        if (closed || steps < maxSteps) {
            std::vector<GPointF> points;
            for (int i = 0; i < traced.Count(); ++i)
                points.push_back(ToPoint(*traced.Get(i)));
            const double area = GetPolygonArea(points.data(), static_cast<int>(points.size()));
            if (traced.Count() >= 3 && !Same(area, 0, AreaEps))
                SplitTraced(traced);
        }
        // A later walk may jump to this crossing again. The other points keep their marks, so a
        // start whose next vertex was already walked stops with one point and adds no piece.
        start->Visited = false;
    }
}

// Cuts off closed parts where two edges of the traced loop overlap. Each pass removes at least one
// point, so the loop ends. FLoops owns the part objects but not their points.
void TCaLineCutPolygon::SplitTraced(TBoLoopLC& Traced)
{
    const auto same = [](const TPointLC* A, const TPointLC* B) {
        return Same(A->X, B->X, PointEps) && Same(A->Y, B->Y, PointEps);
    };
    while (Traced.Count() > 2) {
        for (int i = Traced.Count() - 1; i >= 1; --i)
            if (same(Traced.Get(i), Traced.Get(i - 1)))
                Traced.Delete(i);
        if (Traced.Count() > 1 && same(Traced.Get(Traced.Count() - 1), Traced.Get(0)))
            Traced.Delete(Traced.Count() - 1);

        const int count = Traced.Count();
        const auto edge = [&](int I) {
            return GLineSeg{ToPoint(*Traced.Get(I)), ToPoint(*Traced.Get((I + 1) % count))};
        };
        int first = 0;
        int last = count - 1;
        bool found = false;
        for (int j = 1; j < count && !found; ++j)
            for (int n = j - 1; n >= 0 && !found; --n)
                if (IsSegmentsOverlap(edge(j), edge(n), 1e-6, 1e-6)) {
                    // With edge 4 lying on edge 1, points 2, 3 and 4 become the part, while 0, 1
                    // and those from 5 on stay for the next pass. An overlap of neighbouring edges
                    // takes a single point, which is too few for a part and is dropped.
                    first = n + 1;
                    last = j;
                    found = true;
                }
        auto part = std::make_unique<TBoLoopLC>(false);
        for (int i = first; i <= last; ++i)
            part->Add(Traced.Get(i));
        for (int i = last; i >= first; --i)
            Traced.Delete(i);
        if (part->Count() >= 3)
            FLoops.Add(part.release());
    }
}
