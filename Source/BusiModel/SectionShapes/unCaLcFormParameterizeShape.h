#pragma once
// The L-c section of pillars, "L-c形": an a-wide column of height c + d with a b-long arm of thickness d on its left.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaLcFormParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaLcFormParameterizeShape, TCaListParameterizeShape)

public:
    TCaLcFormParameterizeShape();
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    bool DrawExample(kvld::TBitmap32& Picture) override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    void ApplyOffset(double DX, double DY) override;
    // The tie-bar lines across the section from its long-bar layout; none
    // unless every side bar they join is drawn.
    void DeriveLongSteelTexts(TObject* Steel, std::vector<std::string>& Texts) override;

private:
    void BuildOutline(std::string_view XTail, std::string_view YTail);
};
