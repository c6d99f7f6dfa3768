#pragma once
// The slab steel commands' pick: the first shape of a kind among all shapes
// at a model point on the sheets of the current sheet's floor (bars laid
// over a slab cover it), selected.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string>

class TCaDigitizerShape;
class TCaImageMediator;

namespace kvld {

TCaDigitizerShape* PickShapeOfKind(TCaImageMediator& Mediator, const GPointF& At, const std::string& SubClass,
                                   const std::string& Category, double Tolerance);

} // namespace kvld
