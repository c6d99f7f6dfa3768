#pragma once
// The three-pile cap "等腰直角六边形(三桩)": an isosceles right-angled hexagon
// dimensioned from its piles, one on the axis at the narrow end and two at the
// wide end; the base point on the axis where the trapezoid meets the rectangle.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaDyzjHexagonThreePegStageParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaDyzjHexagonThreePegStageParameterizeShape, TCaListParameterizeShape)

public:
    TCaDyzjHexagonThreePegStageParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    // a, b, c, d, e, h (b and d follow a); "垫层外扩值"; 体积, 侧面积, 高; the
    // six vertices, then the three piles.
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    // The outline and the piles rebuilt with the accumulated offsets subtracted.
    void ApplyOffset(double DX, double DY) override;
};
