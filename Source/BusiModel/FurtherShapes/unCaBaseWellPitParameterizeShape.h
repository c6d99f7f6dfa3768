#pragma once
// The well pit "基础井坑" sunk below a foundation slab: an opening a x b, h2
// deep, over a pit whose sides begin h3 below the top and slope down h1 at Deg
// to a bottom a1 x b1. The outline is the opening about the base point.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaBaseWellPitParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaBaseWellPitParameterizeShape, TCaListParameterizeShape)

public:
    TCaBaseWellPitParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    // a, b, a1, b1, Deg, h1, h2, h3; five results; the opening's corners.
    bool InitParams() override;
    // Section 1-1 above, the opening in plan at the lower right.
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
};
