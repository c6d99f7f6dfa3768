// The outline geometry of the line-area graphic: the band of one segment, the
// joined side and centre lines, the closed outline, the bearing ends of
// lintels, the floor polygon before calculation, cushions and span bands.
#include "BusiModel/LineArea/unCaShapeLineArea.h"

#include "BusiModel/Components/unCaShapeComponentAccess.h"
#include "BusiModel/Foundation/kvldCalcWarnings.h"
#include "BusiModel/LineArea/kvldOutlineMeasures.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaCompParamAccessIntf.h"
#include "BusiModel/Components/unCaCompSpan.h"
#include "BusiModel/ParamShapes/unCaSpanPoint.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Graphics/unCaBufferDraw.h"

#include <cmath>

namespace {

// The unit normal towards the first side of P0-P1: (-dy, dx) / L, snapped as
// the segment's sines and cosines are; (0, -1) for a zero-length segment.
GPointF FirstSideNormal(const GPointF& P0, const GPointF& P1)
{
    const double length = GetPointDistance(P0, P1);
    // A zero length must be caught before the divisions below; the fixed normal still gives such a
    // segment a band with a width.
    if (length == 0)
        return {0, -1};
    // Removes rounding remainders: 0.999999999 becomes 1 and 3e-9 becomes 0, so the band of a
    // nearly horizontal segment gets an exactly vertical normal.
    auto snap = [](double V) {
        if (std::fabs(V) <= 1e-8)
            return 0.0;
        if (std::fabs(std::fabs(V) - 1) <= 1e-8)
            return V > 0 ? 1.0 : -1.0;
        return V;
    };
    const double ux = snap((P1.X - P0.X) / length);
    const double uy = snap((P1.Y - P0.Y) / length);
    // A quarter turn of the direction: (0,0)-(100,0) has direction (1, 0) and normal (0, 1).
    // Reversing the segment flips the normal and so swaps the first and second side.
    return {-uy, ux};
}

// N is a unit vector, so D is a distance; a negative D goes to the opposite side of P.
GPointF Along(const GPointF& P, const GPointF& N, double D) { return {P.X + N.X * D, P.Y + N.Y * D}; }

GLineEquation LineOf(const GPointF& A, const GPointF& B) { return GetLineEquationXY(A.X, A.Y, B.X, B.Y); }

// Both ends of the segment lie on the span's line between its ends (0.1).
bool SpanHoldsSegment(TCaCompSpan& Span, const GPointF& P0, const GPointF& P1)
{
    const GLineSeg line{Span.GetStartPoint()->GetGPointF(), Span.GetEndPoint()->GetGPointF()};
    GPointF foot;
    // Distances are taken to the bounded segment, not to the endless line, so a segment that runs
    // more than 0.1 past the span's end fails.
    return GetPointSegmentDistance(P0, line, foot) <= 0.1 && GetPointSegmentDistance(P1, line, foot) <= 0.1;
}

// The first span of the floor list's current item that passes Holds.
template <class Test> TCaPrjCompSpan* FirstCurrentSpan(TCaFloorMultiPolygonList* List, Test&& Holds)
{
    // Null comes back for a missing list, for no spans and for no match. If several spans pass,
    // the one earliest in the list wins.
    TCaPrjCompSpanList* spans = List ? List->GetCurrentSpans() : nullptr;
    for (int i = 0; spans && i < spans->GetCount(); ++i)
        if (TCaPrjCompSpan* span = spans->GetSpan(i); span && Holds(*span))
            return span;
    return nullptr;
}

GPointF Middle(const GPointF& A, const GPointF& B) { return {(A.X + B.X) / 2, (A.Y + B.Y) / 2}; }

void FillLoop(unCaMultiPolygon::TBoLoop& Loop, const TArrayGPointF& Points)
{
    // The old points go first, so that filling a loop again replaces its content.
    Loop.Clear();
    for (const GPointF& p : Points)
        Loop.AddPoint(p.X, p.Y);
}


} // namespace

// ---- One segment ----------------------------------------------------------------

void TCaShapeLineArea::BuildOutline(int BaseLineType, TArrayGPointF& Corners, double X1, double Y1, double X2,
                                    double Y2, double Width, double Offset)
{
    const GPointF p0{X1, Y1};
    const GPointF p1{X2, Y2};
    const GPointF n = FirstSideNormal(p0, p1);
    const double w = Width;
    // The corner order is the same in all three branches: first side at the start, second side at
    // the start, second side at the end, first side at the end. JoinOutline, GetEndMidPoint and
    // the pending band in DrawOn rely on it. Here the drawn line is the second side: (0,0)-(100,0)
    // with width 200 gives (0,200), (0,0), (100,0), (100,200).
    if (BaseLineType == 1) {
        Corners = {Along(p0, n, w), p0, p1, Along(p1, n, w)};
        return;
    }
    // Here the drawn line is the first side and the band lies wholly on the other: the same
    // segment gives (0,0), (0,-200), (100,-200), (100,0).
    if (BaseLineType == 3) {
        Corners = {p0, Along(p0, n, -w), Along(p1, n, -w), p1};
        return;
    }
    // k is how far PX departs from half the width. Setting it to 0 below leaves the position of
    // the band to the offset alone.
    double k = GetExtendDataPX() - w / 2;
    TCaDigitizerShape* shape = GetDigitizerShape();
    if (auto* component = GetPrjComponentIntf(shape))
        if (component->IfChangeChildParamShape())
            k = 0;
    // An offset within 1 of the half width is the centred band.
    const double s = std::fabs(Offset - w / 2) <= 1.0 ? w / 2 : Offset;
    // The two sides stay Width apart whatever k and s are. With w = 200, PX = 60 and an offset of
    // 100, k is -40 and the sides lie at 140 and -60; with k = 0 and an offset of 150 they lie at
    // 50 and -150.
    Corners = {Along(p0, n, w - k - s), Along(p0, n, -(k + s)), Along(p1, n, -(k + s)), Along(p1, n, w - k - s)};
}

TArrayGPointF TCaShapeLineArea::GetFirstSideSegment(int BaseLineType, double Width, const GPointF& P0,
                                                    const GPointF& P1)
{
    const GPointF n = FirstSideNormal(P0, P1);
    // Signed distance from the drawn line to the first side: the whole width, nothing, or Width
    // less PX, as 200 - 60 = 140.
    const double d = BaseLineType == 1 ? Width : BaseLineType == 3 ? 0 : Width - GetExtendDataPX();
    return {Along(P0, n, d), Along(P1, n, d)};
}

TArrayGPointF TCaShapeLineArea::GetSecondSideSegment(int BaseLineType, double Width, const GPointF& P0,
                                                     const GPointF& P1)
{
    const GPointF n = FirstSideNormal(P0, P1);
    // One Width below the first side in all three cases; with width 200 and PX 60 that is -60.
    const double d = BaseLineType == 1 ? 0 : BaseLineType == 3 ? -Width : -GetExtendDataPX();
    return {Along(P0, n, d), Along(P1, n, d)};
}

TArrayGPointF TCaShapeLineArea::GetCentreSegment(int BaseLineType, double Width, const GPointF& P0,
                                                 const GPointF& P1)
{
    const GPointF n = FirstSideNormal(P0, P1);
    // Midway between the two sides: with width 200 and PX 60 it lies at 40, between 140 and -60.
    const double d = BaseLineType == 1 ? Width / 2 : BaseLineType == 3 ? -Width / 2 : Width / 2 - GetExtendDataPX();
    return {Along(P0, n, d), Along(P1, n, d)};
}

TArrayGPointF TCaShapeLineArea::GetCrossSegment(double Width, const GPointF& P, const GPointF& P0, const GPointF& P1)
{
    // A width of 0 asks for the shape's own line width.
    const double w = Width == 0 ? GetLineWidth() : Width;
    // P0 and P1 give just the direction; the cut goes through P, which need not be an end of the
    // segment. The first side's point is returned first.
    const GPointF n = FirstSideNormal(P0, P1);
    const int kind = GetBaseLineType();
    if (kind == 1)
        return {Along(P, n, w), P};
    if (kind == 3)
        return {P, Along(P, n, -w)};
    const double px = GetExtendDataPX();
    return {Along(P, n, w - px), Along(P, n, -px)};
}

void TCaShapeLineArea::GetCrossSection(TArrayGPointF& Points, double X1, double Y1, double X2, double Y2, double PX,
                                       double PY, double Width)
{
    // PX and PY are the point to cut at and have nothing to do with GetExtendDataPX.
    Points = GetCrossSegment(Width, {PX, PY}, {X1, Y1}, {X2, Y2});
}

// ---- Joined lines -----------------------------------------------------------------

TArrayGPointF TCaShapeLineArea::JoinedLine(int Which)
{
    // Works on the fill-up points, not the drawn ones, and returns one point for each of them.
    // Which selects the first side (0), the second side (1) or the centre (any other value).
    TCaPointList* fills = GetFillUpPointList();
    if (!fills || fills->GetCount() < 2)
        return {};
    const int kind = GetBaseLineType();
    const double w = GetLineWidth();
    const int count = fills->GetCount();
    TArrayGPointF result(static_cast<std::size_t>(count));
    for (int i = 0; i + 1 < count; ++i) {
        const GPointF p0 = fills->GetPoint(i)->GetGPointF();
        const GPointF p1 = fills->GetPoint(i + 1)->GetGPointF();
        const TArrayGPointF segment = Which == 0   ? GetFirstSideSegment(kind, w, p0, p1)
                                      : Which == 1 ? GetSecondSideSegment(kind, w, p0, p1)
                                                   : GetCentreSegment(kind, w, p0, p1);
        const auto at = static_cast<std::size_t>(i);
        if (i == 0) {
            result[at] = segment[0];
        } else {
            GPointF joint;
            // result[at] still holds the end of the previous shifted segment, and the crossing
            // with this one replaces it. For (0,0)-(100,0)-(100,100), base line type 1 and width
            // 20, the first sides (0,20)-(100,20) and (80,0)-(80,100) meet at (80,20). Without a
            // crossing, as for parallel segments, the previous end stays.
            if (GetLinesIntersection(LineOf(result[at - 1], result[at]), LineOf(segment[0], segment[1]), joint))
                result[at] = joint;
        }
        // Provisional unless this is the last segment: the next pass needs it for its line and
        // then moves it to the joint.
        result[at + 1] = segment[1];
    }
    return result;
}

TArrayGPointF TCaShapeLineArea::BuildFirstSideLine() { return JoinedLine(0); }

TArrayGPointF TCaShapeLineArea::BuildSecondSideLine() { return JoinedLine(1); }

TArrayGPointF TCaShapeLineArea::BuildCentreLine()
{
    TCaDigitizerShape* shape = GetDigitizerShape();
    // With an arc the vertex array itself is the centre line, without any shift for the base line
    // type.
    if (shape && shape->HasArc())
        return GetVertexArray(false);
    return JoinedLine(2);
}

void TCaShapeLineArea::GetSideLines(TArrayGPointF& Side1, TArrayGPointF& Side2)
{
    // Side1 is the second side and Side2 the first, the same pairing FillMultiPolygon uses for its
    // two side loops; change both together.
    Side1 = BuildSecondSideLine();
    Side2 = BuildFirstSideLine();
}

// ---- The closed outline -------------------------------------------------------------

TArrayGPointF TCaShapeLineArea::BuildOutlinePolygon()
{
    TCaPointList* fills = GetFillUpPointList();
    // A fill-up list that is too short ends the work, but a missing one does not: the vertex array
    // then decides alone.
    if (fills && fills->GetCount() < 2)
        return {};
    TArrayGPointF v = GetVertexArray(false);
    if (v.size() < 2)
        return {};
    // The bearing ends replace points in the local copy v, so the drawn points stay as they are.
    // Both elements exist because of the size test above.
    if (UsesBearingEnds(GetSubClass(), static_cast<int>(v.size())))
        GetBearingEnds(v[0], v[1]);
    // Closed needs more than three fill-up points with equal ends; a triangle with its return
    // point has four.
    return JoinOutline(v, fills && fills->GetCount() > 3 && fills->GetFirst()->Equals(fills->GetLast()));
}

TArrayGPointF TCaShapeLineArea::JoinOutline(const TArrayGPointF& V, bool Closed)
{
    const int n = static_cast<int>(V.size());
    if (n < 2)
        return {};
    const int kind = GetBaseLineType();
    const double w = GetLineWidth();
    // The ring runs along the first side in 0 to n-1 and back along the second in n to 2n-1.
    // Vertex i owns the places i and 2n-1-i: with n = 3 the pairs are 0 and 5, 1 and 4, 2 and 3.
    TArrayGPointF result(static_cast<std::size_t>(2 * n));
    const auto at = [&](int I) -> GPointF& { return result[static_cast<std::size_t>(I)]; };
    GLineEquation first{};
    GLineEquation second{};
    for (int i = 0; i + 1 < n; ++i) {
        TArrayGPointF c;
        const GPointF& p0 = V[static_cast<std::size_t>(i)];
        const GPointF& p1 = V[static_cast<std::size_t>(i + 1)];
        BuildOutline(kind, c, p0.X, p0.Y, p1.X, p1.Y, w, w / 2);
        const GLineEquation currentFirst = LineOf(c[0], c[3]);
        const GLineEquation currentSecond = LineOf(c[1], c[2]);
        if (i == 0) {
            at(0) = c[0];
            at(2 * n - 1) = c[1];
        } else {
            GPointF joint;
            // Neighbouring bands are joined where their side lines cross. Parallel lines have no
            // crossing, and the start corner of the current band is used instead.
            at(i) = GetLinesIntersection(first, currentFirst, joint) ? joint : c[0];
            at(2 * n - 1 - i) = GetLinesIntersection(second, currentSecond, joint) ? joint : c[1];
        }
        first = currentFirst;
        second = currentSecond;
        // The last segment supplies the end corners; with n = 2 the one pass sets both the start
        // and the end.
        if (i == n - 2) {
            at(n - 1) = c[3];
            at(n) = c[2];
        }
    }
    // A closed line joins its closing corner as well.
    if (Closed) {
        // This has to follow the loop, since it needs the finished first and last edges of both
        // sides. The joint is stored at both ends of a side, so the ring meets itself there.
        GPointF joint;
        if (GetLinesIntersection(LineOf(at(0), at(1)), LineOf(at(n - 1), at(n - 2)), joint)) {
            at(0) = joint;
            at(n - 1) = joint;
        }
        if (GetLinesIntersection(LineOf(at(2 * n - 1), at(2 * n - 2)), LineOf(at(n), at(n + 1)), joint)) {
            at(2 * n - 1) = joint;
            at(n) = joint;
        }
    }
    return result;
}

void TCaShapeLineArea::CopyOutlineTo(TCaPointList& List)
{
    // The list is emptied before the outline is built, so it must not be one of the shape's own
    // point lists, from which the outline is derived.
    List.Clear();
    for (const GPointF& p : BuildOutlinePolygon())
        List.AddXY(&TCaDigitizerPoint::StaticClassInfo(), p.X, p.Y);
}

bool TCaShapeLineArea::CopyPointsTo(TCaPointList& List)
{
    // Adds to what List already holds, unlike CopyOutlineTo; false means the shape had no
    // vertices.
    const TArrayGPointF points = GetVertexArray(false);
    for (const GPointF& p : points)
        List.AddXY(&TCaDigitizerPoint::StaticClassInfo(), p.X, p.Y);
    return !points.empty();
}

// ---- Lintel bearings ---------------------------------------------------------------------

void TCaShapeLineArea::GetBearingEnds(GPointF& Start, GPointF& End)
{
    // Without points both arguments keep the values the caller gave them.
    TCaPointList* points = GetPointList();
    if (!points || points->GetCount() == 0)
        return;
    Start = points->GetFirst()->GetGPointF();
    End = points->GetLast()->GetGPointF();
    TCaDigitizerShape* shape = GetDigitizerShape();
    auto* component = kvld::FastCast<TCaBaseComponent>(shape ? shape->GetPrjComponent() : nullptr);
    ICaCompParamAccess* params = component ? component->GetParamAccess() : nullptr;
    if (!params)
        return;
    const double g = params->GetParamState("单边搁置长度").FValue;
    // A bearing length this small leaves the drawn ends as they are, and the limit to the host
    // wall is skipped too.
    if (std::fabs(g) <= 0.01)
        return;
    const double length = GetPointDistance(Start, End);
    if (length > 0.01) {
        // Both ends move outwards by g: (1000,0) and (2000,0) with g = 250 become (750,0) and
        // (2250,0). Ends that nearly coincide have no direction and are not moved.
        const GPointF u{(End.X - Start.X) / length, (End.Y - Start.Y) / length};
        Start = Along(Start, u, -g);
        End = Along(End, u, g);
    }
    // The bearing never reaches past the ends of the host wall.
    TCaDigitizerShape* host = shape->GetHostShape();
    // shape cannot be null here, since params was reached through it. The wall is taken as the
    // straight line from its first to its last point, which an arc does not follow, so arc hosts
    // are left out.
    TCaPointList* hostPoints = host && !host->HasArc() ? host->GetPointList() : nullptr;
    if (hostPoints && hostPoints->GetCount() >= 2) {
        const GLineSeg wall{hostPoints->GetFirst()->GetGPointF(), hostPoints->GetLast()->GetGPointF()};
        GPointF nearest;
        // The nearest point on the wall caps the length and also pulls the end sideways onto the
        // wall's line. For a wall from (900,0) to (5000,0), a start at (750,0) becomes (900,0) and
        // an end at (2250,0) stays.
        GetPointSegmentDistance(Start, wall, nearest);
        Start = nearest;
        GetPointSegmentDistance(End, wall, nearest);
        End = nearest;
    }
}

// ---- Floor polygons and cushions --------------------------------------------------------

void TCaShapeLineArea::FillMultiPolygon(TCaMultiPolygon& Polygon)
{
    FillLoop(Polygon.GetMidLoop(), BuildCentreLine());
    FillLoop(Polygon.GetSideLoop1(), BuildSecondSideLine());
    FillLoop(Polygon.GetSideLoop2(), BuildFirstSideLine());
}

void TCaShapeLineArea::BuildFloorPolygons()
{
    TCaShapeData* data = GetData();
    auto* floors = data ? kvld::FastCast<ICaFloorMultiPolygonList>(data->GetFloorPolygons()) : nullptr;
    if (TCaMultiPolygonList* own = floors ? floors->GetPolygons() : nullptr)
        BuildOwnPolygons(*own);
}

bool TCaShapeLineArea::BuildOwnPolygons(TCaMultiPolygonList& Own)
{
    // Without a sheet the polygons already there are kept, and the result is still true.
    if (!GetBluePrint())
        return true;
    // Clearing first keeps a repeated calculation from piling up polygons.
    Own.Clear();
    // A band without a width (a strip footing without a section, a width
    // typed as 0) has no plan, so every quantity read from it is 0: the
    // calculation's message list names it rather than passing over it.
    constexpr double kNoWidth = 0.01;
    // The warning does not stop the work: the polygon below is added even without a width.
    if (TCaDigitizerShape* shape = GetDigitizerShape();
        shape && GetVertexArray(false).size() >= 2 && std::fabs(shape->GetLineWidth()) < kNoWidth)
        kvld::AddCalcWarning(shape->GetPrjComponent(), kvld::kNoLineWidthStep);
    TCaMultiPolygon& polygon = Own.AddNew();
    FillLoop(polygon.GetOuterLoop(), BuildOutlinePolygon());
    FillMultiPolygon(polygon);
    return true;
}

namespace {
double CushionExtension(TCaDigitizerShape* Shape)
{
    // Gives 0 when there is no component or no parameter access.
    auto* component = kvld::FastCast<TCaBaseComponent>(Shape ? Shape->GetPrjComponent() : nullptr);
    ICaCompParamAccess* params = component ? component->GetParamAccess() : nullptr;
    return params ? params->GetParamState("垫层外扩值").FValue : 0;
}
} // namespace

TArrayPTList TCaShapeLineArea::BuildCushionOutlines()
{
    TArrayPTList result;
    TCaShapeData* data = GetData();
    auto* floors = data ? kvld::FastCast<ICaFloorMultiPolygonList>(data->GetFloorPolygons()) : nullptr;
    if (!floors)
        return result;
    // The polygons of the current floor take precedence; the shape's own serve when that list is
    // missing, not when it is merely empty.
    TCaMultiPolygonList* polygons = floors->GetCurrentFloorPolygons();
    if (!polygons)
        polygons = floors->GetPolygons();
    const double e = CushionExtension(GetDigitizerShape());
    for (int i = 0; polygons && i < polygons->GetCount(); ++i)
        result.push_back(kvld::OffsetOutline(kvld::LoopPoints(polygons->GetPolygon(i)->GetOuterLoop()), e));
    return result;
}

TArrayGPointF TCaShapeLineArea::BuildCushionOutline()
{
    TCaShapeData* data = GetData();
    auto* floors = data ? kvld::FastCast<ICaFloorMultiPolygonList>(data->GetFloorPolygons()) : nullptr;
    // Reads the shape's own polygons, not those of the current floor that BuildCushionOutlines
    // prefers, and merges them into one ring.
    const TCaMultiPolygonList* polygons = floors ? floors->GetPolygons() : nullptr;
    TArrayGPointF ring;
    for (int i = 0; polygons && i < polygons->GetCount(); ++i) {
        const TArrayGPointF loop = kvld::LoopPoints(polygons->GetPolygon(i)->GetOuterLoop());
        if (i == 0 || ring.empty()) {
            ring = loop;
            continue;
        }
        // The splice takes front() and begin() + 1, which need at least one point.
        if (loop.empty())
            continue;
        // Each later loop, from its second point round to its first, is spliced
        // in after the ring's middle point.
        const std::size_t half = ring.size() / 2;
        // With the ring A B C D and the loop W X Y Z, half is 2 and the result is A B C X Y Z W D.
        TArrayGPointF spliced(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(half) + 1);
        spliced.insert(spliced.end(), loop.begin() + 1, loop.end());
        spliced.push_back(loop.front());
        spliced.insert(spliced.end(), ring.begin() + static_cast<std::ptrdiff_t>(half) + 1, ring.end());
        ring = std::move(spliced);
    }
    // Turns the ring round and drops a point that repeats the one before it within 1e-6 on both
    // axes, since an edge without length has no direction to be shifted by.
    TArrayGPointF reversed;
    for (auto it = ring.rbegin(); it != ring.rend(); ++it)
        if (reversed.empty() || std::fabs(it->X - reversed.back().X) > 1e-6 ||
            std::fabs(it->Y - reversed.back().Y) > 1e-6)
            reversed.push_back(*it);
    return kvld::OffsetOutline(reversed, CushionExtension(GetDigitizerShape()));
}

// ---- Spans ----------------------------------------------------------------------------

TArrayGPointF TCaShapeLineArea::BuildSpanOutline(TObject* Span)
{
    TArrayGPointF corners;
    const double w = GetLineWidth();
    if (auto* span = kvld::FastCast<TCaPrjCompSpan>(Span); span && GetBluePrint()) {
        const GPointF start = span->GetStartPoint()->GetGPointF();
        const GPointF end = span->GetEndPoint()->GetGPointF();
        // Type 2 leads BuildOutline to its last branch, so that the span's own width and offset
        // count and not the shape's.
        BuildOutline(2, corners, start.X, start.Y, end.X, end.Y, span->GetLineWidth(), span->GetSpanOffSetValue());
        return corners;
    }
    // Reached for anything but a span, and for a span while there is no sheet. It gives the band
    // of the first segment, or nothing with fewer than two vertices.
    const TArrayGPointF v = GetVertexArray(false);
    if (v.size() >= 2)
        BuildOutline(GetBaseLineType(), corners, v[0].X, v[0].Y, v[1].X, v[1].Y, w, w / 2);
    return corners;
}

GPointF TCaShapeLineArea::GetEndMidPoint(bool AtEnd, const GPointF& P0, const GPointF& P1)
{
    TArrayGPointF c;
    const double w = GetLineWidth();
    BuildOutline(GetBaseLineType(), c, P0.X, P0.Y, P1.X, P1.Y, w, w / 2);
    // Corners 0 and 1 belong to P0 and 2 and 3 to P1, so this is the middle of the band's short
    // end, which lies off the drawn line unless the band is centred on it.
    return AtEnd ? Middle(c[2], c[3]) : Middle(c[0], c[1]);
}

TObject* TCaShapeLineArea::FindSpanAt(const GPointF& P0, const GPointF& P1)
{
    return FirstCurrentSpan(GetFloorList(), [&](TCaPrjCompSpan& Span) { return SpanHoldsSegment(Span, P0, P1); });
}

TObject* TCaShapeLineArea::FindSpanAt(const GPointF& P)
{
    return FirstCurrentSpan(GetFloorList(), [&](TCaPrjCompSpan& Span) {
        int hit = 0;
        Span.HitTest(P, hit);
        // Just the value 2 counts as lying on the span; other hits are passed over and the search
        // goes on.
        return hit == 2;
    });
}
