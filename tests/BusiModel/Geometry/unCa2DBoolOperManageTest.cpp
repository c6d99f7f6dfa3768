/*
 * Runs union, intersection, difference and split through the shared manager and compares the
 * areas, polygon counts, holes and loop directions with known answers. Operands reach the manager
 * as single polygons or as lists; the adapter tests look at the step before, where loops are
 * turned into whole-number Clipper paths. The expected values come from hand-worked figures, from
 * a table in a text file and from a cell raster of random rectangles. Each run replaces what the
 * manager's lists held, so a test reads them before it runs the next operation. The last test
 * holds AppendDifference to the output of Execute.
 */
#include "BusiModel/Geometry/unCa2DBoolOperManage.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCa2DBoolOperAdapter.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "MultiPolygonTestSupport.h"
#include "support/PolygonText.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using kvld::test::AddRect;
using kvld::test::FillRect;
using kvld::test::HoleCount;

namespace {

constexpr auto kOpUnion = TCa2DBoolOperManage::opUnion;
constexpr auto kOpIntersection = TCa2DBoolOperManage::opIntersection;
constexpr auto kOpDifference = TCa2DBoolOperManage::opDifference;
constexpr auto kOpSplit = TCa2DBoolOperManage::opSplit;

// Positive for a counter-clockwise loop and negative for a clockwise one, which lets the tests
// read a loop's direction from the sign.
double SignedArea(const unCaMultiPolygon::TBoLoop& Loop)
{
    const TArrayGPointF points = Loop.GetPointArray();
    return GetPolygonArea(points.data(), Loop.Count());
}

// Two operands of one square each, given by lower left corner and side: Squares(0, 0, 1000, 500,
// 0, 1000) spans x 0 to 1000 and x 500 to 1500. A() and B() hand out the polygon, FA and FB the
// list around it, so a test can pass either kind of operand. The references end with the struct.
struct Squares {
    TCaMultiPolygonList FA;
    TCaMultiPolygonList FB;
    TCaMultiPolygon& A() { return *FA.GetPolygon(0); }
    TCaMultiPolygon& B() { return *FB.GetPolygon(0); }
    Squares(double AX, double AY, double AS, double BX, double BY, double BS)
    {
        AddRect(FA, AX, AY, AX + AS, AY + AS);
        AddRect(FB, BX, BY, BX + BS, BY + BS);
    }
};

} // namespace

TEST(BoolOperManage, UnionOfOverlappingSquaresIsOneCounterClockwiseRectangle)
{
    // The union spans 1500 by 1000. Both squares have corners on the long sides, at x 500 and x
    // 1000, and the count of four below shows that such collinear points are gone from the
    // outline.
    Squares s(0, 0, 1000, 500, 0, 1000);
    TCa2DBoolOperManage& manage = Get2DBoolOperManage();
    EXPECT_DOUBLE_EQ(manage.Execute(kOpUnion, &s.A(), &s.B()), 1500000);
    ASSERT_EQ(manage.GetResult()->GetCount(), 1);
    const auto& outer = manage.GetResult()->GetPolygon(0)->GetOuterLoop();
    EXPECT_EQ(outer.Count(), 4);
    EXPECT_DOUBLE_EQ(SignedArea(outer), 1500000);
    EXPECT_EQ(manage.GetInsidePart()->GetCount(), 0);
    EXPECT_EQ(manage.GetOutsidePart()->GetCount(), 0);
}

TEST(BoolOperManage, IntersectionOverASharedEdgeOnlyIsEmpty)
{
    // A ends at x 1000, where B begins, so all they share is a line without area, and no polygon
    // may come out of it.
    Squares s(0, 0, 1000, 1000, 0, 1000);
    TCa2DBoolOperManage& manage = Get2DBoolOperManage();
    EXPECT_EQ(manage.Execute(kOpIntersection, &s.A(), &s.B()), 0);
    EXPECT_EQ(manage.GetResult()->GetCount(), 0);
}

TEST(BoolOperManage, DifferenceWithAnInnerSquareGivesARingWithClockwiseHole)
{
    // The inner square takes 500 * 500 = 250000 off 1000000. It touches no side of A, so it has to
    // come back as a hole and not as a notch.
    Squares s(0, 0, 1000, 250, 250, 500);
    TCa2DBoolOperManage& manage = Get2DBoolOperManage();
    EXPECT_DOUBLE_EQ(manage.Execute(kOpDifference, &s.A(), &s.B()), 750000);
    ASSERT_EQ(manage.GetResult()->GetCount(), 1);
    const TCaMultiPolygon& ring = *manage.GetResult()->GetPolygon(0);
    ASSERT_EQ(ring.GetInnerLoopCount(), 1);
    EXPECT_LT(SignedArea(*ring.GetInnerLoop(0)), 0);
    EXPECT_DOUBLE_EQ(ring.GetArea(), 750000);
}

TEST(BoolOperManage, SplitFillsBothPartsAndEmptiesTheResult)
{
    Squares s(0, 0, 1000, 300, 300, 1000);
    TCa2DBoolOperManage& manage = Get2DBoolOperManage();
    manage.Execute(kOpUnion, &s.A(), &s.B()); // leaves a result that the split must clear
    // A split returns the area of both parts together, which is A's own area: the 700 by 700
    // overlap gives 490000 inside and 510000 remains outside.
    EXPECT_DOUBLE_EQ(manage.Execute(kOpSplit, &s.A(), &s.B()), s.A().GetArea());
    EXPECT_EQ(manage.GetResult()->GetCount(), 0);
    EXPECT_DOUBLE_EQ(manage.GetInsidePart()->GetArea(), 700.0 * 700);
    EXPECT_DOUBLE_EQ(manage.GetOutsidePart()->GetArea(), 1e6 - 700.0 * 700);
}

TEST(BoolOperManage, UnknownOperationEmptiesEveryList)
{
    Squares s(0, 0, 1000, 300, 300, 1000);
    TCa2DBoolOperManage& manage = Get2DBoolOperManage();
    manage.Execute(kOpUnion, &s.A(), &s.B());
    // The split leaves both parts filled, which the assertion after it makes sure of; otherwise
    // the empty lists checked after the unknown code 4 would prove nothing.
    manage.Execute(kOpSplit, &s.A(), &s.B());
    ASSERT_GT(manage.GetInsidePart()->GetCount(), 0);
    EXPECT_EQ(manage.Execute(4, &s.A(), &s.B()), 0);
    EXPECT_EQ(manage.GetResult()->GetCount(), 0);
    EXPECT_EQ(manage.GetInsidePart()->GetCount(), 0);
    EXPECT_EQ(manage.GetOutsidePart()->GetCount(), 0);
}

TEST(BoolOperManage, OperandOfAnotherClassGivesNothing)
{
    // A loop is a TObject too, so it compiles as an operand, but it is neither a polygon nor a
    // polygon list. It and a null operand give area 0 and an empty result instead of an error.
    Squares s(0, 0, 1000, 300, 300, 1000);
    unCaMultiPolygon::TBoLoop loop;
    FillRect(loop, 0, 0, 10, 10);
    TCa2DBoolOperManage& manage = Get2DBoolOperManage();
    EXPECT_EQ(manage.Execute(kOpUnion, &s.A(), &loop), 0);
    EXPECT_EQ(manage.Execute(kOpUnion, nullptr, &s.B()), 0);
    EXPECT_EQ(manage.GetResult()->GetCount(), 0);
}

TEST(BoolOperManage, RestoresTheUndoStoresSuspendedFlag)
{
    Squares s(0, 0, 1000, 300, 300, 1000);
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    const bool saved = store.Suspended();
    // Both states are tried, because code that ended by writing one fixed value would still pass
    // for that value. The store is shared by the whole process, so the state found at the start is
    // put back at the end.
    for (const bool flag : {false, true}) {
        store.SetSuspended(flag);
        Get2DBoolOperManage().Execute(kOpUnion, &s.A(), &s.B());
        EXPECT_EQ(store.Suspended(), flag);
    }
    store.SetSuspended(saved);
}

// A deduction must not fail as a whole because one outline of B has collapsed
// to a line: such a loop has no area and is left out, as it is for A.
TEST(BoolOperManage, ShortLoopInBIsLeftOutInsteadOfFailing)
{
    // The square in B covers A from x 500 on and leaves 500 * 1000 = 500000. With the two-point
    // line as the only operand nothing is taken away, and A keeps its 1000000.
    Squares s(0, 0, 1000, 500, 0, 1000);
    TCaMultiPolygon& line = s.FB.AddNew();
    kvld::test::FillLoop(line.GetOuterLoop(), {{0, 0}, {1000, 1000}});
    TCa2DBoolOperManage& manage = Get2DBoolOperManage();
    EXPECT_DOUBLE_EQ(manage.Execute(kOpDifference, &s.A(), &s.FB), 500000);
    EXPECT_DOUBLE_EQ(manage.Execute(kOpDifference, &s.A(), &line), 1000000);
}

// The part of A that lies inside a hole of B survives a difference: dropping it
// would take the island's area off the deduction's result.
TEST(BoolOperManage, DifferenceWithARingKeepsTheIslandInItsHole)
{
    // The ring's outer square is 800 * 800 = 640000 and its hole 400 * 400 = 160000. What remains
    // of A is the frame around the ring and the island in the hole, two separate polygons; the
    // check on index 1 relies on the island coming after the frame.
    TCaMultiPolygonList a;
    AddRect(a, 0, 0, 1000, 1000);
    TCaMultiPolygon ring;
    FillRect(ring.GetOuterLoop(), 100, 100, 900, 900);
    FillRect(ring.AddInnerLoop(), 300, 300, 700, 700);
    TCa2DBoolOperManage& manage = Get2DBoolOperManage();
    EXPECT_DOUBLE_EQ(manage.Execute(kOpDifference, &a, &ring), 1e6 - 640000 + 160000);
    ASSERT_EQ(manage.GetResult()->GetCount(), 2);
    EXPECT_DOUBLE_EQ(manage.GetResult()->GetPolygon(1)->GetArea(), 160000);
}

// Formwork areas are made from perimeters: a result must not run along a stretch
// of edge and back. The library joins the two pieces left of a bar minus three
// teeth (their bottoms on the bar's bottom edge) by such a bridge.
TEST(BoolOperManage, BarMinusThreeTeethGivesTwoPiecesWithoutABridge)
{
    // The bar has 500 * 100 = 50000 and each tooth covers 100 * 100 of it, which leaves 20000 in
    // two squares, x 100 to 200 and x 300 to 400. Their perimeters are 400 each, so a bridge
    // between them would show as a sum above 800 or as one polygon instead of two.
    TCaMultiPolygon bar;
    FillRect(bar.GetOuterLoop(), 0, 0, 500, 100);
    TCaMultiPolygonList teeth;
    for (const double x : {0, 200, 400})
        AddRect(teeth, x, 0, x + 100, 200);
    TCa2DBoolOperManage& manage = Get2DBoolOperManage();
    EXPECT_DOUBLE_EQ(manage.Execute(kOpDifference, &bar, &teeth), 20000);
    const TCaMultiPolygonList& pieces = *manage.GetResult();
    ASSERT_EQ(pieces.GetCount(), 2);
    EXPECT_EQ(pieces.GetPolygon(0)->GetOuterLoop().Count(), 4);
    EXPECT_EQ(pieces.GetPolygon(1)->GetOuterLoop().Count(), 4);
    EXPECT_DOUBLE_EQ(pieces.GetPerimeter(), 800);
    EXPECT_DOUBLE_EQ(pieces.GetArea(), 20000);
}

TEST(BoolOperAdapter, CoordinatesBecomeWholeMillimetresWithNearHalvesAwayFromZero)
{
    TCaMultiPolygon polygon;
    // 0.495 goes up to 1 although it is below one half, while 0.485 goes down to 0, and the
    // negative values mirror this. The rounded triangle runs counter-clockwise already, so the
    // path keeps the order in which the points were added.
    kvld::test::FillLoop(polygon.GetOuterLoop(), {{0.495, -0.495}, {10.5, 2.48}, {0.485, -0.485}});
    ClipperLib::Paths paths;
    ASSERT_TRUE(TCa2DBoolOperAdapter::ToPaths(&polygon, paths));
    ASSERT_EQ(paths.size(), 1u);
    const ClipperLib::Path expected{{1, -1}, {11, 2}, {0, 0}};
    EXPECT_EQ(paths[0], expected);
}

// The conversion takes both coordinates of a point at once, with shortcuts for
// plain fractions: every pairing of whole, plain, near-half, far and undefined
// values answers as RoundToInt does on each coordinate.
TEST(BoolOperAdapter, EveryCoordinateRoundsAsRoundToInt)
{
    // Each value is used as x with every value as y, itself included, so a shortcut taken for one
    // coordinate cannot spoil the other unnoticed. 2147483646.7 lies just under the largest 32-bit
    // integer and 5e9 well beyond it; for these and for the undefined value too, the expected
    // answer is whatever RoundToInt returns.
    const double values[] = {0,     7,     -7,    0.47,  -0.47,     0.485,      -0.485,        0.495,
                             -0.495, 0.5,  -0.5,  0.515, 0.53,      -0.53,      2.48,          2.52,
                             10.5,  -10.5, 123456.25, -123456.75, 2147483646.7, -2147483646.7, 5e9,
                             -5e9,  std::nan("")};
    for (const double x : values)
        for (const double y : values) {
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
            TCaMultiPolygon polygon;
            // Three equal points: no area, so the loop keeps its direction.
            for (int i = 0; i < 3; ++i)
                polygon.GetOuterLoop().AddPoint(x, y);
            ClipperLib::Paths paths;
            ASSERT_TRUE(TCa2DBoolOperAdapter::ToPaths(&polygon, paths));
            ASSERT_EQ(paths.size(), 1u);
            EXPECT_EQ(paths[0][1], ClipperLib::IntPoint(RoundToInt(x), RoundToInt(y)));
        }
}

TEST(BoolOperAdapter, ListPathsRunPolygonAfterPolygonWithTheirHoles)
{
    // Three paths are expected from four loops, since the one-point hole is left out. The second
    // polygon's path must therefore follow directly after the first polygon's remaining hole.
    TCaMultiPolygonList list;
    TCaMultiPolygon& first = AddRect(list, 0, 0, 100, 100);
    FillRect(first.AddInnerLoop(), 10, 10, 20, 20);
    first.AddInnerLoop().AddPoint(1, 1); // a hole of one point has no area
    AddRect(list, 200, 0, 300, 100);
    ClipperLib::Paths paths;
    ASSERT_TRUE(TCa2DBoolOperAdapter::ToPaths(&list, paths));
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[0][0], ClipperLib::IntPoint(0, 0));
    // Turning a loop reverses its points, so the corner that was added last, (10, 20), comes
    // first.
    EXPECT_EQ(paths[1][0], ClipperLib::IntPoint(10, 20)); // turned clockwise
    EXPECT_EQ(paths[2][0], ClipperLib::IntPoint(200, 0));
}

// The non-zero rule sees a point inside an operand by the loops' directions, so
// every outer loop must run counter-clockwise and every hole clockwise, however
// they were drawn.
TEST(BoolOperAdapter, OuterLoopsRunCounterClockwiseAndHolesClockwise)
{
    // The outer loop is drawn clockwise and the first hole counter-clockwise, so both must be
    // turned, while the second hole is clockwise already and must stay. The union with an empty
    // list then returns the polygon's own area, 10000 less two holes of 100.
    TCaMultiPolygon polygon;
    kvld::test::FillLoop(polygon.GetOuterLoop(), {{0, 0}, {0, 100}, {100, 100}, {100, 0}});
    FillRect(polygon.AddInnerLoop(), 10, 10, 20, 20);
    kvld::test::FillLoop(polygon.AddInnerLoop(), {{30, 30}, {30, 40}, {40, 40}, {40, 30}});
    ClipperLib::Paths paths;
    ASSERT_TRUE(TCa2DBoolOperAdapter::ToPaths(&polygon, paths));
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_GT(ClipperLib::Area(paths[0]), 0);
    EXPECT_LT(ClipperLib::Area(paths[1]), 0);
    EXPECT_LT(ClipperLib::Area(paths[2]), 0);
    TCa2DBoolOperManage& manage = Get2DBoolOperManage();
    TCaMultiPolygonList none;
    EXPECT_DOUBLE_EQ(manage.Execute(kOpUnion, &polygon, &none), 10000 - 200);
}

// The direction is found while the points are converted; it must answer as the
// library's own orientation does, also for slivers of almost no area, loops of
// none, and coordinates so far out that the area's terms are rounded.
TEST(BoolOperAdapter, LoopDirectionAgreesWithTheLibraryOnSliversAndFarCoordinates)
{
    // The second and third loops visit the same four points in opposite directions and enclose
    // 1000000 over a length of 2000000, half a millimetre on average. Coordinates of 2000000000
    // give products of 4e18, more than a double can hold exactly. The last loop runs out along a
    // line and back, so its area is zero.
    const std::vector<std::vector<GPointF>> loops{
        {{0, 0}, {100, 0}, {100, 100}},
        {{0, 0}, {1000000, 1}, {2000000, 3}, {1000000, 2}},
        {{0, 0}, {1000000, 2}, {2000000, 3}, {1000000, 1}},
        {{2000000000, 2000000000}, {-2000000000, 2000000001}, {2000000000, 2000000002}},
        {{2000000000, -2000000000}, {-1999999999, 1999999999}, {-2000000000, 2000000000}, {1, 3}},
        {{0, 0}, {10, 0}, {20, 0}, {10, 0}},
    };
    for (const auto& points : loops)
        for (const bool hole : {false, true}) {
            TCaMultiPolygon polygon;
            // Gives the polygon an outer loop with area for the cases that test a hole. When the
            // outer loop itself is under test, it is cleared and refilled below.
            FillRect(polygon.GetOuterLoop(), -2100000000, -2100000000, 2100000000, 2100000000);
            auto& loop = hole ? polygon.AddInnerLoop() : polygon.GetOuterLoop();
            loop.Clear();
            for (const GPointF& p : points)
                loop.AddPoint(p.X, p.Y);
            // The points as drawn, cast without rounding because the coordinates are whole
            // numbers. Comparing them with the converted path shows whether the loop was turned.
            ClipperLib::Path drawn;
            for (const GPointF& p : points)
                drawn.emplace_back(static_cast<ClipperLib::cInt>(p.X), static_cast<ClipperLib::cInt>(p.Y));
            ClipperLib::Paths paths;
            ASSERT_TRUE(TCa2DBoolOperAdapter::ToPaths(&polygon, paths));
            // The loop under test is the only path when it is the outer loop and the second one
            // when it is the hole, so the last path is right in both cases.
            const ClipperLib::Path& converted = paths.back();
            const bool turned = converted != drawn;
            // Orientation is true for a counter-clockwise loop and also for one without area. An
            // outer loop is turned when it is false and a hole when it is true, which is the same
            // as its being equal to the hole flag. The first triangle, counter-clockwise, stays as
            // an outer loop and is turned as a hole.
            EXPECT_EQ(turned, ClipperLib::Orientation(drawn) == hole) << points[1].X << (hole ? " hole" : " outer");
        }
}

// Pieces of one operand that overlap cover the overlap once: it is inside the
// operand. Pieces that do not overlap answer as before.
TEST(BoolOperManage, OverlappingPiecesOfOneOperandCountTheirOverlapOnce)
{
    struct TCase {
        const char* FName;
        std::uint8_t FOperation;
        // Each rectangle is given as left, bottom, right, top.
        std::vector<std::array<double, 4>> FA;
        std::vector<std::array<double, 4>> FB;
        double FArea;
        int FPolygons;
    };
    // The first two slabs share 500 * 500, so they cover 2000000 - 250000 = 1750000. The
    // overlapping deductors together take x 500 to 2000 off the 3000 long slab and leave 1500000
    // in two pieces; the separate ones take 500 each and leave three. The strip crosses both slabs
    // over 1500 * 200 = 300000.
    const TCase cases[] = {
        {"two overlapping slabs", kOpUnion, {{0, 0, 1000, 1000}, {500, 500, 1500, 1500}}, {}, 1750000, 1},
        {"two slabs side by side", kOpUnion, {{0, 0, 1000, 1000}, {2000, 0, 3000, 1000}}, {}, 2000000, 2},
        {"minus two overlapping deductors", kOpDifference, {{0, 0, 3000, 1000}},
         {{500, 0, 1500, 1000}, {1000, 0, 2000, 1000}}, 1500000, 2},
        {"minus two separate deductors", kOpDifference, {{0, 0, 3000, 1000}},
         {{500, 0, 1000, 1000}, {1500, 0, 2000, 1000}}, 2000000, 3},
        {"overlapping slabs by a strip", kOpIntersection, {{0, 0, 1000, 1000}, {500, 0, 1500, 1000}},
         {{0, 400, 1500, 600}}, 300000, 1},
    };
    TCa2DBoolOperManage& manage = Get2DBoolOperManage();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.FName);
        TCaMultiPolygonList a;
        TCaMultiPolygonList b;
        for (const auto& r : c.FA)
            AddRect(a, r[0], r[1], r[2], r[3]);
        for (const auto& r : c.FB)
            AddRect(b, r[0], r[1], r[2], r[3]);
        EXPECT_DOUBLE_EQ(manage.Execute(c.FOperation, &a, &b), c.FArea);
        EXPECT_EQ(manage.GetResult()->GetCount(), c.FPolygons);
        // An overlap counted as outside would show up as a hole.
        EXPECT_EQ(HoleCount(*manage.GetResult()), 0);
    }
}

// ---- Table of polygon pairs (tests/data/boolean_cases.txt) ------------------

namespace {

// One block of the case file: the operands and, for each operation in the order read, its name
// with the expected numbers still as text. The table tests take pointers to the lists and polygons
// in here, so a case must outlive the operands taken from it.
struct TBoolCase {
    std::string FName;
    TCaMultiPolygonList FA;
    TCaMultiPolygonList FB;
    bool FEmptyB = false;
    std::vector<std::pair<std::string, std::vector<std::string>>> FExpected;

    // Hands a lone polygon over as itself and anything else, an empty list included, as the list,
    // so the table exercises both kinds of operand.
    TObject* Operand(TCaMultiPolygonList& List)
    {
        if (List.GetCount() == 1)
            return List.GetPolygon(0);
        return &List;
    }
};

// Reads the rest of a line, either "rect" with four numbers or plain pairs of coordinates: "0 0 10
// 0 10 10" makes three points. A failed assertion leaves only this function, so reading goes on
// while the test is marked as failed. A word that is not a number makes std::stod throw.
void ReadLoop(std::istringstream& In, unCaMultiPolygon::TBoLoop& Loop)
{
    std::string word;
    std::vector<double> values;
    bool rect = false;
    while (In >> word) {
        if (word == "rect")
            rect = true;
        else
            values.push_back(std::stod(word));
    }
    if (rect) {
        ASSERT_EQ(values.size(), 4u);
        FillRect(Loop, values[0], values[1], values[2], values[3]);
        return;
    }
    ASSERT_EQ(values.size() % 2, 0u);
    for (std::size_t i = 0; i + 1 < values.size(); i += 2)
        Loop.AddPoint(values[i], values[i + 1]);
}

// Parses the case file line by line; text after a # and blank lines are skipped. "case" opens a
// new case, "A" or "B" adds a polygon to that operand, and "A-" or "B-" adds a hole to the
// operand's latest polygon. Any other first word is taken as an operation, followed by its
// expected numbers. The order matters: a case line has to come before its operands, and a polygon
// before its holes.
std::vector<std::unique_ptr<TBoolCase>> ReadCases()
{
    std::vector<std::unique_ptr<TBoolCase>> cases;
    std::ifstream file(std::string(KVLD_TEST_DATA) + "/boolean_cases.txt");
    EXPECT_TRUE(file.good());
    std::string line;
    while (std::getline(file, line)) {
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream in(line);
        std::string head;
        if (!(in >> head))
            continue;
        if (head == "case") {
            // The case's name is one word, because the stream stops at white space.
            cases.push_back(std::make_unique<TBoolCase>());
            in >> cases.back()->FName;
            continue;
        }
        TBoolCase& c = *cases.back();
        if (head == "A" || head == "B" || head == "A-" || head == "B-") {
            TCaMultiPolygonList& list = head[0] == 'A' ? c.FA : c.FB;
            // "B none" adds no polygon, so FB stays an empty list and the flag makes the test pass
            // that list.
            if (head == "B" && line.find("none") != std::string::npos) {
                c.FEmptyB = true;
            } else if (head.size() == 1) {
                ReadLoop(in, list.AddNew().GetOuterLoop());
            } else {
                ReadLoop(in, list.GetPolygon(list.GetCount() - 1)->AddInnerLoop());
            }
            continue;
        }
        std::vector<std::string> values;
        for (std::string v; in >> v;)
            values.push_back(v);
        c.FExpected.emplace_back(head, values);
    }
    return cases;
}

void ExpectCount(const std::string& Expected, int Actual, const char* What)
{
    EXPECT_EQ(std::stoi(Expected), Actual) << What;
}

} // namespace

TEST(BoolOperTable, EveryCaseGivesItsAreasAndCounts)
{
    const auto cases = ReadCases();
    // A lower limit, so that a file that is missing or cut short fails here instead of passing
    // with nothing to check.
    ASSERT_GE(cases.size(), 30u);
    TCa2DBoolOperManage& manage = Get2DBoolOperManage();
    for (const auto& c : cases) {
        TObject* a = c->Operand(c->FA);
        TObject* b = c->FEmptyB ? &c->FB : c->Operand(c->FB);
        ASSERT_EQ(c->FExpected.size(), 4u) << c->FName;
        for (const auto& [op, values] : c->FExpected) {
            SCOPED_TRACE(c->FName + " " + op);
            // A split line holds the inside area and count, then the outside area and count. The
            // other operations hold area, polygon count and hole count.
            if (op == "split") {
                ASSERT_EQ(values.size(), 4u);
                const double area = manage.Execute(kOpSplit, a, b);
                EXPECT_DOUBLE_EQ(area, std::stod(values[0]) + std::stod(values[2]));
                EXPECT_DOUBLE_EQ(manage.GetInsidePart()->GetArea(), std::stod(values[0]));
                EXPECT_DOUBLE_EQ(manage.GetOutsidePart()->GetArea(), std::stod(values[2]));
                ExpectCount(values[1], manage.GetInsidePart()->GetCount(), "inside polygons");
                ExpectCount(values[3], manage.GetOutsidePart()->GetCount(), "outside polygons");
                EXPECT_EQ(manage.GetResult()->GetCount(), 0);
                continue;
            }
            ASSERT_EQ(values.size(), 3u);
            // Any name other than union and intersect falls through to difference here, and the
            // assertion on the next line then stops the test for a name that is none of the three.
            const std::uint8_t code = op == "union" ? kOpUnion : op == "intersect" ? kOpIntersection : kOpDifference;
            ASSERT_TRUE(op == "union" || op == "intersect" || op == "difference") << op;
            EXPECT_DOUBLE_EQ(manage.Execute(code, a, b), std::stod(values[0]));
            EXPECT_DOUBLE_EQ(manage.GetResult()->GetArea(), std::stod(values[0]));
            ExpectCount(values[1], manage.GetResult()->GetCount(), "polygons");
            ExpectCount(values[2], HoleCount(*manage.GetResult()), "holes");
            // Outer loops must come out counter-clockwise, also where the operand was drawn the
            // other way.
            for (int i = 0; i < manage.GetResult()->GetCount(); ++i)
                EXPECT_GT(SignedArea(manage.GetResult()->GetPolygon(i)->GetOuterLoop()), 0);
        }
    }
}

// ---- Random rectangles against a raster of the same region --------------------
//
// Rectangles on a 50 mm grid: the cells a result must cover follow from the
// operands cell by cell, and so do its area, the length of its outline (cell
// sides between the region and the rest) and its pieces (cells joined by a
// side). Every result must match: a bridge or a stretch of edge shared by two
// polygons would lengthen the outline, a loop touching itself would merge pieces.
// The scenes are also turned by 90 degrees, by 45 degrees (scaled by the root of
// 2) and by the angle of (3, 4) (scaled by 5), which keep every corner and every
// crossing on whole millimetres.

namespace {

constexpr int kCell = 50;
// A rectangle starts at cell 19 at most and is at most 10 cells wide, so it ends by cell 28 and 32
// cells leave a margin.
constexpr int kCells = 32;

using TCells = std::array<std::array<bool, kCells>, kCells>;

// What a result must measure, counted in cells: a single cell gives one cell, four sides and one
// piece, while two cells joined by a side give two, six and one.
struct TRegion {
    TCells FIn{};
    int FCells = 0;
    int FSides = 0;
    int FPieces = 0;
};

// Counts the cells and their free sides, and finds the pieces with a flood fill from each cell not
// yet reached. Cells that meet only at a corner belong to different pieces, as the fill steps
// across sides only.
TRegion MakeRegion(const TCells& In)
{
    TRegion region;
    region.FIn = In;
    // Positions beyond the grid count as empty, so a cell at the border gets its outer side
    // counted and the fill needs no bounds checks of its own.
    const auto at = [&](int I, int J) { return I >= 0 && J >= 0 && I < kCells && J < kCells && In[I][J]; };
    TCells seen{};
    for (int i = 0; i < kCells; ++i)
        for (int j = 0; j < kCells; ++j) {
            if (!In[i][j])
                continue;
            ++region.FCells;
            region.FSides += !at(i - 1, j) + !at(i + 1, j) + !at(i, j - 1) + !at(i, j + 1);
            if (seen[i][j])
                continue;
            ++region.FPieces;
            std::vector<std::pair<int, int>> todo{{i, j}};
            seen[i][j] = true;
            while (!todo.empty()) {
                const auto [x, y] = todo.back();
                todo.pop_back();
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    if (at(x + dx, y + dy) && !seen[x + dx][y + dy]) {
                        // Marked when it is pushed and not when it is taken out, so that no cell
                        // enters the list twice.
                        seen[x + dx][y + dy] = true;
                        todo.emplace_back(x + dx, y + dy);
                    }
            }
        }
    return region;
}

// Compares every pair of vertices exactly, which suits results whose corners are whole
// millimetres. A loop that repeated its first point at the end would be reported too.
bool PassesAVertexTwice(const unCaMultiPolygon::TBoLoop& Loop)
{
    for (int i = 0; i < Loop.Count(); ++i)
        for (int j = i + 1; j < Loop.Count(); ++j)
            if (Loop[i].X == Loop[j].X && Loop[i].Y == Loop[j].Y)
                return true;
    return false;
}

// (X, Y) -> (A X - B Y, B X + A Y): a turn, scaled by the root of A^2 + B^2.
struct TTurn {
    int FA;
    int FB;
    // The factor for areas; lengths grow by its root. The turn (3, 4) multiplies areas by 25 and
    // lengths by 5.
    double Scale2() const { return FA * FA + FB * FB; }
};

// Compares a result with the cell counts, scaled by the turn: 10 cells under (3, 4) must have 10 *
// 2500 * 25 = 625000. Hole perimeters are added to those of the outer loops, because FSides also
// counts the cell sides that face a hole.
void ExpectRegion(const TCaMultiPolygonList& List, const TRegion& Region, const TTurn& Turn)
{
    EXPECT_NEAR(List.GetArea(), Region.FCells * double(kCell * kCell) * Turn.Scale2(), 1e-6);
    double outline = 0;
    for (int p = 0; p < List.GetCount(); ++p) {
        const TCaMultiPolygon& polygon = *List.GetPolygon(p);
        outline += polygon.GetPerimeter();
        EXPECT_FALSE(PassesAVertexTwice(polygon.GetOuterLoop()));
        for (int h = 0; h < polygon.GetInnerLoopCount(); ++h) {
            outline += polygon.GetInnerLoop(h)->GetPerimeter();
            EXPECT_FALSE(PassesAVertexTwice(*polygon.GetInnerLoop(h)));
        }
    }
    // Under the 45 degree turn a cell side is 50 times the root of 2, which no double holds
    // exactly, and the errors add up over the sum, so the tolerance is wider than for the area.
    EXPECT_NEAR(outline, Region.FSides * double(kCell) * std::sqrt(Turn.Scale2()), 0.05);
    EXPECT_EQ(List.GetCount(), Region.FPieces);
}

} // namespace

TEST(BoolOperRaster, RandomRectanglesGiveTheRegionsCellsOutlineAndPieces)
{
    std::uint64_t seed = 0x2545F4914F6CDD1Dull;
    // A linear congruential generator modulo 2^64. The lowest bits of such a generator repeat
    // after short periods, so the value is taken from the upper ones. The fixed seed makes every
    // run see the same scenes.
    const auto next = [&seed](int N) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((seed >> 33) % static_cast<std::uint64_t>(N));
    };
    TCa2DBoolOperManage& manage = Get2DBoolOperManage();
    for (int scene = 0; scene < 200; ++scene) {
        struct TRect {
            int FX0, FY0, FX1, FY1;
        };
        // Index 0 belongs to operand A, 1 to operand B. The rectangles build the polygons and the
        // cells build the expected answer, so neither is derived from the other.
        std::vector<TRect> rects[2];
        TCells cells[2]{};
        for (int k = 0; k < 2; ++k) {
            const int count = 1 + next(k == 0 ? 3 : 5);
            for (int r = 0; r < count; ++r) {
                const int x = next(20);
                const int y = next(20);
                const int w = 1 + next(10);
                const int h = 1 + next(10);
                // The rectangle's corners are grid lines and the cells lie between them: x 3 and w
                // 2 give corners at 3 and 5 and fill cells 3 and 4. Where rectangles overlap, a
                // cell is simply set again and counts once.
                rects[k].push_back({x, y, x + w, y + h});
                for (int i = x; i < x + w; ++i)
                    for (int j = y; j < y + h; ++j)
                        cells[k][i][j] = true;
            }
        }
        TCells both{};
        TCells either{};
        TCells onlyA{};
        for (int i = 0; i < kCells; ++i)
            for (int j = 0; j < kCells; ++j) {
                both[i][j] = cells[0][i][j] && cells[1][i][j];
                either[i][j] = cells[0][i][j] || cells[1][i][j];
                onlyA[i][j] = cells[0][i][j] && !cells[1][i][j];
            }
        for (const TTurn turn : {TTurn{1, 0}, TTurn{0, 1}, TTurn{1, 1}, TTurn{3, 4}}) {
            SCOPED_TRACE("scene " + std::to_string(scene) + " turn " + std::to_string(turn.FA) + "," +
                         std::to_string(turn.FB));
            TCaMultiPolygonList lists[2];
            for (int k = 0; k < 2; ++k)
                for (const TRect& r : rects[k]) {
                    auto& loop = lists[k].AddNew().GetOuterLoop();
                    // Corners go round counter-clockwise, and a turn keeps that direction. Under
                    // (3, 4) the corner (2, 1) becomes (3 * 2 - 4 * 1, 4 * 2 + 3 * 1) = (2, 11),
                    // which is (100, 550) in millimetres.
                    for (const auto& [x, y] : {std::pair{r.FX0, r.FY0}, {r.FX1, r.FY0}, {r.FX1, r.FY1}, {r.FX0, r.FY1}})
                        loop.AddPoint((turn.FA * x - turn.FB * y) * kCell, (turn.FB * x + turn.FA * y) * kCell);
                }
            // GetResult hands out the manager's own list, so each result is compared before the
            // next call replaces it.
            manage.Execute(kOpUnion, &lists[0], &lists[1]);
            ExpectRegion(*manage.GetResult(), MakeRegion(either), turn);
            manage.Execute(kOpIntersection, &lists[0], &lists[1]);
            ExpectRegion(*manage.GetResult(), MakeRegion(both), turn);
            manage.Execute(kOpDifference, &lists[0], &lists[1]);
            ExpectRegion(*manage.GetResult(), MakeRegion(onlyA), turn);
            manage.Execute(kOpSplit, &lists[0], &lists[1]);
            ExpectRegion(*manage.GetInsidePart(), MakeRegion(both), turn);
            ExpectRegion(*manage.GetOutsidePart(), MakeRegion(onlyA), turn);
        }
        // Ends at the first scene that fails, since the trace already names the scene and the
        // turn.
        if (HasFailure())
            break;
    }
}

// ---- Differences appended into a list of the caller's ---------------------
//
// The deduction cuts gather the pieces of many differences in one list whose
// polygons they reuse; every piece must be what Execute gives, to the bit
// (later cuts start from its first vertex, orientation and collinear points).

namespace {

// Star-shaped loops round a centre, with fractions near one half, repeated
// and collinear points, slivers and loops too short to count.
class TRandomOperands {
public:
    explicit TRandomOperands(std::uint64_t Seed) : FSeed(Seed) {}

    // Adds one to three polygons, each with a hole in about one case of three. Hole and outer loop
    // share a centre but take their shapes independently, so a hole can stick out of its outer
    // loop, which the operations must cope with as well.
    void Fill(TCaMultiPolygonList& List)
    {
        const int polygons = 1 + Next(3);
        for (int p = 0; p < polygons; ++p) {
            TCaMultiPolygon& polygon = List.AddNew();
            const double cx = Next(4000) + Fraction();
            const double cy = Next(4000) + Fraction();
            FillStar(polygon.GetOuterLoop(), cx, cy, 300 + Next(1500));
            if (Next(3) == 0)
                FillStar(polygon.AddInnerLoop(), cx, cy, 20 + Next(200));
        }
    }

private:
    int Next(int N)
    {
        FSeed = FSeed * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((FSeed >> 33) % static_cast<std::uint64_t>(N));
    }
    double Fraction()
    {
        static constexpr double kFractions[] = {0, 0.25, 0.49, 0.5, 0.51, 0.75, -0.5, 0.499999};
        return kFractions[Next(8)];
    }
    // The kind drawn first picks the irregularity: 0 gives just two points, 1 a star whose even
    // corners lie 3 from the centre, 2 doubles every point, 3 adds a spike after the first corner
    // and 4 a midpoint on the first edge. The rest are plain loops of 3 to 11 corners at 0.4 to
    // 0.99 of the radius.
    void FillStar(unCaMultiPolygon::TBoLoop& Loop, double CX, double CY, double Radius)
    {
        const int kind = Next(8);
        const int corners = kind == 0 ? 2 : 3 + Next(9);
        for (int i = 0; i < corners; ++i) {
            const double angle = 2 * 3.141592653589793 * i / corners;
            const double r = kind == 1 ? (i % 2 ? Radius : 3) : Radius * (0.4 + Next(60) / 100.0);
            const double x = CX + r * std::cos(angle) + Fraction();
            const double y = CY + r * std::sin(angle);
            Loop.AddPoint(x, y);
            if (kind == 2)
                Loop.AddPoint(x, y); // repeated
            if (kind == 3 && i == 0)
                Loop.AddPoint(x + 100, y); // a spike back along itself
        }
        if (kind == 4 && Loop.Count() >= 2) { // a collinear point halfway along the first edge
            const double x = (Loop[0].X + Loop[1].X) / 2;
            const double y = (Loop[0].Y + Loop[1].Y) / 2;
            Loop.InsertPoint(1, x, y);
        }
    }

    std::uint64_t FSeed;
};

} // namespace

TEST(BoolOperManage, AppendedDifferencesAreWhatExecuteGivesToTheBit)
{
    using kvld::test::ListText;
    struct TPair {
        std::string FName;
        TObject* FOperandA;
        TObject* FOperandB;
    };
    const auto cases = ReadCases();
    // Owns the random lists. The pairs keep raw pointers to them, and holding each list through a
    // unique_ptr keeps its address fixed while the vector grows.
    std::vector<std::unique_ptr<TCaMultiPolygonList>> made;
    std::vector<TPair> pairs;
    for (const auto& c : cases)
        pairs.push_back({c->FName, c->Operand(c->FA), c->FEmptyB ? &c->FB : c->Operand(c->FB)});
    TRandomOperands random(0x9E3779B97F4A7C15ull);
    for (int scene = 0; scene < 300; ++scene) {
        auto& a = *made.emplace_back(std::make_unique<TCaMultiPolygonList>());
        auto& b = *made.emplace_back(std::make_unique<TCaMultiPolygonList>());
        random.Fill(a);
        random.Fill(b);
        // The remainders by 2 and 3 mix the operand kinds: scene 0 pairs a list with a polygon, 1
        // a polygon with a list, 2 two lists and 3 two polygons.
        TObject* operandA = scene % 2 ? static_cast<TObject*>(a.GetPolygon(0)) : &a;
        TObject* operandB = scene % 3 ? static_cast<TObject*>(&b) : b.GetPolygon(0);
        pairs.push_back({"random " + std::to_string(scene), operandA, operandB});
    }
    TCaMultiPolygon unknown;
    // Covers the case without an answer: Execute gives no pieces here, so the append must return 2
    // and leave the target as it was.
    pairs.push_back({"an operand of another class", &unknown.GetOuterLoop(), &unknown});

    TCa2DBoolOperManage& manage = Get2DBoolOperManage();
    // Two pieces of an earlier cut kept in front, and spares beyond them:
    // earlier cases' pieces and polygons with more of everything, at least
    // two more than the pieces.
    TCaMultiPolygonList target;
    AddRect(target, 0, 0, 5, 5).SetID(1);
    AddRect(target, 5, 0, 9, 5).SetCompID("kept");
    const std::string kept = ListText(target);
    for (std::size_t n = 0; n < pairs.size(); ++n) {
        const TPair& pair = pairs[n];
        SCOPED_TRACE(pair.FName);
        manage.Execute(kOpDifference, pair.FOperandA, pair.FOperandB);
        // Taken as text before the append, because the append leaves the manager's own lists empty
        // and the expected pieces would be gone.
        const std::string expected = ListText(*manage.GetResult());
        const int pieces = manage.GetResult()->GetCount();
        // Refills every second spare, or every third when n is odd, and leaves the others with
        // what earlier cases put there. Leftover points, holes or attributes that an append failed
        // to reset would then show up in the comparison with the expected text.
        for (int i = 2; i < target.GetCount(); i += 2 + static_cast<int>(n % 2)) {
            TCaMultiPolygon& spare = *target.GetPolygon(i);
            spare.GetOuterLoop().Clear();
            spare.SetInnerLoopCount(0);
            kvld::test::FillBusyPolygon(spare, i);
        }
        // Tops the target up to the two kept polygons, the pieces and two spares: three pieces
        // need at least seven polygons. The append can thus reuse existing polygons for every
        // piece, and the total must stay the same.
        for (int i = target.GetCount(); i < 2 + pieces + 2; ++i)
            kvld::test::FillBusyPolygon(target.AddNew(), i);
        const int spares = target.GetCount();
        const std::string beyond = ListText(target, 2 + pieces, spares);
        // The last argument is the index where the first piece goes, and the return value is the
        // index after the last piece: three pieces written from 2 on give 5.
        ASSERT_EQ(manage.AppendDifference(pair.FOperandA, pair.FOperandB, target, 2), 2 + pieces);
        EXPECT_EQ(ListText(target, 2, 2 + pieces), expected);
        EXPECT_EQ(ListText(target, 0, 2), kept);
        EXPECT_EQ(target.GetCount(), spares);
        EXPECT_EQ(ListText(target, 2 + pieces, spares), beyond) << "spares beyond the pieces are left alone";
        // A reused polygon must still name the target as its owner after it has been filled with a
        // piece.
        for (int i = 2; i < 2 + pieces; ++i)
            EXPECT_EQ(target.GetPolygon(i)->GetOwnerList(), &target);
        EXPECT_EQ(manage.GetResult()->GetCount(), 0);
        EXPECT_EQ(manage.GetInsidePart()->GetCount() + manage.GetOutsidePart()->GetCount(), 0);
        if (HasFailure())
            break;
    }
}
