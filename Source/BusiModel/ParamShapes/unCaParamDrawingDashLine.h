#pragma once
// The dashed polyline of the sketches (centre and break lines): every pair of
// consecutive points joined by a stippled segment, the last point not joined
// back to the first.
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"

class TCaParamDrawingDashLine : public TCaBaseParamDrawing {
    KVLD_CLASS(TCaParamDrawingDashLine, TCaBaseParamDrawing)

public:
    TCaParamDrawingDashLine() = default;
    // Four pixels of half-opaque green, eight of white, the pattern started
    // again for each segment; each segment without its last pixel.
    bool Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View) override;
    std::unique_ptr<TCaBaseParamDrawingMemenTo> CreateMemento() const override;
};

class TCaParamDrawingDashLineMemenTo : public TCaBaseParamDrawingMemenTo {
    KVLD_CLASS(TCaParamDrawingDashLineMemenTo, TCaBaseParamDrawingMemenTo)

public:
    std::unique_ptr<TCaBaseParamDrawing> NewDrawing() const override;
};
