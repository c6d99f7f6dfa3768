#pragma once
// The circular pile section: the circle "圆形" of diameter D, the pile H long.
#include "BusiModel/SectionShapes/unCaRoundParameterizeShape.h"

class TCaRoundPegParameterizeShape : public TCaRoundParameterizeShape {
    KVLD_CLASS(TCaRoundPegParameterizeShape, TCaRoundParameterizeShape)

public:
    bool DrawExample(kvld::TBitmap32& Picture) override;
    // D and H with their own results; the circle's own parameters are not
    // declared.
    bool InitParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
};
