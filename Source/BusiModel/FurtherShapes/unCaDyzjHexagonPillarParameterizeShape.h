#pragma once
// The isosceles right-angled hexagon section of pillars and wall-end pillars,
// "等腰直角六边形": a trapezoid A-C over H1 on a rectangle C x H2, the base
// point in the middle of the common side C.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaDyzjHexagonPillarParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaDyzjHexagonPillarParameterizeShape, TCaListParameterizeShape)

public:
    TCaDyzjHexagonPillarParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    // A, C, H1, H2; "断面周长", "断面面积"; the six vertices.
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    void ApplyOffset(double DX, double DY) override;
};
