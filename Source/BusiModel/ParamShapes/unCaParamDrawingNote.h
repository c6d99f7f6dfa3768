#pragma once
// A text in the box spanned by its two points: the parameter labels and titles
// of the sketches, and the click target through which a sketch opens the
// parameter its text names.
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"

class TCaParamDrawingNote : public TCaBaseParamDrawing {
    KVLD_CLASS(TCaParamDrawingNote, TCaBaseParamDrawing)

public:
    TCaParamDrawingNote() = default;
    // Only with exactly two points: the text centred across the top of the box
    // between them, in picture pixels (the view is not applied).
    bool Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View) override;
    std::unique_ptr<TCaBaseParamDrawingMemenTo> CreateMemento() const override;
    // Inside the bounds of the points: MinX <= x < MaxX, MinY <= y < MaxY.
    bool HitTestAt(int, int, int ProbeX, int ProbeY) override;
};

class TCaParamDrawingNoteMemenTo : public TCaBaseParamDrawingMemenTo {
    KVLD_CLASS(TCaParamDrawingNoteMemenTo, TCaBaseParamDrawingMemenTo)

public:
    std::unique_ptr<TCaBaseParamDrawing> NewDrawing() const override;
};
