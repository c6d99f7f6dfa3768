#pragma once
// The concrete strip footing "砼条基-A": a top block A wide and H1 high on a slope H2 high
// widening to B, on a bottom block B wide and H3 high; the base point lies on the
// axis at mid-height of the slope.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaConcreteBaseAParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaConcreteBaseAParameterizeShape, TCaListParameterizeShape)

public:
    TCaConcreteBaseAParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
};
