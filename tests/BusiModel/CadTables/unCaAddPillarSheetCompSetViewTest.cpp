// The rows of adding definitions from the pillar table: per pillar, the
// first layer on a floor of the current sheet.
#include "BusiModel/CadTables/unCaAddPillarSheetCompSetView.h"

#include "BusiModel/Project/PillarTableTestSupport.h"
#include "BusiModel/Project/unCaPillarItemList.h"
#include "support/FloorTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A pillar contributes at most one row: its layers are scanned in order and the first whose floor
// lies on the sheet's floors is listed with its size.
TEST(AddPillarSheetCompSetView, ListsTheFirstLayerOfEachPillarOnTheSheetsFloors)
{
    kvld::test::THostProject project;
    TCaPillarItemList* list = project.Host<TCaPillarItemList>("PIList");
    kvld::test::UseThreeStoreys();
    struct TPillar {
        const char* Name;
        std::vector<std::pair<const char*, const char*>> Layers; // floor, size
    };
    // With the sheet on floors 2 to 4, KZ1 skips floor 1 and gives 500*500, and KZ3 has two
    // fitting layers and gives the first, 450*450. KZ2 lies above the range and KZ4 names no
    // floor, so both are left out.
    const TPillar pillars[] = {{"KZ1", {{"1", "600*600"}, {"3", "500*500"}}},
                               {"KZ2", {{"5-6", "400*400"}}},
                               {"KZ3", {{"2", "450*450"}, {"3", "400*400"}}},
                               {"KZ4", {{"", "400*400"}}}};
    for (const TPillar& p : pillars) {
        TCaPillarItem& pillar = *list->EntryAt(list->AddPillarNamed(p.Name));
        for (const auto& [floor, size] : p.Layers) {
            // AddFloorRow returns an index into the pillar's own rows, not into the list.
            TCaPillarItem& layer = *pillar.RowAt(list->AddFloorRow(pillar));
            layer.SetFloor(floor);
            layer.SetSize(size);
        }
    }
    TCaAddPillarSheetCompSetView view;
    // Floor text and owner are set before DataBind, which builds the rows from them.
    view.SetFloorText("2-4");
    view.SetOwnerObject(list);
    ASSERT_EQ(view.DataBind(), 0);
    std::vector<std::string> rows;
    for (int r = 0; r < view.GetRowCount(); ++r)
        rows.push_back(view.ItemAt(r)->GetDispName() + " " + view.ItemAt(r)->GetSectionSize());
    EXPECT_EQ(rows, (std::vector<std::string>{"KZ1 500*500", "KZ3 450*450"}));

    // Without a pillar table there is nothing to list.
    view.SetOwnerObject(nullptr);
    // A failed bind returns -1 and also drops the two rows of the earlier one.
    EXPECT_EQ(view.DataBind(), -1);
    EXPECT_EQ(view.GetRowCount(), 0);
}

} // namespace
