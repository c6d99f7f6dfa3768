#pragma once
// The plain trapezoidal strip footing "梯形截面条基": a wide at the top, b at the
// bottom, h high; the base point lies on the axis at mid-height.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaTrapeZoidParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaTrapeZoidParameterizeShape, TCaListParameterizeShape)

public:
    TCaTrapeZoidParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
};
