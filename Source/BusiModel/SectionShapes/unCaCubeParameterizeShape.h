#pragma once
// The cuboid footing, "长方体": length "长" by width "宽", height "h", with the
// main bars both ways, the short-direction reinforcement and the top bars
// between pillars as its steel parameters.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaCubeParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaCubeParameterizeShape, TCaListParameterizeShape)

public:
    TCaCubeParameterizeShape();
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    std::string GetSizeText() const override;
    std::string GetShortSizeText() const override;
};
