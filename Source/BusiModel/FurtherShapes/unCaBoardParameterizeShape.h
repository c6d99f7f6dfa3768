#pragma once
// The plan shape of cast-in-place slabs, "现浇板": "板厚度" (120), stored in 现浇板.xml.
#include "BusiModel/FurtherShapes/kvldPlanParamShape.h"

class TCaBoardParameterizeShape : public kvld::TPlanParamShape {
    KVLD_CLASS(TCaBoardParameterizeShape, kvld::TPlanParamShape)

public:
    TCaBoardParameterizeShape();
};
