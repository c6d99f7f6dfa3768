#pragma once
// The truncated-pyramid footing "四棱椎台型独立基础": a block a x b, h high,
// carrying a frustum h1 high from the block's whole top to a1 x b1; X runs
// along a, Y along b.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaFourPyramidParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaFourPyramidParameterizeShape, TCaListParameterizeShape)

public:
    TCaFourPyramidParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    // Accumulates the offset and rebuilds the corners as
    // "[JD!X]-0.5*[pm!a]-(OffX)"; a zero offset only sends the change notice.
    void ApplyOffset(double DX, double DY) override;
};
