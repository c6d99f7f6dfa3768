#pragma once
// The rectangular pile section "矩形": a x b centred on the base point, the
// pile h long.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaRectanglePegParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaRectanglePegParameterizeShape, TCaListParameterizeShape)

public:
    TCaRectanglePegParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    // "400mm X 400mm" and "400*400" with the defaults.
    std::string GetSizeText() const override;
    std::string GetSectionKeyText() const override;
    // Accumulates the offset and rebuilds the four corners carrying it.
    void ApplyOffset(double DX, double DY) override;
};
