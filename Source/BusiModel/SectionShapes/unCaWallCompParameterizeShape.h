#pragma once
// The shape of concrete walls, "墙钢筋": no section geometry, the wall thickness
// that the placed wall uses and the three bar parameters of a wall.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaWallCompParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaWallCompParameterizeShape, TCaListParameterizeShape)

public:
    TCaWallCompParameterizeShape();
    bool InitParams() override;
    bool InitSteelParams() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
};
