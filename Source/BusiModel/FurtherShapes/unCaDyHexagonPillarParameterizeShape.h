#pragma once
// The isosceles hexagon section of pillars and wall-end pillars, "等腰六边形":
// the edge A at H1 above the middle line B, which runs through the base point
// parallel to X, and the edge C at H2 below it, mirrored about the vertical
// through the base point.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include <string>

class TCaDyHexagonPillarParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaDyHexagonPillarParameterizeShape, TCaListParameterizeShape)

public:
    TCaDyHexagonPillarParameterizeShape();
    // The sketch in picture pixels (the neutral view).
    bool DrawExample(kvld::TBitmap32& Picture) override;
    // A, B, C, H1, H2, the results "断面周长" and "断面面积", the 6 vertices.
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    // Accumulates the offset and rebuilds the vertices carrying it.
    void ApplyOffset(double DX, double DY) override;
};
