#pragma once
// The rectangular section of strip foundations, "矩形": a x b with a cushion extension.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaRectangleBaseParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaRectangleBaseParameterizeShape, TCaListParameterizeShape)

public:
    TCaRectangleBaseParameterizeShape();
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    std::string GetSizeText() const override;
    std::string GetSectionKeyText() const override;
};
