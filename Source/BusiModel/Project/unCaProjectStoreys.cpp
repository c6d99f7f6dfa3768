// The project's building storeys for the components below the project.
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaProject.h"

int TCaProject::GetStoreyCount()
{
    TCaBuildingFloorList* storeys = GetBuildingFloorList();
    return storeys ? storeys->GetCount() : 0;
}

namespace {

// The storey at Index in floor order; nullptr out of range or without storeys.
const TCaBaseFloor* StoreyAt(TCaBuildingFloorList* Storeys, int Index)
{
    if (!Storeys)
        return nullptr;
    Storeys->SortByFloorNo();
    return Storeys->FloorAt(Index);
}

} // namespace

std::string TCaProject::GetStoreyFloorNo(int Index)
{
    const TCaBaseFloor* storey = StoreyAt(GetBuildingFloorList(), Index);
    return storey ? storey->GetFloorNo() : std::string();
}

std::string TCaProject::GetStoreyFloorType(int Index)
{
    const TCaBaseFloor* storey = StoreyAt(GetBuildingFloorList(), Index);
    return storey ? storey->GetFloorType() : std::string();
}
