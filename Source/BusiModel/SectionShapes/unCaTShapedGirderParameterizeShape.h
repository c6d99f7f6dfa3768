#pragma once
// The T section of beams, "T形": a flange a thick and b + d + e wide over a web d wide and c high.
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/unCaGirderParameterizeShape.h"

#include <vector>

class TCaTShapedGirderParameterizeShape : public TCaGirderParameterizeShape {
    KVLD_CLASS(TCaTShapedGirderParameterizeShape, TCaGirderParameterizeShape)

public:
    TCaTShapedGirderParameterizeShape();
    // The sketch in picture pixels (the neutral view).
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;

private:
    static std::vector<kvld::TShapePointDef> Outline();
};
