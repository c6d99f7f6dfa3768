#pragma once
// The hoop layout "Hor0402" (0402): four legs on the B side made of two overlapping hoops.
#include "BusiModel/SectionShapes/unCaBaseSteelParameterizeShape.h"

#include <string>

class TCaSteelHorParamShape0402 : public TCaBaseSteelParameterizeShape {
    KVLD_CLASS(TCaSteelHorParamShape0402, TCaBaseSteelParameterizeShape)

public:
    TCaSteelHorParamShape0402();

    void InitCategories() override;
    bool InitDrawing() override;
    std::string GetStorageFileName() const override { return GetName() + ".xml"; }
    bool InitSteels(bool Evaluate) override;
};
