#pragma once
// The two-pile cap "矩形(二桩)": two piles on the long centre line e either side of
// the base point, d from a pile to the end of the cap, b half the width, h high.
#include "BusiModel/FoundationShapes/unCaRectPileCapParameterizeShape.h"

class TCaRectTwoPegStageParameterizeShape : public TCaRectPileCapParameterizeShape {
    KVLD_CLASS(TCaRectTwoPegStageParameterizeShape, TCaRectPileCapParameterizeShape)

public:
    TCaRectTwoPegStageParameterizeShape();
    // "矩形二桩桩承台.xml", whatever the display name.
    std::string GetStorageFileName() const override;

protected:
    std::vector<kvld::TShapeNumberDef> Params() const override;
    std::vector<kvld::TShapeNumberDef> Results() const override;
    std::vector<kvld::TShapePointDef> Outline() const override;
    std::vector<kvld::TShapePointDef> Piles() const override;
    kvld::TCapSketch Sketch() const override;
};
