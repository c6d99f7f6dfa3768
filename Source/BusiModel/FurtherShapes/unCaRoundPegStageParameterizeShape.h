#pragma once
// The round pile cap: the circle "圆形" of diameter D, H thick, offered to pile
// caps and equipment bases; its outline is the circle about the insertion
// point, as the round section draws it.
#include "BusiModel/SectionShapes/unCaRoundParameterizeShape.h"

class TCaRoundPegStageParameterizeShape : public TCaRoundParameterizeShape {
    KVLD_CLASS(TCaRoundPegStageParameterizeShape, TCaRoundParameterizeShape)

public:
    bool DrawExample(kvld::TBitmap32& Picture) override;
    // D, H; "垫层外扩值"; 体积, 侧面积, 高. The circle's own rows do not apply.
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
};
