#pragma once
// The round yellow marker that the sketches put on a shape's base point.
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"

class TCaParamDrawingPoint : public TCaBaseParamDrawing {
    KVLD_CLASS(TCaParamDrawingPoint, TCaBaseParamDrawing)

public:
    TCaParamDrawingPoint() = default;
    // A filled circle in the box 4 pixels around each mapped point; the view's
    // origins do not move it (offsets, scale and directions do).
    bool Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View) override;
    std::unique_ptr<TCaBaseParamDrawingMemenTo> CreateMemento() const override;
};

class TCaParamDrawingPointMemenTo : public TCaBaseParamDrawingMemenTo {
    KVLD_CLASS(TCaParamDrawingPointMemenTo, TCaBaseParamDrawingMemenTo)

public:
    std::unique_ptr<TCaBaseParamDrawing> NewDrawing() const override;
};
