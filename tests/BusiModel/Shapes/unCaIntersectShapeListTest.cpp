/*
 * Exercises the list of neighbours that each digitizer shape keeps, and the queries that walk it.
 * Links made through a shape are recorded on both sides, and an entry is stored as an ID path, so
 * it outlives the neighbour it names and then resolves to null. The tests build sheets and shapes,
 * link them, and compare what saving, sorting, slab removal and the collecting queries make of the
 * links. Several expected results depend on the order of linking, because the collecting queries
 * run from the last entry to the first; reordering the set-up changes them.
 */
#include "BusiModel/Shapes/unCaIntersectShapeList.h"

#include "Platform/Core/kvldErrors.h"
#include "ShapeTestSupport.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::test::TElementHolder;
using kvld::test::TPlainList;
using kvld::test::TTestFloorSheet;
using kvld::test::Written;

using IntersectFixture = kvld::test::FloorWorldTest;

TEST_F(IntersectFixture, AddingAndRemovingActsBothWays)
{
    TTestFloorSheet* sheet = AddSheet("1");
    TCaDigitizerShape* a = AddShape(sheet, "现浇板", 0, 0, 10, 10);
    TCaDigitizerShape* b = AddShape(sheet, "砼墙", 0, 0, 1, 1);
    TCaDigitizerShape* c = AddShape(sheet, "砼柱", 0, 0, 1, 1);
    TCaIntersectShapeList* list = a->GetIntersectShapes();

    // AddShape answers the index of the new entry, or -1 when it declines. Null and objects that
    // are no digitizer shape are caller errors and throw instead.
    EXPECT_EQ(list->AddShape(a), -1); // its own owner
    EXPECT_EQ(list->AddShape(b), 0);
    EXPECT_EQ(list->AddShape(b), -1); // held already
    EXPECT_THROW(list->AddShape(nullptr), kvld::Exception);
    EXPECT_THROW(list->AddShape(sheet), kvld::Exception);
    list->RemoveShape(b);

    a->AddIntersectShape(b);
    a->AddIntersectShape(c);
    EXPECT_EQ(b->GetIntersectShapes()->IndexOfShape(a), 0);
    EXPECT_EQ(list->GetShape(1), c);
    // The entries are b at 0 and c at 1, so index 2 is one past the end; that gives null, not an
    // exception.
    EXPECT_EQ(list->GetShape(2), nullptr);
    a->RemoveIntersectShape(b);
    EXPECT_EQ(list->IndexOfShape(b), -1);
    EXPECT_EQ(b->GetIntersectShapes()->GetCount(), 0);

    // A neighbour freed meanwhile leaves a dead entry that clearing drops.
    a->AddIntersectShape(b);
    sheet->Remove(c);
    // After b was unlinked and linked again the entries are c, b. Freeing c does not shrink the
    // list, so the count stays 2 while entry 0 resolves to null: callers looping by index must
    // test for null.
    EXPECT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->GetShape(0), nullptr);
    a->ClearIntersectShapes();
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_EQ(b->GetIntersectShapes()->GetCount(), 0); // no back reference left
}

TEST_F(IntersectFixture, ListElementRoundTripsAndItemsNeedTheirPath)
{
    TTestFloorSheet* sheet = AddSheet("1");
    TCaDigitizerShape* a = AddShape(sheet, "现浇板", 0, 0, 10, 10);
    TCaDigitizerShape* b = AddShape(sheet, "砼墙", 0, 0, 1, 1);
    EXPECT_EQ(Written(*a->GetIntersectShapes()), "<ISSL></ISSL>");
    a->AddIntersectShape(b);
    const std::string list = Written(*a->GetIntersectShapes());
    EXPECT_EQ(list, "<ISSL><Item IDPATH=\"" + b->GetIDPath() + "\"/></ISSL>");

    // Inside the Shape element, after the parasitic items.
    const std::string shape = Written(*a);
    EXPECT_NE(shape.find(list + "<SlopeBoardData"), std::string::npos) << shape;
    // The copy stands on no sheet. Its list still round-trips because reading keeps the paths and
    // needs no live neighbours.
    auto copy = kvld::MakeObject<TCaDigitizerShape>();
    TElementHolder holder(*copy, "Shape");
    std::string error;
    ASSERT_TRUE(holder.Read(shape, &error)) << error;
    EXPECT_EQ(Written(*copy->GetIntersectShapes()), list);
    // The graphic's first child is the floor polygon list.
    EXPECT_NE(Written(*copy).find("DGC=\"4278222592\"><FMPList><MPList><MP"), std::string::npos) << Written(*copy);

    auto bad = kvld::MakeObject<TCaIntersectShapeList>();
    TElementHolder badHolder(*bad, "ISSL");
    // An Item without its IDPATH makes the whole read fail rather than being skipped.
    EXPECT_FALSE(badHolder.Read(R"(<ISSL><Item/></ISSL>)"));
}

TEST_F(IntersectFixture, FloorsAreSharedByTheSheetsFloorRanges)
{
    struct Case {
        const char* A;
        const char* B;
        bool Shared;
    };
    // Sharing goes by the floors named: "1-3" and "3" meet on 3, and "B2-1" runs up through B1.
    // "B2-B1" stops below 1, and an empty range meets nothing.
    const Case cases[] = {
        {"1", "1", true}, {"1-3", "3", true}, {"1-3", "4,5", false}, {"B2-1", "B1", true}, {"B2-B1", "1", false}, {"", "1", false},
    };
    for (const Case& c : cases) {
        TCaDigitizerShape* a = AddShape(AddSheet(c.A), "现浇板", 0, 0, 1, 1);
        TCaDigitizerShape* b = AddShape(AddSheet(c.B), "现浇板", 0, 0, 1, 1);
        EXPECT_EQ(a->SharesFloorWith(b), c.Shared) << c.A << " / " << c.B;
        EXPECT_EQ(b->SharesFloorWith(a), c.Shared) << c.A << " / " << c.B;
    }
    // A shape on no sheet has no floors, so the answer is false rather than an error.
    auto loose = kvld::MakeObject<TCaDigitizerShape>();
    EXPECT_FALSE(loose->SharesFloorWith(AddShape(AddSheet("1"), "现浇板", 0, 0, 1, 1)));
}

TEST_F(IntersectFixture, RemovingASlabRemovesItsSteelOnTheSameFloor)
{
    TTestFloorSheet* first = AddSheet("1");
    TTestFloorSheet* second = AddSheet("2");
    TCaDigitizerShape* slab = AddShape(first, "现浇板", 0, 0, 6000, 4000);
    // Each bar varies one condition against the slab of 6000 by 4000: otherFloor has the same
    // rectangle on another sheet, offSlab starts at 7000, beyond the slab's edge, and negative
    // lies on the slab but is of a kind that stays. The spanning bar runs from 5000 to 8000, so
    // only part of it is over the slab.
    TCaDigitizerShape* onSlab = AddShape(first, "板受力筋", 100, 100, 2000, 300);
    TCaDigitizerShape* otherFloor = AddShape(second, "板受力筋", 100, 100, 2000, 300);
    TCaDigitizerShape* offSlab = AddShape(first, "板受力筋", 7000, 100, 9000, 300);
    TCaDigitizerShape* spanning = AddShape(first, "跨板受力筋", 5000, 100, 8000, 300);
    TCaDigitizerShape* negative = AddShape(first, "板负筋", 100, 100, 2000, 300);
    for (TCaDigitizerShape* steel : {onSlab, otherFloor, offSlab, spanning, negative})
        slab->AddIntersectShape(steel);
    // The spanning steel's own polygon lies off the slab: its vertices decide.
    spanning->GetMultiPolygonList()->Clear();

    // Called while the slab still has its outline and links, which decide what goes with it.
    // Afterwards onSlab and spanning are only looked up by address and must not be dereferenced,
    // as leaving the sheet can free them.
    slab->BeforeRemove(first);
    EXPECT_FALSE(Holds(first, onSlab));
    EXPECT_FALSE(Holds(first, spanning));
    EXPECT_TRUE(Holds(second, otherFloor));
    EXPECT_TRUE(Holds(first, offSlab));
    EXPECT_TRUE(Holds(first, negative));
    EXPECT_EQ(slab->GetIntersectShapes()->GetCount(), 0);
    for (TCaDigitizerShape* kept : {otherFloor, offSlab, negative})
        EXPECT_EQ(kept->GetIntersectShapes()->IndexOfShape(slab), -1);
}

TEST_F(IntersectFixture, SortFollowsTheSortOrderThenThePlaceInTheList)
{
    TTestFloorSheet* sheet = AddSheet("1");
    TCaDigitizerShape* a = AddShape(sheet, "现浇板", 0, 0, 1, 1);
    TCaDigitizerShape* b = AddShape(sheet, "砼墙", 0, 0, 1, 1);
    TCaDigitizerShape* c = AddShape(sheet, "砼柱", 0, 0, 1, 1);
    TCaDigitizerShape* gone = AddShape(sheet, "砼柱", 0, 0, 1, 1);
    a->AddIntersectShape(gone);
    a->AddIntersectShape(c);
    a->AddIntersectShape(b);
    // Copied before the removal, because afterwards the shape can no longer be asked for its path.
    // It is entry 0 since gone was linked first.
    const std::string deadPath(a->GetIntersectShapes()->GetPath(0));
    sheet->Remove(gone);
    a->GetIntersectShapes()->Sort(); // equal orders: by place in the sheet, the dead entry last
    // Reads paths rather than shapes, so that the dead entry can be told apart too; as a shape it
    // would only be null.
    const auto order = [&] {
        TCaIntersectShapeList& list = *a->GetIntersectShapes();
        std::vector<std::string> paths;
        for (int i = 0; i < list.GetCount(); ++i)
            paths.emplace_back(list.GetPath(i));
        return paths;
    };
    const std::vector<std::string> sorted{b->GetIDPath(), c->GetIDPath(), deadPath};
    EXPECT_EQ(order(), sorted);
    // In order already, it stays; a shape appended out of order goes to its place.
    a->GetIntersectShapes()->Sort();
    EXPECT_EQ(order(), sorted);
    TCaDigitizerShape* later = AddShape(sheet, "砼墙", 0, 0, 1, 1);
    a->AddIntersectShape(later);
    // Before this the entries are b, c, dead, later. The new shape stands last on the sheet but
    // still goes ahead of the dead entry.
    a->GetIntersectShapes()->Sort();
    EXPECT_EQ(order(), (std::vector<std::string>{b->GetIDPath(), c->GetIDPath(), later->GetIDPath(), deadPath}));
}

} // namespace

namespace {

using kvld::test::named::TCaShapeLineArea;

// Gives a shape the category that the collecting queries look at and, on request, the line-area
// graphic. The shape's component must be a TTestComponent2, because the cast result is used
// without a test. Returns Shape so that the call can wrap AddShape.
TCaDigitizerShape* Kind(TCaDigitizerShape* Shape, const char* Category, bool LineArea = false)
{
    dynamic_cast<kvld::test::TTestComponent2*>(Shape->GetPrjComponent())->Category = Category;
    if (LineArea)
        Shape->SetGraphicClass(kvld::GraphicClassOf<TCaShapeLineArea>());
    return Shape;
}

TEST_F(IntersectFixture, NeighbourCollectionsFollowFloorsKindsAndPillars)
{
    TTestFloorSheet* first = AddSheet("1");
    TTestFloorSheet* second = AddSheet("2");
    TCaDigitizerShape* wall = Kind(AddShape(first, "砼墙", 0, 0, 6000, 200), "墙", true);
    TCaDigitizerShape* slab = Kind(AddShape(first, "现浇板", 0, 0, 6000, 4000), "板");
    TCaDigitizerShape* otherFloorWall = Kind(AddShape(second, "砖墙", 0, 0, 6000, 200), "墙", true);
    TCaDigitizerShape* pillar = Kind(AddShape(first, "端柱", 0, 0, 400, 400), "柱");
    TCaDigitizerShape* farWall = Kind(AddShape(first, "填充墙", 0, 0, 200, 3000), "墙", true);
    TCaDigitizerShape* plainWall = Kind(AddShape(first, "砼墙", 0, 0, 200, 3000), "墙"); // no line-area graphic
    TCaDigitizerShape* gone = AddShape(first, "现浇板", 0, 0, 1, 1);
    for (TCaDigitizerShape* other : {slab, otherFloorWall, pillar, plainWall, gone})
        wall->AddIntersectShape(other);
    pillar->AddIntersectShape(farWall);
    first->Remove(gone); // a dead entry
    // Counts the dead entry as well, so the 4 further down proves that collecting dropped it.
    ASSERT_EQ(wall->GetIntersectShapes()->GetCount(), 5);

    std::vector<TCaDigitizerShape*> sameFloor;
    wall->CollectSameFloorIntersecting(sameFloor);
    // Linked as slab, otherFloorWall, pillar, plainWall, and read backwards without the wall on
    // the other sheet.
    EXPECT_EQ(sameFloor, (std::vector<TCaDigitizerShape*>{plainWall, pillar, slab}));
    EXPECT_EQ(wall->GetIntersectShapes()->GetCount(), 4); // the dead entry went

    std::vector<TCaDigitizerShape*> walls;
    slab->AddIntersectShape(pillar);
    slab->AddIntersectShape(wall);
    slab->CollectConnectedWalls(walls);
    // The slab has no link to farWall; it is reached through the pillar, whose entries are wall,
    // farWall. Read backwards they give farWall, then wall. The slab's own link to wall comes
    // after that and adds no second copy.
    EXPECT_EQ(walls, (std::vector<TCaDigitizerShape*>{farWall, wall})); // from the last entry (the pillar) back

    std::vector<TCaDigitizerShape*> slabs;
    wall->CollectIntersectingSlabs(slabs);
    EXPECT_EQ(slabs, (std::vector<TCaDigitizerShape*>{slab}));
    std::vector<TObject*> components;
    wall->CollectIntersectingComponents(components);
    // One for each entry left. This query does not filter by floor: the wall on the second sheet
    // is among the four.
    EXPECT_EQ(components.size(), 4u);
    EXPECT_TRUE(wall->HasEndPillar());
    EXPECT_FALSE(slab->HasEndPillar()); // not a 砼墙
}

TEST_F(IntersectFixture, PointQueriesAskPillarsForHitsAndAreasForTheirOutline)
{
    TTestFloorSheet* sheet = AddSheet("1");
    TCaDigitizerShape* wall = Kind(AddShape(sheet, "砼墙", 0, 0, 6000, 200), "墙", true);
    TCaDigitizerShape* pillar = Kind(AddShape(sheet, "框架柱", 0, 0, 400, 400), "柱");
    TCaDigitizerShape* slab = Kind(AddShape(sheet, "现浇板", 1000, -500, 3000, 500), "板");
    TCaDigitizerShape* room = AddShape(sheet, "房间", 1000, -500, 3000, 500);
    room->SetGraphicClass(kvld::GraphicClassOf<kvld::test::named::TCaShapeArea>());
    TCaDigitizerShape* beam = Kind(AddShape(sheet, "框架梁", 2000, -100, 4000, 100), "梁", true);
    for (TCaDigitizerShape* other : {pillar, slab, room, beam})
        wall->AddIntersectShape(other);

    struct THit { double X, Y, Scale; bool Pillar; };
    // Only the neighbourhood of a pillar's corner counts, so its middle (200, 200) is no hit. The
    // reach grows as the scale shrinks: 5 off the corner (400, 400) is a hit at scale 1 and 20 off
    // is not, but at scale 0.5 those 20 are within reach.
    for (const THit& hit : {THit{0, 0, 1, true}, THit{405, 400, 1, true}, THit{200, 200, 1, false},
                            THit{1000, 500, 1, false} /* a slab's vertex */, THit{420, 400, 1, false}, THit{420, 400, 0.5, true}})
        EXPECT_EQ(wall->HasPillarAtPoint(hit.X, hit.Y, hit.Scale), hit.Pillar) << hit.X << ", " << hit.Y;

    std::vector<TCaDigitizerShape*> holding;
    EXPECT_TRUE(wall->CollectShapesContainingPoint(2500, 0, 1, holding));
    // Pillar aside, three neighbours cover (2500, 0). The slab has the same rectangle as the room,
    // so the graphic alone makes the difference.
    EXPECT_EQ(holding, (std::vector<TCaDigitizerShape*>{beam, room})); // the slab's graphic is neither kind
    holding.clear();
    EXPECT_TRUE(wall->CollectShapesContainingPoint(1000, 500, 1, holding)); // on the outline counts
    EXPECT_EQ(holding, (std::vector<TCaDigitizerShape*>{room}));
    holding.clear();
    // The wall's own rectangle reaches x = 6000 and has this point on its edge, yet the answer is
    // false: only neighbours are asked, not the shape itself.
    EXPECT_FALSE(wall->CollectShapesContainingPoint(5000, 0, 1, holding));
    EXPECT_TRUE(holding.empty());
}

TEST_F(IntersectFixture, SecondaryBeamsKeepTheWiderOfTwoParallelOnesThatMeet)
{
    TTestFloorSheet* first = AddSheet("1");
    TTestFloorSheet* second = AddSheet("2");
    const auto beam = [](TCaDigitizerShape* Shape, const char* SubClass, double Width) {
        auto* component = dynamic_cast<kvld::test::TTestComponent2*>(Shape->GetPrjComponent());
        component->Category = "梁";
        component->SubClass = SubClass;
        component->LineWidth = Width;
        return Shape;
    };
    TCaDigitizerShape* slab = AddShape(first, "现浇板", 0, 0, 6000, 6000);
    TCaDigitizerShape* narrow = beam(AddShape(first, "", 1000, 0, 1200, 6000), "非框架梁", 200); // first to last vertical
    TCaDigitizerShape* wide = beam(AddShape(first, "", 1100, 0, 1400, 6000), "非框架梁", 300);
    // Starts without a rectangle and gets two vertices by hand, so that it runs horizontally, at
    // right angles to the other beams.
    TCaDigitizerShape* crossing = beam(AddBare<kvld::test::TTestComponent2>(first, ""), "非框架梁", 400);
    crossing->AddPoint(nullptr, 0, 3000);
    crossing->AddPoint(nullptr, 6000, 3000);
    TCaDigitizerShape* loner = beam(AddShape(first, "", 5000, 0, 5100, 6000), "非框架梁", 100);
    TCaDigitizerShape* frame = beam(AddShape(first, "", 3000, 0, 3300, 6000), "框架梁", 300);
    TCaDigitizerShape* upstairs = beam(AddShape(second, "", 2000, 0, 2200, 6000), "非框架梁", 200);
    for (TCaDigitizerShape* other : {narrow, wide, crossing, loner, frame, upstairs})
        slab->AddIntersectShape(other);
    // Beams compete only where they are linked to each other. The loner is parallel to narrow but
    // has no such link, so it stays although it is only 100 wide.
    narrow->AddIntersectShape(wide);
    narrow->AddIntersectShape(crossing);

    std::vector<TCaDigitizerShape*> beams;
    slab->CollectSecondaryBeams(beams);
    // Read from the last link back, upstairs drops out by floor and frame by subclass. Then
    // narrow, 200 wide, gives way to the parallel wide with 300; crossing, at 400, is wider still
    // but not parallel.
    EXPECT_EQ(beams, (std::vector<TCaDigitizerShape*>{loner, crossing, wide})); // narrow loses to wide, not to crossing

    dynamic_cast<kvld::test::TTestComponent2*>(narrow->GetPrjComponent())->LineWidth = 500;
    beams.clear();
    slab->CollectSecondaryBeams(beams);
    // Now 500 beats 300. The winner is put at the loser's position instead of being appended, so
    // the order of the others holds.
    EXPECT_EQ(beams, (std::vector<TCaDigitizerShape*>{loner, crossing, narrow})); // takes wide's place
    // The vector is deliberately not cleared: collecting into one that already holds the beams
    // must not add them again.
    slab->CollectSecondaryBeams(beams);
    EXPECT_EQ(beams.size(), 3u); // each once
}

} // namespace
