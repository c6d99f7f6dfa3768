#pragma once
// The coupling beam section "矩形" over wall openings: b x h with and without the slab.
#include "BusiModel/SectionShapes/unCaGirderParameterizeShape.h"

class TCaRectCouplingBeamParameterizeShape : public TCaGirderParameterizeShape {
    KVLD_CLASS(TCaRectCouplingBeamParameterizeShape, TCaGirderParameterizeShape)

public:
    TCaRectCouplingBeamParameterizeShape();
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
