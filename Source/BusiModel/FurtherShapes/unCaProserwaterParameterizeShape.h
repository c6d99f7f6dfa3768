#pragma once
// The plan shape of aprons, "散水": "散水宽度" (900), stored in 散水.xml.
#include "BusiModel/FurtherShapes/kvldPlanParamShape.h"

class TCaProserwaterParameterizeShape : public kvld::TPlanParamShape {
    KVLD_CLASS(TCaProserwaterParameterizeShape, kvld::TPlanParamShape)

public:
    TCaProserwaterParameterizeShape();
};
