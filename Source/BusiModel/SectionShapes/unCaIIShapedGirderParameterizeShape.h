#pragma once
// The I section of beams with haunches, "斜面工字形梁": flanges 2·a1 + a2 wide and h3 thick, meeting the web a2 wide
// and h2 high through faces sloping over h1.
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/unCaGirderParameterizeShape.h"

#include <vector>

class TCaIIShapedGirderParameterizeShape : public TCaGirderParameterizeShape {
    KVLD_CLASS(TCaIIShapedGirderParameterizeShape, TCaGirderParameterizeShape)

public:
    TCaIIShapedGirderParameterizeShape();
    // The sketch in picture pixels (the neutral view).
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;

private:
    static std::vector<kvld::TShapePointDef> Outline();
};
