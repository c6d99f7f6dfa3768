#include "BusiModel/Project/kvldCADPillarImport.h"

#include "BusiModel/Components/unCaCADSheetSimpleObj.h"
#include "BusiModel/Project/unCaPillarItemList.h"
#include "PillarTableTestSupport.h"
#include "support/FloorTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using kvld::test::THostProject;

namespace {

struct CADRows {
    std::vector<std::unique_ptr<TCaCADPillarSheetSimpleObj>> owned;
    std::vector<TCaCADPillarSheetSimpleObj*> rows;

    void Add(const char* name, const char* elevation, const char* size, const char* hoops)
    {
        owned.push_back(kvld::MakeObject<TCaCADPillarSheetSimpleObj>());
        auto& row = *owned.back();
        row.SetName(name);
        row.SetElevation(elevation);
        row.SetSize(size);
        row.SetHoopSteel(hoops);
        row.SetAllLongSteel("12C25");
        row.SetHoopType("4*4");
        row.SetBSide(2);
        rows.push_back(&row);
    }
};

TEST(CADPillarImport, AConfirmedTableFillsThePillarTable)
{
    kvld::test::UseThreeStoreys();

    THostProject project;
    auto* table = project.Host<TCaPillarItemList>("PIList");
    CADRows cad;
    cad.Add("KZ-1", "0~3", "500*500", "A10@100");
    cad.Add("KZ-2", "0~6", "400*400", "A8@100");
    cad.Add("KZ-1", "3~9", "400*400", "A8@200");
    auto groups = kvld::MakeObject<TCaCADPillarSheetSimpleObjGroupList>();
    kvld::FillPillarTableFromCAD(*table, *groups, cad.rows, false);

    ASSERT_EQ(table->GetCount(), 2);
    TCaPillarItem& kz1 = *table->FindPillarByName("KZ-1");
    ASSERT_EQ(kz1.GetCount(), 2);
    EXPECT_EQ(kz1.RowAt(0)->GetDisplayFloorHeight(), "0~3");
    EXPECT_EQ(kz1.RowAt(0)->GetFloor(), "1");
    EXPECT_EQ(kz1.RowAt(0)->GetSize(), "500*500");
    EXPECT_EQ(kz1.RowAt(1)->GetDisplayFloorHeight(), "3~9");
    EXPECT_EQ(kz1.RowAt(1)->GetFloor(), "2,3");
    EXPECT_EQ(kz1.RowAt(1)->GetHoopSteel(), "A8@200");
    EXPECT_EQ(kz1.RowAt(1)->GetBSide(), 2);
    EXPECT_EQ(table->FindPillarByName("KZ-2")->RowAt(0)->GetFloor(), "1,2");

    // Again without overwriting: new pillars beside the old; with it: rows replaced.
    kvld::FillPillarTableFromCAD(*table, *groups, cad.rows, false);
    EXPECT_EQ(table->GetCount(), 4);
    EXPECT_NE(table->FindPillarByName("KZ-1-1"), nullptr);
    kvld::FillPillarTableFromCAD(*table, *groups, cad.rows, true);
    EXPECT_EQ(table->GetCount(), 4);
    EXPECT_EQ(table->FindPillarByName("KZ-1")->GetCount(), 2);
}

} // namespace
