#pragma once
// The rectangular section of beams, "矩形": b wide and h high about the base point; h may hold the
// start and end heights of a beam of varying height as "600/400".
#include "BusiModel/SectionShapes/unCaGirderParameterizeShape.h"

class TCaRectangleGirderParameterizeShape : public TCaGirderParameterizeShape {
    KVLD_CLASS(TCaRectangleGirderParameterizeShape, TCaGirderParameterizeShape)

public:
    TCaRectangleGirderParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitSteelParams() override;
    // The b x h square with b dimensioned below and h on the right.
    bool InitDrawing() override;
    void InitCategories() override;
    // b's text + "mm X " + h's text + "mm".
    std::string GetSizeText() const override;
    // b's text + "*" + h's text: the specification the spans compare.
    std::string GetSectionSpec() const;
    std::string GetSectionKeyText() const override { return GetSectionSpec(); }
    std::string GetStorageFileName() const override;
    double GetB() override { return InputNumber("b"); }
    void SetB(double Value) override { SetInputNumber("b", Value); }
};
