#include "BusiModel/SteelShapes/kvldSteelFigureClasses.h"

#include "BusiModel/SteelShapes/unCaSteelStorePoint.h"
#include "BusiModel/SteelShapes/unCaSteelStoreDrawingShape.h"
#include "BusiModel/SteelShapes/unCaSteelStorePointFactory.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeFactory.h"

namespace kvld {

void RegisterSteelFigureClasses()
{
    GetSteelStorePointFactory().RegisterClass(TCaSteelStoreDigitPoint::StaticClassInfo());
    RegisterSteelStoreShapeClass(TCaSteelStoreDigitizerShape::StaticClassInfo());
    RegisterSteelStoreShapeClass(TCaSteelStoreAssistantShape::StaticClassInfo());
}

void UnregisterSteelFigureClasses()
{
    GetSteelStorePointFactory().UnregisterClass(TCaSteelStoreDigitPoint::StaticClassInfo());
    UnregisterSteelStoreShapeClass(TCaSteelStoreDigitizerShape::StaticClassInfo());
    UnregisterSteelStoreShapeClass(TCaSteelStoreAssistantShape::StaticClassInfo());
}

} // namespace kvld
