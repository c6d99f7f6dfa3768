#pragma once
// The plan shape of full foundations, "满堂基础": "垫层外扩值" (300), stored in 满堂基础.xml.
#include "BusiModel/FurtherShapes/kvldPlanParamShape.h"

class TCaAllTangBaseParameterizeShape : public kvld::TPlanParamShape {
    KVLD_CLASS(TCaAllTangBaseParameterizeShape, kvld::TPlanParamShape)

public:
    TCaAllTangBaseParameterizeShape();
};
