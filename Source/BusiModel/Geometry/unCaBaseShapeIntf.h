#pragma once
// Ordering functions on plan coordinates, with which point lists and their users
// sort points and segments. The segment-overlap test of the flat geometry
// routines (IsSegmentsOverlap) is offered here as well, through the include.
#include "BusiModel/Geometry/unCaFuncGeometer.h"

// 0: X increases, 1: X decreases, 2: Y increases (also for the same point),
// 3: Y decreases; X1 and X2 equal within 0.1 make the segment vertical.
int GetSegmentDirection(double X1, double Y1, double X2, double Y2);
// 1 when A lies further along Dir than B, -1 when less far, 0 when the compared
// coordinates are equal within Tol (0: the default of the rule) or Dir is not
// 0..3.
int CompareAlongDirection(int Dir, double AX, double AY, double BX, double BY, double Tol);
// Order X ascending, then Y descending; coordinates equal within 0.1 tie.
int ComparePointsXAscYDesc(double AX, double AY, double BX, double BY);
// Order X ascending, then Y ascending; coordinates equal within 0.1 tie.
int ComparePointsXAscYAsc(double AX, double AY, double BX, double BY);
// Exchanges the ends when P1 sorts after P2 in the order X ascending, Y descending.
void SortSegmentEnds(GPointF& P1, GPointF& P2);
