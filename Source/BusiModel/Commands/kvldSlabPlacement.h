#pragma once
// What the slab and slab-opening commands share: the typed positioning of a
// picked point, the circle polygon, and the size boxes of their view.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <vector>

class ICaSlabSizeDialogs;
class TCaBaseCommand;
class TCaImageMediator;
struct TCaImagePoint;

namespace kvld {

// Vertices of every circle the program builds.
inline constexpr int kCircleSegments = 144;

// The N vertices (cx + r cos k theta, cy - r sin k theta), theta = 2 pi / N;
// not closed.
std::vector<GPointF> CircleVertices(GPointF Centre, double Radius);

// The vertex positioning dialog for the pick at screen (X, Y) on the current
// sheet: on OK ImagePoint becomes the dialog's point; false without a sheet
// or when the dialog is cancelled.
bool PositionPickedVertex(TCaImageMediator* Mediator, int X, int Y, TCaImagePoint& ImagePoint);

// Whether the draw setting asks every first point to be positioned.
bool VerifiesPoints(TCaImageMediator* Mediator);

// The size boxes of the command's view; nullptr when it offers none.
ICaSlabSizeDialogs* SlabSizeDialogsOf(const TCaBaseCommand& Command);

} // namespace kvld
