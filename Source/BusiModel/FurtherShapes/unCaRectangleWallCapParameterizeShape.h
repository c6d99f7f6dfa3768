#pragma once
// The wall cap (coping) section "矩形": b x h about the base point; the outline does not take offsets.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaRectangleWallCapParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaRectangleWallCapParameterizeShape, TCaListParameterizeShape)

public:
    TCaRectangleWallCapParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    // The first size + "mm X " + the second + "mm".
    std::string GetSizeText() const override;
    // The first size + "*" + the second.
    std::string GetSectionKeyText() const override;
};
