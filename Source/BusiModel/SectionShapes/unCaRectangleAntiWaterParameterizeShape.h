#pragma once
// The rectangular water-stop concrete strip, "矩形", and the rectangle girder class that shape files name, served by it.
#include "BusiModel/SectionShapes/unCaGirderParameterizeShape.h"

class TCaRectangleAntiWaterParameterizeShape : public TCaGirderParameterizeShape {
    KVLD_CLASS(TCaRectangleAntiWaterParameterizeShape, TCaGirderParameterizeShape)

public:
    TCaRectangleAntiWaterParameterizeShape();
    bool InitParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    std::string GetSizeText() const override;
    std::string GetSectionKeyText() const override;
};

class TCaRectangleBaseGirderParameterizeShape : public TCaRectangleAntiWaterParameterizeShape {
    KVLD_CLASS(TCaRectangleBaseGirderParameterizeShape, TCaRectangleAntiWaterParameterizeShape)
};
