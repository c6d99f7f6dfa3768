// The floors a sheet's floor range covers, the floors by number, a sheet's floor.
#include "BusiModel/Project/kvldSheetFloors.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCommFloorMediator.h"
#include "BusiModel/Project/unCaProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(SheetFloors, ASheetsRangeAddsTheFloorsItCoversOnce)
{
    auto project = kvld::MakeObject<TCaProject>();
    project->CreateDefaultFloors();
    TCaBuildingFloorList& storeys = *project->GetBuildingFloorList();
    auto storey = kvld::MakeObject<TCaBuildingFloor>();
    storey->SetOwner(&storeys);
    storey->SetFloorNo("2-3");
    storey->SetHeight(3000);
    storeys.Add(storey.release());
    TCaCommFloorMediator::SyncFloors(project.get());

    std::vector<std::string> numbers;
    for (const TCaBaseFloor* floor : kvld::FloorsByNumber(*project))
        numbers.push_back(floor->GetFloorNo());
    ASSERT_GE(numbers.size(), 3u);
    EXPECT_EQ(numbers.front(), "0");

    auto* sheet = kvld::NewObject<TCaBluePrint>();
    sheet->SetOwner(project->GetBluePrintList());
    project->GetBluePrintList()->Add(sheet);
    EXPECT_EQ(kvld::SheetFloor(*sheet), nullptr);
    sheet->SetFloorName("1-2");
    kvld::AddFloorsInSheetRange(*project, *sheet);
    const std::vector<std::string> mapped = sheet->GetMappedFloorNames();
    kvld::AddFloorsInSheetRange(*project, *sheet);
    EXPECT_EQ(sheet->GetMappedFloorNames(), mapped) << "no floor twice";
    ASSERT_FALSE(mapped.empty());
    EXPECT_EQ(mapped.front(), "1");
    EXPECT_EQ(kvld::SheetFloor(*sheet)->GetFloorNo(), "1");
}

} // namespace
