#pragma once
// What the girder editing commands (merge, same-name labels, single-side
// alignment) share: the shapes under a picked point on the sheets of the
// current floor, and the clearing of the additional steel of a girder's labels.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <vector>

class TCaBluePrint;
class TCaBluePrintComponent;
class TCaDigitizerShape;
struct TCaImagePoint;

namespace kvld {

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
