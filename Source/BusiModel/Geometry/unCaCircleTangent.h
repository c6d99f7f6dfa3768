#pragma once
// The tangent of a circle given by three of its points, at a point on it.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

// The tangent at P of the circle through A, B and C as LA·x + LB·y + LC = 0;
// false when two of the points coincide, the three are collinear or P lies
// farther than Tolerance from the circle.
bool GetCircleTangentAt(const GPointF& A, const GPointF& B, const GPointF& C, double Tolerance, double& LA,
                        double& LB, double& LC, const GPointF& P);
