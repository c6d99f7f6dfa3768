#include "BusiModel/SteelShapes/kvldSteelFigureClasses.h"

#include "BusiModel/SteelShapes/unCaSteelStorePoint.h"
#include "BusiModel/SteelShapes/unCaSteelStorePointFactory.h"

namespace kvld {

void RegisterSteelFigureClasses()
{
    GetSteelStorePointFactory().RegisterClass(TCaSteelStoreDigitPoint::StaticClassInfo());
}

void UnregisterSteelFigureClasses()
{
    GetSteelStorePointFactory().UnregisterClass(TCaSteelStoreDigitPoint::StaticClassInfo());
}

} // namespace kvld
