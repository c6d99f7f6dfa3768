// What a sheet answers about the shapes on it: its snap nodes (outlines across
// the axes and across one another) and snap lines, regions and position texts,
// point shapes, removal from whichever list holds a shape, and the renewal of
// intersections over a whole same-floor group.
#include "BusiModel/AxisNet/unCaAxisNetCanvas.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaShapePosition.h"
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Foundation/kvldReadCache.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaSnapLine.h"
#include "BusiModel/Geometry/unCaSnapPoint.h"
#include "BusiModel/LineArea/unCaDigitizerShapeList.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Shapes/kvldMediatorShapeIntf.h"
#include "BusiModel/Shapes/unCaIntersectShapeList.h"
#include "BusiModel/Shapes/unCaShapeDimension.h"
#include "BusiModel/Shapes/unCaShapeGraphicFactory.h"
#include "BusiModel/Shapes/unCaShapePoint.h"
#include "support/ElementHolder.h"
#include "support/OrthoAxisNet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using kvld::test::AddRectShape;

// A region graphic whose inside is the box of its vertices and whose text is
// the shape's name.
class TNamedBoxGraphic : public TCaShapeDimension {
    KVLD_CLASS(TNamedBoxGraphic, TCaShapeDimension)
public:
    using TCaShapeDimension::TCaShapeDimension;
    const kvld::TShapeGraphicClass* GetGraphicClass() const override
    {
        return kvld::GraphicClassOf<TNamedBoxGraphic>();
    }
    // The border counts as inside, and the tolerance is ignored, so hits in these tests depend on
    // the coordinates alone.
    int HitTestInside(double X, double Y, double) override
    {
        double minX = 0, maxX = 0, minY = 0, maxY = 0;
        // The X bounds come back maximum first, the Y bounds minimum first. Swapping a pair would
        // turn the box inside out and no point would ever hit.
        GetPointList()->GetBounds(maxX, minX, true, minY, maxY);
        return minX <= X && X <= maxX && minY <= Y && Y <= maxY ? 1 : 0;
    }
    // Gives back what AddRegion stored, which is the text the sheet later answers as the region's
    // name.
    std::string GetExtraText() override { return Text; }
    std::string Text;
};

struct BluePrintShapes : ::testing::Test {
    std::unique_ptr<TCaProject> Project = kvld::MakeObject<TCaProject>();

    // Runs before each test body, so the shape graphics are registered before any shape is made.
    BluePrintShapes() { kvld::RegisterShapeGraphicClasses(); }
    TCaBluePrint* AddSheet(const char* Floors) { return kvld::test::AddFloorSheet(*Project, Floors); }
    // Two opposite corners are enough, because the box graphic works from the bounds of its
    // vertices. The graphic class has to be set before GetShapeGraphic is called, since the
    // static_cast relies on the graphic being a TNamedBoxGraphic.
    static TCaRegionShape* AddRegion(TCaBluePrint& Sheet, const char* Text, double X1, double Y1, double X2,
                                     double Y2)
    {
        auto* region = kvld::NewObject<TCaRegionShape>();
        region->SetOwner(&Sheet.GetRegionShapeList());
        region->GetPointList()->AddXY(nullptr, X1, Y1);
        region->GetPointList()->AddXY(nullptr, X2, Y2);
        region->SetGraphicClass(kvld::GraphicClassOf<TNamedBoxGraphic>());
        static_cast<TNamedBoxGraphic*>(region->GetShapeGraphic())->Text = Text;
        Sheet.GetRegionShapeList().Add(region);
        return region;
    }
    // Builds a shape of one vertex with a point graphic and no component; later tests rely on that
    // missing component when they ask for position texts.
    static TCaDigitizerShape* AddPointShape(TCaBluePrint& Sheet, const char* Name, double X, double Y)
    {
        TCaShapeList* list = Sheet.GetShapeList();
        auto* shape = kvld::NewObject<TCaDigitizerShape>();
        shape->SetOwner(list);
        shape->SetName(Name);
        shape->SetGraphicClass(kvld::GraphicClassOf<TCaShapePoint>());
        shape->GetPointList()->AddXY(nullptr, X, Y);
        list->Add(shape);
        return shape;
    }
    // Checks the kind text of every node while collecting and returns a set, so the order of nodes
    // doesn't matter. Equal nodes collapse into one, which is why tests that care about the number
    // ask Count() instead. Coordinates are compared exactly.
    static std::set<std::pair<double, double>> Points(const TCaSnapPointList& List, const char* Kind)
    {
        std::set<std::pair<double, double>> points;
        for (int i = 0; i < List.Count(); ++i) {
            EXPECT_EQ(List.GetPoint(i)->Text, Kind);
            points.emplace(List.GetPoint(i)->X, List.GetPoint(i)->Y);
        }
        return points;
    }
};

} // namespace

KVLD_DEFINE_CLASS(TNamedBoxGraphic, TCaShapeDimension, nullptr, {})

TEST_F(BluePrintShapes, InterAxisNodesAreWhereEveryOutlineCrossesTheAxesAndTheShapeListSnapsToThem)
{
    kvld::RegisterAxisNetClasses();
    kvld::test::AddOrthoAxisNet(*Project, "3000", "6000");
    TCaBluePrint* sheet = AddSheet("1");
    kvld::test::LinkToAnAxisNet(*Project, *sheet);
    // The net lays its bays along X and its depths down to Y = -6000. A crosses
    // the axis X = 3000 only; B crosses X = 0 and Y = 0 where they run.
    AddRectShape(*sheet, "A", 2800, -2000, 3200, -1000);
    AddRectShape(*sheet, "B", -100, -100, 100, 100);
    sheet->RebuildNetSnapPoints();

    const auto points = Points(*sheet->GetInterAxisNodeList(), "TCaSnapDrawingfork_CompNet");
    // The axis X = 3000 cuts the lower and upper edges of A at Y = -2000 and -1000. For B, the
    // axis X = 0 runs from Y = 0 downwards and meets just the lower edge at (0, -100); the axis Y
    // = 0 runs from X = 0 to the right and meets just the right edge at (100, 0).
    EXPECT_EQ(points, (std::set<std::pair<double, double>>{{3000, -2000}, {3000, -1000}, {0, -100}, {100, 0}}));

    auto* shapes = dynamic_cast<TCaDigitizerShapeList*>(sheet->GetShapeList());
    ASSERT_NE(shapes, nullptr);
    double tolerance = 15, x = 0, y = 0;
    std::string name;
    // The asked point is 5 and 10 away from the node (3000, -2000), about 11.2 in a straight line
    // and so within the tolerance of 15. The node's own coordinates and kind are returned.
    ASSERT_TRUE(shapes->SnapToInterAxisNode(tolerance, x, y, name, 3005, -1990, {}));
    EXPECT_EQ(name, "TCaSnapDrawingfork_CompNet");
    EXPECT_EQ(std::pair(x, y), std::pair(3000.0, -2000.0));

    // Without a shape left the rebuild empties the list.
    while (sheet->GetDigitizerShapeCount() > 0)
        sheet->RemoveShape(sheet->GetShapeList()->GetItem(0));
    sheet->RebuildNetSnapPoints();
    EXPECT_EQ(sheet->GetInterAxisNodeList()->Count(), 0);
}

// A sheet mapped to a floor fills that floor's axis-node list, not the floor
// list's own.
TEST_F(BluePrintShapes, InterAxisNodesOfAMappedSheetGoToItsFloor)
{
    kvld::RegisterAxisNetClasses();
    kvld::test::AddOrthoAxisNet(*Project, "3000", "6000");
    Project->SetName("工程");
    TCaFloorList& floors = Project->GetCompTypeList().GetFloorList();
    TCaFloor* first = floors.AddNewFloor();
    first->SetFloorNo("1");
    TCaBluePrint* sheet = AddSheet("1");
    // The floor is set twice over: by its path as the sheet's floor, and in the map as one of the
    // floors the sheet covers.
    sheet->SetFloorIDPath(first->GetIDPath());
    sheet->GetMapToFloor()->AddFloor(*first);
    kvld::test::LinkToAnAxisNet(*Project, *sheet);
    AddRectShape(*sheet, "A", 2800, -2000, 3200, -1000);
    sheet->RebuildNetSnapPoints();

    // The same two crossings that A gives in the test before; here they are read from the floor
    // instead of from the sheet.
    EXPECT_EQ(Points(first->GetSecondSnapPoints(), "TCaSnapDrawingfork_CompNet"),
              (std::set<std::pair<double, double>>{{3000, -2000}, {3000, -1000}}));
    EXPECT_EQ(floors.GetSecondSnapPoints(nullptr).Count(), 0);
}

// The crossings are kept by the floor: a rebuild fills the list of the
// sheet's floor from every sheet mapped to it, and the sheets answer the list
// of the project's current floor.
TEST_F(BluePrintShapes, IntersectNodesJoinCalculatedShapesOfTheFloorsSheetsInThatFloorsList)
{
    // Without a project there is no list to answer, so the result is null and not an empty list.
    EXPECT_EQ(kvld::MakeObject<TCaBluePrint>()->GetSnapPointList(), nullptr) << "no project";
    Project->SetName("工程");
    TCaFloorList& floors = Project->GetCompTypeList().GetFloorList();
    TCaFloor* first = floors.AddNewFloor();
    TCaFloor* second = floors.AddNewFloor();
    first->SetFloorNo("1");
    second->SetFloorNo("2");
    // Gives a sheet both its floor path and the matching map entry, so that it counts as a sheet
    // of that floor.
    auto onFloor = [&](TCaFloor* Floor, const char* Name) {
        TCaBluePrint* sheet = AddSheet(Name);
        sheet->SetFloorIDPath(Floor->GetIDPath());
        sheet->GetMapToFloor()->AddFloor(*Floor);
        return sheet;
    };
    TCaBluePrint* sheet = onFloor(first, "1");
    TCaBluePrint* beside = onFloor(first, "1");
    TCaBluePrint* upper = onFloor(second, "2");
    // A and B cross at (100, 50) and (50, 100), D and E at (550, 500) and (600, 550), while C
    // meets nothing. F and G repeat the corners of A and B on the second floor, so a mix-up of
    // floors would show in the counts.
    const std::vector<std::pair<TCaBluePrint*, TCaDigitizerShape*>> shapes{
        {sheet, AddRectShape(*sheet, "A", 0, 0, 100, 100)},
        {sheet, AddRectShape(*sheet, "B", 50, 50, 150, 150)},
        {sheet, AddRectShape(*sheet, "C", 1000, 1000, 1100, 1100)},
        {beside, AddRectShape(*beside, "D", 500, 500, 600, 600)},
        {beside, AddRectShape(*beside, "E", 550, 450, 650, 550)},
        {upper, AddRectShape(*upper, "F", 0, 0, 100, 100)},
        {upper, AddRectShape(*upper, "G", 50, 50, 150, 150)}};
    // The links between shapes are made before the first rebuild, so the empty list that follows
    // can be due only to the shapes not being calculated.
    for (auto [owner, shape] : shapes)
        owner->RecalcShapeIntersections(shape);

    sheet->RebuildCompSnapPoints();
    EXPECT_EQ(first->GetSnapPoints().Count(), 0) << "nothing is calculated yet";

    // Marks the shapes of both floors, so the second floor's list staying empty below can't be
    // explained by uncalculated shapes there.
    for (auto [owner, shape] : shapes)
        shape->SetIsCalculated(true);
    // Asked of one sheet, yet the nodes of D and E on the sheet beside it must appear too.
    sheet->RebuildCompSnapPoints();
    EXPECT_EQ(Points(first->GetSnapPoints(), "TCaSnapDrawingfork_Comp"),
              (std::set<std::pair<double, double>>{{100, 50}, {50, 100}, {550, 500}, {600, 550}}));
    EXPECT_EQ(second->GetSnapPoints().Count(), 0);
    // Rebuilding the upper floor fills its own list with two nodes and must leave the four of the
    // first floor alone.
    upper->RebuildCompSnapPoints();
    EXPECT_EQ(second->GetSnapPoints().Count(), 2);
    EXPECT_EQ(first->GetSnapPoints().Count(), 4);

    // Index 1 is the second floor. The sheet itself belongs to the first, but now answers the
    // lists of the second; comparing addresses shows that it hands out the floor's own lists and
    // no copies.
    Project->SetCurFloorIndex(1);
    EXPECT_EQ(sheet->GetIntersectNodeList(), &second->GetSnapPoints());
    EXPECT_EQ(sheet->GetSnapLinesList(), &second->GetSecondSnapPoints());
}

TEST_F(BluePrintShapes, PositionTextsComeFromPointShapesElseRegions)
{
    TCaBluePrint* sheet = AddSheet("1");
    AddRegion(*sheet, "一区", 0, 0, 100, 100);
    AddRegion(*sheet, "二区", 50, 50, 150, 150);
    AddPointShape(*sheet, "P1", 500, 500);
    // Half a unit from P1, so both lie within the tolerance of 1 around (500, 500), and the later
    // one must win.
    TCaDigitizerShape* later = AddPointShape(*sheet, "P2", 500.5, 500);

    EXPECT_EQ(sheet->GetRegionNameAt(60, 60, 1), "二区"); // the later region
    EXPECT_EQ(sheet->GetRegionPositionText(10, 10, 1), "一区");
    // No region covers this point, so the name is empty; GetPositionText turns the same situation
    // into the text "其它位置" below.
    EXPECT_EQ(sheet->GetRegionNameAt(300, 300, 1), "");
    EXPECT_EQ(sheet->FindPointShapeAt(500, 500, 1), later);
    // From X = 502 the nearer point shape, P2, is still 1.5 away, more than the tolerance of 1.
    EXPECT_EQ(sheet->FindPointShapeAt(502, 500, 1), nullptr);
    EXPECT_EQ(sheet->GetPositionText(10, 10), "一区");
    EXPECT_EQ(sheet->GetPositionText(300, 300), "其它位置");
    // A point shape without a component has no name; its place is its own
    // position text, the region of its vertex.
    AddRegion(*sheet, "三区", 400, 400, 600, 600);
    EXPECT_EQ(sheet->GetPositionText(450, 450), "三区");
    EXPECT_EQ(sheet->GetPositionText(500, 500), "三区");
}

TEST_F(BluePrintShapes, RegionFlagsReachEverySheetAndRegionsAreStoredInTheirPlace)
{
    TCaBluePrint* first = AddSheet("1");
    TCaBluePrint* second = AddSheet("2");
    TCaRegionShape* a = AddRegion(*first, "一区", 0, 0, 10, 10);
    TCaRegionShape* b = AddRegion(*second, "二区", 0, 0, 10, 10);
    // One call on the sheet list has to reach the regions of both sheets, although these are on
    // different floors.
    Project->GetBluePrintList()->SetRegionShapesFlag(false);
    EXPECT_FALSE(a->GetVisible());
    EXPECT_FALSE(b->GetVisible());
    Project->GetBluePrintList()->SetRegionShapesFlag(true);
    EXPECT_TRUE(a->GetVisible());

    const std::string written = kvld::test::Written(*first);
    // The opening bracket in the searched text matters: without it "ShapeList" would also be found
    // inside "RegionShapeList" and "AssShapeList" and the order checks would mean nothing.
    const auto at = [&](const char* Element) { return written.find(Element); };
    ASSERT_NE(at("<RegionShapeList"), std::string::npos) << written;
    EXPECT_LT(at("<ShapeList"), at("<RegionShapeList"));
    EXPECT_LT(at("<RegionShapeList"), at("<AssShapeList"));
    EXPECT_LT(at("<AssShapeList"), at("<NoteList"));
    // Read into a sheet that belongs to no project, so the regions must load without one. The two
    // points are the corners AddRegion gave.
    auto read = kvld::MakeObject<TCaBluePrint>();
    ASSERT_TRUE(kvld::test::TElementHolder(*read, "BluePrint").Read(written)) << written;
    ASSERT_EQ(read->GetRegionShapeList().GetCount(), 1);
    EXPECT_EQ(read->GetRegionShapeList().GetShape(0)->GetPointList()->GetCount(), 2);
}

TEST_F(BluePrintShapes, RemoveShapeTakesTheShapeFromWhicheverListHoldsIt)
{
    TCaBluePrint* sheet = AddSheet("1");
    TCaDigitizerShape* plan = AddRectShape(*sheet, "A", 0, 0, 10, 10);
    TCaRegionShape* region = AddRegion(*sheet, "一区", 0, 0, 10, 10);
    auto* assistant = kvld::NewObject<TCaAssistantShape>();
    assistant->SetOwner(&sheet->GetAssistantShapeList());
    sheet->GetAssistantShapeList().Add(assistant);
    // Belongs to no list of the sheet, so it must be refused. The unique_ptr goes on owning it,
    // and a removal that took it would end in a double delete.
    auto stranger = kvld::MakeObject<TCaRegionShape>();

    EXPECT_FALSE(sheet->RemoveShape(stranger.get()));
    EXPECT_FALSE(sheet->RemoveShape(nullptr));
    // One removal for each of the three lists a sheet keeps: regions, assistant shapes and plan
    // shapes. The pointers aren't used again afterwards.
    EXPECT_TRUE(sheet->RemoveShape(region));
    EXPECT_TRUE(sheet->RemoveShape(assistant));
    EXPECT_TRUE(sheet->RemoveShape(plan));
    EXPECT_EQ(sheet->GetRegionShapeList().GetCount(), 0);
    EXPECT_EQ(sheet->GetAssistantShapeList().GetCount(), 0);
    EXPECT_EQ(sheet->GetDigitizerShapeCount(), 0);
}

// The current shape is a reference only: it is answered while a list of the
// sheet holds it, however the shape left (removed by the sheet or by its list).
TEST_F(BluePrintShapes, TheCurrentShapeIsAnsweredOnlyWhileTheSheetHoldsIt)
{
    TCaBluePrint* sheet = AddSheet("1");
    TCaDigitizerShape* plan = AddRectShape(*sheet, "A", 0, 0, 10, 10);
    TCaRegionShape* region = AddRegion(*sheet, "一区", 0, 0, 10, 10);
    EXPECT_EQ(sheet->GetCurrentShape(), nullptr);
    EXPECT_FALSE(sheet->HasCurrentShapeOfOtherKind());

    sheet->SetCurrentShape(plan);
    EXPECT_EQ(sheet->GetCurrentShape(), plan);
    // True for a current shape that isn't being drawn. Between BeginDraw and EndDraw it turns
    // false and then comes back, with the current shape itself unchanged.
    EXPECT_TRUE(sheet->HasCurrentShapeOfOtherKind());
    plan->GetShapeGraphic()->BeginDraw();
    EXPECT_FALSE(sheet->HasCurrentShapeOfOtherKind()) << "being drawn";
    plan->GetShapeGraphic()->EndDraw();
    EXPECT_TRUE(sheet->HasCurrentShapeOfOtherKind());
    EXPECT_TRUE(sheet->RemoveShape(plan));
    EXPECT_EQ(sheet->GetCurrentShape(), nullptr);

    sheet->SetCurrentShape(region);
    EXPECT_EQ(sheet->GetCurrentShape(), region);
    // The sheet isn't called here at all, so it can't have reset its reference on removal; the
    // answer has to depend on what its lists hold.
    sheet->GetRegionShapeList().Remove(region);
    EXPECT_EQ(sheet->GetCurrentShape(), nullptr) << "taken out by its list";

    auto stranger = kvld::MakeObject<TCaRegionShape>();
    // Setting a shape the sheet doesn't hold doesn't fail, but the sheet then answers as if it had
    // no current shape.
    sheet->SetCurrentShape(stranger.get());
    EXPECT_EQ(sheet->GetCurrentShape(), nullptr) << "not on this sheet";
    EXPECT_FALSE(sheet->HasCurrentShapeOfOtherKind());
}

TEST_F(BluePrintShapes, SelectedShapesAreFoundOnlyWhenSelected)
{
    TCaBluePrint* sheet = AddSheet("1");
    TCaDigitizerShape* shape = AddRectShape(*sheet, "A", 0, 0, 100, 100);
    // The point is inside the shape, so the null result comes from the missing selection alone.
    // The last check turns this round: selected, but not under the point.
    EXPECT_EQ(sheet->FindSelectedShapeAt(50, 50, 1), nullptr);
    shape->SetSelected(true);
    EXPECT_EQ(sheet->FindSelectedShapeAt(50, 50, 1), shape);
    EXPECT_EQ(sheet->FindSelectedShapeAt(5000, 5000, 1), nullptr);
}

TEST_F(BluePrintShapes, SameFloorIntersectionsAreRenewedOverTheWholeGroup)
{
    // "1" and "2" share no floor, but both share one with "1-2": one group.
    TCaBluePrint* lower = AddSheet("1");
    AddSheet("1-2");
    TCaBluePrint* upper = AddSheet("2");
    TCaBluePrint* apart = AddSheet("5");
    // A and B overlap but lie on sheets that share no floor directly. C has the same corners as B
    // and must get no link, as floor "5" is outside the group.
    TCaDigitizerShape* a = AddRectShape(*lower, "A", 0, 0, 100, 100);
    TCaDigitizerShape* b = AddRectShape(*upper, "B", 50, 50, 150, 150);
    TCaDigitizerShape* c = AddRectShape(*apart, "C", 50, 50, 150, 150);

    std::vector<TCaBluePrint*> group;
    lower->CollectSameFloorGroup(group);
    // Lower reaches upper by way of the range sheet, which makes three; the sheet of floor "5"
    // isn't connected to any of them.
    EXPECT_EQ(group.size(), 3u);
    Project->GetBluePrintList()->RecalcSameFloorIntersections();
    ASSERT_EQ(a->GetIntersectShapes()->GetCount(), 1);
    EXPECT_EQ(a->GetIntersectShapes()->GetShape(0), b);
    ASSERT_EQ(b->GetIntersectShapes()->GetCount(), 1);
    EXPECT_EQ(b->GetIntersectShapes()->GetShape(0), a);
    EXPECT_EQ(c->GetIntersectShapes()->GetCount(), 0);
}

TEST_F(BluePrintShapes, AShapeSeesEverySheetOfItsFloor)
{
    TCaBluePrint* first = AddSheet("3");
    TCaBluePrint* other = AddSheet("5");
    TCaBluePrint* second = AddSheet("3");
    TCaBluePrint* loose = AddSheet("");
    // Asks through the interface the shape implements. The cast to a reference throws if the shape
    // doesn't implement it, instead of giving null.
    const auto sheetsOf = [](TCaDigitizerShape* Shape) {
        return dynamic_cast<kvld::IMediatorShape&>(*Shape).GetSameFloorBluePrints();
    };
    // The asking shape's own sheet is part of the answer, and the order is that of the sheet list,
    // so shapes on either sheet get equal vectors.
    const std::vector<TObject*> floor3{first, second};
    EXPECT_EQ(sheetsOf(AddRectShape(*first, "A", 0, 0, 1, 1)), floor3);
    EXPECT_EQ(sheetsOf(AddRectShape(*second, "B", 0, 0, 1, 1)), floor3);
    EXPECT_EQ(sheetsOf(AddRectShape(*other, "C", 0, 0, 1, 1)), std::vector<TObject*>{other});
    EXPECT_EQ(sheetsOf(AddRectShape(*loose, "D", 0, 0, 1, 1)), std::vector<TObject*>{loose}) << "no floor";
}

TEST_F(BluePrintShapes, SheetsWithBeamsNeedFrameBeams)
{
    TCaBluePrint* sheet = AddSheet("1");
    AddRectShape(*sheet, "A", 0, 0, 10, 10); // no component: no beam
    // Filled with the sheet beforehand, so an empty result proves that the call clears the vector.
    // A null vector is accepted too, as the last line shows.
    std::vector<TCaBluePrint*> sheets{sheet};
    Project->GetBluePrintList()->CollectSheetsWithBeams(&sheets);
    EXPECT_TRUE(sheets.empty());
    Project->GetBluePrintList()->CollectSheetsWithBeams(nullptr);
}

TEST_F(BluePrintShapes, APositionHandsItsSheetToTheAxisNetListUntilTheSheetIsGone)
{
    TCaBluePrint* sheet = AddSheet("1");
    kvld::test::LinkToAnAxisNet(*Project, *sheet);
    // The two scales differ from each other and from the default 1, so a swapped axis or a scale
    // that isn't passed on would show.
    sheet->SetHorzScale(2);
    sheet->SetVertScale(3);
    auto* link = dynamic_cast<TCaAxisNetListLink*>(sheet->GetAxisNetListLink());
    ASSERT_NE(link, nullptr);
    link->SetRefPoint(100, 50);
    TCaAxisNetList& nets = *Project->GetAxisNetList();
    EXPECT_EQ(nets.GetScaleX(), 1);

    TCaPointPosition position;
    // Setting the link is the whole handover: from here on the axis-net list takes its scales and
    // reference point from the link's sheet.
    position.SetAxisNetListLink(link);
    EXPECT_EQ(nets.GetViewSheet(), sheet);
    EXPECT_EQ(nets.GetScaleX(), 2);
    EXPECT_EQ(nets.GetScaleY(), 3);
    double x = 0, y = 0;
    nets.GetRefPoint(x, y);
    EXPECT_EQ(std::pair(x, y), std::pair(100.0, 50.0));

    // Deleted from the list, the sheet is no longer asked.
    Project->GetBluePrintList()->Remove(sheet);
    // With its sheet gone the list has none to ask and falls back to the scale 1 it had at the
    // start.
    EXPECT_EQ(nets.GetViewSheet(), nullptr);
    EXPECT_EQ(nets.GetScaleX(), 1);
}

// Draws nothing and forgets every read-cache entry at each stroke, as the
// reads of a large drawing may displace them.
class TDisplacingCanvas : public ICaAxisNetCanvas {
public:
    void DrawStyledLine(kvld::TColor32, std::string_view, double, double, double, double) override { Displace(); }
    void DrawDashedLine(kvld::TColor32, kvld::TColor32, double, double, double, double) override { Displace(); }
    void DrawWideLine(kvld::TColor32, double, double, double, double, double) override { Displace(); }
    void DrawCircle(kvld::TColor32, int, int, int) override { Displace(); }
    void DrawArc(int, int, kvld::TColor32, int, int, int) override { Displace(); }
    void DrawTextCentered(std::string_view, kvld::TColor32, std::string_view, int, int, int) override { Displace(); }
    void DrawTextAlongSegment(double, double, double, double, std::string_view, kvld::TColor32, int,
                              std::string_view) override
    {
        Displace();
    }
    // Counted so that the test can prove that the drawing reached the canvas at all.
    int Strokes = 0;

private:
    void Displace()
    {
        ++Strokes;
        kvld::ReadCacheTable().Clear();
    }
};

TEST_F(BluePrintShapes, TheAxisNetListKeepsItsSheetWhateverOtherReadsDisplace)
{
    TCaBluePrint* sheet = AddSheet("1");
    kvld::test::LinkToAnAxisNet(*Project, *sheet);
    sheet->SetHorzScale(2);
    sheet->SetVertScale(3);
    TCaAxisNetList& nets = *Project->GetAxisNetList();

    // Handed over by a position, then every read-cache entry displaced.
    TCaPointPosition position;
    // The position is handed the link in the same way as in the test before; what differs is that
    // the cache is emptied before anything is asked.
    position.SetAxisNetListLink(dynamic_cast<TCaAxisNetListLink*>(sheet->GetAxisNetListLink()));
    kvld::ReadCacheTable().Clear();
    EXPECT_EQ(nets.GetViewSheet(), sheet);
    // The scales 2 and 3 must come from the sheet; a lost sheet would give the fallback 1.
    EXPECT_EQ(nets.GetScaleX(), 2);
    EXPECT_EQ(nets.GetScaleY(), 3);

    // Handed over by the drawing itself, whose strokes displace entries
    // before the nets ask the scales.
    nets.SetViewSheet(nullptr);
    TDisplacingCanvas canvas;
    const TArrayGPointF viewPolygon = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
    // The sheet is passed to Draw directly, with the view sheet just reset to null, so the
    // position made earlier can't be the source of what is checked afterwards.
    nets.Draw(canvas, false, viewPolygon, false, true, sheet, false, kvld::TViewTransform{0, 0, 0, 0, 2, 1, 1});
    // Without a single stroke no cache entry would have been displaced, and the two checks below
    // would prove nothing.
    ASSERT_GT(canvas.Strokes, 0);
    EXPECT_EQ(nets.GetViewSheet(), sheet);
    EXPECT_EQ(nets.GetScaleY(), 3);
}

TEST_F(BluePrintShapes, TheNearestAxisCrossingComesThroughTheLink)
{
    TCaBluePrint* sheet = AddSheet("1");
    double x = 0, y = 0, angle = 0;
    std::string netClass;
    // Neither a net nor a link exists yet, so the sheet reports that it found nothing.
    EXPECT_FALSE(sheet->FindNearestAxisPoint(x, y, netClass, angle, 2900, -100));
    kvld::RegisterAxisNetClasses();
    kvld::test::AddOrthoAxisNet(*Project, "3000", "6000");
    kvld::test::LinkToAnAxisNet(*Project, *sheet);
    ASSERT_TRUE(sheet->FindNearestAxisPoint(x, y, netClass, angle, 2900, -100));
    // The axes cross at X = 0 and 3000 with Y = 0 and -6000. From (2900, -100) the crossing (3000,
    // 0) is about 141 away and the others are thousands.
    EXPECT_EQ(std::pair(x, y), std::pair(3000.0, 0.0));
    EXPECT_EQ(netClass, "TCaOrthoAxisNet");
}

TEST_F(BluePrintShapes, ACopyOntoASheetOfTheSameNameTakesItsAxisNetPlacing)
{
    kvld::RegisterAxisNetClasses();
    kvld::test::AddOrthoAxisNet(*Project, "3000", "6000");
    TCaBluePrint* source = AddSheet("1");
    source->SetName("一层平面");
    kvld::test::LinkToAnAxisNet(*Project, *source);
    // Set on the source after it is linked. It is the placing that a copied shape should carry to
    // a sheet of the same name.
    source->SetAxisNetRefPoint(120, 80);
    TCaDigitizerShape* original = AddPointShape(*source, "KZ1", 3000, 0);
    struct Case {
        const char* Name;
        GPointF Expected;
    };
    // Both targets start out alike on floor "1" and differ just in name. "一层平面" is the source's
    // name and takes (120, 80); the other stays at (0, 0).
    for (const Case& c : {Case{"一层平面", {120, 80}}, Case{"二层平面", {0, 0}}}) {
        TCaBluePrint* target = AddSheet("1");
        target->SetName(c.Name);
        // The new shape is already on the target sheet when Assign runs, so the copy has a sheet
        // on both sides whose names can be compared.
        AddPointShape(*target, "KZ1", 0, 0)->Assign(original);
        // Starts at a value neither case expects, so an untouched output would fail the
        // comparison.
        GPointF ref{-1, -1};
        ASSERT_TRUE(target->GetAxisNetRefPoint(ref.X, ref.Y)) << c.Name;
        EXPECT_EQ(ref, c.Expected) << c.Name;
    }

    // The centre of its image bounds: the sheet shifts it by the reference point.
    EXPECT_EQ(original->GetBoundsCentre(), (GPointF{3120, 80}));
    // The vertex (3000, 0) moved by the reference point (120, 80) gives the (3120, 80) above. On
    // no sheet and without points the centre is the origin.
    EXPECT_EQ(kvld::MakeObject<TCaDigitizerShape>()->GetBoundsCentre(), (GPointF{0, 0})); // on no sheet

    // The crossing nearest to the base point comes from the sheet.
    original->SetBasePoint(2900, -100);
    GPointF crossing;
    ASSERT_TRUE(original->GetNearestAxisPoint(crossing));
    // Answered in the coordinates of the net: the reference point (120, 80) isn't added here,
    // unlike for the centre of the bounds.
    EXPECT_EQ(crossing, (GPointF{3000, 0}));
    EXPECT_FALSE(kvld::MakeObject<TCaDigitizerShape>()->GetNearestAxisPoint(crossing));
}

TEST_F(BluePrintShapes, SheetsByFloorsAreThoseOnThisFloorOrOnAFloorOfItsMap)
{
    Project->SetName("工程");
    TCaFloorList& floors = Project->GetCompTypeList().GetFloorList();
    TCaFloor* ground = floors.AddNewFloor();
    TCaFloor* first = floors.AddNewFloor();
    TCaBluePrint* sheet = AddSheet("0-1");
    TCaBluePrint* same = AddSheet("0");
    TCaBluePrint* mapped = AddSheet("1");
    TCaBluePrint* none = AddSheet("");
    // A sheet's floor is one its map lists.
    for (auto [item, floor] : {std::pair{sheet, ground}, {same, ground}, {mapped, first}}) {
        item->GetMapToFloor()->AddFloor(*floor);
        item->SetFloorIDPath(floor->GetIDPath());
    }
    // The first sheet now maps both floors, while its own floor remains ground.
    sheet->GetMapToFloor()->AddFloor(*first);
    std::vector<TCaBluePrint*> found;
    sheet->GetSameFloorBluePrintsByFloors(found);
    // The map of the asking sheet is matched against the own floor of each sheet: same is on
    // ground and mapped is on first, and both floors are in this map.
    EXPECT_EQ(found, (std::vector<TCaBluePrint*>{sheet, same, mapped}));
    mapped->GetSameFloorBluePrintsByFloors(found);
    // The relation isn't mutual. This map holds just the first floor, and the range sheet's own
    // floor is ground, so it isn't found from here.
    EXPECT_EQ(found, (std::vector<TCaBluePrint*>{mapped}));
    none->GetSameFloorBluePrintsByFloors(found);
    // A sheet without floors finds nothing, not even itself; by floor name, in contrast, unnamed
    // sheets count as alike.
    EXPECT_TRUE(found.empty());
}

// The floor polygons of every floor item move, every loop of them; the shapes
// themselves and their own outlines stay where they were drawn.
TEST_F(BluePrintShapes, OffsettingShapePolygonsMovesEveryLoopOfEveryFloorItem)
{
    TCaBluePrint* sheet = AddSheet("1-2");
    TCaDigitizerShape* shape = kvld::test::AddRectShape(*sheet, "板", 0, 0, 100, 50);
    TCaFloorMultiPolygonList* floors = shape->GetFloorMultiPolygonList();
    ASSERT_NE(floors, nullptr);
    floors->SetItemCount(2);
    // Collects seven loops from each floor item: outer, inner, middle and two side loops of one
    // polygon, and the outer loop of one polygon in each of the other two lists. That makes
    // fourteen in all.
    std::vector<unCaMultiPolygon::TBoLoop*> loops;
    for (int i = 0; i < 2; ++i) {
        TCaFloorMultiPolygonItem& item = *floors->GetFloorItem(i);
        TCaMultiPolygon& built = item.GetInMPList()->AddNew();
        loops.insert(loops.end(), {&built.GetOuterLoop(), &built.AddInnerLoop(), &built.GetMidLoop(),
                                   &built.GetSideLoop1(), &built.GetSideLoop2()});
        loops.push_back(&item.GetMPList()->AddNew().GetOuterLoop());
        loops.push_back(&item.GetExtraList()->AddNew().GetOuterLoop());
    }
    // Each loop gets a point of its own, (i, 10i), so a loop that is skipped or moved twice can be
    // told from the others. Loop 3, for example, goes from (3, 30) to (33, 10).
    for (std::size_t i = 0; i < loops.size(); ++i)
        loops[i]->AddPoint(static_cast<double>(i), 10.0 * static_cast<double>(i));

    sheet->OffsetShapePolygons(30, -20);
    for (std::size_t i = 0; i < loops.size(); ++i)
        EXPECT_EQ(loops[i]->GetPoint(0)->ToGPointF(),
                  (GPointF{static_cast<double>(i) + 30, 10.0 * static_cast<double>(i) - 20}))
            << "loop " << i;
    // The drawn vertices and the shape's own polygon still begin at 0, so the offset must not
    // reach them.
    EXPECT_EQ(shape->GetPointList()->GetFirst()->GetX(), 0);
    EXPECT_EQ(shape->GetMultiPolygonList()->GetPolygon(0)->GetOuterLoop()[0].ToGPointF(), (GPointF{0, 0}));

    TCaBluePrint empty;
    empty.OffsetShapePolygons(1, 1); // a sheet without shapes has nothing to move
}

// Snap lines are kept between rebuilds: a net added shows only once the sheet
// gathers them again; a point drawn on a line area refreshes its own at once.
TEST_F(BluePrintShapes, RebuildingSnapLinesGathersTheLinkAndTheLineAreasAgain)
{
    kvld::RegisterAxisNetClasses();
    kvld::test::AddOrthoAxisNet(*Project, "3000", "6000");
    TCaBluePrint* sheet = AddSheet("1");
    kvld::test::LinkToAnAxisNet(*Project, *sheet);
    auto* link = dynamic_cast<TCaAxisNetListLink*>(sheet->GetAxisNetListLink());
    ASSERT_NE(link, nullptr);
    TCaShapeList* list = sheet->GetShapeList();
    auto* wall = kvld::NewObject<TCaDigitizerShape>();
    wall->SetOwner(list);
    // The line-area graphic is chosen before the vertices are added; the later cast to
    // TCaShapeLineArea depends on this choice.
    wall->SetGraphicClass(kvld::GraphicClassOf<TCaShapeLineArea>());
    wall->AddPoint(nullptr, 0, 0);
    wall->AddPoint(nullptr, 3000, 0);
    list->Add(wall);
    auto* graphic = dynamic_cast<TCaShapeLineArea*>(wall->GetShapeGraphic());
    ASSERT_NE(graphic, nullptr);

    // Asking for the counts also makes both sides gather their lines, which gives the state the
    // later changes are measured against.
    const int axes = link->GetSnapLines()->Count();
    const int edges = graphic->GetSnapLines()->Count();
    // Two changes at once: a second net for the link, and a third vertex for the wall, which adds
    // one edge. The link must still give its old count, while the graphic already shows the new
    // edge.
    kvld::test::AddOrthoAxisNet(*Project, "6000", "6000");
    wall->AddPoint(nullptr, 3000, 3000);
    EXPECT_EQ(link->GetSnapLines()->Count(), axes);
    EXPECT_EQ(graphic->GetSnapLines()->Count(), edges + 1);

    sheet->RebuildSnapLines();
    // Compared with "greater" because what matters is that the lines of the added net appear, not
    // how many there are.
    EXPECT_GT(link->GetSnapLines()->Count(), axes);
    // The rebuild gathers the wall's lines again and must not add them a second time, so the count
    // stays one above the start.
    EXPECT_EQ(graphic->GetSnapLines()->Count(), edges + 1);
}

// The sheet answers the net its link finds under a line-area shape, and none
// for a point shape.
TEST_F(BluePrintShapes, TheAxisNetForALineIsTheLinksFinding)
{
    kvld::RegisterAxisNetClasses();
    TCaOrthoAxisNet* net = kvld::test::AddOrthoAxisNet(*Project, "3000", "6000");
    TCaBluePrint* sheet = AddSheet("1");
    // Stands exactly on the crossing of two axes. That it still gets no net below is due to its
    // point graphic and not to its place.
    TCaDigitizerShape* pillar = AddPointShape(*sheet, "KZ1", 0, 0);
    TCaShapeList* list = sheet->GetShapeList();
    auto* wall = kvld::NewObject<TCaDigitizerShape>();
    wall->SetOwner(list);
    wall->SetGraphicClass(kvld::GraphicClassOf<TCaShapeLineArea>());
    // A line at Y = -1000 from X = 0 to 3000, inside the bays and depths that the net covers.
    wall->AddPoint(nullptr, 0, -1000);
    wall->AddPoint(nullptr, 3000, -1000);
    list->Add(wall);
    // Linked after both shapes are placed; the net is looked up when the sheet is asked, so the
    // order doesn't matter here.
    kvld::test::LinkToAnAxisNet(*Project, *sheet);
    EXPECT_EQ(sheet->FindAxisNetForLine(wall), net);
    EXPECT_EQ(sheet->FindAxisNetForLine(pillar), nullptr);
}
