#pragma once
// The direction of a component (written as an integer) and the kind of plan
// shape it is placed with.
#include "BusiModel/ParamShapes/unCaDigitizerType.h"

#include <cstdint>

enum TCaCompDirection : std::int32_t {
    cdHorizontal = 0,
    cdVertical = 1,
};
