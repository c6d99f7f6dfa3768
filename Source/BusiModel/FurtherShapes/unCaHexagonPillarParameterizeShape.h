#pragma once
// The regular hexagon section of pillars and wall-end pillars, "正六边形":
// side a, flat sides on the -Y and +Y sides, vertices on the X axis, the base
// point at the centre.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include <string>

class TCaHexagonPillarParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaHexagonPillarParameterizeShape, TCaListParameterizeShape)

public:
    TCaHexagonPillarParameterizeShape();
    // The sketch in picture pixels (the neutral view).
    bool DrawExample(kvld::TBitmap32& Picture) override;
    // a, the results "宽", "高", "断面周长", "断面面积", the 6 vertices.
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    // Accumulates the offset and rebuilds the vertices carrying it.
    void ApplyOffset(double DX, double DY) override;
};
