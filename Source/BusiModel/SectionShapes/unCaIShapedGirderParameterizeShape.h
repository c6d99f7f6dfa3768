#pragma once
// The I section of beams, "工形": flanges c wide, a thick above and b below, on a web d wide; e high in all.
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/unCaGirderParameterizeShape.h"

#include <vector>

class TCaIShapedGirderParameterizeShape : public TCaGirderParameterizeShape {
    KVLD_CLASS(TCaIShapedGirderParameterizeShape, TCaGirderParameterizeShape)

public:
    TCaIShapedGirderParameterizeShape();
    // The sketch in picture pixels (the neutral view).
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;

private:
    static std::vector<kvld::TShapePointDef> Outline();
};
