#pragma once
// The hoop layout "2肢箍" (0201): two legs on the B side: the outer hoop alone.
#include "BusiModel/SectionShapes/unCaBaseSteelParameterizeShape.h"

#include <string>

class TCaSteelHorParamShape0201 : public TCaBaseSteelParameterizeShape {
    KVLD_CLASS(TCaSteelHorParamShape0201, TCaBaseSteelParameterizeShape)

public:
    TCaSteelHorParamShape0201();

    void InitCategories() override;
    bool InitDrawing() override;
    std::string GetStorageFileName() const override { return GetName() + ".xml"; }
    bool InitSteels(bool Evaluate) override;
};
