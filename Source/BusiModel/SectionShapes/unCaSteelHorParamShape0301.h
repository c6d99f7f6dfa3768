#pragma once
// The hoop layout "Hor0301" (0301): three legs on the B side: the outer hoop and a tie across it.
#include "BusiModel/SectionShapes/unCaBaseSteelParameterizeShape.h"

#include <string>

class TCaSteelHorParamShape0301 : public TCaBaseSteelParameterizeShape {
    KVLD_CLASS(TCaSteelHorParamShape0301, TCaBaseSteelParameterizeShape)

public:
    TCaSteelHorParamShape0301();

    void InitCategories() override;
    bool InitDrawing() override;
    std::string GetStorageFileName() const override { return GetName() + ".xml"; }
    bool InitSteels(bool Evaluate) override;
};
