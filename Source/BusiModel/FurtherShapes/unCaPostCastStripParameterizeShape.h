#pragma once
// The plan shape of post-cast strips, "后浇带": "后浇带宽度" (2000), stored in 后浇带.xml.
#include "BusiModel/FurtherShapes/kvldPlanParamShape.h"

class TCaPostCastStripParameterizeShape : public kvld::TPlanParamShape {
    KVLD_CLASS(TCaPostCastStripParameterizeShape, kvld::TPlanParamShape)

public:
    TCaPostCastStripParameterizeShape();
};
