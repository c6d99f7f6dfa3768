#pragma once
// What the commands that act along a vector picked as two points share: the
// snap of a pick to the sheet, the typed end point asked of the board when a
// pick does not snap, and the line drawn from the first pick to the mouse.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <vector>

struct TCaImagePoint;
class TCaBaseCommand;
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

// The refusals of one command's picks.
struct TPickTexts {
    // The first pick does not snap (the command resets).
    const char* BaseNotSnapped;
    // The second pick snaps onto the first; nullptr when that is accepted.
    const char* SamePoint;
    // The second pick does not snap and no end point may be typed.
    const char* TargetNotSnapped;
};

// A pick of the command in the pattern of the two-point commands, through
// its own (virtual) AddPoint: the first must snap and then gives Target, the
// second snaps or is typed in the board's end-point dialog.
void PickDown(TCaBaseCommand& Command, TCaImageMediator* Mediator, int Shift, int X, int Y,
              TCaImagePoint ImagePoint, GPointF& Target, const TPickTexts& Texts);
// The base AddPoint with the pick snapped; the first point also keeps its
// model point.
void AddSnappedPoint(TCaBaseCommand& Command, TCaImageMediator* Mediator, int Shift, int X, int Y,
                     TCaImagePoint ImagePoint);
// The model point of the second pick; false unless the command holds two.
bool CompleteSecondPoint(TCaBaseCommand& Command, TCaImageMediator* Mediator);
// The mouse point snapped and, with the first point held, adjusted from it;
// Target its model point.
void TrackMouse(TCaBaseCommand& Command, TCaImageMediator* Mediator, int Shift, TCaImagePoint ImagePoint,
                GPointF& Target);

// The shapes drawn displaced by the image vector (DX, DY), as the board draws
// the sheet; each is drawn unselected, and selected again after when
// Reselect.
void DrawDisplaced(TBitmap32& Buffer, TCaImageProxy& Proxy, const std::vector<TObject*>& Shapes, double DX,
                   double DY, bool Reselect);

} // namespace kvld
