#pragma once
// The plan shape of partitions, "隔断": "墙厚" (50), stored in 隔断.xml.
#include "BusiModel/FurtherShapes/kvldPlanParamShape.h"

class TCaObstructParameterizeShape : public kvld::TPlanParamShape {
    KVLD_CLASS(TCaObstructParameterizeShape, kvld::TPlanParamShape)

public:
    TCaObstructParameterizeShape();
};
