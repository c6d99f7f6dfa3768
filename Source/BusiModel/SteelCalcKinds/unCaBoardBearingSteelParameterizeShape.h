#pragma once
// The shapes of the slab components whose bars cross a support: negative bars
// ("板负筋") and span-slab bars ("跨板受力筋"). They have no section geometry,
// only the bar parameters with their defaults, and draw no example.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaBoardCompBearingSteelParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaBoardCompBearingSteelParameterizeShape, TCaListParameterizeShape)

public:
    TCaBoardCompBearingSteelParameterizeShape();
    bool DrawExample(kvld::TBitmap32&) override { return true; }
    bool InitSteelParams() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
};

class TCaSpanBoardCompSteelParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaSpanBoardCompSteelParameterizeShape, TCaListParameterizeShape)

public:
    TCaSpanBoardCompSteelParameterizeShape();
    bool DrawExample(kvld::TBitmap32&) override { return true; }
    bool InitSteelParams() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
};
