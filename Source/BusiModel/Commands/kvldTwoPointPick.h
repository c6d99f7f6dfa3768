#pragma once
// What the commands that act along a vector picked as two points share: the
// snap of a pick to the sheet, the typed end point asked of the board when a
// pick does not snap, and the line drawn from the first pick to the mouse.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <vector>

struct TCaImagePoint;
class TCaBluePrint;
class TCaImageMediator;
class TCaImageProxy;
class TObject;

namespace kvld {

class TBitmap32;

// The model point of the image point on the mediator's sheet; true when the
// object snap caught it, and then the image point lies on the snapped point.
bool SnapPickPoint(TCaImageMediator* Mediator, TCaImagePoint& ImagePoint, GPointF& Model);

// With the drawing setting VerifyMiddlePoint on, the board's end-point dialog
// for the model point Current after First; Point its answer in model
// coordinates. False when the setting is off (Enabled false) or the user did
// not confirm.
bool AskTypedEndPoint(TCaImageMediator& Mediator, const GPointF& Current, const GPointF& First, GPointF& Point,
                      bool& Enabled);

// A pure blue line, 2 pixels wide with alpha 200, from the image point First
// to the model point Target, in screen coordinates of the proxy.
void PaintPickLine(TBitmap32& Buffer, TCaImageProxy& Proxy, TCaBluePrint& Sheet, const TCaImagePoint& First,
                   const GPointF& Target);

// The shapes drawn displaced by the image vector (DX, DY), as the board draws
// the sheet; each is drawn unselected, and selected again after when
// Reselect.
void DrawDisplaced(TBitmap32& Buffer, TCaImageProxy& Proxy, const std::vector<TObject*>& Shapes, double DX,
                   double DY, bool Reselect);

} // namespace kvld
