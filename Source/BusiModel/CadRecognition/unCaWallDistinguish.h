#pragma once
// The plain routines the recognition engines share: tolerant comparison of
// doubles and points, the ordered ends of CAD lines and polylines, the folded
// angle of a wall line, sort orders of entities and points, and the cutting of
// segments at their crossings and near misses. A recognised line runs from its
// smaller end to its larger one by ComparePointsXY. No routine keeps state.
#include "BusiModel/Cad/kvldCadDocument.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <vector>

// 0 when A and B are equal within Tolerance, 1 when A is greater, -1 when smaller.
int CompareWithTolerance(double A, double B, double Tolerance);
// X first, then Y, each equal within 0.1.
int ComparePointsXY(const GPointF& P, const GPointF& Q);
// Y first, then X, each equal within 0.1.
int ComparePointsYX(const GPointF& P, const GPointF& Q);

// The smaller (start) and larger (end) end of a line's two points or of a
// polyline's first and last vertex; on equality the first and the second
// point. False, with the point not written, for other entities.
bool EntityStartPoint(const kvld::cad::TCadEntity& Entity, GPointF& Point);
bool EntityEndPoint(const kvld::cad::TCadEntity& Entity, GPointF& Point);
void SegmentStartPoint(const GLineSeg& Segment, GPointF& Point);
void SegmentEndPoint(const GLineSeg& Segment, GPointF& Point);

// The angle of a wall line folded into (-pi/2, pi/2): a line rising to the
// right is negative and rounded to 2 decimals, a line falling to the right
// keeps its full precision; offsets up to 0.1 count as none.
double WallLineAngle(const GPointF& Start, const GPointF& End);
// 0 for no segment.
double DistanceToSegment(const GLineSeg* Segment, const GPointF& Point);

// Sort orders: the start points of two entities, the (left, top) corners of
// their boxes, and points Y first.
int CompareEntityStarts(const kvld::cad::TCadEntity& A, const kvld::cad::TCadEntity& B);
int CompareEntityBoxes(const kvld::cad::TCadEntity& A, const kvld::cad::TCadEntity& B);
int ComparePointsYXOrder(const GPointF& A, const GPointF& B);

// Appends to Result the pieces of Segments cut at every meeting and near miss
// (an end within 1 of another segment is moved onto it), each piece once and
// none overlapping another it shares an end with. Nothing happens for more
// segments than Maximum. Always true.
bool SplitSegmentsAtIntersections(const std::vector<GLineSeg>& Segments, std::vector<GLineSeg>& Result, int Maximum);

namespace kvld {
// Points equal within 0.01 on both axes, as the segment routines compare them.
bool SameCadPoint(const GPointF& P, const GPointF& Q);
// The index of the point nearest to At among those closer than 100; the first
// on ties; -1 when none is.
int NearestEndpointIndex(const GPointF (&Points)[4], const GPointF& At);
// Offers Piece to Result (Piece normalised by ComparePointsXY): a duplicate is
// dropped, an overlap with a piece sharing an end is cut into the pieces
// between their distinct ends.
void AddPiece(std::vector<GLineSeg>& Result, GLineSeg Piece);
} // namespace kvld
