#pragma once
// The rectangular door "矩形": a b x h opening in the plane of its wall about
// the base point; its height h is the opening height the component reads.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaRectangleDoorParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaRectangleDoorParameterizeShape, TCaListParameterizeShape)

public:
    TCaRectangleDoorParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    // "900mm X 2100mm", and "900*2100", the size the component takes as its 规格.
    std::string GetSizeText() const override;
    std::string GetSectionKeyText() const override;
    std::string GetStorageFileName() const override;
    double GetA() override { return InputNumber("h"); }
    double GetB() override { return InputNumber("b"); }
    void SetA(double Value) override { SetInputNumber("h", Value); }
    void SetB(double Value) override { SetInputNumber("b", Value); }
};
