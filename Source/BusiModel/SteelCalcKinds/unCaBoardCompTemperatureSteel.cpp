#include "BusiModel/SteelCalcKinds/unCaBoardCompTemperatureSteel.h"

KVLD_DEFINE_CLASS(TCaBoardCompTemperatureSteel, TCaBoardCompTopSteel,
                  kvld::NewModelObject<TCaBoardCompTemperatureSteel>, {})

TCaBoardCompTemperatureSteel::TCaBoardCompTemperatureSteel()
{
    SetCompSteelType("温度筋");
    SetSteelPicNum("2002");
}
