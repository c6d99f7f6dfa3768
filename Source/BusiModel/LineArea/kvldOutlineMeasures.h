#pragma once
// The measures that closed plan outlines share: perimeters whose edges are
// rounded one by one, areas taken relative to the first point, and the rubber
// band of a graphic being drawn.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

class ICaBluePrint;
class TCaFloorMultiPolygonList;
class TCaShapeData;
class TCaShapeGraphic;

namespace unCaMultiPolygon {
class TBoLoop;
}

namespace kvld {
// The points of a polygon loop.
TArrayGPointF LoopPoints(const unCaMultiPolygon::TBoLoop& Loop);
// Closed perimeter of Points[0..High], every edge rounded to Digits before it is
// added; two points count their one distance once; fewer give 0.
double RoundedPerimeter(const TArrayGPointF& Points, int High, int Digits);
// Signed area of the first Count points, shifted so that the first is the
// origin, rounded to Digits; 0 for fewer than 3 points.
double ShiftedPolygonArea(const TArrayGPointF& Points, int Count, int Digits);
// The sheet's rounding digit; -2 (two decimals) without a sheet.
int SheetDigits(ICaBluePrint* Sheet);
// While drawing with a vertex and a rubber-band point: the scaled distance from
// the last vertex to it; else 0.
double RubberBandLength(TCaShapeGraphic& Graphic);
// The polygon whose edges are those of Points moved outwards by Distance.
TArrayGPointF OffsetOutline(const TArrayGPointF& Points, double Distance);
// The floor polygon list of the shape data; nullptr without one, or while it
// holds no polygon at all (the vertices answer until the shape is calculated).
TCaFloorMultiPolygonList* FilledFloorList(TCaShapeData* Data);
} // namespace kvld
