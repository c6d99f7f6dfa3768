#pragma once
// The box that the box recognitions drag on the board: its membership test
// in model units and its paint, dashed blue while dragged, yellow once fixed.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <algorithm>

namespace kvld {
class TBitmap32;
}
class TCaImageProxy;

namespace kvld {

// P lies in the box of the corners A and B, edges included.
inline bool IsInDragBox(const GPointF& A, const GPointF& B, const GPointF& P)
{
    return P.X >= std::min(A.X, B.X) && P.X <= std::max(A.X, B.X) && P.Y >= std::min(A.Y, B.Y) &&
           P.Y <= std::max(A.Y, B.Y);
}

// First and Other in image coordinates; Fixed when both corners are picked.
void PaintDragBox(TBitmap32& Buffer, TCaImageProxy& Proxy, const GPointF& First, const GPointF& Other, bool Fixed);

} // namespace kvld
