#pragma once
// Stateless plan-geometry routines: points, segments, lines, polygons, arcs and
// circles. The tolerance rules and tie-breaks are part of the contract, since
// quantities and hit tests depend on them. A tolerance of 0 selects the routine's
// default (mostly 1e-6). Polygons are the first N points of an array, the closing
// edge from the last point to the first implied. Angles are radians unless a
// routine says degrees.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>

namespace kvld {
// Projection ratio on a segment of length 0.
inline constexpr double kGeoNoRatio = 1.7e308;
// Slope of a vertical line; start value of minimum searches.
inline constexpr double kGeoHuge = 1e200;
} // namespace kvld

// ---- Basic measures and comparisons ----------------------------------------

double GetPointDistance(const GPointF& P1, const GPointF& P2);
double GetDistanceXY(double X1, double Y1, double X2, double Y2);
// |dX| < Tol and |dY| < Tol, both strict.
bool IsSamePoint(const GPointF& P1, const GPointF& P2, double Tol = 0);
// (P1 - P0) x (P2 - P0); each coordinate difference and the result are taken as 0
// when their magnitude is below Tol.
double GetCrossProduct(const GPointF& P1, const GPointF& P2, const GPointF& P0, double Tol = 0);
double GetDotProduct(const GPointF& P1, const GPointF& P2, const GPointF& P0);
// 0 when -Tol < V < Tol, else V.
double ZeroIfTiny(double V, double Tol = 0);
// Equal / compare within Tol; Tol 0 means 10 * max(min(|A|, |B|) * 1e-12, 1e-6).
bool IsSameValueAuto(double A, double B, double Tol = 0);
int CompareValueAuto(double A, double B, double Tol = 0);
// Near-halves (fraction within 0.01 of 0.5) round away from zero; clamped to
// +-2147483647.
std::int32_t RoundToInt(double X);
// Index moved by Step round 0..High; -1 when the result falls outside 0..High.
int StepCyclicIndex(int High, int Index, int Step);
// P + Base when Add, else P - Base.
GPointF OffsetPointRelative(const GPointF& Base, const GPointF& P, bool Add);

// ---- Points, lines and segments --------------------------------------------

// EndTol decides coincidence with an end, Tol the line and range tests.
bool IsPointOnSegment(const GLineSeg& Seg, const GPointF& Pt, double Tol = 0, double EndTol = 0);
bool IsPointOnSegmentPts(const GPointF& P0, const GPointF& P1, const GPointF& Pt, double Tol = 0,
                         double EndTol = 0);
// On the segment and at neither end.
bool IsPointInsideSegment(const GLineSeg& Seg, const GPointF& Pt, double Tol = 0, double EndTol = 0);
// On the infinite line through the segment.
bool IsPointOnLine(const GLineSeg& Seg, const GPointF& Pt, double Tol = 0);
// 0 at P0, 1 at P1; kvld::kGeoNoRatio for a segment of length exactly 0.
double GetProjectionRatio(const GPointF& Pt, const GLineSeg& Seg);
// Foot on the infinite line; P0 for a zero-length segment.
GPointF GetPerpendicularFoot(const GPointF& Pt, const GLineSeg& Seg);
// Out := nearest point of the segment (P1 for a zero-length segment).
double GetPointSegmentDistance(const GPointF& Pt, const GLineSeg& Seg, GPointF& Out);
double GetPointLineDistance(const GPointF& Pt, const GLineSeg& Seg, double Tol = 0);
// Over the N - 1 segments of an open polyline, the first nearest segment winning.
// N <= 1 answers 0 and leaves Out as it was.
double GetPointPolylineDistance(const GPointF* Points, int N, const GPointF& Pt, GPointF& Out);
GPointF RotatePoint(const GPointF& C, const GPointF& P, double Angle);
// The point Dist from P1 towards P2; towards decreasing X when they coincide.
GPointF GetPointTowards(const GPointF& P1, const GPointF& P2, double Dist, double Tol = 0);
// Moves P1 by D1 away from P2 and P2 by D2 away from P1 (negative: towards);
// an axis on which the ends are equal within Tol stays as it is.
void ShrinkSegmentEnds(const GPointF& P1, const GPointF& P2, double D1, double D2, GPointF& Out1,
                       GPointF& Out2, double Tol = 0);
// Out := the four corners of a rectangle of total width Width centred on the
// segment.
void GetSegmentRectangle(double X1, double Y1, double X2, double Y2, double Width, TArrayGPointF& Out);

// ---- Segment pairs ---------------------------------------------------------

// The segments meet or touch.
bool IsSegmentsIntersect(const GLineSeg& S1, const GLineSeg& S2, double Tol = 0);
// A proper crossing: they meet and no end of either lies on the other.
bool IsSegmentsCross(const GLineSeg& S1, const GLineSeg& S2, double Tol = 0, double EndTol = 0);
// The ends of S1 lie on opposite sides of, or on, the line through S2.
bool IsSegmentStraddleLine(const GLineSeg& S1, const GLineSeg& S2, double Tol = 0);
// Both ends of S1 lie on S2.
bool IsSegmentOnSegment(const GLineSeg& S1, const GLineSeg& S2, double Tol = 0, double EndTol = 0);
// Collinear segments sharing a part without one lying on the other.
bool IsSegmentsPartOverlap(const GLineSeg& S1, const GLineSeg& S2, double Tol = 0, double EndTol = 0);
bool IsSegmentsOverlap(const GLineSeg& S1, const GLineSeg& S2, double Tol = 0, double EndTol = 0);
// Out carries meaning only when the answer is true.
bool GetSegmentsIntersection(const GLineSeg& S1, const GLineSeg& S2, GPointF& Out, double Tol = 0,
                             double EndTol = 0);
// Where the infinite line through LineSeg meets Seg.
bool GetSegmentLineIntersection(const GLineSeg& Seg, const GLineSeg& LineSeg, GPointF& Out, double Tol = 0,
                                double EndTol = 0);
// Where the line L meets Seg.
bool GetLineSegmentIntersection(const GLineEquation& L, const GLineSeg& Seg, GPointF& Out, double Tol = 0,
                                double EndTol = 0);
// An intersection that also accepts contact at the ends (shared ends first);
// parallel and collinear segments meet only at shared ends.
bool GetSegmentsCrossPoint(const GLineSeg& S1, const GLineSeg& S2, GPointF& Out, double Tol = 0,
                           double LineTol = 0);
// Signed angle from the direction of S1 to that of S2.
double GetSegmentsAngle(const GLineSeg& S1, const GLineSeg& S2, double Tol = 0);
// Both segments must have non-zero length.
double GetSegmentsCosine(const GLineSeg& S1, const GLineSeg& S2);
// Line angles (degrees) equal, or 180 apart, within Tol.
bool IsSegmentsParallel(const GLineSeg& S1, const GLineSeg& S2, double Tol = 0);
bool IsSegmentsPerpendicular(const GLineSeg& S1, const GLineSeg& S2, double Tol = 0);

// ---- Lines -----------------------------------------------------------------

// Normalised to A >= 0.
GLineEquation GetLineEquation(const GPointF& P1, const GPointF& P2);
GLineEquation GetLineEquationXY(double X1, double Y1, double X2, double Y2);
// 0 for a horizontal line, kvld::kGeoHuge for a vertical one.
double GetLineSlope(const GLineEquation& L);
bool GetLinesIntersection(const GLineEquation& L1, const GLineEquation& L2, GPointF& Out, double Tol = 0);

// ---- Polygons --------------------------------------------------------------

// Signed: positive for counter-clockwise order; 0 for N < 3.
double GetPolygonArea(const GPointF* Points, int N);
bool IsPolygonCounterClockwise(const GPointF* Points, int N);
// 0 inside, -1 on the boundary, 2 outside.
int PointInPolygon(const GPointF* Points, int N, const GPointF& Pt, double Tol = 0, double EndTol = 0);
// Whether the ray from Pt towards decreasing X crosses the edge A-B: 1 or 0;
// -1 when Pt lies on the edge.
int CountRayCrossing(const GPointF& Pt, const GPointF& A, const GPointF& B, double Tol = 0);
// Points on an edge count as inside. N >= 1.
bool PointInConvexPolygon(const GPointF* Points, int N, const GPointF& Pt, double Tol = 0);
// An end strictly inside, or a proper crossing of some edge.
bool IsSegmentEnterPolygon(const GLineSeg& Seg, const TArrayGPointF& Points, double Tol = 0, double EndTol = 0);
// An end inside or on the boundary, or contact with some edge.
bool IsSegmentTouchPolygon(const GLineSeg& Seg, const TArrayGPointF& Points, double Tol = 0);
// Area-weighted centre over the triangle fan from the first point; the mean of the
// vertices when the running area returns to 0.
GPointF GetPolygonCentroid(const GPointF* Points, int N, double Tol = 0);
// B is A turned about its vertex mean and shifted, same vertex order; Angle is
// the turn from B to A.
bool IsRotatedPolygon(const TArrayGPointF& A, const TArrayGPointF& B, double& Angle, double AngleTol = 0,
                      double PointTol = 0);

// ---- Angles and directions -------------------------------------------------

// Signed angle at O from O->A to O->B, in (-pi, pi].
double GetVectorAngleAt(const GPointF& O, const GPointF& A, const GPointF& B, double Tol = 0);
// The angle in [0, 2 pi) that turns vector B onto vector A counter-clockwise.
double GetVectorsAngle(double Ax, double Ay, double Bx, double By);
// Degrees in [0, 360): cosine dx / L, sine -dy / L.
double GetSegmentAngle(const GLineSeg& Seg);
// Degrees in [0, 180].
double GetLineAngle(const GLineSeg& Seg);
// Near-zero sines and cosines (within 1e-8) snap to exact 0 and +-1.
void GetSinCos(double Angle, double& Sin, double& Cos);
// Of the direction from (X2, Y2) to (X1, Y1), snapped as GetSinCos.
void GetSegmentSinCos(double X1, double Y1, double X2, double Y2, double& Sin, double& Cos);

// ---- Arcs and circles (an arc: start S, a point M on it, end E) ------------

// False for collinear points.
bool GetCircumcenter(double AX, double AY, double BX, double BY, double CX, double CY, double& X, double& Y);
// The infinite line through P1 and P2 against the circle; the crossings are
// appended to List when one is given.
bool GetLineCircleIntersections(const GPointF& P1, const GPointF& P2, const GPointF& Centre, double R,
                                TArrayGPointF* List, double Tol = 0);
// The line against the arc's whole circle.
bool GetLineArcIntersections(const GPointF& P1, const GPointF& P2, const GPointF& S, const GPointF& M,
                             const GPointF& E, TArrayGPointF* List, double Tol = 0);
// Appends the points on the segment and on the arc; true when any was appended.
bool GetSegmentArcIntersections(const GPointF& P1, const GPointF& P2, const GPointF& S, const GPointF& M,
                                const GPointF& E, TArrayGPointF& List, double Tol = 0);
bool IsPointOnArc(const GPointF& Q, const GPointF& S, const GPointF& M, const GPointF& E, double Tol = 0);
// 0 apart, 1 touching from outside, 2 crossing in two points, 3 touching from
// inside, 4 one inside the other without contact, 5 the same circle.
int GetCirclesRelation(const GPointF& C1, const GPointF& C2, double R1, double R2, double Tol = 0);
// GetCirclesRelation of the circumcircles; 0 for a degenerate arc.
int GetArcsRelation(const GPointF& S1, const GPointF& M1, const GPointF& E1, const GPointF& S2, const GPointF& M2,
                    const GPointF& E2, double Tol = 0);
