#pragma once
// The four-pile cap "矩形(四桩)": a pile at each corner of the rows c either side
// of the base point, e either side along the cap.
#include "BusiModel/FoundationShapes/unCaRectPileCapParameterizeShape.h"

class TCaRectFourPegStageParameterizeShape : public TCaRectPileCapParameterizeShape {
    KVLD_CLASS(TCaRectFourPegStageParameterizeShape, TCaRectPileCapParameterizeShape)

public:
    TCaRectFourPegStageParameterizeShape();
    // "矩形四桩桩承台.xml", whatever the display name.
    std::string GetStorageFileName() const override;

protected:
    std::vector<kvld::TShapeNumberDef> Params() const override;
    std::vector<kvld::TShapeNumberDef> Results() const override;
    std::vector<kvld::TShapePointDef> Outline() const override;
    std::vector<kvld::TShapePointDef> Piles() const override;
    kvld::TCapSketch Sketch() const override;
};
