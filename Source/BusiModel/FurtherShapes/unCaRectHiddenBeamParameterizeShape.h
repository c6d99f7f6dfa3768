#pragma once
// The hidden beam section "矩形" of shear walls: b x h, the slab parts dropped when a wall takes it.
#include "BusiModel/SectionShapes/unCaGirderParameterizeShape.h"

class TCaRectHiddenBeamParameterizeShape : public TCaGirderParameterizeShape {
    KVLD_CLASS(TCaRectHiddenBeamParameterizeShape, TCaGirderParameterizeShape)

public:
    TCaRectHiddenBeamParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    // The first size + "mm X " + the second + "mm".
    std::string GetSizeText() const override;
    // The first size + "*" + the second.
    std::string GetSectionKeyText() const override;
};
