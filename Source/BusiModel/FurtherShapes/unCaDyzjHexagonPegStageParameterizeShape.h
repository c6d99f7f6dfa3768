#pragma once
// The isosceles right-angled hexagon pile cap "等腰直角六边形": the pillar's
// outline with the heights D and E, H thick; no piles.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaDyzjHexagonPegStageParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaDyzjHexagonPegStageParameterizeShape, TCaListParameterizeShape)

public:
    TCaDyzjHexagonPegStageParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    // A, C, D, E, H; "垫层外扩值"; 体积, 侧面积, 高; the six vertices.
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    void ApplyOffset(double DX, double DY) override;
};
