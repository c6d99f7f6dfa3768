// The slab and base-edge picks, the three-point plane, the window selection
// and the elevation texts that the sloped-slab commands share.
#include "BusiModel/Commands/SlopedSlabs/unCaSlopeBoardFunctionBase.h"

#include "BusiModel/Commands/SlopedSlabs/unCaSlopeBoardByQuotietyCommand.h"
#include "SlopeBoardScene.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::SlopeBoardScene;

class SlopeBoardFunctionBase : public SlopeBoardScene {
protected:
    // The base's operations, on a started command of it.
    TCaSlopeBoardFunctionBase& Base() { return Start<TCaSlopeBoardByQuotietyCommand>(); }
    // The command's two picked points as window corners.
    static void Window(TCaSlopeBoardFunctionBase& Command, double X0, double Y0, double X1, double Y1)
    {
        Command.GetPoints().Clear();
        Command.GetPoints().AddPoint(0, 0, 0, 0);
        Command.GetPoints().AddPoint(0, 0, 0, 0);
        Command.GetPoints().GetPoint(0)->ModelX = X0;
        Command.GetPoints().GetPoint(0)->ModelY = Y0;
        Command.GetPoints().GetPoint(1)->ModelX = X1;
        Command.GetPoints().GetPoint(1)->ModelY = Y1;
    }
};

TEST_F(SlopeBoardFunctionBase, ASlabIsFoundOnItsOutlineAndTheEarlierOfTwoWins)
{
    TCaDigitizerShape* first = Rectangle(0, 0, 6000, 4000);
    TCaDigitizerShape* second = Rectangle(3000, 0, 9000, 4000);
    TCaSlopeBoardFunctionBase& base = Base();
    EXPECT_EQ(base.FindSlabAt(6000, 2000), first);
    EXPECT_EQ(base.FindSlabAt(4000, 2000), first);
    EXPECT_EQ(base.FindSlabAt(8000, 2000), second);
    EXPECT_EQ(base.FindSlabAt(9500, 2000), nullptr);
    EXPECT_TRUE(base.PickSlab(100, 100));
    EXPECT_EQ(base.GetCurrentSlab(), first);
    EXPECT_FALSE(base.PickSlab(-100, 100));
    EXPECT_EQ(base.GetCurrentSlab(), nullptr);
}

TEST_F(SlopeBoardFunctionBase, OnlyCastSlabsAndRaftsBelow144VerticesArePickedByAPoint)
{
    TCaDigitizerShape* circle = Circle(20000, 0, 2000);
    Define("墙", "砖墙", DtArea);
    Rectangle(0, 0, 6000, 4000);
    TCaSlopeBoardFunctionBase& base = Base();
    EXPECT_EQ(base.FindSlabAt(20000, 0), nullptr);
    EXPECT_EQ(base.FindSlabAt(3000, 2000), nullptr);
    EXPECT_TRUE(TCaSlopeBoardFunctionBase::IsSlopeSlab(circle));
    // A window takes the circle all the same.
    std::vector<TCaDigitizerShape*> list;
    Window(base, 17000, -3000, 23000, 3000);
    base.SelectSlabsInWindow(list);
    EXPECT_EQ(list, std::vector<TCaDigitizerShape*>{circle});
}

TEST_F(SlopeBoardFunctionBase, TheFirstEdgeWithin100MillimetresBecomesTheBaseEdge)
{
    Rectangle(0, 0, 6000, 4000);
    TCaSlopeBoardFunctionBase& base = Base();
    EXPECT_FALSE(base.PickBaseEdge(3000, 100));
    ASSERT_TRUE(base.PickSlab(3000, 2000));
    struct Case {
        double X, Y;
        int Start, End;
    };
    const Case cases[] = {
        {3000, 100, 0, 1},      // 100 mm above the first edge
        {3000, 100.001, -1, -1}, // just beyond
        {6080, 60, 0, 1},       // near the corner: the first edge in vertex order wins over the nearer second
        {3000, 3950, 2, 3},
        {-100, 2000, 3, 0},     // the closing edge
        {6100, -100, -1, -1},   // beyond the corner: measured to the end point
    };
    for (const Case& c : cases) {
        EXPECT_EQ(base.PickBaseEdge(c.X, c.Y), c.Start >= 0) << c.X << " " << c.Y;
        EXPECT_EQ(base.GetBaseEdgeStart(), c.Start) << c.X << " " << c.Y;
        EXPECT_EQ(base.GetBaseEdgeEnd(), c.End) << c.X << " " << c.Y;
    }
}

TEST_F(SlopeBoardFunctionBase, ThePlaneIsSetOnlyThroughThreePointsThatSpanOne)
{
    TCaDigitizerShape* slab = Rectangle(0, 0, 6000, 4000);
    TCaSlopeBoardFunctionBase& base = Base();
    const TSlopePoint3D p1{0, 0, 3000}, p2{0, 4000, 3000}, p3{6000, 0, 3600};
    EXPECT_FALSE(base.SetPlaneThroughPoints(&p1, &p2, &p3)); // no current slab
    ASSERT_TRUE(base.PickSlab(10, 10));
    TCaSlopeBoardData& slope = *slab->GetSlopeBoardData();

    const TSlopePoint3D onLine{0, 8000, 3000};
    const TSlopePoint3D upright{0, 8000, 4000};
    EXPECT_FALSE(base.SetPlaneThroughPoints(&p1, &p2, nullptr));
    EXPECT_FALSE(base.SetPlaneThroughPoints(&p1, &p2, &onLine));
    // In plan on the base edge's line but higher: the plane would stand upright.
    EXPECT_FALSE(base.SetPlaneThroughPoints(&p1, &p2, &upright));
    EXPECT_EQ(slope.A, 0);
    EXPECT_EQ(slope.C, 0);

    // A base edge parallel to the Y axis: the slope along X comes from P1 and P3.
    ASSERT_TRUE(base.SetPlaneThroughPoints(&p1, &p2, &p3));
    EXPECT_DOUBLE_EQ(slope.A, -0.1);
    EXPECT_DOUBLE_EQ(slope.B, 0);
    EXPECT_DOUBLE_EQ(slope.C, 1);
    EXPECT_DOUBLE_EQ(slope.D, -3000);
}

TEST_F(SlopeBoardFunctionBase, AWindowTogglesTheSlabsWhollyInside)
{
    TCaDigitizerShape* left = Rectangle(0, 0, 6000, 4000);
    TCaDigitizerShape* right = Rectangle(7000, 0, 13000, 4000);
    TCaSlopeBoardFunctionBase& base = Base();
    std::vector<TCaDigitizerShape*> list;
    // The right slab lies only partly inside.
    Window(base, -10, -10, 8000, 4010);
    base.SelectSlabsInWindow(list);
    EXPECT_EQ(list, std::vector<TCaDigitizerShape*>{left});
    EXPECT_FALSE(right->GetSelected());
    // Corners in any order; the left slab is unselected again, the right one taken.
    Window(base, 14000, 5000, -10, -10);
    base.SelectSlabsInWindow(list);
    EXPECT_EQ(list, std::vector<TCaDigitizerShape*>{right});
    EXPECT_FALSE(left->GetSelected());
    // A slab selected before stays in the list.
    left->SetSelected(true);
    Window(base, 20000, 20000, 21000, 21000);
    base.SelectSlabsInWindow(list);
    EXPECT_EQ(list, (std::vector<TCaDigitizerShape*>{left, right}));
}

TEST_F(SlopeBoardFunctionBase, TheElevationTextsComeFromTheFloorComponent)
{
    TCaDigitizerShape* slab = Rectangle(0, 0, 6000, 4000);
    TCaSlopeBoardFunctionBase& base = Base();
    EXPECT_EQ(base.GetTopElevationText(), "");
    EXPECT_EQ(base.GetSlopeCoefficientText(), "0");
    ASSERT_TRUE(base.PickSlab(10, 10));
    EXPECT_EQ(base.GetTopElevationText(), "3");
    // The definition has no "底标高".
    EXPECT_EQ(base.GetBottomElevationText(), "");
    EXPECT_EQ(base.GetBaseElevationText(), "3");
    slab->GetSlopeBoardData()->Quo = 0.25;
    slab->GetSlopeBoardData()->Elev = 2.5;
    EXPECT_EQ(base.GetSlopeCoefficientText(), "0.25");
    EXPECT_EQ(base.GetBaseElevationText(), "2.5");
}

TEST(SlopeBoardDistance, ToTheNearestPointOfTheSegment)
{
    const GLineSeg edge{{0, 0}, {6000, 0}};
    EXPECT_DOUBLE_EQ(TCaSlopeBoardFunctionBase::DistanceToEdge({3000, 4000}, edge), 4000);
    EXPECT_DOUBLE_EQ(TCaSlopeBoardFunctionBase::DistanceToEdge({9000, 4000}, edge), 5000);
    EXPECT_DOUBLE_EQ(TCaSlopeBoardFunctionBase::DistanceToEdge({-3000, -4000}, edge), 5000);
}

} // namespace
