#pragma once
// The isosceles pentagon section of pillars and wall-end pillars, "等腰五边形":
// the apex B above the middle line E, which runs through the base point
// parallel to X, and the edge D at C below it, mirrored about the vertical
// through the base point.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include <string>

class TCaDyPentagonPillarParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaDyPentagonPillarParameterizeShape, TCaListParameterizeShape)

public:
    TCaDyPentagonPillarParameterizeShape();
    // The sketch in picture pixels (the neutral view).
    bool DrawExample(kvld::TBitmap32& Picture) override;
    // B, C, D, E, the results "断面周长" and "断面面积", the 5 vertices.
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    // Accumulates the offset and rebuilds the vertices carrying it.
    void ApplyOffset(double DX, double DY) override;
};
