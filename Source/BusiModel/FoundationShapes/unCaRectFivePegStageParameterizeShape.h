#pragma once
// The five-pile cap "矩形(五桩)": the four corner piles of a square cap and one at
// the base point; e follows c.
#include "BusiModel/FoundationShapes/unCaRectPileCapParameterizeShape.h"

class TCaRectFivePegStageParameterizeShape : public TCaRectPileCapParameterizeShape {
    KVLD_CLASS(TCaRectFivePegStageParameterizeShape, TCaRectPileCapParameterizeShape)

public:
    TCaRectFivePegStageParameterizeShape();
    // "矩形五桩桩承台.xml", whatever the display name.
    std::string GetStorageFileName() const override;

protected:
    std::vector<kvld::TShapeNumberDef> Params() const override;
    std::vector<kvld::TShapeNumberDef> Results() const override;
    std::vector<kvld::TShapePointDef> Outline() const override;
    std::vector<kvld::TShapePointDef> Piles() const override;
    kvld::TCapSketch Sketch() const override;
};
