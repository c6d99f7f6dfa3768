#pragma once
// The plan shape of brick, lift-shaft and infill walls, "墙": "墙体厚度" (250), stored in 砖墙.xml.
#include "BusiModel/FurtherShapes/kvldPlanParamShape.h"

class TCaBrickWallCompParameterizeShape : public kvld::TPlanParamShape {
    KVLD_CLASS(TCaBrickWallCompParameterizeShape, kvld::TPlanParamShape)

public:
    TCaBrickWallCompParameterizeShape();
};
