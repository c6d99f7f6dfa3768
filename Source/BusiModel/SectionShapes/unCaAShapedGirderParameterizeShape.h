#pragma once
// The basket section B of beams, "花篮形梁-b": as section A, the sloped part h2 ending on a block b wide and h3 high.
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/unCaGirderParameterizeShape.h"

#include <vector>

class TCaAShapedGirderParameterizeShape : public TCaGirderParameterizeShape {
    KVLD_CLASS(TCaAShapedGirderParameterizeShape, TCaGirderParameterizeShape)

public:
    TCaAShapedGirderParameterizeShape();
    // The sketch in picture pixels (the neutral view).
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;

private:
    static std::vector<kvld::TShapePointDef> Outline();
};
