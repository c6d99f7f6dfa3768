#pragma once
// The L-shaped pillar section "L-d形": the legs run towards +X and +Y from the
// corner block about the base point.
#include "BusiModel/FurtherShapes/unCaLbdFormParameterizeShape.h"

class TCaLdFormParameterizeShape : public TCaLbdFormParameterizeShape {
    KVLD_CLASS(TCaLdFormParameterizeShape, TCaLbdFormParameterizeShape)

public:
    TCaLdFormParameterizeShape();
};
