#include "BusiModel/CadRecognition/unCaWallDistinguish.h"

#include "BusiModel/CadRecognition/kvldReachIndex.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Platform/Core/kvldStableSort.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <numbers>
#include <utility>

using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityKind;

namespace {

constexpr double kPointOrderTolerance = 0.1;
constexpr double kPieceTolerance = 0.01;
constexpr double kNearMiss = 1;
constexpr double kSnapReach = 100;
// How far a segment's ends may move onto crossings before it is asked by every segment.
constexpr double kDrift = 5 * kSnapReach;
constexpr double kOverlapTolerance = 1e-6;

GPointF PointOf(const kvld::cad::TCadPoint& P) { return {P.X, P.Y}; }

// The pair of ends an entity is oriented by: a line's points, a polyline's first and last vertex.
bool EndsOf(const TCadEntity& Entity, GPointF& First, GPointF& Last)
{
    const bool pair = (Entity.Kind == TCadEntityKind::Line || Entity.Kind == TCadEntityKind::Polyline) &&
                      Entity.Points.size() >= 2;
    if (!pair)
        return false;
    First = PointOf(Entity.Points.front());
    Last = PointOf(Entity.Kind == TCadEntityKind::Line ? Entity.Points[1] : Entity.Points.back());
    return true;
}

// The filed pieces by the cells of their ends, so that a piece offered meets
// only the pieces it may share an end with (ends equal within 0.01 fall into
// neighbouring cells twice as wide). Pieces keep the order they were filed
// in; a piece cut up leaves its place.
class TPieceFiler {
public:
    explicit TPieceFiler(std::vector<GLineSeg> Filed)
    {
        for (const GLineSeg& piece : Filed)
            File(piece);
    }
    void Add(GLineSeg Piece);
    std::vector<GLineSeg> Take()
    {
        std::vector<GLineSeg> filed;
        for (std::size_t i = 0; i < FPieces.size(); ++i)
            if (FLeft[i])
                filed.push_back(FPieces[i]);
        return filed;
    }

private:
    struct TCell {
        std::int64_t X, Y;
        bool operator==(const TCell&) const = default;
    };
    struct TCellHash {
        std::size_t operator()(const TCell& C) const
        {
            return std::hash<std::int64_t>{}(C.X) * 1000003u ^ std::hash<std::int64_t>{}(C.Y);
        }
    };
    static constexpr double kCell = 2 * kPieceTolerance;
    static std::optional<TCell> CellOf(const GPointF& P)
    {
        const double x = std::floor(P.X / kCell), y = std::floor(P.Y / kCell);
        if (!(std::abs(x) < 1e18) || !(std::abs(y) < 1e18))  // also NaN
            return std::nullopt;
        return TCell{static_cast<std::int64_t>(x), static_cast<std::int64_t>(y)};
    }
    void File(const GLineSeg& Piece)
    {
        const std::size_t at = FPieces.size();
        FPieces.push_back(Piece);
        FLeft.push_back(1);
        for (const GPointF& end : {Piece.P0, Piece.P1})
            if (const std::optional<TCell> cell = CellOf(end))
                FCells[*cell].push_back(at);
            else
                FAside.push_back(at);
    }
    // The pieces left that may share an end with the piece, in filing order.
    std::vector<std::size_t> Near(const GLineSeg& Piece) const
    {
        std::vector<std::size_t> found = FAside;
        for (const GPointF& end : {Piece.P0, Piece.P1}) {
            const std::optional<TCell> cell = CellOf(end);
            if (!cell)
                continue;  // no end there can equal another
            for (std::int64_t dy = -1; dy <= 1; ++dy)
                for (std::int64_t dx = -1; dx <= 1; ++dx)
                    if (const auto it = FCells.find({cell->X + dx, cell->Y + dy}); it != FCells.end())
                        found.insert(found.end(), it->second.begin(), it->second.end());
        }
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        std::erase_if(found, [this](std::size_t I) { return !FLeft[I]; });
        return found;
    }

    std::vector<GLineSeg> FPieces;
    std::vector<char> FLeft;
    std::unordered_map<TCell, std::vector<std::size_t>, TCellHash> FCells;
    std::vector<std::size_t> FAside;
};

void TPieceFiler::Add(GLineSeg Piece)
{
    if (ComparePointsXY(Piece.P0, Piece.P1) > 0)
        std::swap(Piece.P0, Piece.P1);
    for (const std::size_t k : Near(Piece)) {
        const GLineSeg q = FPieces[k];
        if ((kvld::SameCadPoint(Piece.P0, q.P0) && kvld::SameCadPoint(Piece.P1, q.P1)) ||
            (kvld::SameCadPoint(Piece.P1, q.P0) && kvld::SameCadPoint(Piece.P0, q.P1)))
            return;
        // The shared end and the two far ends; the pieces overlap only when the
        // far ends lie on the same side of the shared one.
        GPointF shared, far1, far2;
        bool shares = true;
        if (kvld::SameCadPoint(Piece.P0, q.P0)) {
            shared = Piece.P0, far1 = Piece.P1, far2 = q.P1;
        } else if (kvld::SameCadPoint(Piece.P0, q.P1)) {
            shared = Piece.P0, far1 = Piece.P1, far2 = q.P0;
        } else if (kvld::SameCadPoint(Piece.P1, q.P0)) {
            shared = Piece.P1, far1 = Piece.P0, far2 = q.P1;
        } else if (kvld::SameCadPoint(Piece.P1, q.P1)) {
            shared = Piece.P1, far1 = Piece.P0, far2 = q.P0;
        } else {
            shares = false;
        }
        const bool sameSide =
            shares && (far1.X - shared.X) * (far2.X - shared.X) + (far1.Y - shared.Y) * (far2.Y - shared.Y) > 0;
        if (!sameSide || !IsSegmentsOverlap(Piece, q, kOverlapTolerance))
            continue;
        const bool firstNearer = GetPointDistance(shared, far1) < GetPointDistance(shared, far2);
        const GPointF nearer = firstNearer ? far1 : far2;
        const GPointF farther = firstNearer ? far2 : far1;
        FLeft[k] = 0;
        Add({shared, nearer});
        Add({nearer, farther});
        return;
    }
    File(Piece);
}

// The split points of a segment and its ends, sorted along it, make the pieces.
void BuildPieces(std::vector<GPointF> Points, const GLineSeg& Segment, TPieceFiler& Result)
{
    Points.push_back(Segment.P0);
    Points.push_back(Segment.P1);
    bool byX = false;
    for (std::size_t k = 1; k < Points.size() && !byX; ++k)
        byX = std::abs(Points[k].X - Points[k - 1].X) >= kPieceTolerance;
    kvld::StableSort(Points.begin(), Points.end(),
                     [byX](const GPointF& A, const GPointF& B) { return byX ? A.X < B.X : A.Y < B.Y; });
    for (std::size_t k = 1; k < Points.size(); ++k)
        if (std::abs(Points[k].X - Points[k - 1].X) >= kPieceTolerance ||
            std::abs(Points[k].Y - Points[k - 1].Y) >= kPieceTolerance)
            Result.Add({Points[k - 1], Points[k]});
}

} // namespace

int CompareWithTolerance(double A, double B, double Tolerance)
{
    if (std::abs(A - B) <= Tolerance)
        return 0;
    return A > B ? 1 : -1;
}

int ComparePointsXY(const GPointF& P, const GPointF& Q)
{
    const int byX = CompareWithTolerance(P.X, Q.X, kPointOrderTolerance);
    return byX != 0 ? byX : CompareWithTolerance(P.Y, Q.Y, kPointOrderTolerance);
}

int ComparePointsYX(const GPointF& P, const GPointF& Q)
{
    const int byY = CompareWithTolerance(P.Y, Q.Y, kPointOrderTolerance);
    return byY != 0 ? byY : CompareWithTolerance(P.X, Q.X, kPointOrderTolerance);
}

bool EntityStartPoint(const TCadEntity& Entity, GPointF& Point)
{
    GPointF first, last;
    if (!EndsOf(Entity, first, last))
        return false;
    Point = ComparePointsXY(first, last) <= 0 ? first : last;
    return true;
}

bool EntityEndPoint(const TCadEntity& Entity, GPointF& Point)
{
    GPointF first, last;
    if (!EndsOf(Entity, first, last))
        return false;
    Point = ComparePointsXY(first, last) <= 0 ? last : first;
    return true;
}

void SegmentStartPoint(const GLineSeg& Segment, GPointF& Point)
{
    Point = ComparePointsXY(Segment.P0, Segment.P1) <= 0 ? Segment.P0 : Segment.P1;
}

void SegmentEndPoint(const GLineSeg& Segment, GPointF& Point)
{
    Point = ComparePointsXY(Segment.P0, Segment.P1) <= 0 ? Segment.P1 : Segment.P0;
}

double kvld::FoldedLineAngle(const GPointF& Start, const GPointF& End, bool Round)
{
    double dx = End.X - Start.X;
    double dy = End.Y - Start.Y;
    if (std::abs(dx) <= kPointOrderTolerance)
        dx = 0;
    if (std::abs(dy) <= kPointOrderTolerance)
        dy = 0;
    const double theta = GetVectorsAngle(1, 0, dx, dy);
    constexpr double pi = std::numbers::pi;
    if (theta < pi)
        return theta;
    const double folded = theta < 1.5 * pi ? theta - pi : theta - 2 * pi;
    return Round ? RoundToDigit(folded, -2) : folded;
}

double WallLineAngle(const GPointF& Start, const GPointF& End) { return kvld::FoldedLineAngle(Start, End, true); }

double DistanceToSegment(const GLineSeg* Segment, const GPointF& Point)
{
    if (!Segment)
        return 0;
    GPointF nearest;
    return GetPointSegmentDistance(Point, *Segment, nearest);
}

int CompareEntityStarts(const TCadEntity& A, const TCadEntity& B)
{
    GPointF a, b;
    EntityStartPoint(A, a);
    EntityStartPoint(B, b);
    return ComparePointsXY(a, b);
}

int CompareEntityBoxes(const TCadEntity& A, const TCadEntity& B)
{
    return ComparePointsXY({A.Extents.Left, A.Extents.Top}, {B.Extents.Left, B.Extents.Top});
}

int ComparePointsYXOrder(const GPointF& A, const GPointF& B) { return ComparePointsYX(A, B); }

bool SplitSegmentsAtIntersections(const std::vector<GLineSeg>& Segments, std::vector<GLineSeg>& Result, int Maximum)
{
    if (static_cast<long long>(Segments.size()) > Maximum)
        return true;
    std::vector<GLineSeg> work = Segments;
    TPieceFiler pieces(std::move(Result));
    // Only segments that come near may meet or nearly meet. An end may move
    // onto a crossing near it: a segment that moved farther than kDrift from
    // where it was indexed is asked always.
    const kvld::TReachIndex index = kvld::TReachIndex::OfSegments(Segments);
    const auto boxOf = [](const GLineSeg& S) {
        return kvld::cad::TCadBox{std::min(S.P0.X, S.P1.X), std::min(S.P0.Y, S.P1.Y), std::max(S.P0.X, S.P1.X),
                                  std::max(S.P0.Y, S.P1.Y)};
    };
    std::vector<int> drifted;
    const auto moved = [&](std::size_t K) {
        const kvld::cad::TCadBox was = boxOf(Segments[K]), now = boxOf(work[K]);
        const bool within = now.Left >= was.Left - kDrift && now.Right <= was.Right + kDrift &&
                            now.Bottom >= was.Bottom - kDrift && now.Top <= was.Top + kDrift;
        const auto at = std::lower_bound(drifted.begin(), drifted.end(), static_cast<int>(K));
        if (!within && (at == drifted.end() || *at != static_cast<int>(K)))
            drifted.insert(at, static_cast<int>(K));
    };
    for (std::size_t i = 0; i < work.size(); ++i) {
        std::vector<GPointF> splits;
        const GLineSeg a = work[i];
        const std::vector<int> indexed = index.Within(a, kNearMiss + kDrift);
        std::vector<int> near;
        std::set_union(indexed.begin(), indexed.end(), drifted.begin(), drifted.end(), std::back_inserter(near));
        for (const int k : near) {
            const auto j = static_cast<std::size_t>(k);
            if (j == i)
                continue;
            const GLineSeg b = work[j];
            GPointF at;
            if (GetSegmentsCrossPoint(a, b, at, 0)) {
                splits.push_back(at);
                continue;
            }
            GPointF nearest;
            const bool near = GetPointSegmentDistance(a.P0, b, nearest) < kNearMiss ||
                              GetPointSegmentDistance(a.P1, b, nearest) < kNearMiss ||
                              GetPointSegmentDistance(b.P0, a, nearest) < kNearMiss ||
                              GetPointSegmentDistance(b.P1, a, nearest) < kNearMiss;
            if (!near || !GetLinesIntersection(GetLineEquation(a.P0, a.P1), GetLineEquation(b.P0, b.P1), at))
                continue;
            const GPointF ends[4] = {a.P0, a.P1, b.P0, b.P1};
            switch (kvld::NearestEndpointIndex(ends, at)) {
            case 0: work[i].P0 = at; break;
            case 1: work[i].P1 = at; break;
            case 2: work[j].P0 = at; break;
            case 3: work[j].P1 = at; break;
            default: break;
            }
            moved(i);
            moved(j);
            splits.push_back(at);
        }
        BuildPieces(std::move(splits), work[i], pieces);
    }
    Result = pieces.Take();
    return true;
}

namespace kvld {

bool SameCadPoint(const GPointF& P, const GPointF& Q)
{
    return std::abs(P.X - Q.X) <= kPieceTolerance && std::abs(P.Y - Q.Y) <= kPieceTolerance;
}

int NearestEndpointIndex(const GPointF (&Points)[4], const GPointF& At)
{
    int best = -1;
    double bestDistance = kSnapReach;
    for (int k = 0; k < 4; ++k)
        if (const double d = GetPointDistance(Points[k], At); d < bestDistance) {
            best = k;
            bestDistance = d;
        }
    return best;
}

void AddPiece(std::vector<GLineSeg>& Result, GLineSeg Piece)
{
    TPieceFiler filer(std::move(Result));
    filer.Add(Piece);
    Result = filer.Take();
}


} // namespace kvld
