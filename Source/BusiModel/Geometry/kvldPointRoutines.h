#pragma once
// Plan-geometry routines on model points that placement commands share.
// Coordinates in the plan's units (mm).
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <memory>
#include <vector>

class TCaPoint;
class TCaPointList;

// -1, 0 or 1: X against X within 0.01, and when equal there Y against Y within 0.01.
int ComparePointsXY(const TCaPoint& P, const TCaPoint& Q);

// Treats Points as a closed polygon and appends to Result the mid-points between
// pairs of parallel edges that lie Width apart (each edge pairs with the first
// later edge that matches). With more than three points, Result is then sorted by
// ComparePointsXY and freed of repeats within 0.01. False at once for a missing
// list, a Width of 0 within 0.01 or an odd number of points; else true when
// Result holds more than one point.
bool FindParallelMidlines(const TCaPointList* Points, std::vector<std::unique_ptr<TCaPoint>>* Result, double Width);

// The line A*x + B*y + C = 0 that touches the circle through P1, P2 and P3 at P4.
// False when two of the points coincide within Tol, the three lie on one line,
// or P4 is not on the circle within Tol. A Tol of 0 means 1e-6.
bool TangentOfArcAt(const TCaPoint& P1, const TCaPoint& P2, const TCaPoint& P3, double Tol, GLineEquation& Line,
                    const TCaPoint& P4);
