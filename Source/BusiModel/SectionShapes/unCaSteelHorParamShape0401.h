#pragma once
// The hoop layout "Hor0401" (0401): four legs on the B side, an inner hoop in the outer one (a sketch without hoop rows).
#include "BusiModel/SectionShapes/unCaBaseSteelParameterizeShape.h"

#include <string>

class TCaSteelHorParamShape0401 : public TCaBaseSteelParameterizeShape {
    KVLD_CLASS(TCaSteelHorParamShape0401, TCaBaseSteelParameterizeShape)

public:
    TCaSteelHorParamShape0401();

    void InitCategories() override;
    bool InitDrawing() override;
    std::string GetStorageFileName() const override { return GetName() + ".xml"; }
    bool InitSteels(bool Evaluate) override;
};
