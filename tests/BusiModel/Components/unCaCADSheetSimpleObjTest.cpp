#include "BusiModel/Components/unCaCADSheetSimpleObj.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(CADSheetRow, DistributionSteelShowsTheLayerCount)
{
    TCADSheetSimpleObj row;
    row.SetHDisplaySteel("C12@200");
    EXPECT_EQ(row.GetHDisplaySteel(), "C12@200");
    row.SetRowCount("2");
    const std::pair<const char*, const char*> cases[] = {
        {"C12@200", "(2)C12@200"},
        {"C12@200(3)", "C12@200(2)"},
        {"(3)C12@200", "(2)C12@200"},
        {"C12@200(3", "(2)C12@200(3"},
    };
    for (const auto& [stored, shown] : cases) {
        row.SetVDisplaySteel(stored);
        EXPECT_EQ(row.GetVDisplaySteel(), shown) << stored;
    }
}

TEST(CADSheetRow, PillarRowsAreGroupedByName)
{
    std::vector<std::unique_ptr<TCaCADPillarSheetSimpleObj>> rows;
    std::vector<TCaCADPillarSheetSimpleObj*> raw;
    for (const char* name : {"KZ-1", "KZ-2", "KZ-1"}) {
        rows.push_back(kvld::MakeObject<TCaCADPillarSheetSimpleObj>());
        rows.back()->SetName(name);
        raw.push_back(rows.back().get());
    }
    EXPECT_EQ(rows[0]->GetBSide(), 1);
    auto groups = kvld::MakeObject<TCaCADPillarSheetSimpleObjGroupList>();
    groups->GroupRows(raw);
    ASSERT_EQ(groups->GetCount(), 2);
    EXPECT_EQ(groups->FindGroupByName("KZ-1")->GetCount(), 2);
    EXPECT_EQ(groups->FindGroupByName("KZ-1")->RowAt(1), raw[2]);
    EXPECT_EQ(groups->FindGroupByName("KZ-3"), nullptr);
    groups->GroupRows(raw); // regrouping starts afresh and frees no row
    EXPECT_EQ(groups->GetCount(), 2);
}

} // namespace
