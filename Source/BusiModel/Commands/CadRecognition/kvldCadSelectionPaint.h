#pragma once
// The marks of picked CAD entities on the view: lines and polylines dashed
// blue and white along each segment, other entities framed in red around
// their box, grown by Grow pixels on every side.
#include "BusiModel/Cad/unCaCadGraphic.h"

#include <vector>

class TCaBaseImageProxy;

namespace kvld {

class TBitmap32;

struct TCadMarkOptions {
    int Grow = 2;
    // A frame is drawn only when a corner of it lies inside the bitmap.
    bool OnlyFramesInView = false;
};

void PaintCadSelection(TBitmap32& Bitmap, const TCaCadGraphic& Drawing, const TCaBaseImageProxy& Proxy,
                       const std::vector<cad::TCadEntityHandle>& Entities, TCadMarkOptions Options);

} // namespace kvld
