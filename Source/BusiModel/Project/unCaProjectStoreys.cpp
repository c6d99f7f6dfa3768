// The project's building storeys for the components below the project.
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaProject.h"

int TCaProject::GetStoreyCount()
{
    TCaBuildingFloorList* storeys = GetBuildingFloorList();
    return storeys ? storeys->GetCount() : 0;
}

std::string TCaProject::GetStoreyFloorNo(int Index)
{
    TCaBuildingFloorList* storeys = GetBuildingFloorList();
    if (!storeys)
        return {};
    storeys->SortByFloorNo();
    const TCaBaseFloor* storey = storeys->FloorAt(Index);
    return storey ? storey->GetFloorNo() : std::string();
}
