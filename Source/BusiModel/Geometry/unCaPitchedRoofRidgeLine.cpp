/*
 * Works out the ridge lines and faces of a pitched roof from its eave outline and one slope per
 * edge. Build makes a plane for each edge and a ray from the edge's start, along which the plane
 * meets the one before it. SolveRidges and TryClosePlane then call each other, closing one plane
 * at a time where two neighbouring rays meet and undoing the step when the rest cannot be solved.
 * BuildFaces finally hands the ridges to their planes and walks them into polygons. The planes'
 * open flags, their rays, the open count and the ridge list are the state the search shares.
 */
#include "BusiModel/Geometry/unCaPitchedRoofRidgeLine.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Platform/Core/kvldErrors.h"

#include <algorithm>
#include <cmath>

using kvld::TPoint3D;

KVLD_DEFINE_CLASS(TCaRidgeLineData, TObject, kvld::NewOnHeap<TCaRidgeLineData>, {})
KVLD_DEFINE_CLASS(TCaRayData, TObject, kvld::NewOnHeap<TCaRayData>, {})
KVLD_DEFINE_CLASS(TCaPitchedroofPlaneData, TObject, kvld::NewOnHeap<TCaPitchedroofPlaneData>, {})
KVLD_DEFINE_CLASS(TCaPitchedroofRidgeLine, TObject, kvld::NewOnHeap<TCaPitchedroofRidgeLine>, {})

namespace {
constexpr double kZeroTol = 1e-8;

bool IsZero(double V) { return std::fabs(V) <= kZeroTol; }

GPointF Plan(const TPoint3D& P) { return {P.X, P.Y}; }

// Face points and segment ends are copies of one another, so they are matched
// exactly.
bool SamePlanExactly(const TPoint3D& A, const TPoint3D& B) { return A.X == B.X && A.Y == B.Y; }

template <class T> const T& CheckedAt(const std::vector<std::unique_ptr<T>>& List, int Index)
{
    // A negative index or one equal to the size throws EListError, so the index getters built on
    // this never read outside the vector.
    if (Index < 0 || Index >= static_cast<int>(List.size()))
        throw kvld::EListError(kvld::FormatInt("List index out of bounds (%d)", Index));
    return *List[static_cast<std::size_t>(Index)];
}

// Where two neighbouring planes meet. Two equal normals (collinear eave edges
// of one slope) leave the meeting line undefined; the ray then climbs the
// plane straight up its slope, which is where their common ridge runs.
TPoint3D MeetingDirection(const TPoint3D& First, const TPoint3D& Second)
{
    TPoint3D d;
    if (GetPlanesIntersectionDirection(First, Second, d))
        return d;
    // This lies in the plane when the normal's Z is 1: for (0, -0.5, 1) it gives (0, 0.5, 0.25),
    // and the dot product with the normal is -0.25 + 0.25 = 0.
    return {-First.X, -First.Y, First.X * First.X + First.Y * First.Y};
}

// The height of the plan point X on ray I, or on ray J where ray I is level.
double HeightAt(const TCaRayData& RayI, const TCaRayData& RayJ, const GPointF& X)
{
    const TPoint3D& di = RayI.FDirection;
    const TPoint3D& si = RayI.FStartPoint;
    // A level ray has its start's height everywhere, so no interpolation is needed; ray J serves
    // as well, because X lies on both rays in plan.
    if (IsZero(di.Z))
        return si.Z;
    if (IsZero(RayJ.FDirection.Z))
        return RayJ.FStartPoint.Z;
    if (IsZero(di.X))
        return si.Z + (X.Y - si.Y) * di.Z / di.Y;
    // With a start at Z 3000 and direction (1, 1, 0.5), a point 2000 further in X lies at 4000.
    // The branch above uses Y because this division needs a nonzero X part.
    return si.Z + (X.X - si.X) * di.Z / di.X;
}
} // namespace

// ---- TCaRidgeLineData ------------------------------------------------------

void TCaRidgeLineData::SetPoints(const TPoint3D& Start, const TPoint3D& End)
{
    FStartPoint = Start;
    FEndPoint = End;
}

void TCaRidgeLineData::Assign(const TCaRidgeLineData& Source)
{
    FFirstPlaneIndex = Source.FFirstPlaneIndex;
    FSecondPlaneIndex = Source.FSecondPlaneIndex;
    SetPoints(Source.FStartPoint, Source.FEndPoint);
}

// ---- TCaRayData ------------------------------------------------------------

void TCaRayData::SetDirectionAndStart(const TPoint3D& Direction, const TPoint3D& Start)
{
    FDirection = Direction;
    FStartPoint = Start;
}

// ---- TCaPitchedroofPlaneData -----------------------------------------------

bool TCaPitchedroofPlaneData::ComputePlane()
{
    // A true answer means there is no plane: too few points or three collinear ones leave FPlane
    // as it was.
    if (FFacePolygon.size() < 3 || ArePointsCollinear3D(FFacePolygon[0], FFacePolygon[1], FFacePolygon[2]))
        return true;
    return !kvld::SolvePlaneThroughPoints(FFacePolygon[0], FFacePolygon[1], FFacePolygon[2], 1e-10, FPlane);
}

double TCaPitchedroofPlaneData::GetZAt(double X, double Y) const
{
    if (FPlane.C == 0)
        return 0;
    // Solves A*X + B*Y + C*Z + D = 0 for Z. With A 0, B -0.5, C 1 and D -3000, Y = 2000 gives
    // 4000. A vertical plane (C = 0) has no single height and answers 0 above.
    return -(FPlane.A * X + FPlane.B * Y + FPlane.D) / FPlane.C;
}

void TCaPitchedroofPlaneData::UpdateFaceHeights()
{
    // Points 0 and 1 are the eave ends and keep the heights of the outline. The others are read
    // from FPlane, so ComputePlane has to run first.
    for (std::size_t i = 2; i < FFacePolygon.size(); ++i)
        FFacePolygon[i].Z = GetZAt(FFacePolygon[i].X, FFacePolygon[i].Y);
}

const TCaRidgeLineData& TCaPitchedroofPlaneData::GetOwnRidgeLine(int Index) const
{
    return CheckedAt(FOwnRidgeLines, Index);
}

// ---- TCaPitchedroofRidgeLine -----------------------------------------------

const TCaPitchedroofPlaneData& TCaPitchedroofRidgeLine::GetPlane(int Index) const { return CheckedAt(FPlanes, Index); }

TCaPitchedroofPlaneData& TCaPitchedroofRidgeLine::GetPlane(int Index)
{
    // The cast only removes the const that CheckedAt adds; this method is not const, so the plane
    // may be changed.
    return const_cast<TCaPitchedroofPlaneData&>(CheckedAt(FPlanes, Index));
}

const TCaRidgeLineData& TCaPitchedroofRidgeLine::GetRidgeLine(int Index) const
{
    return CheckedAt(FRidgeLines, Index);
}

void TCaPitchedroofRidgeLine::Build(const std::vector<TPoint3D>& Outline, const std::vector<double>& Slopes)
{
    // Rejected input returns before anything is cleared, so the result of an earlier Build stays
    // in place.
    if (Outline.size() < 3 || Slopes.size() != Outline.size() || !AllSlopesPositive(Slopes))
        return;
    FOutline.clear();
    std::transform(Outline.begin(), Outline.end(), std::back_inserter(FOutline), Plan);
    FEaveHeights.clear();
    std::transform(Outline.begin(), Outline.end(), std::back_inserter(FEaveHeights),
                   [](const TPoint3D& p) { return p.Z; });
    FPlanes.clear();
    FRidgeLines.clear();
    BuildPlanesAndRays(Outline, Slopes);
    // If no solution is found, the undo steps have emptied the ridge list again, and BuildFaces
    // then gives each plane a face of a single point.
    SolveRidges();
    BuildFaces();
}

bool TCaPitchedroofRidgeLine::AllSlopesPositive(const std::vector<double>& Slopes)
{
    return std::all_of(Slopes.begin(), Slopes.end(), [](double s) { return s > kZeroTol; });
}

void TCaPitchedroofRidgeLine::BuildPlanesAndRays(const std::vector<TPoint3D>& Outline, const std::vector<double>& Slopes)
{
    const int n = static_cast<int>(Outline.size());
    FOpenCount = n;
    for (int i = 0; i < n; ++i) {
        const TPoint3D& p = Outline[static_cast<std::size_t>(i)];
        const TPoint3D& next = Outline[static_cast<std::size_t>((i + 1) % n)];
        auto plane = std::make_unique<TCaPitchedroofPlaneData>();
        plane->FSlope = Slopes[static_cast<std::size_t>(i)];
        plane->FEdgeIndex = i;
        // The test point shows on which side of the edge the roof lies.
        plane->FNormal = GetEdgePlaneBySlope(p, next, GetInnerTestPoint(Plan(p), Plan(next)), plane->FSlope);
        FPlanes.push_back(std::move(plane));
    }
    // A second pass is needed because each ray uses the normal of the plane before it, and for
    // plane 0 that is the last plane.
    for (int i = 0; i < n; ++i) {
        TCaPitchedroofPlaneData& plane = *FPlanes[static_cast<std::size_t>(i)];
        const TCaPitchedroofPlaneData& previous = *FPlanes[static_cast<std::size_t>((i + n - 1) % n)];
        plane.FRay.SetDirectionAndStart(MeetingDirection(plane.FNormal, previous.FNormal),
                                        Outline[static_cast<std::size_t>(i)]);
        UpdateRayLine(plane.FRay);
    }
}

bool TCaPitchedroofRidgeLine::IsInsideOutline(const GPointF& Pt) const
{
    return PointInPolygon(FOutline.data(), static_cast<int>(FOutline.size()), Pt) == 0;
}

GPointF TCaPitchedroofRidgeLine::GetInnerTestPoint(const GPointF& Start, const GPointF& End) const
{
    const GPointF m{(Start.X + End.X) / 2, (Start.Y + End.Y) / 2};
    // For the edge (0, 0) to (10000, 0) of a rectangle above it, the first candidate (5000, 5) is
    // inside. The last choice, 5 to the right, is returned untested.
    for (const GPointF candidate : {GPointF{m.X, m.Y + 5}, GPointF{m.X, m.Y - 5}, GPointF{m.X - 5, m.Y}})
        if (IsInsideOutline(candidate))
            return candidate;
    return {m.X + 5, m.Y};
}

void TCaPitchedroofRidgeLine::UpdateRayLine(TCaRayData& Ray)
{
    const TPoint3D& d = Ray.FDirection;
    const TPoint3D& s = Ray.FStartPoint;
    // The plan line is kept as A*x + B*y + C = 0. Direction (1, 1) from (1000, 3000) gives {1, -1,
    // 2000}. Rays parallel to an axis get their own forms, which avoids dividing by a zero X part.
    // Call this after every change of a ray, since SetDirectionAndStart leaves the plan line
    // alone.
    if (!IsZero(d.X) && !IsZero(d.Y)) {
        const double a = d.Y / d.X;
        Ray.FPlanLine = {a, -1, s.Y - a * s.X};
    } else if (!IsZero(d.X))
        Ray.FPlanLine = {0, 1, -s.Y};
    else
        Ray.FPlanLine = {1, 0, -s.X};
}

int TCaPitchedroofRidgeLine::NextOpenPlane(int Index) const
{
    const int n = GetPlaneCount();
    // Starting at step 1 and ending before n leaves out Index itself, so -1 means that no other
    // plane is open. Closed planes are skipped, which makes planes neighbours once those between
    // them are closed.
    for (int step = 1; step < n; ++step) {
        const int j = (Index + step) % n;
        if (FPlanes[static_cast<std::size_t>(j)]->FOpen)
            return j;
    }
    return -1;
}

int TCaPitchedroofRidgeLine::PreviousOpenPlane(int Index) const
{
    const int n = GetPlaneCount();
    for (int step = 1; step < n; ++step) {
        const int h = (Index - step + n) % n;
        if (FPlanes[static_cast<std::size_t>(h)]->FOpen)
            return h;
    }
    return -1;
}

bool TCaPitchedroofRidgeLine::SolveRidges()
{
    // The recursion ends here: two open planes share just one ridge, between the starts of their
    // rays.
    if (FOpenCount == 2)
        return CloseLastTwoPlanes();
    // The first plane whose closing leads to a complete solution wins. When false is answered,
    // each failed attempt has already restored the shared state.
    for (int i = 0; i < GetPlaneCount(); ++i)
        if (FPlanes[static_cast<std::size_t>(i)]->FOpen && TryClosePlane(i))
            return true;
    return false;
}

bool TCaPitchedroofRidgeLine::CloseLastTwoPlanes()
{
    const auto first = std::find_if(FPlanes.begin(), FPlanes.end(), [](const auto& p) { return p->FOpen; });
    if (first == FPlanes.end())
        return false;
    const int f = static_cast<int>(first - FPlanes.begin());
    const int g = NextOpenPlane(f);
    if (g < 0)
        return false;
    TCaPitchedroofPlaneData& planeF = **first;
    TCaPitchedroofPlaneData& planeG = *FPlanes[static_cast<std::size_t>(g)];
    // The order of the ends matters: the check lets a ridge touch the outline at its first point
    // but not at its second.
    if (!IsValidRidgeSegment(planeF.FRay.FStartPoint, planeG.FRay.FStartPoint))
        return false;
    planeF.FOpen = false;
    planeG.FOpen = false;
    AppendRidgeLine(planeF.FEdgeIndex, planeG.FEdgeIndex, planeF.FRay.FStartPoint, planeG.FRay.FStartPoint);
    return true;
}

bool TCaPitchedroofRidgeLine::TryClosePlane(int Index)
{
    const int j = NextOpenPlane(Index);
    if (j < 0)
        return false;
    TCaPitchedroofPlaneData& planeI = *FPlanes[static_cast<std::size_t>(Index)];
    TCaPitchedroofPlaneData& planeJ = *FPlanes[static_cast<std::size_t>(j)];
    GPointF meet;
    // Plane Index is bounded by its own ray and by the ray of the next open plane, so its face
    // ends where the two meet. In a rectangle from (0, 0) to (10000, 6000) with equal slopes, the
    // rays from (10000, 0) and (10000, 6000) meet at (7000, 3000).
    if (!GetLinesIntersection(planeI.FRay.FPlanLine, planeJ.FRay.FPlanLine, meet))
        return false;
    const TPoint3D x{meet.X, meet.Y, HeightAt(planeI.FRay, planeJ.FRay, meet)};
    const TPoint3D startI = planeI.FRay.FStartPoint;
    const TPoint3D startJ = planeJ.FRay.FStartPoint;
    if (!IsValidRidgeSegment(startI, x) || !IsValidRidgeSegment(startJ, x))
        return false;

    planeI.FOpen = false;
    const int h = PreviousOpenPlane(Index);
    // The length of the list before this step, so that an undo can cut off all ridges added from
    // here on.
    const std::size_t ridgeCount = FRidgeLines.size();
    // A segment of no length in plan would name planes that do not meet.
    if (!IsSamePlanPoint(startI, x))
        AppendRidgeLine(h, Index, startI, x);
    if (!IsSamePlanPoint(startJ, x))
        AppendRidgeLine(Index, j, startJ, x);
    const TCaRayData savedRay = planeJ.FRay;
    const TPoint3D hNormal = h >= 0 ? FPlanes[static_cast<std::size_t>(h)]->FNormal : planeI.FNormal;
    // With plane Index gone, planes h and j become neighbours, so the ray of j now starts at the
    // meeting point and follows the line where those two meet.
    planeJ.FRay.SetDirectionAndStart(MeetingDirection(hNormal, planeJ.FNormal), x);
    UpdateRayLine(planeJ.FRay);
    --FOpenCount;
    if (SolveRidges())
        return true;

    // Puts back the count, the flag, the ridges and the ray, so the next candidate starts from the
    // same state. In the rectangle above, plane 0 is tried first and its rays meet at (5000,
    // 5000), but every later ridge would cross the two it adds, so it is reopened and plane 1 is
    // tried.
    ++FOpenCount;
    planeI.FOpen = true;
    FRidgeLines.resize(ridgeCount);
    planeJ.FRay = savedRay;
    return false;
}

bool TCaPitchedroofRidgeLine::IsValidRidgeSegment(const TPoint3D& Start, const TPoint3D& End) const
{
    // The midpoint test rejects a segment that runs outside a concave outline without crossing an
    // edge between its ends.
    if (!IsInsideOutline({(Start.X + End.X) / 2, (Start.Y + End.Y) / 2}))
        return false;
    const GLineSeg candidate{Plan(Start), Plan(End)};
    const std::size_t n = FOutline.size();
    for (std::size_t i = 0; i < n; ++i) {
        GPointF touch;
        if (GetSegmentsCrossPoint(candidate, GLineSeg{FOutline[i], FOutline[(i + 1) % n]}, touch) &&
            !(touch == candidate.P0))
            return false;
    }
    for (const auto& found : FRidgeLines) {
        GPointF touch;
        // Ridges may join at either end of the candidate, but none may cross it in between.
        if (GetSegmentsCrossPoint(candidate, GLineSeg{Plan(found->FStartPoint), Plan(found->FEndPoint)}, touch) &&
            !(touch == candidate.P0) && !(touch == candidate.P1))
            return false;
    }
    return true;
}

void TCaPitchedroofRidgeLine::AppendRidgeLine(int FirstPlane, int SecondPlane, const TPoint3D& Start,
                                              const TPoint3D& End)
{
    auto line = std::make_unique<TCaRidgeLineData>();
    line->FFirstPlaneIndex = FirstPlane;
    line->FSecondPlaneIndex = SecondPlane;
    line->SetPoints(Start, End);
    FRidgeLines.push_back(std::move(line));
}

void TCaPitchedroofRidgeLine::BuildFaces()
{
    for (const auto& line : FRidgeLines)
        for (const int index : {line->FFirstPlaneIndex, line->FSecondPlaneIndex})
            if (index >= 0 && index < GetPlaneCount()) {
                auto copy = std::make_unique<TCaRidgeLineData>();
                // Each of the two planes gets its own copy, so the list in a plane does not depend
                // on FRidgeLines.
                copy->Assign(*line);
                FPlanes[static_cast<std::size_t>(index)]->FOwnRidgeLines.push_back(std::move(copy));
            }
    const std::size_t n = FOutline.size();
    for (std::size_t i = 0; i < FPlanes.size(); ++i) {
        TCaPitchedroofPlaneData& plane = *FPlanes[i];
        std::vector<TPoint3D>& face = plane.FFacePolygon;
        // A face has one eave edge plus its ridges, and a closed polygon has as many points as
        // edges. In the rectangle, a long side with three ridges gets 4 points and a short side
        // with two gets 3.
        face.assign(plane.FOwnRidgeLines.size() + 1, TPoint3D{});
        for (std::size_t k = 0; k < 2 && k < face.size(); ++k) {
            const std::size_t v = (i + k) % n;
            // The eave points take their heights from the outline, which FOutline no longer holds.
            face[k] = {FOutline[v].X, FOutline[v].Y, FEaveHeights[v]};
        }
        for (std::size_t j = 2; j < face.size(); ++j)
            face[j] = NextFacePoint(plane, face[j - 1], face[j - 2]);
    }
}

// The face runs from the eave's far end along the plane's own segments: from
// the last point on to the far end of a segment that starts there, unless that
// leads back to the point before; a segment from the point before is passed
// over; a segment ending at the last point leads to its start.
TPoint3D TCaPitchedroofRidgeLine::NextFacePoint(const TCaPitchedroofPlaneData& Plane, const TPoint3D& Last,
                                                const TPoint3D& BeforeLast)
{
    for (const auto& line : Plane.FOwnRidgeLines) {
        if (SamePlanExactly(line->FStartPoint, Last) && !SamePlanExactly(line->FEndPoint, BeforeLast))
            return line->FEndPoint;
        // Without this, the segment just walked would match by its end below and send the walk
        // back to where it came from.
        if (SamePlanExactly(line->FStartPoint, BeforeLast))
            continue;
        if (SamePlanExactly(line->FEndPoint, Last))
            return line->FStartPoint;
    }
    // No segment continues from Last; the face then gets a default point here, as its size is
    // already fixed.
    return {};
}
