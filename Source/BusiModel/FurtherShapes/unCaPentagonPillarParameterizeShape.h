#pragma once
// The regular pentagon section of pillars and wall-end pillars, "正五边形":
// side a, the apex on the -Y side, the flat side on the +Y side, the base point
// at the centre.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include <string>

class TCaPentagonPillarParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaPentagonPillarParameterizeShape, TCaListParameterizeShape)

public:
    TCaPentagonPillarParameterizeShape();
    // The sketch in picture pixels (the neutral view).
    bool DrawExample(kvld::TBitmap32& Picture) override;
    // a, the results "宽", "高", "断面周长", "断面面积", the 5 vertices.
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    // Accumulates the offset and rebuilds the vertices carrying it.
    void ApplyOffset(double DX, double DY) override;
};
