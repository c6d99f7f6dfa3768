// What the deduction calculators read of a real plan shape through their
// interface: its sheet, its component, the inner polygons of a floor, the
// shapes it meets and its extent.
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Geometry/kvldDeductionShapeIntf.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "ShapeTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct ShapeDeductionTest : kvld::test::FloorWorldTest {
    kvld::test::TTestFloorSheet* Sheet = AddSheet("1");
    TCaDigitizerShape* Slab = AddShape(Sheet, "现浇板", -500, 200, 4000, 3000);
    kvld::IDeductionShape* Intf = AsIntf<kvld::IDeductionShape>(Slab);
};

} // namespace

TEST_F(ShapeDeductionTest, TheShapeAnswersItsSheetComponentAndFlag)
{
    ASSERT_NE(Intf, nullptr);
    EXPECT_EQ(Intf->GetBluePrintObject(), Sheet);
    EXPECT_EQ(Intf->GetPrjComponent(), Slab->GetPrjComponent());
    EXPECT_NE(Intf->GetPrjComponent(), nullptr);
    EXPECT_TRUE(Intf->GetIsAdded());

    // Off a sheet there is no sheet to answer.
    TCaDigitizerShape* loose = AddShape(Root, "现浇板", 0, 0, 10, 10);
    EXPECT_EQ(AsIntf<kvld::IDeductionShape>(loose)->GetBluePrintObject(), nullptr);
}

TEST_F(ShapeDeductionTest, BoundsAreThoseOfTheVerticesAndZeroWithout)
{
    double minX = 1, minY = 1, maxX = 1, maxY = 1;
    Intf->GetBounds(minX, minY, maxX, maxY);
    EXPECT_DOUBLE_EQ(minX, -500);
    EXPECT_DOUBLE_EQ(minY, 200);
    EXPECT_DOUBLE_EQ(maxX, 4000);
    EXPECT_DOUBLE_EQ(maxY, 3000);

    auto* bare = AsIntf<kvld::IDeductionShape>(AddBare(Sheet, "现浇板"));
    bare->GetBounds(minX, minY, maxX, maxY);
    EXPECT_EQ(std::vector<double>({minX, minY, maxX, maxY}), std::vector<double>(4, 0.0));
}

TEST_F(ShapeDeductionTest, FloorInPolygonsAreTheFloorItemsElseTheOwnOnes)
{
    TCaFloorMultiPolygonList& floors = *Slab->GetFloorMultiPolygonList();
    floors.SetItemCount(2);
    floors.GetFloorItem(0)->SetFloor("1");
    floors.GetFloorItem(1)->SetFloor("B1");
    floors.SetAllPolygons();

    EXPECT_EQ(Intf->GetFloorInPolygons("b1"), floors.GetFloorItem(1)->GetInMPList());
    EXPECT_EQ(Intf->GetFloorInPolygons("1"), floors.GetFloorItem(0)->GetInMPList());
    EXPECT_EQ(Intf->GetFloorInPolygons("7"), Slab->GetMultiPolygonList());

    // The floor items themselves, in list order, with their three lists.
    ASSERT_EQ(Intf->GetFloorItemCount(), 2);
    EXPECT_EQ(Intf->GetFloorItem(2), nullptr);
    kvld::IDeductionFloorItem* basement = Intf->GetFloorItem(1);
    ASSERT_NE(basement, nullptr);
    EXPECT_EQ(basement->GetFloor(), "B1");
    const TCaFloorMultiPolygonItem& item = *floors.GetFloorItem(1);
    EXPECT_EQ(basement->GetMPList(), item.GetMPList());
    EXPECT_EQ(basement->GetInMPList(), item.GetInMPList());
    EXPECT_EQ(basement->GetCutList(), item.GetExtraList());
    EXPECT_NE(basement->GetMPList(), basement->GetInMPList());
}

TEST_F(ShapeDeductionTest, IntersectingShapesInListOrderAndDeadOnesUnresolved)
{
    TCaDigitizerShape* beam = AddShape(Sheet, "框架梁", 0, 0, 4000, 300);
    TCaDigitizerShape* wall = AddShape(Sheet, "砼墙", 0, 0, 300, 3000);
    Slab->AddIntersectShape(beam);
    Slab->AddIntersectShape(wall);
    ASSERT_EQ(Intf->GetIntersectShapeCount(), 2);
    EXPECT_EQ(Intf->GetIntersectShape(0), beam);
    EXPECT_EQ(Intf->GetIntersectShape(1), wall);

    Sheet->Remove(beam);
    ASSERT_EQ(Intf->GetIntersectShapeCount(), 2);
    EXPECT_EQ(Intf->GetIntersectShape(0), nullptr);
    EXPECT_EQ(Intf->GetIntersectShape(5), nullptr);
}
