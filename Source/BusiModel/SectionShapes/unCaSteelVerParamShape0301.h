#pragma once
// The hoop layout "Ver0301" (0301): three legs on the H side: the outer hoop and a tie across it.
#include "BusiModel/SectionShapes/unCaBaseSteelParameterizeShape.h"

#include <string>

class TCaSteelVerParamShape0301 : public TCaBaseSteelParameterizeShape {
    KVLD_CLASS(TCaSteelVerParamShape0301, TCaBaseSteelParameterizeShape)

public:
    TCaSteelVerParamShape0301();

    void InitCategories() override;
    bool InitDrawing() override;
    std::string GetStorageFileName() const override { return GetName() + ".xml"; }
    bool InitSteels(bool Evaluate) override;
};
