#pragma once
// An area less the areas that cut into it, piece by piece.
class TCaMultiPolygonList;

namespace kvld {

// Every cutter of more than two vertices is taken from every region polygon of
// more than two vertices; smaller polygons stay as they are.
void SubtractPolygons(TCaMultiPolygonList& Region, const TCaMultiPolygonList& Cutters);

} // namespace kvld
