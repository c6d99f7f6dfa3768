#pragma once
// The stepped brick strip footing "等宽等高砖大放脚": its steps widen on both sides, all steps H1 high.
#include "BusiModel/SectionShapes/kvldBrickFooting.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaBasedgzdfjParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaBasedgzdfjParameterizeShape, TCaListParameterizeShape)

public:
    TCaBasedgzdfjParameterizeShape();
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
    static constexpr kvld::TBrickFootingKind kKind{true, false};
};
