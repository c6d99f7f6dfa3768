#pragma once
// The concrete strip footing "砼条基-C": a block A wide and h1 high on a block B wide
// and h2 high; the base point lies on the axis at mid-height of the profile.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaConcreteBaseCParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaConcreteBaseCParameterizeShape, TCaListParameterizeShape)

public:
    TCaConcreteBaseCParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
};
