#pragma once
// The plan shape of raft slabs, "筏板": "垫层外扩值" (100), "板厚度" (100), stored in 筏板.xml.
#include "BusiModel/FurtherShapes/kvldPlanParamShape.h"

class TCaRaftBoardParameterizeShape : public kvld::TPlanParamShape {
    KVLD_CLASS(TCaRaftBoardParameterizeShape, kvld::TPlanParamShape)

public:
    TCaRaftBoardParameterizeShape();
};
