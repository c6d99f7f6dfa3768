#pragma once
// The three-step footing "独立基础三台": steps a x b, h1 high, a1 x b1, h2 high,
// and a2 x b2, h3 high, stacked; X runs along b, Y along a.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaIndependenceBaseThreeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaIndependenceBaseThreeShape, TCaListParameterizeShape)

public:
    TCaIndependenceBaseThreeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    // Accumulates the offset and rebuilds the corners as
    // "[JD!X]-0.5*[pm!b]-(OffX)"; a zero offset only sends the change notice.
    void ApplyOffset(double DX, double DY) override;
};
