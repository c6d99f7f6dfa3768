#include "BusiModel/Project/unCaBaseMaterialList.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

std::unique_ptr<TCaPillarMaterialList> TableOf(std::initializer_list<std::string_view> Floors)
{
    auto table = kvld::MakeObject<TCaPillarMaterialList>();
    for (std::string_view floor : Floors) {
        auto row = kvld::MakeObject<TCaPillarMaterial>();
        row->SetFloor(floor);
        table->Add(row.release());
    }
    return table;
}

std::string FloorsOf(const TCaBaseMaterialList& Table)
{
    std::string text;
    for (int i = 0; i < Table.GetCount(); ++i)
        text += (i ? " " : "") + Table.EntryAt(i)->GetFloor();
    return text;
}

TEST(MaterialTableFloors, SortsByFirstFloorWithTheGroundRowFirst)
{
    const struct {
        std::initializer_list<std::string_view> FFloors;
        std::string_view FSorted;
    } cases[] = {
        {{"3", "0", "1"}, "0 1 3"},
        {{"4-6", "B2", "1-3"}, "B2 1-3 4-6"},
        // A pass stops at a range without an integer first floor.
        {{"3", "x", "1"}, "3 x 1"},
        {{"1", "0"}, "0 1"},
    };
    for (const auto& c : cases) {
        auto table = TableOf(c.FFloors);
        table->SortByFirstFloor();
        EXPECT_EQ(FloorsOf(*table), c.FSorted);
    }
}

TEST(MaterialTableFloors, FloorTextsAndUsedRanges)
{
    auto table = TableOf({"1-3", "5,7"});
    EXPECT_EQ(table->FindByFloorText("5,7"), table->EntryAt(1));
    EXPECT_EQ(table->FindByFloorText("5"), nullptr);
    EXPECT_TRUE(table->IsFloorRangeUsed("3-4"));
    EXPECT_TRUE(table->IsFloorRangeUsed("7"));
    EXPECT_FALSE(table->IsFloorRangeUsed("4,6"));
    EXPECT_FALSE(table->IsFloorRangeUsed(""));
    EXPECT_FALSE(table->IsFloorRangeUsedByOther("2", table->EntryAt(0)));
    EXPECT_TRUE(table->IsFloorRangeUsedByOther("2,7", table->EntryAt(0)));
    EXPECT_FALSE(table->IsFloorRangeUsedByOther("2", nullptr));
    EXPECT_FALSE(table->IsFloorRangeUsedByOther("2", table.get()));
}

} // namespace
