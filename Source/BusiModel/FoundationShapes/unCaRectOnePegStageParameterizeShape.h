#pragma once
// The one-pile cap "矩形(一桩)": a x b around its pile at the base point, h high.
#include "BusiModel/FoundationShapes/unCaRectPileCapParameterizeShape.h"

class TCaRectOnePegStageParameterizeShape : public TCaRectPileCapParameterizeShape {
    KVLD_CLASS(TCaRectOnePegStageParameterizeShape, TCaRectPileCapParameterizeShape)

public:
    TCaRectOnePegStageParameterizeShape();
    // "矩形一桩桩承台.xml", whatever the display name.
    std::string GetStorageFileName() const override;

protected:
    std::vector<kvld::TShapeNumberDef> Params() const override;
    std::vector<kvld::TShapeNumberDef> Results() const override;
    std::vector<kvld::TShapePointDef> Outline() const override;
    // Moved, the vertices carry a blank each side of the operator after the base point.
    std::vector<kvld::TShapePointDef> OffsetOutline() const override;
    std::vector<kvld::TShapePointDef> Piles() const override;
    // Moved, the points carry the units "mm".
    std::string_view OffsetUnits() const override { return "mm"; }
    kvld::TCapSketch Sketch() const override;
};
