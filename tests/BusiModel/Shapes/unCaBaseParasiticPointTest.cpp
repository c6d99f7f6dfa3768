/*
 * Checks how points hosted on a wall's edges follow that wall, and how the wall's list of them is
 * kept. Hang puts a parasitic point on a shape, names the two wall vertices it lies between and
 * enters its ID path in the wall's list. Changes to the wall then reach the hosted shapes through
 * that list, while the point keeps its share of the edge as PPO. The list holds resolved items and
 * pending paths side by side, and several tests check which of the two a step fills or empties.
 * The wall starts as one edge from (0, 0) to (6000, 0).
 */
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaParasiticPointList.h"

#include "BusiModel/Geometry/unCaPointFactory.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "ShapeRecalcTestSupport.h"
#include "support/TestPersistent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace kvld::test;

namespace {

struct ParasiticTest : HostWallWorldTest {
    // The classes are registered for one test at a time and taken out again in the destructor, so
    // no test depends on what an earlier one left in the factory.
    ParasiticTest() { kvld::RegisterParasiticPointClasses(); }
    ~ParasiticTest() override { kvld::UnregisterParasiticPointClasses(); }

    // A parasitic vertex of Shape at (X, 0) on the wall's only edge.
    TCaBaseParasiticPoint* Hang(TCaDigitizerShape* Shape, double X)
    {
        // The point gets its place first and its host vertices after that. Once both are named,
        // PPO is its share of the edge: 3000 on an edge of 6000 gives 0.5.
        const int index = Shape->AddPoint(&TCaBaseParasiticPoint::StaticClassInfo(), X, 0);
        auto* point = dynamic_cast<TCaBaseParasiticPoint*>(Shape->GetPointList()->GetPoint(index));
        point->SetFirstPoint(Vertex(0));
        point->SetSecondPoint(Vertex(1));
        // This makes the wall aware of the point. Tests that leave it out have to notify the point
        // themselves.
        Wall->AddParasiticPointPath(point->GetIDPath());
        return point;
    }
    void MoveWallEnd(double DX)
    {
        // Moving the vertex and announcing the move are two steps, and the vertex has to be in its
        // new place first, since the hosted points are placed again from it.
        Wall->MovePointBy(1, DX, 0);
        Wall->OnHostVertexMoved(Vertex(1));
    }
};

TEST_F(ParasiticTest, PointAtTheMiddleFollowsItsHost)
{
    TCaDigitizerShape* window = AddBare<TRecalcComponent>(Sheet, "窗");
    TCaBaseParasiticPoint* point = Hang(window, 3000);
    EXPECT_DOUBLE_EQ(point->GetPPO(), 0.5);
    EXPECT_TRUE(point->GetPOS());
    EXPECT_EQ(point->GetHostShape(), Wall);
    EXPECT_EQ(window->GetHostShape(), Wall);
    EXPECT_TRUE(Wall->TouchesShape(window));
    EXPECT_DOUBLE_EQ(point->GetAngle(), 0);

    // The edge now ends at 8000, and PPO 0.5 of that is 4000.
    MoveWallEnd(2000);
    EXPECT_DOUBLE_EQ(point->GetX(), 4000);
    EXPECT_DOUBLE_EQ(point->GetY(), 0);

    Wall->MovePointBy(1, 0, 8000); // the edge turns to (8000, 8000)
    Wall->UpdateParasiticPoints();
    EXPECT_DOUBLE_EQ(point->GetX(), 4000);
    EXPECT_DOUBLE_EQ(point->GetY(), 4000);
    // The edge climbs at 45 degrees in model coordinates. Measured with Y pointing down, that is
    // 2π − π/4 = 7π/4.
    EXPECT_NEAR(point->GetAngle(), 7 * std::numbers::pi / 4, 1e-12); // Y pointing down
}

TEST_F(ParasiticTest, HostedPointsFollowAWholeMove)
{
    TCaDigitizerShape* window = AddBare<TRecalcComponent>(Sheet, "窗");
    TCaBaseParasiticPoint* point = Hang(window, 3000);
    // No notice follows here as it does in MoveWallEnd: MoveBy on the whole wall brings the hosted
    // points along itself.
    Wall->MoveBy(0, 500);
    EXPECT_DOUBLE_EQ(point->GetX(), 3000);
    EXPECT_DOUBLE_EQ(point->GetY(), 500);
}

TEST_F(ParasiticTest, LintelOverWindowIsCentredOnTheOpening)
{
    auto* window = AddBare<TOpeningComponent>(Sheet, "窗");
    // The opening width sets the lintel's reach: 1500 centred on 3000 runs from 2250 to 3750,
    // which is where the two lintel points are hung.
    dynamic_cast<TOpeningComponent*>(window->GetPrjComponent())->Section.Width = 1500;
    Hang(window, 3000);
    TCaDigitizerShape* lintel = AddBare<TRecalcComponent>(Sheet, "过梁");
    TCaBaseParasiticPoint* left = Hang(lintel, 2250);
    TCaBaseParasiticPoint* right = Hang(lintel, 3750);

    MoveWallEnd(2000);

    // The lintel does not follow its own shares of the edge. Those are 0.375 and 0.625, which on
    // 8000 would give 3000 and 5000 and stretch it to 2000. It is centred on the window's new
    // place, 4000, and keeps its length of 1500.
    EXPECT_DOUBLE_EQ(left->GetX(), 4000 - 750);
    EXPECT_DOUBLE_EQ(right->GetX(), 4000 + 750);
    EXPECT_DOUBLE_EQ(left->GetY(), 0);
}

TEST_F(ParasiticTest, HostComponentsAreTheHostedShapesComponentsOnce)
{
    TCaDigitizerShape* window = AddBare<TRecalcComponent>(Sheet, "窗");
    TCaDigitizerShape* lintel = AddBare<TRecalcComponent>(Sheet, "过梁");
    Hang(window, 3000);
    Hang(lintel, 2250);
    Hang(lintel, 3750);
    // The vector already holds the lintel's component, and the lintel has two points on the wall.
    // The component must still appear once, with the window's added after it.
    std::vector<TObject*> components{lintel->GetPrjComponent()};
    Wall->CollectHostComponents(components);
    EXPECT_EQ(components, (std::vector<TObject*>{lintel->GetPrjComponent(), window->GetPrjComponent()}));
}

TEST_F(ParasiticTest, DraggingSlidesAlongTheEdgeAndInsertionsKeepTheNearerHalf)
{
    Wall->AddPoint(nullptr, 6000, 4000); // a second edge
    TCaDigitizerShape* window = AddBare<TRecalcComponent>(Sheet, "窗");
    const int index = window->AddPoint(&TCaBaseParasiticPoint::StaticClassInfo(), 6000, 1000);
    auto* point = dynamic_cast<TCaBaseParasiticPoint*>(window->GetPointList()->GetPoint(index));
    point->SetFirstPoint(Vertex(1));
    point->SetSecondPoint(Vertex(2));
    // The second edge runs from (6000, 0) to (6000, 4000), so a point at Y = 1000 has a quarter of
    // it behind it.
    EXPECT_DOUBLE_EQ(point->GetPPO(), 0.25);

    // The target is (6500, -2000), which is beyond the start of the second edge. The point passes
    // to the first edge and stops at its end, hence PPO 1 between vertices 0 and 1.
    point->MoveBy(500, -3000); // past the first host vertex
    EXPECT_DOUBLE_EQ(point->GetX(), 6000);
    EXPECT_DOUBLE_EQ(point->GetY(), 0);
    EXPECT_EQ(point->GetFirstPoint(), Vertex(0));
    EXPECT_EQ(point->GetSecondPoint(), Vertex(1));
    EXPECT_DOUBLE_EQ(point->GetPPO(), 1);

    point->MoveBy(-1000, 0);
    EXPECT_DOUBLE_EQ(point->GetX(), 5000);
    Wall->GetPointList()->InsertXY(1, &TCaDigitizerPoint::StaticClassInfo(), 4500, 0);
    auto* inserted = dynamic_cast<TCaDigitizerPoint*>(Wall->GetPointList()->GetPoint(1));
    // This point was never entered in the wall's list, so the test calls it directly. The new
    // vertex splits the edge at 4500 and the point at 5000 lies in the second half. Its first
    // vertex becomes the inserted one, and the old end is now vertex 2.
    point->OnHostVertexInserted(inserted);
    EXPECT_EQ(point->GetFirstPoint(), inserted);
    EXPECT_EQ(point->GetSecondPoint(), Vertex(2));
}

TEST_F(ParasiticTest, ElementRoundTripsAndRequiresItsAttributes)
{
    TCaDigitizerShape* window = AddBare<TRecalcComponent>(Sheet, "窗");
    TCaBaseParasiticPoint* point = Hang(window, 1500);
    const std::string attributes = point->GetXmlAttributes();
    // The blank in front keeps the search from matching the tail of a longer attribute name.
    EXPECT_EQ(attributes.find(" Z="), std::string::npos);
    // 1500 of 6000 gives the share 0.25.
    EXPECT_NE(attributes.find(" PPO=\"0.25\" POS=\"T\""), std::string::npos) << attributes;
    EXPECT_LT(attributes.find(" FP="), attributes.find(" SP="));

    auto copy = kvld::MakeObject<TCaBaseParasiticPoint>();
    TTableAttributes read;
    read.FValues = {{"ID", "77"},  {"X", "1"},       {"Y", "2"},        {"ARC", "F"},   {"DPP", "5"},  {"SN", "50"},
                   {"PAS", "0"},  {"FP", "a\\b"}, {"SP", "a\\c"}, {"PPO", "0.75"}, {"POS", "T"}};
    TObject* child = nullptr;
    // The point has no owner here, so its host paths can name nothing yet. They are kept as text
    // just as they were read.
    copy->StartElement("", read, child);
    EXPECT_EQ(copy->GetFirstPath(), "a\\b");
    EXPECT_DOUBLE_EQ(copy->GetPPO(), 0.75);
    EXPECT_TRUE(copy->GetPOS());
    // Counted from zero, entry 9 is PPO. Adding or moving an entry ahead of it would remove a
    // different attribute.
    read.FValues.erase(read.FValues.begin() + 9);
    EXPECT_ANY_THROW(copy->StartElement("", read, child));
    EXPECT_EQ(GetPointFactory().FindPointClass("TCaBaseParasiticPoint"), &TCaBaseParasiticPoint::StaticClassInfo());
}

TEST_F(ParasiticTest, APointOnAnArcHostTurnsWithItsTangent)
{
    // Half a circle of radius 3000 about (3000, 0), drawn as a line-area.
    TCaDigitizerShape* arc =
        AddBare<TRecalcComponent>(Sheet, "砖墙", kvld::GraphicClassOf<kvld::test::named::TCaShapeLineArea>());
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {3000.0, 3000.0}, {6000.0, 0.0}})
        arc->AddPoint(nullptr, x, y);
    const auto vertex = [&](int I) { return dynamic_cast<TCaDigitizerPoint*>(arc->GetPointList()->GetPoint(I)); };
    // The flag on the middle vertex is what turns the three points into an arc. The circle through
    // them has its centre at (3000, 0) and a radius of 3000.
    vertex(1)->SetArc(true);
    GPointF centre;
    double radius = 0;
    ASSERT_TRUE(GetArcCentreAndRadius(arc, centre, radius));
    EXPECT_NEAR(centre.X, 3000, 1e-9);
    EXPECT_NEAR(centre.Y, 0, 1e-9);
    EXPECT_NEAR(radius, 3000, 1e-9);

    // A window 60 degrees round the arc, hosted by its second edge.
    TCaDigitizerShape* window = AddBare<TRecalcComponent>(Sheet, "窗");
    // Seen from the centre this is (1500, 1500·√3), whose length is 3000, so the point lies on the
    // circle.
    const int index = window->AddPoint(&TCaBaseParasiticPoint::StaticClassInfo(), 4500, 1500 * std::sqrt(3.0));
    auto* point = dynamic_cast<TCaBaseParasiticPoint*>(window->GetPointList()->GetPoint(index));
    point->SetFirstPoint(vertex(1));
    point->SetSecondPoint(vertex(2));
    ASSERT_EQ(point->GetHostShape(), arc);
    // At 60 degrees round the circle the tangent falls by 30 degrees, which is +π/6 with Y
    // pointing down. The chord from (3000, 3000) to (6000, 0) falls by 45 degrees and would give
    // π/4.
    EXPECT_NEAR(point->GetAngle(), std::numbers::pi / 6, 1e-4) << "the tangent, not the chord";

    vertex(1)->SetArc(false);
    EXPECT_FALSE(GetArcCentreAndRadius(arc, centre, radius)) << "no arc line";
    EXPECT_NEAR(point->GetAngle(), std::numbers::pi / 4, 1e-9) << "a straight host: along its edge";
    EXPECT_FALSE(GetArcCentreAndRadius(Wall, centre, radius)) << "two vertices";
}

TEST(ArcTangentAngleTest, DependsOnThePlaceAgainstTheCentreOnly)
{
    // The place comes first and the centre second. Straight above the centre the tangent is level,
    // and straight beside it the tangent is upright.
    EXPECT_DOUBLE_EQ(kvld::ArcTangentAngle({0, 100}, {0, 0}), 0);
    EXPECT_DOUBLE_EQ(kvld::ArcTangentAngle({100, 0}, {0, 0}), std::numbers::pi / 2);
    // A point where the arc passes the model's Y = 0 turns as the same point
    // of the arc moved anywhere else.
    const double onAxis = kvld::ArcTangentAngle({50, 0}, {0, -86.6});
    // Both calls see the same offset from the centre, (50, 86.6), because 500 − 413.4 = 86.6. The
    // angle must therefore be the same.
    EXPECT_DOUBLE_EQ(onAxis, kvld::ArcTangentAngle({50, 500}, {0, 413.4}));
    EXPECT_GT(onAxis, 0);
}

} // namespace

namespace {

TEST_F(ParasiticTest, DeletingTheHostsEndVertexTakesTheHostedShapeAlong)
{
    TCaDigitizerShape* window = AddBare<TRecalcComponent>(Sheet, "窗");
    Hang(window, 3000);
    ASSERT_EQ(Wall->GetParasiticPoints().size(), 1u);

    // The notice comes while the vertex is still in the wall's list. The wall has a single edge,
    // so without this end there is nothing left for the window to lie on.
    Wall->OnHostVertexDeleted(Vertex(0));

    EXPECT_TRUE(Wall->GetParasiticPoints().empty());
    EXPECT_EQ(Wall->GetParasiticPointList()->GetCount(), 0);
    EXPECT_FALSE(Holds(Sheet, window));
}

TEST_F(ParasiticTest, ARemovedHostedShapeLeavesItsHost)
{
    TCaDigitizerShape* window = AddBare<TRecalcComponent>(Sheet, "窗");
    Hang(window, 3000);
    TCaDigitizerShape* door = AddBare<TRecalcComponent>(Sheet, "门");
    Hang(door, 1000);
    window->BeforeRemove(Sheet); // as a sheet's shape list does on removal
    // The window's entry alone is taken out; the door's point at 1000 stays hosted.
    EXPECT_EQ(Wall->GetParasiticPointList()->GetCount(), 1);
    ASSERT_EQ(Wall->GetParasiticPoints().size(), 1u);
    EXPECT_EQ(Wall->GetParasiticPoints()[0]->GetShape(), door);
}

TEST_F(ParasiticTest, RemovingAMatchTakesOnePointOfAConstructPillar)
{
    TCaDigitizerShape* pillar = AddBare<TRecalcComponent>(Sheet, "构造柱");
    TCaBaseParasiticPoint* first = Hang(pillar, 1000);
    Hang(pillar, 1240);
    TCaDigitizerShape* window = AddBare<TRecalcComponent>(Sheet, "窗");
    TCaBaseParasiticPoint* opening = Hang(window, 3000);

    Wall->RemoveMatchingParasiticPoint(first); // the last point of that pillar goes
    EXPECT_EQ(Wall->GetParasiticPointList()->GetCount(), 2);
    Wall->RemoveMatchingParasiticPoint(opening);
    ASSERT_EQ(Wall->GetParasiticPoints().size(), 1u);
    // The wall began with three entries. The pillar gave up its point at 1240 although the one at
    // 1000 was passed in, and then the window's point went, so the point that was passed in first
    // is the one that remains.
    EXPECT_EQ(Wall->GetParasiticPoints()[0], first);
}

TEST_F(ParasiticTest, DeletingAMiddleVertexMovesThePointOnward)
{
    Wall->AddPoint(nullptr, 6000, 4000);
    TCaDigitizerShape* window = AddBare<TRecalcComponent>(Sheet, "窗");
    const int index = window->AddPoint(&TCaBaseParasiticPoint::StaticClassInfo(), 6000, 1000);
    auto* point = dynamic_cast<TCaBaseParasiticPoint*>(window->GetPointList()->GetPoint(index));
    point->SetFirstPoint(Vertex(1));
    point->SetSecondPoint(Vertex(2));
    Wall->AddParasiticPointPath(point->GetIDPath());

    // The point was on the edge between vertices 1 and 2. With vertex 1 going, it is handed to the
    // joined edge from vertex 0 to vertex 2. Vertex(2) still has its old index below because the
    // notice does not remove the vertex.
    Wall->OnHostVertexDeleted(Vertex(1));

    EXPECT_TRUE(Holds(Sheet, window));
    EXPECT_EQ(point->GetFirstPoint(), Vertex(0));
    EXPECT_EQ(point->GetSecondPoint(), Vertex(2));
    // The new edge runs from (0, 0) to (6000, 4000), so a point on it has Y/X = 2/3. Where along
    // the edge it lies is left open.
    EXPECT_NEAR(point->GetY() / point->GetX(), 4000.0 / 6000, 1e-9); // on the new edge
}

} // namespace

// ---- The host's list of parasitic points ----

namespace {

TEST_F(ParasiticTest, PathsStayPendingUntilTheProjectIsReachable)
{
    TCaDigitizerShape* window = AddBare<TRecalcComponent>(Sheet, "窗");
    TCaBaseParasiticPoint* point = Hang(window, 3000);
    auto loose = kvld::MakeObject<TCaParasiticPointList>();
    // Without an owner the list has no way to the project, so both paths are kept as pending text
    // and GetItem has nothing to give.
    loose->AddIDPath(point->GetIDPath());
    loose->AddIDPath("999\\1"); // names nothing
    EXPECT_EQ(loose->GetCount(), 2); // as read, before anything resolves
    EXPECT_EQ(loose->GetItemCount(), 0);
    EXPECT_EQ(loose->GetItem(0), nullptr);
    EXPECT_TRUE(loose->GetPoints().empty());

    loose->SetOwner(Wall);
    // Pending, yet followed: a host read before its hosted shapes.
    EXPECT_EQ(loose->GetPoints(), (std::vector<TCaBaseParasiticPoint*>{point}));
    // Resolving moves a path that names a point from pending to the items. The path that names
    // nothing stays pending, so one of either remains and GetCount falls from 2 to 1.
    loose->ResolvePending();
    EXPECT_EQ(loose->GetItemCount(), 1);
    EXPECT_EQ(loose->GetPendingCount(), 1);
    EXPECT_EQ(loose->GetCount(), 1); // the greater of the two
    EXPECT_EQ(loose->GetItem(0), point);
    // Adding a point that is already held gives back its index and makes no second entry.
    EXPECT_EQ(loose->Add(point), 0);
    EXPECT_EQ(loose->Add(nullptr), -1);
    EXPECT_EQ(loose->GetItemIDPath(5), "");
    EXPECT_FALSE(loose->Equals(loose.get()));
}

TEST_F(ParasiticTest, MementoAndCopyCarryTheItemPaths)
{
    TCaDigitizerShape* window = AddBare<TRecalcComponent>(Sheet, "窗");
    TCaBaseParasiticPoint* a = Hang(window, 1000);
    TCaBaseParasiticPoint* b = Hang(window, 4000);
    TCaParasiticPointList* list = Wall->GetParasiticPointList();
    ASSERT_EQ(list->GetItemCount(), 2);

    TCaParasiticPointListMemenTo memento;
    memento.SaveState(list);
    EXPECT_EQ(memento.GetPaths(), (std::vector<std::string>{a->GetIDPath(), b->GetIDPath()}));
    // Both halves of the list are disturbed after saving: an item is removed and a pending path is
    // added. Restoring must undo both and keep the order a, b.
    list->RemovePath(a->GetIDPath());
    list->AddIDPath("999\\2");
    memento.RestoreState(list);
    EXPECT_EQ(list->GetPoints(), (std::vector<TCaBaseParasiticPoint*>{a, b}));
    EXPECT_EQ(list->GetPendingCount(), 0);

    auto copy = kvld::MakeObject<TCaParasiticPointList>();
    copy->AddIDPath("5\\6");
    // Assign replaces the pending path already there and takes the source's items over as pending
    // paths, not as items. They turn into items once they are resolved.
    copy->Assign(list);
    EXPECT_EQ(copy->GetItemCount(), 0);
    ASSERT_EQ(copy->GetPendingCount(), 2);
    EXPECT_EQ(copy->GetPendingPath(0), a->GetIDPath());
}

TEST_F(ParasiticTest, ARemovedHostTakesItsHostedShapesAlong)
{
    TCaDigitizerShape* window = AddBare<TRecalcComponent>(Sheet, "窗");
    Hang(window, 3000);
    TCaDigitizerShape* pillar = AddBare<TRecalcComponent>(Sheet, "构造柱");
    Hang(pillar, 1000);
    pillar->AddPoint(nullptr, 1000, 240); // a vertex of its own
    Wall->AddParasiticPointPath("999\\3"); // never resolves

    // The resolved points take their shapes with them. The path that names nothing has no shape to
    // remove and is still pending afterwards.
    Wall->BeforeRemove(Sheet);

    EXPECT_FALSE(Holds(Sheet, window));
    EXPECT_FALSE(Holds(Sheet, pillar)); // a construct pillar loses every vertex
    EXPECT_EQ(Wall->GetParasiticPointList()->GetItemCount(), 0);
    EXPECT_EQ(Wall->GetParasiticPointList()->GetPendingCount(), 1);
}

} // namespace

namespace {

TEST_F(ParasiticTest, PendingPathsThatResolveAreFollowedAndDeleted)
{
    TCaDigitizerShape* window = AddBare<TRecalcComponent>(Sheet, "窗");
    TCaBaseParasiticPoint* point = Hang(window, 3000);
    // The host's list as a copy leaves it: every path pending.
    auto copy = kvld::MakeObject<TCaParasiticPointList>();
    copy->SetOwner(Wall);
    copy->AddIDPath(point->GetIDPath());
    TCaParasiticPointList* list = Wall->GetParasiticPointList();
    list->Assign(copy.get());
    ASSERT_EQ(list->GetItemCount(), 0);
    ASSERT_EQ(list->GetPendingCount(), 1);

    // The only entry is pending at this moment, so the window can reach 4000 only if pending paths
    // are followed as well.
    MoveWallEnd(2000);
    EXPECT_DOUBLE_EQ(point->GetX(), 4000);

    // Deleting the end must also clear the entry that was assigned as pending. A path left behind
    // would keep GetCount above 0.
    Wall->OnHostVertexDeleted(Vertex(0));
    EXPECT_FALSE(Holds(Sheet, window));
    EXPECT_EQ(list->GetCount(), 0);
}

} // namespace

TEST_F(ParasiticTest, AWaterStopBandTakesItsHostWallsThicknessAsItsSectionWidth)
{
    ComponentOf(Wall)->WallThickness = "240";
    TCaDigitizerShape* band = AddBare<TRecalcComponent>(Sheet, "止水素砼带");
    EXPECT_FALSE(band->ApplyHostWallThickness()) << "no host yet";
    // The band needs a hosted point before it has a wall to ask, which is why the same call was
    // refused above.
    Hang(band, 1000);
    Hang(band, 5000);
    EXPECT_TRUE(band->ApplyHostWallThickness());
    EXPECT_EQ(ComponentOf(band)->SectionWidth, 240);

    // The last character is the letter O, not a zero. The text is no number, yet the call still
    // succeeds and writes 0 over the earlier 240.
    ComponentOf(Wall)->WallThickness = "24O";
    EXPECT_TRUE(band->ApplyHostWallThickness());
    EXPECT_EQ(ComponentOf(band)->SectionWidth, 0) << "a thickness that is no number counts 0";

    ComponentOf(band)->SectionAnswer = 0;
    EXPECT_FALSE(band->ApplyHostWallThickness()) << "a sheet component without a section";

    TCaDigitizerShape* window = AddBare<TRecalcComponent>(Sheet, "窗");
    Hang(window, 3000);
    EXPECT_FALSE(window->ApplyHostWallThickness());
    EXPECT_EQ(ComponentOf(window)->SectionWidth, -1) << "only a water-stop band takes the thickness";
}
