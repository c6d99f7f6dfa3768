#pragma once
// What the girder placements from existing geometry share: the current
// definition sized to a width, and one girder of it between two model points.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

class TCaComponentSet;
class TCaDigitizerShape;
class TCaImageMediator;

namespace kvld {

// The definition's section takes the width "b" and is calculated; the
// definition hears of it going down (kind 3) and is calculated when needed.
void SizeGirderDefinition(TCaComponentSet& Definition, double Width);

// A new instance of the current definition on the current sheet from A to B,
// its change queued (kind 6); nullptr when the mediator starts none, and
// then no point is added anywhere.
TCaDigitizerShape* PlaceGirder(TCaImageMediator& Mediator, const GPointF& A, const GPointF& B);

} // namespace kvld
