#include "Forms/DrawingBoard/kvldFloorStatus.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "Platform/Core/kvldNumText.h"

namespace kvld {

TFloorStatus FloorStatusOf(TCaBluePrint* Sheet)
{
    if (!Sheet)
        return {"请选择图纸！", false};
    const TCaBaseFloor* floor = Sheet->GetCurrentFloor();
    if (!floor)
        return {"当前图纸未设置楼层！", true};
    return {"层高 : " + FloatToStr(floor->GetHeight() / 1000) + " m  " + "  底标高 : " +
                FloatToStr(floor->GetBotElevation() / 1000) + " m",
            false};
}

} // namespace kvld
