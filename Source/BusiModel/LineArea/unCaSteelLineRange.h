#pragma once
// The distribution range of a slab bar over its supports: the support line is
// cut into pieces, each lying in one support polygon or in none, and every
// piece is measured across for the support's width and the distances to its
// two edges.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <vector>

class TCaMultiPolygon;
class TCaMultiPolygonList;

struct TCaSegmentWithPolygon {
    GLineSeg Segment;
    // The support polygon holding the piece, not owned; nullptr until found.
    const TCaMultiPolygon* Polygon = nullptr;

    // The support's width across the piece's middle; FirstSide and SecondSide
    // from the crossings with its edges to the piece. All 0 without a polygon.
    double MeasureSupport(double& FirstSide, double& SecondSide) const;
};

namespace kvld {

// Gives each piece present when the polygon's turn begins, and still without
// a polygon, to Polygon where it lies in it, cutting off and appending the
// parts outside.
void AssignPiecesTo(std::vector<TCaSegmentWithPolygon>& Pieces, const TCaMultiPolygon& Polygon);
// The rectangle bounded by the support's line moved through A and through B
// and by the line A-B moved through the piece's two ends; false when the
// lines do not meet.
bool BuildRangeRectangle(const GLineSeg& Piece, const GPointF& A, const GPointF& B, TArrayGPointF& Corners);
// Unites touching polygons of an area of at least 10; true when one remains.
bool MergeRangePolygons(TCaMultiPolygonList& Polygons);

} // namespace kvld
