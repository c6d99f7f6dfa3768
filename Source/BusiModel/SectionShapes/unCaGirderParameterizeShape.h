#pragma once
// The common base of the girder (beam) sections: drops slab-thickness, side and cushion terms for the component kinds that have none.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaGirderParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaGirderParameterizeShape, TCaListParameterizeShape)

public:
    double GetA() override { return InputNumber("h"); }
    void SetA(double Value) override { SetInputNumber("h", Value); }
    void AdaptToCategory(std::string_view Category, std::string_view SubClass, std::string_view Code) override;
    // "板厚" no longer shows in displayed expressions; the parameter or nullptr.
    TCaParameterizeShapeParam* HideBoardThicknessInExpr();
};
