#pragma once
// The plain rectangular block "矩形" of pile caps and equipment bases whose piles
// are not part of the section: a x b around the base point, h high, no piles.
#include "BusiModel/FoundationShapes/unCaRectPileCapParameterizeShape.h"

class TCaRectPegStageParameterizeShape : public TCaRectPileCapParameterizeShape {
    KVLD_CLASS(TCaRectPegStageParameterizeShape, TCaRectPileCapParameterizeShape)

public:
    TCaRectPegStageParameterizeShape();
    // "矩形桩承台.xml", whatever the display name.
    std::string GetStorageFileName() const override;

protected:
    std::vector<kvld::TShapeNumberDef> Params() const override;
    std::vector<kvld::TShapeNumberDef> Results() const override;
    std::vector<kvld::TShapePointDef> Outline() const override;
    // Moved, the vertices carry a blank each side of the operator after the base point.
    std::vector<kvld::TShapePointDef> OffsetOutline() const override;
    kvld::TCapSketch Sketch() const override;
    std::vector<std::string_view> SubClasses() const override;
};
