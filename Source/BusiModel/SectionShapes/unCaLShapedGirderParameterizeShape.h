#pragma once
// The L section of beams, "L形": a web a wide over the height c + d with a flange d thick reaching b beyond it.
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/unCaGirderParameterizeShape.h"

#include <vector>

class TCaLShapedGirderParameterizeShape : public TCaGirderParameterizeShape {
    KVLD_CLASS(TCaLShapedGirderParameterizeShape, TCaGirderParameterizeShape)

public:
    TCaLShapedGirderParameterizeShape();
    // The sketch in picture pixels (the neutral view).
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    // Accumulates the offset and rebuilds the outline carrying it.
    void ApplyOffset(double DX, double DY) override;

private:
    static std::vector<kvld::TShapePointDef> Outline();
};
