#pragma once
// The rectangular section of pillars and wall-end pillars, "矩形": b x h centred on the base point, tie bars "A10@100".
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaRectangleParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaRectangleParameterizeShape, TCaListParameterizeShape)

public:
    TCaRectangleParameterizeShape();
    bool InitParams() override;
    bool InitSteelParams() override;
    // The b x h square with its dimensions and centre.
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    std::string GetSizeText() const override;
    std::string GetSectionKeyText() const override;
    double GetA() override { return InputNumber("b"); }
    double GetB() override { return InputNumber("h"); }
    void SetA(double Value) override { SetInputNumber("b", Value); }
    void SetB(double Value) override { SetInputNumber("h", Value); }
    // Accumulates the offset and rebuilds the outline carrying it.
    void ApplyOffset(double DX, double DY) override;
    // The tie-bar lines across the section from its long-bar layout; none
    // unless every side bar they join is drawn.
    void DeriveLongSteelTexts(TObject* Steel, std::vector<std::string>& Texts) override;
};
