#pragma once
// The storeys the pillar table tests lay their floor rows on.
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaSingleFloorList.h"

#include <utility>

namespace kvld::test {

// Storeys 1, 2 and 3 of 3 m each (0-3, 3-6, 6-9) in the program's storey list.
inline void UseThreeStoreys()
{
    auto storeys = kvld::MakeObject<TCaBuildingFloorList>();
    for (const auto& [floorNo, type] : {std::pair{"1", "首层"}, std::pair{"2-3", "标准层"}}) {
        auto storey = kvld::MakeObject<TCaBuildingFloor>();
        storey->SetOwner(storeys.get());
        storey->SetFloorType(type);
        storey->SetFloorNo(floorNo);
        storey->SetHeight(3000);
        storeys->Add(storey.release());
    }
    GlobalSingleFloorList().RebuildFrom(*storeys);
}

} // namespace kvld::test
