#pragma once
// The concrete strip footing "砼条基-D": two stems a3 and a5 wide with the gap a4 between
// them, h1 high, on a slope h2 high running a1 out on each side, on a bottom
// block b wide and h3 high; the base point lies in the middle of the gap at
// mid-height of the slope.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaConcreteBaseDParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaConcreteBaseDParameterizeShape, TCaListParameterizeShape)

public:
    TCaConcreteBaseDParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
};
