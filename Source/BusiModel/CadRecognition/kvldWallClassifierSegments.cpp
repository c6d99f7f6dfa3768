#include "BusiModel/CadRecognition/kvldWallClassifierSegments.h"

#include "BusiModel/CadRecognition/unCaWallDistinguish.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Platform/Core/kvldStableSort.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDegenerate = 1;
constexpr double kOverlapTolerance = 1e-6;
constexpr double kPointTolerance = 0.01;
constexpr double kCloseEnds = 1;

TGCompLineSeg Piece(const GPointF& A, const GPointF& B) { return {A.X, A.Y, B.X, B.Y, {}}; }

// The four ends in ascending X then Y, each once, then ends within 1 of their
// predecessor dropped.
std::vector<GPointF> DistinctEnds(const TGCompLineSeg& Q, const TGCompLineSeg& S)
{
    std::vector<GPointF> points{Q.Start(), Q.End(), S.Start(), S.End()};
    kvld::StableSort(points.begin(), points.end(), [](const GPointF& A, const GPointF& B) {
        const int byX = CompareWithTolerance(A.X, B.X, kPointTolerance);
        return byX != 0 ? byX < 0 : CompareWithTolerance(A.Y, B.Y, kPointTolerance) < 0;
    });
    std::vector<GPointF> once;
    for (const GPointF& p : points)
        if (once.empty() || CompareWithTolerance(p.X, once.back().X, kPointTolerance) != 0 ||
            CompareWithTolerance(p.Y, once.back().Y, kPointTolerance) != 0)
            once.push_back(p);
    for (std::size_t k = once.size(); k-- > 1;)
        if (k < once.size() && GetPointDistance(once[k], once[k - 1]) < kCloseEnds)
            once.erase(once.begin() + static_cast<std::ptrdiff_t>(k + 1 == once.size() ? k : k - 1));
    return once;
}

} // namespace

bool kvld::AddClassifierSegment(TGCompLineSegList& List, const TGCompLineSeg& S)
{
    if (IsSamePoint(S.Start(), S.End(), kDegenerate))
        return false;
    bool added = true;
    const std::size_t count = List.size();
    for (std::size_t i = 0; i < count && i < List.size(); ++i) {
        const TGCompLineSeg q = List[i];
        if (IsSegmentsOverlap(q.Line(), S.Line(), kOverlapTolerance)) {
            added = false;
            const std::vector<GPointF> points = DistinctEnds(q, S);
            if (points.size() <= 2)
                break;
            List.erase(List.begin() + static_cast<std::ptrdiff_t>(i));
            for (std::size_t k = 1; k < points.size(); ++k) {
                const TGCompLineSeg piece = Piece(points[k - 1], points[k]);
                if (IsPointOnSegment(q.Line(), piece.Start(), kPointTolerance) &&
                    IsPointOnSegment(q.Line(), piece.End(), kPointTolerance))
                    List.push_back(piece);
                else
                    AddClassifierSegment(List, piece);
            }
            break;
        }
        GPointF at;
        if (!GetSegmentsIntersection(q.Line(), S.Line(), at, kPointTolerance))
            continue;
        if (!IsSamePoint(at, q.Start(), kPointTolerance) && !IsSamePoint(at, q.End(), kPointTolerance)) {
            List.erase(List.begin() + static_cast<std::ptrdiff_t>(i));
            AddClassifierSegment(List, Piece(q.Start(), at));
            AddClassifierSegment(List, Piece(at, q.End()));
            --i;
        }
        if (!IsSamePoint(at, S.Start(), kPointTolerance) && !IsSamePoint(at, S.End(), kPointTolerance)) {
            added = false;
            AddClassifierSegment(List, Piece(S.Start(), at));
            AddClassifierSegment(List, Piece(at, S.End()));
            break;
        }
    }
    if (added)
        List.push_back(S);
    return added;
}

kvld::TClassifiedWalls kvld::ClassifyWalls(const TGCompLineSegList& CentreLines, const std::vector<GPointF>& Points)
{
    TClassifiedWalls result;
    for (const TGCompLineSeg& line : CentreLines)
        AddClassifierSegment(result.Segments, line);
    TCaLinesClassifier classifier;
    TGCompLoopList outlines;
    classifier.ClassifyOuter(result.Segments, outlines);
    std::vector<TArrayGPointF> polygons;
    for (const TGCompLineSegList& outline : outlines)
        polygons.push_back(TCaLinesClassifier::ToPointArray(outline));
    for (const GPointF& point : Points)
        result.Inside.push_back(std::any_of(polygons.begin(), polygons.end(), [&](const TArrayGPointF& P) {
            return PointInPolygon(P.data(), static_cast<int>(P.size()), point, 1, 1) == 0;
        }));
    return result;
}
