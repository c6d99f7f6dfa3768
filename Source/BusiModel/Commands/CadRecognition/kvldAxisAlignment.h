#pragma once
// Fitting a recognised two-point band (a wall or a beam) to the orthogonal
// axis net it stands on: made parallel to the nearest axis of its own
// direction, its ends moved onto crossing axes close by, and shifted so that
// its first edge lies a whole number of millimetres from that axis. All
// lengths are model millimetres.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

class TCaOrthoAxisNet;
class TCaShapeLineArea;

namespace kvld::align {

// The first point made to run parallel to the nearest axis of Kind (the net's
// match of the band's direction) to the band's first edge: for a horizontal
// axis it takes the last point's Y, for a vertical one its X, otherwise it
// moves along the perpendicular to the axis. False when no axis was found.
bool StraightenToAxis(TCaShapeLineArea& Band, TCaOrthoAxisNet& Net, int Kind, double Width);
// Each end whose nearest axis of the other family lies nearer than Reach
// moves to its foot on that axis.
void SnapEndsToCrossAxes(TCaShapeLineArea& Band, TCaOrthoAxisNet& Net, int Kind, double Reach);
// The move that brings an edge Distance from its axis to the nearest whole
// distance (halves to even), along the normal (s, -c) of the direction From
// to To; none unless 0 < Distance < Width. Components within 1e-8 of 0 count
// as 0 and the other as +1 or -1.
GPointF WholeDistanceShift(double Distance, double Width, const GPointF& From, const GPointF& To);
// The move that brings the band's first edge to a whole distance from the
// nearest axis of Kind (WholeDistanceShift of FirstEdgeAxisDistance).
GPointF WholeAxisDistanceShift(TCaShapeLineArea& Band, TCaOrthoAxisNet& Net, int Kind, double Width);
// The distance of the band's first edge from the nearest axis of Kind; the
// net's 1.7e308 when there is none.
double FirstEdgeAxisDistance(TCaShapeLineArea& Band, TCaOrthoAxisNet& Net, int Kind, double Width);

} // namespace kvld::align
