// A drawing sheet as the recalculation of neighbours sees it: its related
// sheets across the building storeys, its plan shapes, and the renewal of a
// shape's intersections among the shapes of its floor.
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/BluePrint/kvldSheetFloorsKept.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Shapes/unCaIntersectShapeList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using kvld::test::AddRectShape;

// Fixture for the sheet tests: every test gets a fresh project, so sheets, storeys and links never
// carry over from one test to another.
struct BluePrintRecalc : ::testing::Test {
    std::unique_ptr<TCaProject> Project = kvld::MakeObject<TCaProject>();

    // Storeys "0" (foundation) to "4".
    BluePrintRecalc()
    {
        // The default storeys are "0" and "1"; the loop appends the other three behind them in
        // rising order. Tests that speak of the storey below or above rely on this sequence.
        Project->CreateDefaultFloors();
        TCaBuildingFloorList& storeys = *Project->GetBuildingFloorList();
        for (const char* floorNo : {"2", "3", "4"}) {
            auto storey = kvld::MakeObject<TCaBuildingFloor>();
            // The storey knows its list before it is added, and release() ends the unique_ptr's
            // hold so that this constructor doesn't free what the list now keeps.
            storey->SetOwner(&storeys);
            storey->SetFloorNo(floorNo);
            storey->SetName(std::string(floorNo) + "层");
            storeys.Add(storey.release());
        }
    }
    TCaBluePrint* AddSheet(const char* Floors) { return kvld::test::AddFloorSheet(*Project, Floors); }
    // Turns sheets into their names so that a failed comparison prints readable text. Each entry
    // must really be a sheet, since the result of the cast is used without a test for null.
    static std::vector<std::string> Names(const std::vector<TObject*>& Sheets)
    {
        std::vector<std::string> names;
        for (TObject* sheet : Sheets)
            names.push_back(dynamic_cast<TCaBluePrint*>(sheet)->GetName());
        return names;
    }
    // Copies a shape's links in the order they are stored. Tests that care about that order
    // compare directly; where it doesn't matter they sort both sides first.
    static std::vector<TCaDigitizerShape*> Intersecting(TCaDigitizerShape* Shape)
    {
        std::vector<TCaDigitizerShape*> shapes;
        for (int i = 0; i < Shape->GetIntersectShapes()->GetCount(); ++i)
            shapes.push_back(Shape->GetIntersectShapes()->GetShape(i));
        return shapes;
    }
};

// The foundation sheet reaches, besides the sheets of its own floor, every
// sheet that maps the storey standing on it, whatever that sheet's floor name.
TEST_F(BluePrintRecalc, TheFoundationSheetAlsoReachesTheSheetsMappingTheStoreyAboveIt)
{
    Project->SetName("工程");
    TCaFloor* upper = Project->GetCompTypeList().GetFloorList().AddNewFloor();
    upper->SetFloorNo("1");
    TCaFloor* higher = Project->GetCompTypeList().GetFloorList().AddNewFloor();
    higher->SetFloorNo("3");
    // Sheets are named here by the floors text they are given, while the floors they map are added
    // separately. The sheet "3" maps floor "1", and the sheet "4" maps floor "3", so name and map
    // disagree on purpose.
    TCaBluePrint* foundation = AddSheet("0");
    TCaBluePrint* range = AddSheet("0-2");
    TCaBluePrint* mapsUpper = AddSheet("3");
    mapsUpper->GetMapToFloor()->AddFloor(*upper);
    TCaBluePrint* mapsHigher = AddSheet("4");
    mapsHigher->GetMapToFloor()->AddFloor(*higher);
    TCaBluePrint* unnamed = AddSheet("");
    TCaBluePrint* alsoUnnamed = AddSheet("");

    // For the foundation sheet the building floor number is that of the storey above, "1" rather
    // than "0". It equals the number of the floor that sheet "3" maps, which brings that sheet in;
    // sheet "4" maps floor "3" and stays out.
    EXPECT_EQ(foundation->GetBuildingFloorNo(), "1");
    // Starts with a sheet that doesn't belong in the answer, so the comparison also proves that
    // the call replaces earlier contents. The same vector is then reused for every following call.
    std::vector<TCaBluePrint*> found{unnamed};
    foundation->GetSameFloorBluePrintsEx(found);
    EXPECT_EQ(found, (std::vector<TCaBluePrint*>{foundation, range, mapsUpper}));
    foundation->GetSameFloorBluePrints(found);
    EXPECT_EQ(found, (std::vector<TCaBluePrint*>{foundation, range})) << "the plain list stays on its floor";
    range->GetSameFloorBluePrintsEx(found);
    EXPECT_EQ(found, (std::vector<TCaBluePrint*>{foundation, range})) << "only the foundation reaches upwards";
    unnamed->GetSameFloorBluePrintsEx(found);
    EXPECT_EQ(found, (std::vector<TCaBluePrint*>{unnamed, alsoUnnamed})) << "sheets of no floor are alike";

    // Has a floor name but no project, hence no storeys and no sheet list to search; the answer
    // doesn't even hold the sheet itself.
    TCaBluePrint loose;
    loose.SetFloorName("0");
    EXPECT_EQ(loose.GetBuildingFloorNo(), "") << "off a project";
    loose.GetSameFloorBluePrintsEx(found);
    EXPECT_TRUE(found.empty());
}

TEST_F(BluePrintRecalc, RelatedSheetsReachOneStoreyBelowAndAboveInStoreyOrder)
{
    using TNames = std::vector<std::string>;
    // Added out of storey order, with the range sheet last, so the expected order can't be
    // mistaken for the order of the sheet list.
    AddSheet("4");
    AddSheet("3");
    AddSheet("1");
    AddSheet("0");
    AddSheet("2");
    AddSheet("");
    AddSheet("1-2");
    struct TCase {
        const char* FFloors;
        TNames FRelated;
    };
    // Each case widens the sheet's own floors by one storey on either side. "2" covers 1 to 3;
    // "1-2" covers 0 to 3 and leaves out only "4" and the unnamed sheet; "0" and "4" have a
    // neighbour on one side. A range sorts by its lowest storey, after the single sheet of that
    // storey: "1", "1-2", "2".
    for (const TCase& c : {TCase{"2", {"1", "1-2", "2", "3"}}, TCase{"0", {"0", "1", "1-2"}},
                           TCase{"4", {"3", "4"}}, TCase{"1-2", {"0", "1", "1-2", "2", "3"}}}) {
        // Looks the sheet up by name, which equals the floors text it was added with. The
        // assertion stops the test before a null sheet is used.
        TCaBluePrint* sheet = nullptr;
        for (int i = 0; i < Project->GetBluePrintList()->GetCount(); ++i)
            if (Project->GetBluePrintList()->EntryAt(i)->GetName() == c.FFloors)
                sheet = Project->GetBluePrintList()->EntryAt(i);
        ASSERT_NE(sheet, nullptr);
        // Seeded with the sheet itself, while each expected list names it once, so an entry
        // already present must not come out twice.
        std::vector<TObject*> related{sheet};
        sheet->CollectRelatedSheets(related);
        EXPECT_EQ(Names(related), c.FRelated) << c.FFloors;
    }
    std::vector<TObject*> none;
    // Index 5 is the sheet added with an empty floors text, the sixth AddSheet call above.
    // Reordering those calls would make this test a different sheet.
    Project->GetBluePrintList()->EntryAt(5)->CollectRelatedSheets(none);
    EXPECT_TRUE(none.empty()) << "a sheet mapped to no floor";
}

TEST_F(BluePrintRecalc, APlainSheetRelatesOnlyToItsOwnFloorNumberText)
{
    // A list of its own, outside the fixture's project, so its sheets have no building storeys to
    // look neighbours up in.
    auto sheets = kvld::MakeObject<TCaBluePrintList>();
    auto* a = kvld::NewObject<TCaBluePrint>();
    auto* b = kvld::NewObject<TCaBluePrint>();
    for (TCaBluePrint* sheet : {a, b}) {
        sheet->SetOwner(sheets.get());
        sheets->Add(sheet);
    }
    // "3" and "2" are adjacent, and in the project above sheet "2" does reach sheet "3". Here the
    // numbers are compared as text, so b stays out.
    a->GetMapToFloor()->SetFloorNo("3");
    b->GetMapToFloor()->SetFloorNo("2");
    std::vector<TObject*> related;
    a->CollectRelatedSheets(related);
    EXPECT_EQ(related, std::vector<TObject*>{a}) << "without building storeys nothing widens the range";
}

TEST_F(BluePrintRecalc, PlanShapesComeInListOrder)
{
    TCaBluePrint* sheet = AddSheet("1");
    std::vector<TCaDigitizerShape*> shapes;
    sheet->CollectPlanShapes(shapes);
    EXPECT_TRUE(shapes.empty());
    // Both rectangles have the same corners, so nothing but their place in the list can decide the
    // order.
    TCaDigitizerShape* first = AddRectShape(*sheet, "a", 0, 0, 1, 1);
    TCaDigitizerShape* second = AddRectShape(*sheet, "b", 0, 0, 1, 1);
    sheet->CollectPlanShapes(shapes);
    EXPECT_EQ(shapes, (std::vector{first, second}));
}

TEST_F(BluePrintRecalc, AShapesIntersectionsAreRenewedAmongTheTouchingShapesOfItsFloor)
{
    TCaBluePrint* sheet = AddSheet("1");
    TCaBluePrint* sameFloor = AddSheet("1");
    TCaBluePrint* upper = AddSheet("2");
    // The shape covers 0 to 100 both ways. "c" overlaps it from 50 on; "t" lies on another sheet
    // of floor "1" and shares just the edge X = 100; "u" has the very same corners but is on floor
    // "2"; "far" doesn't reach it.
    TCaDigitizerShape* shape = AddRectShape(*sheet, "s", 0, 0, 100, 100);
    TCaDigitizerShape* crossing = AddRectShape(*sheet, "c", 50, 50, 200, 200);
    TCaDigitizerShape* apart = AddRectShape(*sheet, "far", 1000, 1000, 1100, 1100);
    TCaDigitizerShape* touching = AddRectShape(*sameFloor, "t", 100, 0, 300, 100);
    TCaDigitizerShape* above = AddRectShape(*upper, "u", 0, 0, 100, 100);
    // A stale link to a shape that doesn't touch. The renewal must drop it, not merely add the
    // right ones.
    shape->AddIntersectShape(apart);

    sheet->RecalcShapeIntersections(shape);
    std::vector<TCaDigitizerShape*> found = Intersecting(shape);
    // Sorted by address purely to make the two vectors comparable, as the order between sheets
    // isn't part of what is checked.
    std::sort(found.begin(), found.end());
    std::vector<TCaDigitizerShape*> expected{crossing, touching};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
    EXPECT_EQ(Intersecting(crossing), std::vector{shape}) << "links are kept both ways";
    EXPECT_TRUE(Intersecting(above).empty());

    // The stale link is put back, giving three with "c" and "t". Neither call below may touch it:
    // the upper sheet doesn't hold this shape, and a null shape is accepted and ignored.
    shape->AddIntersectShape(apart);
    upper->RecalcShapeIntersections(shape);
    sameFloor->RecalcShapeIntersections(nullptr);
    EXPECT_EQ(Intersecting(shape).size(), 3U) << "a sheet renews only its own shapes";
}

// The sheet's step of the project's recalculation links its touching shapes,
// with or without a floor name, and keeps the links made before.
TEST_F(BluePrintRecalc, TheSheetsRecalculationLinksItsTouchingShapesAnew)
{
    // Both rounds run in one project, so the unnamed sheet is recalculated beside the sheet "1"
    // that has shapes at the same coordinates. The expected links show that it doesn't pick those
    // up.
    for (const char* floors : {"1", ""}) {
        SCOPED_TRACE(floors);
        TCaBluePrint* sheet = AddSheet(floors);
        TCaDigitizerShape* shape = AddRectShape(*sheet, "s", 0, 0, 100, 100);
        TCaDigitizerShape* crossing = AddRectShape(*sheet, "c", 50, 50, 200, 200);
        TCaDigitizerShape* apart = AddRectShape(*sheet, "far", 1000, 1000, 1100, 1100);
        TCaDigitizerShape* linked = AddRectShape(*sheet, "l", 2000, 2000, 2100, 2100);
        // Linked by hand although the two lie far apart. Unlike RecalcShapeIntersections, which
        // drops such a link, this step must leave it, and in first place.
        shape->AddIntersectShape(linked);
        ICaBluePrintCalc& calc = *sheet;
        // Run twice to show that repeating the step doesn't add the same link again.
        calc.Recalculate();
        calc.Recalculate();
        EXPECT_EQ(Intersecting(shape), (std::vector{linked, crossing}));
        EXPECT_EQ(Intersecting(crossing), std::vector{shape});
        EXPECT_TRUE(Intersecting(apart).empty());
    }
}

} // namespace

// While the project maker places shapes, each sheet's same-floor list is read
// once and kept; once the scope ends, a sheet mapped anew is seen again.
TEST_F(BluePrintRecalc, SameFloorSheetsKeptForAScopeAreThoseReadAndEndWithIt)
{
    TCaBluePrint* first = AddSheet("1");
    TCaBluePrint* range = AddSheet("1-2");
    TCaBluePrint* second = AddSheet("2");
    TCaBluePrint* moved = AddSheet("3");
    // Fills a new vector at each call, so no result can lean on an earlier one.
    const auto sameFloor = [](TCaBluePrint* Sheet) {
        std::vector<TCaBluePrint*> found;
        Sheet->GetSameFloorBluePrints(found);
        return found;
    };
    // Read before the scope opens, so these are the answers without keeping, against which the
    // kept ones are compared.
    const std::vector<std::vector<TCaBluePrint*>> plain{sameFloor(first), sameFloor(range), sameFloor(second),
                                                        sameFloor(moved)};
    EXPECT_EQ(plain[0], (std::vector<TCaBluePrint*>{first, range}));
    {
        // Keeping lasts as long as this object lives, hence the braces around it. No floor name is
        // changed inside them.
        kvld::TSheetFloorsKept kept;
        // The first round makes each list be read; the second asks again and must get equal lists,
        // including for the range sheet, which belongs to two floors.
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(sameFloor(first), plain[0]) << round;
            EXPECT_EQ(sameFloor(range), plain[1]) << round;
            EXPECT_EQ(sameFloor(second), plain[2]) << round;
            EXPECT_EQ(sameFloor(moved), plain[3]) << round;
        }
    }
    // Changed from "3" to "2" after the scope. Had a kept list survived, moved would still stand
    // alone and second would not see it.
    moved->SetFloorName("2");
    // Results follow the order of the sheet list, whichever sheet asks: range, second, then moved.
    EXPECT_EQ(sameFloor(moved), (std::vector<TCaBluePrint*>{range, second, moved}));
    EXPECT_EQ(sameFloor(second), (std::vector<TCaBluePrint*>{range, second, moved}));
}
