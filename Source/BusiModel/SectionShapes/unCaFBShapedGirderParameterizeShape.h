#pragma once
// The basket section A of beams, "花篮形梁-a": a stem a1 wide and h1 high, ledges a2 out on each side, faces sloping
// over h2 to the bottom width b.
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/unCaGirderParameterizeShape.h"

#include <vector>

class TCaFBShapedGirderParameterizeShape : public TCaGirderParameterizeShape {
    KVLD_CLASS(TCaFBShapedGirderParameterizeShape, TCaGirderParameterizeShape)

public:
    TCaFBShapedGirderParameterizeShape();
    // The sketch in picture pixels (the neutral view).
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;

private:
    static std::vector<kvld::TShapePointDef> Outline();
};
