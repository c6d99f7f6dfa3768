/*
 * Checks how SyncFloors turns the storeys of a project into two derived lists: component floors,
 * where a storey range such as 2-9 is cut into shorter ranges, and inter floors, one for each
 * floor number. Building supplies a project with storeys and sheets; the FloorMediator tests
 * change storeys, sheets or material rows and call SyncFloors again, because the derived lists are
 * examined only after that call. FloorNos and Rows reduce a list to plain values that can be
 * compared. Besides the numbering, the tests pin elevations, the limit on floors and the time
 * taken.
 */
#include "BusiModel/Project/unCaCommFloorMediator.h"

#include "BusiModel/BluePrint/unCaBluePrintList.h"

#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/unCaBaseMaterialList.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaInterFloor.h"
#include "BusiModel/Project/unCaPillarItemList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "Platform/Core/kvldErrors.h"
#include "support/FloorTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>

using kvld::test::TLines;

namespace {

// The defaulted operator compares the doubles exactly, which suits these tests because the
// expected heights and bottoms are whole numbers.
struct TFloorRow {
    std::string FFloorNo, FName, FType;
    double FHeight, FBottom;
    bool FReinforce;
    bool operator==(const TFloorRow&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints readable rows
// such as 1|1层|首层|3000|0|1.
std::ostream& operator<<(std::ostream& out, const TFloorRow& row)
{
    return out << row.FFloorNo << "|" << row.FName << "|" << row.FType << "|" << row.FHeight << "|" << row.FBottom << "|"
               << row.FReinforce;
}

std::vector<TFloorRow> Rows(const TCaBaseFloorList& list)
{
    std::vector<TFloorRow> rows;
    for (TCaBaseFloor* floor : list.Floors())
        rows.push_back({floor->GetFloorNo(), floor->GetName(), floor->GetFloorType(), floor->GetHeight(),
                        floor->GetBotElevation(), floor->GetReinforce()});
    return rows;
}

TLines FloorNos(const TCaBaseFloorList& list)
{
    TLines floorNos;
    for (TCaBaseFloor* floor : list.Floors())
        floorNos.push_back(floor->GetFloorNo());
    return floorNos;
}

struct Building {
    TCaProject FProject;
    // Bound to a part of FProject, so FProject has to stay declared before it: members are
    // initialized in declaration order.
    TCaCompBusiType& FTypes = FProject.GetCompTypeList();

    TCaBluePrint* Sheet(std::string_view floorName)
    {
        // The handle lets go of the sheet only after Add has returned, so an exception before that
        // point still frees it. The caller gets a plain pointer that it must not delete.
        auto sheet = kvld::MakeObject<TCaBluePrint>();
        sheet->SetOwner(FProject.GetBluePrintList());
        sheet->SetFloorName(floorName);
        FProject.GetBluePrintList()->Add(sheet.get());
        return sheet.release();
    }

    TCaBuildingFloor* Storey(std::string_view floorNo, double height, std::string_view type = "")
    {
        // An empty type is left for the tested code to fill in: the storey 2-9 below is created
        // without one and its floors come out as 标准层.
        auto storey = kvld::MakeObject<TCaBuildingFloor>();
        storey->SetOwner(&FTypes.GetBuildingFloorList());
        storey->SetFloorType(type);
        storey->SetFloorNo(floorNo);
        storey->SetHeight(height);
        FTypes.GetBuildingFloorList().Add(storey.get());
        return storey.release();
    }
};

TEST(NewProject, GetsTheFoundationFloorAndTheFirstStorey)
{
    TCaProject project;
    EXPECT_EQ(project.GetFloorCount(), 0);
    project.CreateDefaultFloors();
    TCaCompBusiType& types = project.GetCompTypeList();
    EXPECT_EQ(Rows(types.GetBuildingFloorList()),
              (std::vector<TFloorRow>{{"0", "基础层", "基础层", 3000, 0, false}, {"1", "1层", "首层", 3000, 0, true}}));
    // The storeys both report bottom 0, but the component floors are stacked: the foundation floor
    // lies under storey 1, so its bottom is 0 - 3000 = -3000.
    EXPECT_EQ(Rows(types.GetFloorList()), (std::vector<TFloorRow>{{"0", "基础层", "基础层", 3000, -3000, false},
                                                                  {"1", "1层", "首层", 3000, 0, true}}));
    EXPECT_EQ(types.GetInterFloorList().GetCount(), 2);
    EXPECT_EQ(project.GetFloorCount(), 2);
    EXPECT_EQ(project.GetBasementFloorCount(), 0);

    project.CreateDefaultFloors(); // storeys present: none added
    EXPECT_EQ(types.GetBuildingFloorList().GetCount(), 2);
}

TEST(FloorMediator, StandardStoreysAreCutWhereSheetsAndMaterialsBeginOrEnd)
{
    Building b;
    b.Storey("0", 2000, "基础层");
    b.Storey("B1", 4000);
    TCaBuildingFloor* first = b.Storey("1", 3600, "首层");
    // The bottom is given in metres while heights are in millimetres; the component floor reports
    // it below as -50.
    first->SetBotElevation(-0.05);
    first->SetReinforce(true);
    b.Storey("2-9", 3000);
    TCaCommFloorMediator::SyncFloors(&b.FProject);
    TCaFloorList& floors = b.FTypes.GetFloorList();
    // Even with no sheet or material, 2-9 is not kept whole: its lowest and highest floors stand
    // alone and 3-8 remains between them.
    EXPECT_EQ(FloorNos(floors), (TLines{"0", "B1", "1", "2", "3-8", "9"}));
    const TCaBaseFloor* middle = floors.FloorAt(4);
    EXPECT_EQ(middle->GetName(), "3-8层");
    EXPECT_EQ(middle->GetNum(), 6);
    EXPECT_EQ(middle->GetFloorType(), "标准层");
    EXPECT_DOUBLE_EQ(middle->GetHeight(), 3000);
    // Elevations run up and down from floor 1 at -50. Floor 2 starts at -50 + 3600 = 3550 and 3-8
    // at 3550 + 3000 = 6550, while B1 lies its own height lower, at -50 - 4000 = -4050.
    EXPECT_DOUBLE_EQ(floors.FloorAt(2)->GetBotElevation(), -50);
    EXPECT_DOUBLE_EQ(floors.FloorAt(3)->GetBotElevation(), 3550);
    EXPECT_DOUBLE_EQ(middle->GetBotElevation(), 6550);
    EXPECT_DOUBLE_EQ(floors.FloorAt(1)->GetBotElevation(), -4050);
    // Counts single floors, not list entries: 0, B1 and 1 to 9 make 11, although the list holds
    // six entries.
    EXPECT_EQ(b.FProject.GetFloorCount(), 11);
    EXPECT_EQ(b.FProject.GetBasementFloorCount(), 1);
    const std::string keptID = floors.FloorAt(1)->GetID();

    auto row = kvld::MakeObject<TCaPillarMaterial>();
    row->SetOwner(&b.FTypes.GetPillarMaterialList());
    // The row ends at 6 and the pillar sits on 8 alone, so 3-8 has to break after 6 and around 8,
    // giving 3-6, 7 and 8.
    row->SetFloor("2-6");
    b.FTypes.GetPillarMaterialList().Add(row.release());
    auto pillar = kvld::MakeObject<TCaPillarItem>();
    pillar->SetOwner(&b.FTypes.GetPillarItemList());
    pillar->SetFloor("8");
    b.FTypes.GetPillarItemList().Add(pillar.release());
    TCaCommFloorMediator::SyncFloors(&b.FProject);
    EXPECT_EQ(FloorNos(floors), (TLines{"0", "B1", "1", "2", "3-6", "7", "8", "9"}));
    EXPECT_EQ(floors.FloorAt(1)->GetID(), keptID); // the floors are kept, only renumbered

    // One sheet for floor 4 is enough to break up the last remaining range, 3-6, into single
    // floors.
    b.Sheet("4");
    TCaCommFloorMediator::SyncFloors(&b.FProject);
    EXPECT_EQ(FloorNos(floors), (TLines{"0", "B1", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(b.FTypes.GetInterFloorList().GetCount(), 11);
}

TEST(FloorMediator, StoreysWithoutAFirstStoreyKeepTheirBottoms)
{
    Building b;
    // With no storey 1 there is no floor to stack from, yet the storey still yields its component
    // floor.
    b.Storey("2", 3000);
    TCaCommFloorMediator::SyncFloors(&b.FProject);
    EXPECT_EQ(FloorNos(b.FTypes.GetFloorList()), TLines{"2"});
    // Syncing a project without storeys must empty both derived lists, not leave the floors of the
    // previous run.
    b.FTypes.GetBuildingFloorList().Clear();
    TCaCommFloorMediator::SyncFloors(&b.FProject);
    EXPECT_EQ(b.FTypes.GetFloorList().GetCount(), 0);
    EXPECT_EQ(b.FTypes.GetInterFloorList().GetCount(), 0);
}

// The tallest building the floor numbers allow, cut at a sheet boundary every
// hundred storeys, is worked out at once;
// storeys that together stand for more floors than there are floor numbers are
// refused before the floors change.
TEST(FloorMediator, TheTallestBuildingAtOnceAndMoreStoreysThanFloorsRefused)
{
    Building b;
    // The spans cover 999 basements, floor 0, floor 1 and 998 floors above it: 1999 in total,
    // exactly the limit.
    b.Storey("B999-B1", 3000);
    b.Storey("0", 2000);
    b.Storey("1", 4500, "首层");
    b.Storey("2-999", 3000);
    // Produces nine sheets, 2-101 up to 802-901; the next would end at 1001, past the highest
    // floor number.
    for (int first = 2; first + 99 <= 999; first += 100)
        b.Sheet(std::to_string(first) + "-" + std::to_string(first + 99));
    // Some 2,000 inter floors are made and sorted: tenths of a second, also
    // under the sanitizers on a busy machine; sorted by exchanges, seconds.
    const auto start = std::chrono::steady_clock::now();
    TCaCommFloorMediator::SyncFloors(&b.FProject);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    TCaFloorList& floors = b.FTypes.GetFloorList();
    ASSERT_GT(floors.GetCount(), 10);
    EXPECT_EQ(floors.FloorAt(0)->GetFloorNo(), "0");
    EXPECT_EQ(b.FTypes.GetInterFloorList().GetCount(), static_cast<int>(kvld::kMaxFloorCount));

    const TLines before = FloorNos(floors);
    // This storey alone stands for 1999 floors, so the total doubles to 3998 and the sync has to
    // throw.
    TCaBuildingFloor* twice = b.Storey("B999-999", 3000);
    const auto again = std::chrono::steady_clock::now();
    try {
        TCaCommFloorMediator::SyncFloors(&b.FProject);
        FAIL() << "rebuilt";
    } catch (const kvld::EConvertError& e) {
        EXPECT_STREQ(e.what(), "楼层数超过1999层，请输入[B999, 999]之间不重复的楼层！");
    }
    EXPECT_LT(std::chrono::steady_clock::now() - again, std::chrono::seconds(1));
    // The count is checked before anything is rebuilt, so both derived lists still hold the result
    // of the last successful sync.
    EXPECT_EQ(FloorNos(floors), before);
    EXPECT_EQ(b.FTypes.GetInterFloorList().GetCount(), static_cast<int>(kvld::kMaxFloorCount));

    // A storey that repeats its span cannot even be numbered so.
    std::string repeated = "B999-999";
    // The text names 20,001 spans of 1999 floors, nearly 40 million in all. The time limit fails
    // if they are expanded before being refused.
    for (int i = 0; i < 20'000; ++i)
        repeated += ",B999-999";
    const auto refused = std::chrono::steady_clock::now();
    EXPECT_THROW(twice->SetFloorNo(repeated), kvld::EConvertError);
    EXPECT_LT(std::chrono::steady_clock::now() - refused, std::chrono::seconds(1));
}

} // namespace
