#pragma once
// The circular wall hole, a circle with a width result and opening-beam steel.
#include "BusiModel/SectionShapes/unCaRoundParameterizeShape.h"

class TCaRoundHoleParameterizeShape : public TCaRoundParameterizeShape {
    KVLD_CLASS(TCaRoundHoleParameterizeShape, TCaRoundParameterizeShape)

public:
    TCaRoundHoleParameterizeShape() = default;
    bool InitParams() override;
    bool InitSteelParams() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
};
