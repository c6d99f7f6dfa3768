#pragma once
// The isosceles-pentagon pile cap "等腰五边形": the apex B towards -Y from the
// middle line E through the base point, the edge D at C towards +Y, H thick,
// with a pile at each corner.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaDyPentagonPegStageParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaDyPentagonPegStageParameterizeShape, TCaListParameterizeShape)

public:
    TCaDyPentagonPegStageParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    // B, C, D, E, H; "垫层外扩值"; 体积, 侧面积, 高; the five vertices; the five piles.
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    // Vertices and piles rebuilt alike with the accumulated offsets subtracted.
    void ApplyOffset(double DX, double DY) override;
};
