#pragma once
// What the girder editing commands (merge, same-name labels, single-side
// alignment) share: the shapes under a picked point on the sheets of the
// current floor, and the clearing of the additional steel of a girder's labels.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string>
#include <vector>

class IImageForm;
class TCaBluePrint;
class TCaImageMediator;
class TCaBluePrintComponent;
class TCaDigitizerShape;
struct TCaImagePoint;
enum class TCaMouseButton;

namespace kvld {

// The screen position of the last right-button press, at which a release
// confirms or ends.
struct TRightPress {
    int X = 0;
    int Y = 0;
    bool At(int AtX, int AtY) const { return AtX == X && AtY == Y; }
};

// A right press is recorded (false); a left press on the mediator's sheet
// answers true with the sheet and the model point; anything else false.
bool GirderClick(TCaImageMediator* Mediator, TCaMouseButton Button, int X, int Y, const TCaImagePoint& ImagePoint,
                 TRightPress& Right, TCaBluePrint*& Sheet, GPointF& Point);
// Yes/No through the view (Yes is 6), else through the notifier.
bool ConfirmInView(IImageForm* View, const std::string& Text);
// The sheet's model point of an image point.
GPointF ModelPointOf(TCaBluePrint& Sheet, const TCaImagePoint& Point);
// The placed shapes whose polygons hold the model point, on the sheets of the
// sheet's floor in their order, each sheet's shapes in list order.
std::vector<TCaDigitizerShape*> PlacedShapesAt(TCaBluePrint& Sheet, const GPointF& Point);
// The first of them, selected; nullptr when none.
TCaDigitizerShape* PickPlacedShapeAt(TCaBluePrint& Sheet, const GPointF& Point);
// The additional hoops and hanging bars of every girder label of every floor
// instance are removed.
void ClearLabelsAdditionalSteel(TCaBluePrintComponent& Component);

} // namespace kvld
