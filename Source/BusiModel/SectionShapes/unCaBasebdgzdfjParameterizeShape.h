#pragma once
// The stepped brick strip footing "等宽不等高砖大放脚": its steps widen on both sides, the steps H1, H2 and H3 high.
#include "BusiModel/SectionShapes/kvldBrickFooting.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaBasebdgzdfjParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaBasebdgzdfjParameterizeShape, TCaListParameterizeShape)

public:
    TCaBasebdgzdfjParameterizeShape();
    // The sketch in picture pixels (the neutral view).
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    // The outline for that many steps; a count outside 1..100 raises
    // EConvertError and leaves the outline as it was.
    void BuildStepOutline(int Steps) override;

private:
    static constexpr kvld::TBrickFootingKind kKind{true, true};
};
