#pragma once
// The six-pile cap "矩形(六桩)": three piles in each of the rows c either side of
// the base point, listed in a walk round the cap.
#include "BusiModel/FoundationShapes/unCaRectPileCapParameterizeShape.h"

class TCaRectSixPegStageParameterizeShape : public TCaRectPileCapParameterizeShape {
    KVLD_CLASS(TCaRectSixPegStageParameterizeShape, TCaRectPileCapParameterizeShape)

public:
    TCaRectSixPegStageParameterizeShape();
    // "矩形六桩桩承台.xml", whatever the display name.
    std::string GetStorageFileName() const override;

protected:
    std::vector<kvld::TShapeNumberDef> Params() const override;
    std::vector<kvld::TShapeNumberDef> Results() const override;
    std::vector<kvld::TShapePointDef> Outline() const override;
    std::vector<kvld::TShapePointDef> Piles() const override;
    kvld::TCapSketch Sketch() const override;
};
