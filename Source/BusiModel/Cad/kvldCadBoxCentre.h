#pragma once
// The centre of an entity's box: where recognition measures a text or an
// outline from.
#include "BusiModel/Cad/kvldCadDocument.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

namespace kvld::cad {

inline GPointF BoxCentre(const TCadBox& Box) { return {(Box.Left + Box.Right) / 2, (Box.Bottom + Box.Top) / 2}; }

} // namespace kvld::cad
