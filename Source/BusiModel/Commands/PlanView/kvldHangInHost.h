#pragma once
// A vertex hung in a host that the caller names, where a click would search
// the sheet for one: what a generation along a wall makes hangs in that wall
// as a component clicked along it does.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

class TCaDigitizerShape;
class TCaImageMediator;

namespace kvld {

// A vertex of Shape at Point hung in Host as a click hangs it, at Point and
// in Host only, the width fitted to the wall when FitWidth; 0 hung, -1 when
// Host does not take it there.
int AddPointInHost(TCaImageMediator& Mediator, TCaDigitizerShape& Shape, TCaDigitizerShape& Host, GPointF Point,
                   bool FitWidth);

} // namespace kvld
