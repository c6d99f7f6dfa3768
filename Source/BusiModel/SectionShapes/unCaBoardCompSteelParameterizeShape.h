#pragma once
// The shape of a slab's stressed-bar component, "空板受力筋": no section
// geometry, only the bar description and its end details.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaBoardCompSteelParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaBoardCompSteelParameterizeShape, TCaListParameterizeShape)

public:
    TCaBoardCompSteelParameterizeShape();
    bool InitSteelParams() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
};
