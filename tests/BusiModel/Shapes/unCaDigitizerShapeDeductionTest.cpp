// What the deduction calculators read of a real plan shape through their
// interfaces: its sheet, its component, the inner polygons of a floor, the
// shapes it meets and its extent; and what the break rules make of its line,
// length and section.
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Geometry/kvldDeductionShapeIntf.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/kvldDeductionModelIntf.h"
#include "BusiModel/Rules/unCaBreakDeductionCalc.h"
#include "BusiModel/Rules/unCaGirderBreakDeductionCalc.h"
#include "BusiModel/Shapes/unCaShapeLine.h"
#include "BusiModel/Shapes/unCaShapeRecalcIntf.h"
#include "ShapeTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A component as the break rules see it: its kind, and the section values of
// a parameterized shape.
class TBreakComponent : public kvld::test::TTestComponent2,
                        public ICaRecalcComponent,
                        public kvld::IDeductionPrjComponent {
public:
    // Starts out true, so a shape has section values until a test switches this off, as the
    // section size test does to get 0.
    bool Parameterized = true;
    double SectionArea = 0;
    std::string WallThickness;

    std::string GetCompCategory() override { return Category; }
    std::string GetCompSubClass() override { return SubClass; }
    TObject* FindFloorComponentByNo(std::string_view) override { return nullptr; }
    bool HasParameterizeShape() override { return Parameterized; }
    // Answers a single name, the section area, and 0 for others, so a rule asking under a
    // different key would read 0 instead of failing. The wall thickness comes as text from the
    // next method, and it is left to the rule to turn it into a number.
    double GetSectionParamValue(std::string_view Name) override { return Name == "断面面积" ? SectionArea : 0; }
    std::string GetDigShapeParamText(std::string_view Name) override
    {
        return Name == "墙体厚度" ? WallThickness : std::string();
    }
    bool HasPendingChangeKind(std::uint8_t) override { return false; }
    void IncludePendingChangeKind(std::uint8_t) override {}
    void ExcludePendingChangeKind(std::uint8_t) override {}
    TObject* GetAddedDigitizerShape() override { return nullptr; }
    void RecalcForRebuild() override {}
    void RegenerateShape(bool) override {}
    bool IsOnFirstTwoStoreys() override { return false; }
    bool GetCompCalculated() override { return false; }
    void SetCompCalculated(bool) override {}
    bool GetDeductCalculated() override { return false; }
    void SetDeductCalculated(bool) override {}
    int GetFloorInstanceCount() override { return 0; }
    bool GetFloorInstance(int, std::string&, double&, double&) override { return false; }
    int FindFloorInstance(std::string_view) override { return -1; }
    TObject* GetFloorInstanceSteel(int) override { return nullptr; }
};

// The three members are initialised in the order written and each needs the one before it: the
// slab is added to the sheet, and the interface is taken from the slab. Keep that order when
// adding members.
struct ShapeDeductionTest : kvld::test::FloorWorldTest {
    kvld::test::TTestFloorSheet* Sheet = AddSheet("1");
    TCaDigitizerShape* Slab = AddShape(Sheet, "现浇板", -500, 200, 4000, 3000);
    kvld::IDeductionShape* Intf = AsIntf<kvld::IDeductionShape>(Slab);

    // A centre-line shape of that kind from (X1, Y1) to (X2, Y2) over a mid point.
    TCaDigitizerShape* AddLine(const char* Category, const char* SubClass, GPointF P1, GPointF P2,
                               const kvld::TShapeGraphicClass* Graphic =
                                   kvld::GraphicClassOf<kvld::test::named::TCaShapeLineArea>())
    {
        TCaDigitizerShape* shape = AddBare<TBreakComponent>(Sheet, SubClass, Graphic);
        ComponentOf(shape).Category = Category;
        shape->AddPoint(nullptr, P1.X, P1.Y);
        // The middle vertex lies on the straight line between the ends, so the drawn length equals
        // the distance of the ends. A reader that took the first two vertices for the ends would
        // get half of it.
        shape->AddPoint(nullptr, (P1.X + P2.X) / 2, (P1.Y + P2.Y) / 2);
        shape->AddPoint(nullptr, P2.X, P2.Y);
        return shape;
    }
    static TBreakComponent& ComponentOf(TCaDigitizerShape* Shape)
    {
        // Works for shapes made by AddLine, which gives them this component type. On a shape with
        // another component, such as the slab, the reference cast throws std::bad_cast and the
        // test fails there.
        return dynamic_cast<TBreakComponent&>(*Shape->GetPrjComponent());
    }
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

    // The four variables still hold the slab's extent at this point, so the zeros below can come
    // only from GetBounds writing each of them for a shape without vertices.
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

    // The look-up ignores case, so "b1" finds the item "B1". Floor "7" has no item and falls back
    // to the shape's own list, not to null.
    EXPECT_EQ(Intf->GetFloorInPolygons("b1"), floors.GetFloorItem(1)->GetInMPList());
    EXPECT_EQ(Intf->GetFloorInPolygons("1"), floors.GetFloorItem(0)->GetInMPList());
    EXPECT_EQ(Intf->GetFloorInPolygons("7"), Slab->GetMultiPolygonList());

    // The floor items themselves, in list order, with their three lists.
    ASSERT_EQ(Intf->GetFloorItemCount(), 2);
    // Valid indexes are 0 and 1; one past the end answers null instead of failing.
    EXPECT_EQ(Intf->GetFloorItem(2), nullptr);
    kvld::IDeductionFloorItem* basement = Intf->GetFloorItem(1);
    ASSERT_NE(basement, nullptr);
    EXPECT_EQ(basement->GetFloor(), "B1");
    const TCaFloorMultiPolygonItem& item = *floors.GetFloorItem(1);
    EXPECT_EQ(basement->GetMPList(), item.GetMPList());
    EXPECT_EQ(basement->GetInMPList(), item.GetInMPList());
    // What the interface calls the cut list is the item's extra list. The last check of this test
    // makes sure the outer and inner lists differ, so that the equalities could not pass with one
    // list answered for both.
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

    // Removing the beam from the sheet does not shorten the slab's list: the count stays 2 and
    // entry 0 resolves to null. Code that walks the list must therefore check each entry, and an
    // index past the end looks just the same.
    Sheet->Remove(beam);
    ASSERT_EQ(Intf->GetIntersectShapeCount(), 2);
    EXPECT_EQ(Intf->GetIntersectShape(0), nullptr);
    EXPECT_EQ(Intf->GetIntersectShape(5), nullptr);
}

TEST_F(ShapeDeductionTest, AWallRunsAlongABeamWhenItsEndsKeepOneDistanceFromTheBeamLine)
{
    TCaDigitizerShape* beam = AddLine("梁", "框架梁", {0, 0}, {6000, 0});
    auto* line = AsIntf<kvld::IBreakShape>(beam);
    ASSERT_NE(line, nullptr);
    GPointF first;
    GPointF last;
    ASSERT_TRUE(line->GetFirstLastPoints(first, last));
    EXPECT_EQ(first, (GPointF{0, 0}));
    EXPECT_EQ(last, (GPointF{6000, 0}));
    EXPECT_EQ(line->GetGeometryKind(), 1);
    EXPECT_EQ(line->GetGraphicClassName(), "TCaShapeLineArea");
    EXPECT_FALSE(AsIntf<kvld::IBreakShape>(AddBare(Sheet, "框架梁"))->GetFirstLastPoints(first, last));

    struct Case {
        const char* SubClass;
        GPointF P1, P2;
        bool Along;
    };
    // The distances of the two ends from the beam line y = 0 decide: 150 and 150 run along, 0 and
    // 0 too, whichever way the wall is drawn. Across the beam they are 500 and 2000, and for the
    // drifting wall 0 and 300, so both of these fail.
    const Case cases[] = {
        {"砼墙", {500, 150}, {5500, 150}, true},  // beside the beam, parallel
        {"砼墙", {6000, 0}, {0, 0}, true},        // on its line, drawn the other way
        {"砼墙", {3000, -500}, {3000, 2000}, false},  // across it
        {"砼墙", {0, 0}, {5000, 300}, false},    // drifting away
        {"砖墙", {500, 150}, {5500, 150}, false}, // a brick wall breaks beams by its rule
        {"连梁", {500, 150}, {5500, 150}, true},
    };
    for (const Case& c : cases) {
        // The comparison goes through std::string because both sides are character pointers, and
        // == on those would compare addresses.
        TCaDigitizerShape* wall = AddLine(c.SubClass == std::string("连梁") ? "梁" : "墙", c.SubClass, c.P1, c.P2);
        EXPECT_EQ(TCaGirderBreakDeductionCalc::IsBeamAlongWall(beam, wall), c.Along)
            << c.SubClass << " " << c.P1.X << "," << c.P1.Y;
        // The beam is horizontal, so a wall is parallel to it just when its ends share one Y. The
        // component's kind plays no part here: the brick wall is parallel although it does not
        // count as running along the beam.
        EXPECT_EQ(TCaBreakDeductionCalc::IsParallelLine(beam, wall), c.P1.Y == c.P2.Y) << c.P1.X << "," << c.P1.Y;
    }
    // A ring beam is no beam a wall runs along.
    ComponentOf(beam).SubClass = "圈梁";
    // This wall keeps 150 at both ends and would pass by geometry, so the false result comes from
    // the beam's subclass alone.
    EXPECT_FALSE(TCaGirderBreakDeductionCalc::IsBeamAlongWall(beam, AddLine("墙", "砼墙", {0, 150}, {6000, 150})));
}

TEST_F(ShapeDeductionTest, TheSectionSizeIsTheSectionAreaOrAWallsThicknessAndTheSpanTheDrawnLength)
{
    // A 3-4-5 triangle: the ends are 3000 and 4000 apart, which makes 5000, drawn as two pieces of
    // 2500 through the middle vertex.
    TCaDigitizerShape* beam = AddLine("梁", "框架梁", {0, 0}, {3000, 4000}, kvld::GraphicClassOf<TCaShapeLine>());
    ComponentOf(beam).SectionArea = 120000;
    EXPECT_DOUBLE_EQ(TCaBreakDeductionCalc::GetSectionSize(beam), 120000);
    EXPECT_DOUBLE_EQ(TCaBreakDeductionCalc::GetSpanLength(beam), 5000);
    EXPECT_DOUBLE_EQ(AsIntf<kvld::IMediatorShape>(beam)->GetCentreLineLength(), 5000);

    TCaDigitizerShape* wall = AddLine("墙", "砼墙", {0, 0}, {0, 2500}, kvld::GraphicClassOf<TCaShapeLine>());
    // The area of 99 is a decoy: for a wall the thickness text has to win, so 240 is expected. A
    // text that is no number gives 0 instead of an error.
    ComponentOf(wall).SectionArea = 99;
    ComponentOf(wall).WallThickness = "240";
    EXPECT_DOUBLE_EQ(TCaBreakDeductionCalc::GetSectionSize(wall), 240);
    EXPECT_DOUBLE_EQ(TCaBreakDeductionCalc::GetSpanLength(wall), 2500);
    ComponentOf(wall).WallThickness = "厚";
    EXPECT_DOUBLE_EQ(TCaBreakDeductionCalc::GetSectionSize(wall), 0) << "no number";

    // SectionArea is still 120000 here, so the 0 shows that the flag is asked before the value is
    // used.
    ComponentOf(beam).Parameterized = false;
    EXPECT_DOUBLE_EQ(TCaBreakDeductionCalc::GetSectionSize(beam), 0) << "no parameterized shape";
    // A shape whose component tells no section.
    EXPECT_DOUBLE_EQ(TCaBreakDeductionCalc::GetSectionSize(Slab), 0);
}

TEST_F(ShapeDeductionTest, TheMediatorsReadTheOutlineSheetAndDefaultPolygons)
{
    auto* shape = AsIntf<kvld::IMediatorShape>(Slab);
    ASSERT_NE(shape, nullptr);
    ASSERT_EQ(shape->GetVertexCount(), 4);
    double x = 0, y = 0;
    shape->GetVertex(2, x, y);
    EXPECT_EQ(std::vector<double>({x, y}), std::vector<double>({4000, 3000}));
    // Index 4 is one past the last vertex. The variables hold (4000, 3000) from the call before,
    // so the zeros show that they are written and not merely left alone.
    shape->GetVertex(4, x, y);
    EXPECT_EQ(std::vector<double>({x, y}), std::vector<double>({0, 0}));
    EXPECT_EQ(shape->GetPrjComponent(), Slab->GetPrjComponent());
    EXPECT_EQ(shape->GetDefaultMPList(), Slab->GetMultiPolygonList());
    EXPECT_EQ(shape->GetSameFloorBluePrints(), std::vector<TObject*>{Sheet});
    EXPECT_TRUE(AsIntf<kvld::IMediatorShape>(AddShape(Root, "现浇板", 0, 0, 1, 1))->GetSameFloorBluePrints().empty());

    EXPECT_FALSE(shape->IsWallLineArea());
    // Two conditions have to meet: a wall component and the line-area graphic. The slab above is
    // not such a shape, and the same wall drawn with TCaShapeLine fails on the graphic.
    EXPECT_TRUE(AsIntf<kvld::IMediatorShape>(AddLine("墙", "填充墙", {0, 0}, {1, 0}))->IsWallLineArea());
    EXPECT_FALSE(AsIntf<kvld::IMediatorShape>(AddLine("墙", "填充墙", {0, 0}, {1, 0}, kvld::GraphicClassOf<TCaShapeLine>()))
                     ->IsWallLineArea());
}
