#pragma once
// The concrete strip footing "砼条基-B": a stem a1 wide and h1 high on a slope h2 high
// from a1 + 2 * a2 down to b, on a bottom block b wide and h3 high; the base
// point lies on the axis at mid-height of the slope.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaConcreteBaseBParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaConcreteBaseBParameterizeShape, TCaListParameterizeShape)

public:
    TCaConcreteBaseBParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
};
