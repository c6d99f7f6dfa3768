#include "BusiModel/Render/kvldCalcSteelSetting.h"

#include "BusiModel/Components/kvldComponentsState.h"
#include "BusiModel/Render/unCaDrawSetting.h"

namespace kvld {

void InstallCalcSteelSetting()
{
    ComponentsState().FCalcSteel = [] { return GetDrawSetting().CalcSteel; };
}

} // namespace kvld
