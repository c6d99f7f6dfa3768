#pragma once
// The plan shape of balustrades, "栏板": "栏板厚度" (120), stored in 栏板.xml.
#include "BusiModel/FurtherShapes/kvldPlanParamShape.h"

class TCaBalustradeParameterizeShape : public kvld::TPlanParamShape {
    KVLD_CLASS(TCaBalustradeParameterizeShape, kvld::TPlanParamShape)

public:
    TCaBalustradeParameterizeShape();
};
