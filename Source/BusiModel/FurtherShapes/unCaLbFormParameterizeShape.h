#pragma once
// The L-shaped pillar section "L-b形": the legs run towards -X and -Y from the
// corner block about the base point.
#include "BusiModel/FurtherShapes/unCaLbdFormParameterizeShape.h"

class TCaLbFormParameterizeShape : public TCaLbdFormParameterizeShape {
    KVLD_CLASS(TCaLbFormParameterizeShape, TCaLbdFormParameterizeShape)

public:
    TCaLbFormParameterizeShape();
};
