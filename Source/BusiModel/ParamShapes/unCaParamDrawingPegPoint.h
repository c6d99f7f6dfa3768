#pragma once
// The pile symbol of pile-cap sketches: around each of its points, mapped
// through the view, a circle 12 pixels in radius (a polygon of 144 vertices)
// crossed by a horizontal and a vertical stroke, in the system colour 0.
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"

class TCaParamDrawingPegPoint : public TCaBaseParamDrawing {
    KVLD_CLASS(TCaParamDrawingPegPoint, TCaBaseParamDrawing)

public:
    TCaParamDrawingPegPoint() = default;
    bool Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View) override;
    std::unique_ptr<TCaBaseParamDrawingMemenTo> CreateMemento() const override;
};

class TCaParamDrawingPegPointMemenTo : public TCaBaseParamDrawingMemenTo {
    KVLD_CLASS(TCaParamDrawingPegPointMemenTo, TCaBaseParamDrawingMemenTo)

public:
    std::unique_ptr<TCaBaseParamDrawing> NewDrawing() const override;
};
