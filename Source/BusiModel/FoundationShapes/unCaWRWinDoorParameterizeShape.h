#pragma once
// The door with a connected window "连窗门(窗在右)": one opening b wide and h high,
// the door part b1 wide over the full height, the window part on the right
// (b - b1 wide, h - h1 high).
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaWRWinDoorParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaWRWinDoorParameterizeShape, TCaListParameterizeShape)

public:
    TCaWRWinDoorParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    double GetA() override { return InputNumber("h"); }
};
