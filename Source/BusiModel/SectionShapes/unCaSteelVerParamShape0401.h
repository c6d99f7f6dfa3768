#pragma once
// The hoop layout "Ver0401" (0401): four legs on the H side, an inner hoop in the outer one (a sketch without hoop rows).
#include "BusiModel/SectionShapes/unCaBaseSteelParameterizeShape.h"

#include <string>

class TCaSteelVerParamShape0401 : public TCaBaseSteelParameterizeShape {
    KVLD_CLASS(TCaSteelVerParamShape0401, TCaBaseSteelParameterizeShape)

public:
    TCaSteelVerParamShape0401();

    void InitCategories() override;
    bool InitDrawing() override;
    std::string GetStorageFileName() const override { return GetName() + ".xml"; }
    bool InitSteels(bool Evaluate) override;
};
