#pragma once
// A temperature bar of a slab ("温度筋"): laid out and calculated like the
// slab's top bars, under a kind word and figure of its own.
#include "BusiModel/Steel/unCaBoardCompSteel.h"

class TCaBoardCompTemperatureSteel : public TCaBoardCompTopSteel {
    KVLD_CLASS(TCaBoardCompTemperatureSteel, TCaBoardCompTopSteel)

public:
    TCaBoardCompTemperatureSteel();
};
