#pragma once
// The steps that the line, segment and dimension graphics share over an open
// polyline of vertices: the near-line test, the insertion index, the measured
// length while drawing, the vertex hit test and the drawing of the edges.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "Platform/Graphics/kvldColorConvert.h"

#include <cstdint>

class ICaBluePrint;
class TCaShapeGraphic;

namespace kvld {

class IShapeCanvas;
struct TViewTransform;

// At least two vertices and the expanded polyline within 16 / Scale.
bool IsNearPolyline(TCaShapeGraphic& Graphic, double X, double Y, double Scale);
// Where a vertex picked at (X, Y) goes in; -1 with fewer than two vertices or
// no edge within 16 / Scale.
int PolylineInsertIndex(TCaShapeGraphic& Graphic, double X, double Y, double Scale);
// The length while drawing: the sheet-scaled vertices, with the record point
// appended when no vertex is current (scaled when ScaledRecordPoint).
double PolylineDrawingLength(TCaShapeGraphic& Graphic, bool ScaledRecordPoint);
// The scaled distance from the last vertex to the record point while drawing.
double PolylineRubberLength(TCaShapeGraphic& Graphic);
// 1 for a vertex near the point, else 2 on the polyline, else 0.
int PolylineHitTest(TCaShapeGraphic& Graphic, double X, double Y, double Scale);
// HitKind 1 for a vertex of a selected graphic with unlocked vertices (the
// vertex list selects it), else 2 on the polyline, else 0; answers it.
std::uint8_t PolylineVertexHitKind(TCaShapeGraphic& Graphic, double X, double Y, double Scale);

struct TPolylineLook {
    std::uint8_t LineWidth = 1;
    std::uint8_t Alpha = 128;
};
// The edges in the graphic's colour, the selection or current-set highlight,
// the rubber band while drawing and the grips.
void DrawPolylineEdges(TCaShapeGraphic& Graphic, IShapeCanvas& Canvas, bool Plain, const TViewTransform& View,
                       const TPolylineLook& Look);

// The expanded vertices through Sheet's image conversion and the view.
::TArrayGPointF ScreenVerticesThrough(TCaShapeGraphic& Graphic, ICaBluePrint& Sheet, const TViewTransform& View);
// The length text of every edge of consecutive vertices.
void DrawEdgeLengths(TCaShapeGraphic& Graphic, IShapeCanvas& Canvas, const TViewTransform& View);

} // namespace kvld
