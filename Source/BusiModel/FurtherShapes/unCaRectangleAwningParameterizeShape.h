#pragma once
// The awning plan "矩形": a along X by b along Y about the base point, b against the wall.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaRectangleAwningParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaRectangleAwningParameterizeShape, TCaListParameterizeShape)

public:
    TCaRectangleAwningParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    // The first size + "mm X " + the second + "mm".
    std::string GetSizeText() const override;
    // The first size + "*" + the second.
    std::string GetSectionKeyText() const override;
    // The corners rebuilt with the accumulated offsets subtracted.
    void ApplyOffset(double DX, double DY) override;
};
