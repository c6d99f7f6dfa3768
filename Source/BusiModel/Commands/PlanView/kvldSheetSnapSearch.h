#pragma once
// The snap search over a drawing sheet that every picked point of the plan
// view goes through: axis crossings first, then the sheet's own shapes and
// nodes, the shapes of the other sheets of its floor, lines, regions and
// assistant shapes, and on the foundation the members standing on it. It reaches the placed-shape list and the axis-net link,
// which lie above the sheets, so it lives with the mediator that calls it.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string>

class TCaBluePrint;
class TCaDrawSetting;

namespace kvld {
struct TShapeSnapSettings;

// The shape snap switches of the drawing settings' object snap.
TShapeSnapSettings ShapeSnapSettingsOf(const TCaDrawSetting& Setting);

// The point snapped for the model point (CursorX, CursorY): Tolerance comes in
// image units and each provider that hits shrinks it to its distance, so a
// later one wins only when closer. X, Y and Kind take the hit. Reference is
// the previous vertex of a shape being drawn (nullptr for none), which the
// line snaps use.
bool SearchSheetSnap(TCaBluePrint& Sheet, const TCaDrawSetting& Setting, double& Tolerance, double& X, double& Y,
                     std::string& Kind, double CursorX, double CursorY, const GPointF* Reference);
} // namespace kvld
