#pragma once
// What the commands that pick shapes by clicks and dragged boxes share: a
// release further than one image unit from its press is a box, the box as a
// one-polygon list in model coordinates, and the rubber band drawn while it is
// dragged.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

struct TCaCommandPoint;
struct TCaImagePoint;
class TCaMultiPolygonList;

namespace kvld {

class TBitmap32;

bool IsBoxRelease(const TCaCommandPoint& Pressed, double ImageX, double ImageY);
// The rectangle spanned by the press's and the release's model points.
void FillSelectionBox(TCaMultiPolygonList& Box, const TCaCommandPoint& Pressed, const GPointF& Released);
// Grey at half opacity, framed in black, from the press to the cursor.
void PaintSelectionBand(TBitmap32& Buffer, const TCaCommandPoint& Pressed, int X, int Y);

} // namespace kvld
