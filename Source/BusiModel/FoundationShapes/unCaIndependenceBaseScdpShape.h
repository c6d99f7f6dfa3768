#pragma once
// The sloped two-tier footing "独立基础双层带坡": a bottom step a x b, h1 high,
// carrying a frustum h2 high from a1 x b1 to a2 x b2, so that a ledge runs
// round the bottom step; X runs along a, Y along b.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaIndependenceBaseScdpShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaIndependenceBaseScdpShape, TCaListParameterizeShape)

public:
    TCaIndependenceBaseScdpShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    // Accumulates the offset and appends it to the corners:
    // "[JD!X]-0.5*[pm!a]-(OffX)"; a zero offset only sends the change notice.
    void ApplyOffset(double DX, double DY) override;
};
