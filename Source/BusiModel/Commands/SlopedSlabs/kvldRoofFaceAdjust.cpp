/*
 * Reshapes the faces of a solved pitched roof in place; the first two points of a face are its
 * eave. Openings, overhangs, edge elevations and the flat-top cut each rewrite FFacePolygon, so a
 * later step works on what an earlier one left. Polygon operations run in plan only, and heights
 * are then restored from the kept eave points or from the plane. MergeOutline stands apart: it
 * joins slab outlines before a roof exists, through the same boolean manager that CutOpenings
 * uses.
 */
#include "BusiModel/Commands/SlopedSlabs/kvldRoofFaceAdjust.h"

#include "BusiModel/Geometry/unCa2DBoolOperManage.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPitchedRoofRidgeLine.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>

namespace kvld {

namespace {

constexpr double kZeroWidth = 1e-10;
constexpr double kHeightTol = 1e-6;
constexpr double kEndTol = 0.01;
constexpr double kInFaceTol = 0.001;
constexpr int kMinExponent = -6;

double Length(const GPointF& A, const GPointF& B) { return std::hypot(B.X - A.X, B.Y - A.Y); }

GPointF Plan(const TPoint3D& P) { return {P.X, P.Y}; }

// Along A->B by Distance (backward for a negative one).
GPointF MovedToward(const GPointF& A, const GPointF& B, double Distance)
{
    // A and B must differ in plan, or this length divides by zero; ApplyOverhangs makes sure of it
    // by rejecting zero sines first.
    const double length = Length(A, B);
    return {A.X + (B.X - A.X) / length * Distance, A.Y + (B.Y - A.Y) / length * Distance};
}

// |sin| of the angle at A between A->B and A->C; 0 for a zero-length leg.
double SineAt(const GPointF& A, const GPointF& B, const GPointF& C)
{
    const double lengths = Length(A, B) * Length(A, C);
    if (lengths == 0)
        return 0;
    return std::fabs((B.X - A.X) * (C.Y - A.Y) - (B.Y - A.Y) * (C.X - A.X)) / lengths;
}

// Segment meets Edge other than at Edge's ends (within 0.01) and other than
// lying on it.
bool CrossesEdge(const GLineSeg& Segment, const GLineSeg& Edge)
{
    // An edge lying along the segment is no crossing. This matters in ApplyOverhangs, where a
    // neighbour's moved eave leaves a working edge along the shared hip.
    if (IsSegmentsOverlap(Segment, Edge))
        return false;
    GPointF at;
    if (!GetSegmentsCrossPoint(Segment, Edge, at))
        return false;
    return Length(at, Edge.P0) > kEndTol && Length(at, Edge.P1) > kEndTol;
}

// Segment meets Edge at a point farther than 0.01 from all four ends.
bool CrossesAwayFromEnds(const GLineSeg& Segment, const GLineSeg& Edge)
{
    GPointF at;
    if (!GetSegmentsCrossPoint(Segment, Edge, at))
        return false;
    // Slabs may touch at a corner, or with a corner against an edge; only a meeting in the
    // interior of both segments counts.
    for (const GPointF& end : {Segment.P0, Segment.P1, Edge.P0, Edge.P1})
        if (Length(at, end) <= kEndTol)
            return false;
    return true;
}

bool CrossesLoop(const GLineSeg& Segment, const std::vector<GPointF>& Loop)
{
    for (std::size_t k = 0; k < Loop.size(); ++k)
        if (CrossesEdge(Segment, {Loop[k], Loop[(k + 1) % Loop.size()]}))
            return true;
    return false;
}

std::vector<GPointF> PlanOf(const std::vector<TPoint3D>& Face)
{
    std::vector<GPointF> plan;
    plan.reserve(Face.size());
    for (const TPoint3D& point : Face)
        plan.push_back(Plan(point));
    return plan;
}

bool InFace(const std::vector<GPointF>& Face, const GPointF& Point)
{
    return PointInPolygon(Face.data(), static_cast<int>(Face.size()), Point, kInFaceTol) != 2;
}

std::vector<GPointF> LoopPoints(const TCaMultiPolygon& Polygon, int Inner)
{
    const auto& loop = Inner < 0 ? Polygon.GetOuterLoop() : *Polygon.GetInnerLoop(Inner);
    std::vector<GPointF> points;
    for (int k = 0; k < loop.Count(); ++k)
        points.push_back({loop[k].X, loop[k].Y});
    return points;
}

// The one polygon of the operation's result, copied; false for another count.
bool SingleResult(std::uint8_t Operation, const std::vector<GPointF>& A, const std::vector<GPointF>& B,
                  TCaMultiPolygonList& Copy)
{
    TCaMultiPolygonList operands;
    TCaMultiPolygon& first = operands.AddNew();
    first.GetOuterLoop().SetPoints(A.data(), static_cast<int>(A.size()));
    TCaMultiPolygon& second = operands.AddNew();
    second.GetOuterLoop().SetPoints(B.data(), static_cast<int>(B.size()));
    TCa2DBoolOperManage& boolean = Get2DBoolOperManage();
    boolean.Execute(Operation, &first, &second);
    TCaMultiPolygonList* result = boolean.GetResult();
    if (!result || result->GetCount() != 1)
        return false;
    // Copied because the result is read from a manager that the next operation uses too:
    // CutOpenings runs two operations before it reads the second result.
    Copy.AddCopy(result->GetPolygon(0));
    return true;
}

bool SamePoint(const GPointF& A, const GPointF& B)
{
    // The tolerance follows the coordinates' own decimals: 100.25 against 100.2 gives 0.1, so they
    // match, while whole numbers may differ by 1.
    const double tol = DecimalTolerance({A.X, A.Y, B.X, B.Y});
    return std::fabs(A.X - B.X) <= tol && std::fabs(A.Y - B.Y) <= tol;
}


std::string IllegalWidth(std::size_t Plane) { return "边线" + IntToStr(static_cast<long long>(Plane) + 1) + "的挑出宽度设置非法!"; }

} // namespace

double DecimalTolerance(const std::vector<double>& Values)
{
    int exponent = 0;
    bool any = false;
    for (double value : Values) {
        const std::string text = FloatToStr(value);
        const std::size_t point = text.find('.');
        if (point == std::string::npos)
            continue;
        const std::size_t end = text.find_first_of("Ee", point);
        const int digits = static_cast<int>((end == std::string::npos ? text.size() : end) - point - 1);
        // The coarsest number wins: 1200.5 and 3.125 give -1 and -3, so the result is 0.1, and a
        // whole number beside them is skipped.
        exponent = any ? std::max(exponent, -digits) : -digits;
        any = true;
    }
    return any ? std::pow(10.0, std::max(exponent, kMinExponent)) : 1.0;
}

namespace {

bool ShareStretch(const GLineSeg& A, const GLineSeg& B)
{
    const double tol = DecimalTolerance({A.P0.X, A.P0.Y, A.P1.X, A.P1.Y, B.P0.X, B.P0.Y, B.P1.X, B.P1.Y});
    if (IsSegmentOnSegment(A, B, tol) || IsSegmentOnSegment(B, A, tol))
        return true;
    // Catches partial overlap: with A from 0 to 10 and B from 6 to 14 on one line, neither
    // contains the other, but A's end 10 lies on B and B's start 6 on A.
    const bool endOfAOnB = IsPointOnSegment(B, A.P0, tol) || IsPointOnSegment(B, A.P1, tol);
    const bool endOfBOnA = IsPointOnSegment(A, B.P0, tol) || IsPointOnSegment(A, B.P1, tol);
    return endOfAOnB && endOfBOnA;
}

} // namespace

bool MergeOutline(std::vector<GPointF>& A, const std::vector<GPointF>& B)
{
    bool shared = false;
    for (std::size_t i = 0; i < A.size() && !shared; ++i)
        for (std::size_t j = 0; j < B.size() && !shared; ++j)
            shared = ShareStretch({A[i], A[(i + 1) % A.size()]}, {B[j], B[(j + 1) % B.size()]});
    if (!shared)
        return false;
    TCaMultiPolygonList merged;
    if (!SingleResult(TCa2DBoolOperManage::opUnion, A, B, merged))
        return false;
    // Only the outer loop is kept, so a gap enclosed between the two outlines becomes part of the
    // merged outline.
    A = LoopPoints(*merged.GetPolygon(0), -1);
    return true;
}

void ApplyEdgeElevations(TCaPitchedroofRidgeLine& Roof, const std::vector<std::string>& Elevations, double Top)
{
    for (int i = 0; i < Roof.GetPlaneCount() && i < static_cast<int>(Elevations.size()); ++i) {
        const std::string& text = Elevations[static_cast<std::size_t>(i)];
        // Metres become millimetres: "3.6" gives 3600, and with Top at 3000 the face rises by 600.
        // Text that is no number counts as 0 and lowers the face by Top, as empty text does.
        const double height = StrToFloatDef(text, 0) * 1000;
        if (!text.empty() && std::fabs(height - Top) <= kHeightTol)
            continue;
        const double shift = text.empty() ? -Top : height - Top;
        TCaPitchedroofPlaneData& plane = Roof.GetPlane(i);
        for (TPoint3D& point : plane.FFacePolygon)
            point.Z += shift;
        // The points have moved, so the plane's equation must follow; ApplyOverhangs later takes
        // its eave heights from GetZAt.
        plane.ComputePlane();
    }
}

void ReplaceFaceFromPolygon(std::vector<TPoint3D>& Face, const std::vector<GPointF>& Loop)
{
    if (Face.size() < 2 || Loop.empty())
        return;
    const TPoint3D e0 = Face[0], e1 = Face[1];
    const std::size_t n = Loop.size();
    std::size_t start = n;
    bool forward = false;
    for (std::size_t k = 0; k < n; ++k)
        if (SamePoint(Loop[k], Plan(e0))) {
            start = k;
            forward = forward || SamePoint(Loop[(k + 1) % n], Plan(e1));
        }
    if (start == n)
        return;
    Face.assign(n, {});
    for (std::size_t j = 0; j < n; ++j) {
        // Walks the loop from start so that the eave comes first again. For a face a, b, c, d, the
        // loop c, d, a, b has start 2 and runs forward; the loop d, c, b, a has start 3 and runs
        // backward through 3, 2, 1, 0. Both give a, b, c, d.
        const GPointF& point = Loop[forward ? (start + j) % n : (start + n - j) % n];
        Face[j] = {point.X, point.Y, 0};
    }
    Face[0].Z = e0.Z;
    if (n > 1)
        Face[1].Z = e1.Z;
}

void CutOpenings(TCaPitchedroofRidgeLine& Roof, const std::vector<std::vector<GPointF>>& Openings,
                 std::vector<TRoofHoleLoop>& Holes)
{
    if (Openings.empty())
        return;
    for (int i = 0; i < Roof.GetPlaneCount(); ++i) {
        TCaPitchedroofPlaneData& plane = Roof.GetPlane(i);
        std::vector<GPointF> face = PlanOf(plane.FFacePolygon);
        // Taken by value, since the reversal below must not turn the caller's opening around again
        // for the next plane.
        for (std::vector<GPointF> opening : Openings) {
            std::reverse(opening.begin(), opening.end());
            TCaMultiPolygonList common, rest;
            // The opening must overlap the face in one piece and leave one piece of it. An opening
            // that misses the face, or splits it in two, leaves this plane as it was.
            if (face.size() < 3 || !SingleResult(TCa2DBoolOperManage::opIntersection, face, opening, common) ||
                !SingleResult(TCa2DBoolOperManage::opDifference, face, opening, rest))
                continue;
            const TCaMultiPolygon& remaining = *rest.GetPolygon(0);
            // Inner loops mean that the opening lies within the face, so the outline stays and
            // only the hole is recorded with its plane index.
            if (remaining.GetInnerLoopCount() > 0) {
                for (int k = 0; k < remaining.GetInnerLoopCount(); ++k)
                    Holes.push_back({LoopPoints(remaining, k), i});
                continue;
            }
            ReplaceFaceFromPolygon(plane.FFacePolygon, LoopPoints(remaining, -1));
            // The replacement sets every point but the two eave points to height 0, so the heights
            // must be updated before anything reads them. The plan is then read again, so the next
            // opening cuts the reduced outline.
            plane.UpdateFaceHeights();
            face = PlanOf(plane.FFacePolygon);
        }
    }
}

std::vector<std::string> ApplyOverhangs(TCaPitchedroofRidgeLine& Roof, const std::vector<TPoint3D>& Outline,
                                        const TRoofOverhangInput& Input)
{
    std::vector<std::string> messages;
    // Each outline vertex k fills two slots: 2k as the end of the eave before it and 2k + 1 as the
    // start of its own. Neighbouring eaves can thus move by different widths without pulling each
    // other's ends along.
    std::vector<GPointF> working;
    for (const TPoint3D& vertex : Outline) {
        working.push_back(Plan(vertex));
        working.push_back(Plan(vertex));
    }
    const auto crossesWorking = [&working](const GLineSeg& Segment) {
        for (std::size_t k = 0; k < working.size(); ++k) {
            const GLineSeg edge{working[k], working[(k + 1) % working.size()]};
            if (edge.P0 == edge.P1)
                continue;
            if (CrossesEdge(Segment, edge))
                return true;
        }
        return false;
    };
    // Order matters: an outward move is tested against the eaves already moved by earlier planes
    // and the original position of later ones.
    for (std::size_t i = 0; i < static_cast<std::size_t>(Roof.GetPlaneCount()) && i < Input.Widths.size(); ++i) {
        const double w = Input.Widths[i];
        TCaPitchedroofPlaneData& plane = Roof.GetPlane(static_cast<int>(i));
        std::vector<TPoint3D>& face = plane.FFacePolygon;
        if (std::fabs(w) <= kZeroWidth || face.size() < 3)
            continue;
        // r and s are the eave ends, and p3 and p2 the next points along their hips. In a
        // triangular face p2 and p3 are the same apex.
        const GPointF r = Plan(face[0]), s = Plan(face[1]), p2 = Plan(face[2]), p3 = Plan(face.back());
        const double sinR = SineAt(r, s, p3), sinS = SineAt(s, r, p2);
        // A zero sine means a hip in line with the eave or a leg without length; stopping here
        // prevents division by zero below and in MovedToward.
        if (sinR == 0 || sinS == 0) {
            messages.push_back(IllegalWidth(i));
            continue;
        }
        // The width is measured square to the eave, the move along the hip: a width of 500 with a
        // hip at 45 degrees moves the end by about 707.
        const double dr = std::fabs(w) / sinR, ds = std::fabs(w) / sinS;
        GPointF r1, s1;
        if (w < 0) {
            const std::vector<GPointF> plan = PlanOf(face);
            bool valid = dr < Length(r, p3) && ds < Length(s, p2);
            if (valid) {
                r1 = MovedToward(r, p3, dr);
                s1 = MovedToward(s, p2, ds);
                // The midpoint is tested as well, because in a concave face both ends can lie
                // inside while the new eave runs outside.
                valid = InFace(plan, r1) && InFace(plan, s1) &&
                        InFace(plan, {(r1.X + s1.X) / 2, (r1.Y + s1.Y) / 2});
            }
            for (const TRoofHoleLoop& hole : Input.Holes)
                if (valid && hole.Plane == static_cast<int>(i) && CrossesLoop({r1, s1}, hole.Points))
                    valid = false;
            if (!valid) {
                messages.push_back(IllegalWidth(i));
                continue;
            }
        } else {
            r1 = MovedToward(r, p3, -dr);
            s1 = MovedToward(s, p2, -ds);
            // The hip is tested over its full length, from the new end to p3. Passing through the
            // old corner is accepted, since CrossesEdge ignores meetings at an edge's ends.
            if (crossesWorking({r1, p3}) || crossesWorking({s1, p2})) {
                messages.push_back(IllegalWidth(i));
                continue;
            }
            const auto overlaps = [&Input](const GLineSeg& Segment) {
                return std::any_of(Input.OtherSlabEdges.begin(), Input.OtherSlabEdges.end(),
                                   [&Segment](const GLineSeg& Edge) { return CrossesAwayFromEnds(Segment, Edge); });
            };
            if (overlaps({r1, p3}) || overlaps({s1, p2}) || overlaps({r1, s1})) {
                messages.push_back("边线" + IntToStr(static_cast<long long>(i) + 1) + "挑出与其它板重叠!");
                continue;
            }
        }
        // Heights come from the plane, so the eave slides along the slope and the face stays flat;
        // an outward move continues the same pitch.
        face[0] = {r1.X, r1.Y, plane.GetZAt(r1.X, r1.Y)};
        face[1] = {s1.X, s1.Y, plane.GetZAt(s1.X, s1.Y)};
        // With four vertices, plane 3 writes slots 7 and 0; the modulo closes the ring.
        working[2 * i + 1] = r1;
        working[(2 * i + 2) % working.size()] = s1;
    }
    return messages;
}

namespace {

constexpr double kSamePointTol = 0.01;
constexpr double kEqualCoordinate = 1e-10;

bool ContainsPoint3D(const std::vector<TPoint3D>& Points, const TPoint3D& Point)
{
    return std::any_of(Points.begin(), Points.end(), [&Point](const TPoint3D& Other) {
        return std::fabs(Other.X - Point.X) <= kSamePointTol && std::fabs(Other.Y - Point.Y) <= kSamePointTol &&
               std::fabs(Other.Z - Point.Z) <= kSamePointTol;
    });
}

// The point at Height on the edge from B to A; false when Height is not
// between the two end heights.
bool GetEdgePointAtHeight(const TPoint3D& A, const TPoint3D& B, double Height, TPoint3D& Out)
{
    if (Height < std::min(A.Z, B.Z) - kHeightTol || Height > std::max(A.Z, B.Z) + kHeightTol)
        return false;
    // t runs from B to A. Heights 3000 at B and 5000 at A with Height 4500 give t = 0.75. Level
    // edges must be skipped by the caller, as they would divide by zero.
    const double t = (Height - B.Z) / (A.Z - B.Z);
    Out.X = std::fabs(A.X - B.X) <= kEqualCoordinate ? B.X : B.X + t * (A.X - B.X);
    Out.Y = std::fabs(A.Y - B.Y) <= kEqualCoordinate ? B.Y : B.Y + t * (A.Y - B.Y);
    Out.Z = Height;
    return true;
}

// The eave points, then the points below Height; a run at or above it
// becomes the crossings where it begins and ends (Crossings in face order
// from its end); a face ending above it is closed by the first crossing.
void TruncateFace(std::vector<TPoint3D>& Face, std::vector<TPoint3D> Crossings, double Height)
{
    std::vector<TPoint3D> cut{Face[0], Face[1]};
    bool above = false;
    const auto take = [&Crossings, &cut] {
        if (Crossings.empty())
            return;
        // Crossings were collected from the last edge backward, so the back element is the next
        // one in face order.
        cut.push_back(Crossings.back());
        Crossings.pop_back();
    };
    for (std::size_t j = 2; j < Face.size(); ++j) {
        const bool high = Face[j].Z >= Height - kHeightTol;
        if (high != above)
            take();
        above = high;
        if (!high)
            cut.push_back(Face[j]);
    }
    // For heights 0, 0, 5, 5 cut at 3, the loop takes the crossing on the edge after the eave,
    // skips both high points, and the closing edge's crossing ends the face: 0, 0, 3, 3.
    if (above && !Crossings.empty())
        cut.push_back(Crossings.front());
    Face = std::move(cut);
}

// The segment crosses no ridge line but within 0.01 of its own ends, and
// meets no outline edge.
bool CanJoinFlatPoints(const TCaPitchedroofRidgeLine& Roof, const std::vector<TPoint3D>& Outline,
                       const TPoint3D& A, const TPoint3D& B)
{
    const GLineSeg segment{Plan(A), Plan(B)};
    for (int i = 0; i < Roof.GetRidgeLineCount(); ++i) {
        const TCaRidgeLineData& ridge = Roof.GetRidgeLine(i);
        GPointF at;
        // The points being joined can lie on ridge lines themselves, so a meeting at the segment's
        // own ends must not count; for outline edges there is no such exception.
        if (GetSegmentsCrossPoint(segment, {Plan(ridge.FStartPoint), Plan(ridge.FEndPoint)}, at) &&
            Length(at, segment.P0) > kEndTol && Length(at, segment.P1) > kEndTol)
            return false;
    }
    for (std::size_t k = 0; k < Outline.size(); ++k) {
        GPointF at;
        if (GetSegmentsCrossPoint(segment, {Plan(Outline[k]), Plan(Outline[(k + 1) % Outline.size()])}, at))
            return false;
    }
    return true;
}

} // namespace

std::vector<std::vector<TPoint3D>> CutAtFlatRoofElevation(TCaPitchedroofRidgeLine& Roof,
                                                          const std::vector<TPoint3D>& Outline, double Height)
{
    std::vector<TPoint3D> all;
    for (int i = 0; i < Roof.GetPlaneCount(); ++i) {
        std::vector<TPoint3D>& face = Roof.GetPlane(i).FFacePolygon;
        std::vector<TPoint3D> own;
        // Runs from the closing edge down to edge 1, the order TruncateFace relies on, and leaves
        // out the eave, edge 0. The size test also stops an empty face, whose size() - 1 wraps
        // around.
        for (std::size_t m = face.size() - 1; m >= 1 && face.size() >= 3; --m) {
            const TPoint3D& a = face[(m + 1) % face.size()];
            const TPoint3D& b = face[m];
            TPoint3D at;
            if (std::fabs(a.Z - b.Z) <= kHeightTol || !GetEdgePointAtHeight(a, b, Height, at))
                continue;
            // Two faces sharing an edge yield the same crossing, so the common list takes it once,
            // while the face's own list keeps every crossing it needs for truncation.
            if (!ContainsPoint3D(all, at))
                all.push_back(at);
            own.push_back(at);
        }
        if (own.size() >= 2)
            TruncateFace(face, std::move(own), Height);
    }
    std::vector<std::vector<TPoint3D>> tops;
    if (all.size() < 3)
        return tops;
    while (!all.empty()) {
        std::vector<TPoint3D> chain{all.front()};
        all.erase(all.begin());
        for (;;) {
            // The chain grows greedily: the first remaining point that joins its last point is
            // taken. When none does, the chain is finished and the next one starts from the points
            // left, so separate tops come out as separate polygons.
            const auto next = std::find_if(all.begin(), all.end(), [&](const TPoint3D& Point) {
                return CanJoinFlatPoints(Roof, Outline, chain.back(), Point);
            });
            if (next == all.end())
                break;
            chain.push_back(*next);
            all.erase(next);
        }
        tops.push_back(std::move(chain));
    }
    return tops;
}

} // namespace kvld
