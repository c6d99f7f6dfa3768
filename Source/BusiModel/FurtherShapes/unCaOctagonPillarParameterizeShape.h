#pragma once
// The regular octagon section of pillars and wall-end pillars, "正八边形":
// side a, four sides parallel to the axes, the base point at the centre.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include <string>

class TCaOctagonPillarParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaOctagonPillarParameterizeShape, TCaListParameterizeShape)

public:
    TCaOctagonPillarParameterizeShape();
    // The sketch in picture pixels (the neutral view).
    bool DrawExample(kvld::TBitmap32& Picture) override;
    // a, the results "宽", "高", "断面周长", "断面面积", the 8 vertices.
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    // Accumulates the offset and rebuilds the vertices carrying it.
    void ApplyOffset(double DX, double DY) override;
};
