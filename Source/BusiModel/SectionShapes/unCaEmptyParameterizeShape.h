#pragma once
// The shape of a section without a fixed form (one the user draws), "自绘":
// no parameters, outline, sketch or categories; of the kind "无".
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaEmptyParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaEmptyParameterizeShape, TCaListParameterizeShape)

public:
    TCaEmptyParameterizeShape();
};
