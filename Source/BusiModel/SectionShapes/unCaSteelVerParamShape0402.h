#pragma once
// The hoop layout "Ver0402" (0402): four legs on the H side made of two overlapping hoops.
#include "BusiModel/SectionShapes/unCaBaseSteelParameterizeShape.h"

#include <string>

class TCaSteelVerParamShape0402 : public TCaBaseSteelParameterizeShape {
    KVLD_CLASS(TCaSteelVerParamShape0402, TCaBaseSteelParameterizeShape)

public:
    TCaSteelVerParamShape0402();

    void InitCategories() override;
    bool InitDrawing() override;
    std::string GetStorageFileName() const override { return GetName() + ".xml"; }
    bool InitSteels(bool Evaluate) override;
};
