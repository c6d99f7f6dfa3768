#pragma once
// The rectangular window and opening, "矩形", b x h with opening-beam steel.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaRectangleWindowParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaRectangleWindowParameterizeShape, TCaListParameterizeShape)

public:
    TCaRectangleWindowParameterizeShape();
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    std::string GetSizeText() const override;
    std::string GetSectionKeyText() const override;
    double GetA() override { return InputNumber("h"); }
    void SetA(double Value) override { SetInputNumber("h", Value); }
};
