#pragma once
// The five-pile cap "矩形(五桩-A)": the piles of "矩形(五桩)" on an oblong cap whose
// e is a number of its own.
#include "BusiModel/FoundationShapes/unCaRectPileCapParameterizeShape.h"

class TCaRectFivePegStageAParameterizeShape : public TCaRectPileCapParameterizeShape {
    KVLD_CLASS(TCaRectFivePegStageAParameterizeShape, TCaRectPileCapParameterizeShape)

public:
    TCaRectFivePegStageAParameterizeShape();
    // "矩形五桩-A桩承台.xml", whatever the display name.
    std::string GetStorageFileName() const override;

protected:
    std::vector<kvld::TShapeNumberDef> Params() const override;
    std::vector<kvld::TShapeNumberDef> Results() const override;
    std::vector<kvld::TShapePointDef> Outline() const override;
    std::vector<kvld::TShapePointDef> Piles() const override;
    kvld::TCapSketch Sketch() const override;
};
