// The sheet hands the vertical deduction run its placed shapes in list order,
// the foundation elevations the floors it is mapped to, and the deduction
// calculators the project's second building storey.
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Shapes/unCaShapeList.h"

int TCaBluePrint::GetShapeCount()
{
    const TCaShapeList* shapes = GetShapeList();
    return shapes ? shapes->GetCount() : 0;
}

TObject* TCaBluePrint::GetShape(int Index)
{
    const TCaShapeList* shapes = GetShapeList();
    return shapes && Index >= 0 && Index < shapes->GetCount() ? shapes->GetItem(Index) : nullptr;
}

std::vector<std::string> TCaBluePrint::GetMappedFloorNames()
{
    std::vector<std::string> names;
    for (const TCaBaseFloor* floor : GetMapToFloor()->GetFloorList())
        if (floor)
            names.push_back(floor->GetFloorNo());
    return names;
}

std::string TCaBluePrint::GetSecondStoreyNo()
{
    auto* project = AsIntf<ICaProject>(GetRoot());
    return project ? project->GetSecondStoreyNo() : std::string();
}
