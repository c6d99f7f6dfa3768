#pragma once
// The curves of a drawing that the sheet keeps as polylines: the arcs of
// polyline segments with a bulge, ellipses and elliptic arcs, and B-splines.
// Arcs get a point at least every 5 degrees, splines eight points a span, so
// that what the sheet draws and what the recognitions measure follow the
// curve within a fraction of a line width.
#include "BusiModel/Cad/kvldCadDocument.h"

#include <vector>

namespace kvld::cad {

// The points of the arc from A to B whose bulge is the tangent of a quarter
// of its angle (positive: counter-clockwise), A left out, B included; only B
// for a straight segment.
void AppendBulgeArc(std::vector<TCadPoint>& Out, const TCadPoint& A, const TCadPoint& B, double Bulge);

// The vertices with each bulged segment (the bulge of its start vertex) made
// into the points of its arc; a closed polyline's last bulge belongs to the
// segment back to the first vertex, whose end point is not repeated.
std::vector<TCadPoint> ExpandBulges(const std::vector<TCadPoint>& Vertices, const std::vector<double>& Bulges,
                                    bool Closed);

// The ellipse about Centre whose major axis ends at Centre + Major and whose
// minor axis is Ratio times as long, from parameter Start to End (radians,
// counter-clockwise); a whole turn ends on its first point.
std::vector<TCadPoint> EllipsePoints(const TCadPoint& Centre, const TCadPoint& Major, double Ratio, double Start,
                                     double End);

// The B-spline of Degree over the control points (weighted when Weights holds
// one per point) and the knot vector; empty when they make no spline (too few
// points, a knot vector of another length, knots out of order or not finite).
std::vector<TCadPoint> SplinePoints(unsigned Degree, const std::vector<TCadPoint>& Control,
                                    const std::vector<double>& Weights, const std::vector<double>& Knots);

} // namespace kvld::cad
