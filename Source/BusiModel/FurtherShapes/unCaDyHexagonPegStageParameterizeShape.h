#pragma once
// The isosceles-hexagon pile cap "等腰六边形": the edge A at D towards -Y from the
// middle line B through the base point, the edge C at E towards +Y, H thick;
// no piles.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaDyHexagonPegStageParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaDyHexagonPegStageParameterizeShape, TCaListParameterizeShape)

public:
    TCaDyHexagonPegStageParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    // A, B, C, D, E, H; "垫层外扩值"; 体积, 侧面积, 高; the six vertices.
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    // The vertices rebuilt with the accumulated offsets subtracted.
    void ApplyOffset(double DX, double DY) override;
};
