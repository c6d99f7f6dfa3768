#include "BusiModel/Project/kvldSheetFloors.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"

#include <algorithm>

namespace kvld {

void AddFloorsInSheetRange(TCaProject& Project, TCaBluePrint& Sheet)
{
    const std::string range = Sheet.GetFloorName();
    if (range.empty())
        return;
    TCaBluePrintMapToFloor& map = *Sheet.GetMapToFloor();
    for (TCaBaseFloor* floor : Project.GetFloorList()->Floors())
        if (floor && FloorRangesOverlap(floor->GetFloorNo(), range) && !map.ContainsFloor(floor))
            map.AddFloor(*floor);
}

std::vector<TCaBaseFloor*> FloorsByNumber(TCaProject& Project)
{
    std::vector<TCaBaseFloor*> floors = Project.GetFloorList()->Floors();
    std::erase(floors, nullptr);
    std::stable_sort(floors.begin(), floors.end(), [](const TCaBaseFloor* A, const TCaBaseFloor* B) {
        return CompareFloorNames(A->GetFloorNo(), B->GetFloorNo()) < 0;
    });
    return floors;
}

TCaBaseFloor* SheetFloor(TCaBluePrint& Sheet)
{
    if (TCaBaseFloor* floor = Sheet.GetFloor())
        return floor;
    const std::vector<TCaBaseFloor*> mapped = Sheet.GetMapToFloor()->GetFloorList();
    return mapped.empty() ? nullptr : mapped.front();
}

} // namespace kvld
