#pragma once
// The single sump pit "集水坑(单井)" under a slab: a hole a1 x a2, h3 deep,
// in a body hanging h1 below the top with sides sloping down h2 to a flat
// bottom reaching b and c beyond the hole. The outline is the hole about the
// base point.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaWaterPitAParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaWaterPitAParameterizeShape, TCaListParameterizeShape)

public:
    TCaWaterPitAParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    // a1, b1, c1, a2, b2, c2, Deg1, Deg2, h1, h2, h3; eight results; the hole's corners.
    bool InitParams() override;
    // Sections A-A and B-B side by side above, the plan below.
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
};
