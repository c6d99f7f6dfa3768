#pragma once
// The triangular pile cap "三角形": an isosceles triangle of base B and height C
// about the middle of its bounding box, apex towards -Y, H thick; no piles.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaTrianglePegStageParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaTrianglePegStageParameterizeShape, TCaListParameterizeShape)

public:
    TCaTrianglePegStageParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    // B, C, H; "垫层外扩值"; 体积, 侧面积, 高; the three vertices.
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    // The vertices rebuilt with the accumulated offsets subtracted.
    void ApplyOffset(double DX, double DY) override;
};
