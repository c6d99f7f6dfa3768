#pragma once
// The stepped brick strip footing "等宽等高砖大放脚半边": its steps widen on one side, all steps H1 high.
#include "BusiModel/SectionShapes/kvldBrickFooting.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaBasedgzdfjbbParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaBasedgzdfjbbParameterizeShape, TCaListParameterizeShape)

public:
    TCaBasedgzdfjbbParameterizeShape();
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
    static constexpr kvld::TBrickFootingKind kKind{false, false};
};
