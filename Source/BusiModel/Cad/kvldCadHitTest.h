#pragma once
// Whether what an entity draws comes near a drawing point: the lines of lines
// and polylines, the rings of circles and arcs, the boxes of texts, points, and
// what the blocks of inserts draw, placed as the insert places them.
#include "BusiModel/Cad/kvldCadDocument.h"

namespace kvld::cad {

// Within Tolerance drawing units; hidden entities inside blocks and attribute
// definitions draw nothing.
bool EntityDrawsNear(const TCadDocument& Document, const TCadEntity& Entity, TCadPoint At, double Tolerance);

} // namespace kvld::cad
