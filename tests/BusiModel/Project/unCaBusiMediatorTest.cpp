/*
 * Follows placed blueprint components as the storeys of a project change. Storeys feed the
 * project's floors, a sheet's floor name maps it to some of those floors, and TCaBusiMediator
 * keeps one component per mapped floor for what is placed on the sheet. The floors have to be
 * synced before a component is placed, since placing reads the sheet's mapping. The tests cover a
 * deleted storey and a sheet that maps to no floor.
 */
#include "BusiModel/Project/unCaBusiMediator.h"

#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCommFloorMediator.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BluePrintComponentTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace kvld::test;

// A project that already has its two default storeys, the foundation and storey 1, before a test
// adds more.
struct TBuilding {
    TCaProject FProject;
    // This reference points into FProject, so it must stay declared after it: members are
    // initialised in the order of declaration.
    TCaBuildingFloorList& FStoreys = FProject.GetCompTypeList().GetBuildingFloorList();

    TBuilding()
    {
        FProject.SetName("工程");
        FProject.CreateDefaultFloors();
    }
    void AddStorey(std::string_view FloorNo)
    {
        auto storey = kvld::MakeObject<TCaBuildingFloor>();
        storey->SetOwner(&FStoreys);
        storey->SetFloorNo(FloorNo);
        storey->SetHeight(3000);
        FStoreys.Add(storey.release());
    }
    // Placed on a sheet of floors 1 to 5, one component per floor named after it.
    TFakeBluePrintComponent* Place(TCaBluePrint& Sheet)
    {
        TFakeBluePrintComponent* placed = AddBluePrintComponent(FProject, "KZ1");
        // The resync is later given the project alone, so the placed component has to carry the
        // path of its sheet.
        placed->FSheetPath = Sheet.GetIDPath();
        TCaBusiMediator::CreateFloorComponents(&FProject, &Sheet, placed);
        // The name records the floor a component was made for. After a resync, "KZ1@4 on 4" shows
        // that the old component was kept on its floor; one moved from another floor would show
        // two different numbers.
        for (TCaComponent* component : placed->FFloorComps)
            component->SetName("KZ1@" + component->GetFloor()->GetFloorNo());
        return placed;
    }
};

std::vector<std::string> Names(const TFakeBluePrintComponent& Placed)
{
    // Components without a floor are listed with "-", so a lost link shows up in the comparison
    // instead of crashing the test.
    std::vector<std::string> names;
    for (TCaComponent* component : Placed.FFloorComps)
        names.push_back(component->GetName() + " on " + (component->GetFloor() ? component->GetFloor()->GetFloorNo() : "-"));
    return names;
}

TEST(DefaultFloors, TheFoundationFloorAndTheFirstStoreyOnlyForAProjectWithoutStoreys)
{
    TBuilding b;
    ASSERT_EQ(b.FStoreys.GetCount(), 2);
    const TCaBuildingFloor* first = b.FStoreys.FindByFloorType("首层");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), "1层");
    EXPECT_EQ(first->GetFloorNo(), "1");
    EXPECT_DOUBLE_EQ(first->GetHeight(), 3000);
    EXPECT_DOUBLE_EQ(first->GetBotElevation(), 0);
    EXPECT_EQ(b.FStoreys.FindByFloorType("基础层")->GetName(), "基础层");
    // The default storeys come with their project floors, without a separate call to SyncFloors.
    EXPECT_EQ(b.FProject.GetFloorList()->GetCount(), 2);

    // With storeys present nothing changes, not even a floor renamed since.
    b.FProject.GetFloorList()->FloorAt(1)->SetName("改名");
    b.FProject.CreateDefaultFloors();
    EXPECT_EQ(b.FStoreys.GetCount(), 2);
    EXPECT_EQ(b.FProject.GetFloorList()->FloorAt(1)->GetName(), "改名");
}

TEST(FloorComponents, DeletingAStoreyShrinksTheFloorsAndUnchangedFloorsKeepTheirComponents)
{
    TBuilding b;
    // With the default storeys 0 and 1 this makes six floors. The sheet covers 1-5, so the
    // foundation stays outside its mapping and five components are expected.
    for (const char* floorNo : {"2", "3", "4", "5"})
        b.AddStorey(floorNo);
    TCaBluePrint* sheet = AddSheet(b.FProject, "图1", "1-5");
    // Must run after the storeys and the sheet exist: it brings the floor list and the sheet's
    // mapping in line with them.
    TCaCommFloorMediator::SyncFloors(&b.FProject);
    ASSERT_EQ(b.FProject.GetFloorList()->GetCount(), 6);
    ASSERT_EQ(sheet->GetMapToFloor()->GetFloorList().size(), 5u);
    TFakeBluePrintComponent* placed = b.Place(*sheet);
    ASSERT_EQ(b.FProject.GetComponentList()->GetCount(), 5);
    EXPECT_EQ(Names(*placed), (std::vector<std::string>{"KZ1@1 on 1", "KZ1@2 on 2", "KZ1@3 on 3", "KZ1@4 on 4",
                                                        "KZ1@5 on 5"}));

    // Storey 3 goes; storeys 4 and 5 keep their numbers.
    b.FStoreys.Delete(b.FStoreys.IndexOf(b.FStoreys.FindByFloorNumber("3")));
    // Marked as calculated so that the resync has something to reset; otherwise the check below
    // would pass without it.
    placed->FCalculated = true;
    // No SyncFloors is called after the deletion, yet the floor list drops from 6 to 5, so the
    // resync updates the floors as well as the components.
    TCaBusiMediator::ResyncBluePrintComponentFloors(&b.FProject);
    EXPECT_EQ(b.FProject.GetFloorList()->GetCount(), 5);
    EXPECT_EQ(Names(*placed), (std::vector<std::string>{"KZ1@1 on 1", "KZ1@2 on 2", "KZ1@4 on 4", "KZ1@5 on 5"}));
    // The component of storey 3 has left the project's list too, not just the placed component's
    // own.
    EXPECT_EQ(b.FProject.GetComponentList()->GetCount(), 4);
    EXPECT_FALSE(placed->FCalculated);
    // The quantities are invalidated once for the whole resync, not once per floor.
    EXPECT_EQ(placed->FQtyInvalidated, 1);
}

TEST(FloorComponents, ASheetWithoutFloorNameMapsToNoFloorAndKeepsOneComponentOnTheMapping)
{
    TBuilding b;
    TCaBluePrint* sheet = AddSheet(b.FProject, "图1", "");
    TCaCommFloorMediator::SyncFloors(&b.FProject);
    // The sheet still has a mapping object, but one with no floors in it.
    EXPECT_TRUE(sheet->GetMapToFloor()->GetFloorList().empty());
    EXPECT_EQ(sheet->GetMapToFloor()->GetFloorIDPaths().Count(), 0);

    TFakeBluePrintComponent* placed = AddBluePrintComponent(b.FProject, "KZ1");
    placed->FSheetPath = sheet->GetIDPath();
    TCaBusiMediator::CreateFloorComponents(&b.FProject, sheet, placed);
    ASSERT_EQ(placed->FFloorComps.size(), 1u);
    // With no floor to stand on, the single component refers to the sheet's mapping by its ID
    // path, in the place where a floor's path would be.
    EXPECT_EQ(placed->FFloorComps[0]->GetCompFloorIDPath(), sheet->GetMapToFloor()->GetIDPath());

    // Raises the count to three to see the resync bring it back to one, in the project's component
    // list as well.
    placed->SetFloorComponentCount(3);
    TCaBusiMediator::ResyncBluePrintComponentFloors(&b.FProject);
    ASSERT_EQ(placed->FFloorComps.size(), 1u);
    EXPECT_EQ(placed->FFloorComps[0]->GetCompFloorIDPath(), sheet->GetMapToFloor()->GetIDPath());
    EXPECT_EQ(b.FProject.GetComponentList()->GetCount(), 1);

    // Missing arguments change nothing.
    TCaBusiMediator::RemapToFloors(&b.FProject, nullptr, nullptr, placed);
    TCaBusiMediator::CreateFloorComponents(nullptr, sheet, placed);
    EXPECT_EQ(b.FProject.GetComponentList()->GetCount(), 1);
}

} // namespace
