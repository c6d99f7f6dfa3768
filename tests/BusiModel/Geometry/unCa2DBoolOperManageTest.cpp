#include "BusiModel/Geometry/unCa2DBoolOperManage.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCa2DBoolOperAdapter.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "MultiPolygonTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using kvld::test::AddRect;
using kvld::test::FillRect;
using kvld::test::HoleCount;

namespace {

constexpr auto opUnion = TCa2DBoolOperManage::opUnion;
constexpr auto opIntersection = TCa2DBoolOperManage::opIntersection;
constexpr auto opDifference = TCa2DBoolOperManage::opDifference;
constexpr auto opSplit = TCa2DBoolOperManage::opSplit;

double SignedArea(const unCaMultiPolygon::TBoLoop& Loop)
{
    const TArrayGPointF points = Loop.GetPointArray();
    return GetPolygonArea(points.data(), Loop.Count());
}

struct Squares {
    TCaMultiPolygonList a;
    TCaMultiPolygonList b;
    TCaMultiPolygon& A() { return *a.GetPolygon(0); }
    TCaMultiPolygon& B() { return *b.GetPolygon(0); }
    Squares(double ax, double ay, double as, double bx, double by, double bs)
    {
        AddRect(a, ax, ay, ax + as, ay + as);
        AddRect(b, bx, by, bx + bs, by + bs);
    }
};

} // namespace

TEST(BoolOperManage, UnionOfOverlappingSquaresIsOneCounterClockwiseRectangle)
{
    Squares s(0, 0, 1000, 500, 0, 1000);
    TCa2DBoolOperManage& manage = Get2DBoolOperManage();
    EXPECT_DOUBLE_EQ(manage.Execute(opUnion, &s.A(), &s.B()), 1500000);
    ASSERT_EQ(manage.GetResult()->GetCount(), 1);
    const auto& outer = manage.GetResult()->GetPolygon(0)->GetOuterLoop();
    EXPECT_EQ(outer.Count(), 4);
    EXPECT_DOUBLE_EQ(SignedArea(outer), 1500000);
    EXPECT_EQ(manage.GetInsidePart()->GetCount(), 0);
    EXPECT_EQ(manage.GetOutsidePart()->GetCount(), 0);
}

TEST(BoolOperManage, IntersectionOverASharedEdgeOnlyIsEmpty)
{
    Squares s(0, 0, 1000, 1000, 0, 1000);
    TCa2DBoolOperManage& manage = Get2DBoolOperManage();
    EXPECT_EQ(manage.Execute(opIntersection, &s.A(), &s.B()), 0);
    EXPECT_EQ(manage.GetResult()->GetCount(), 0);
}

TEST(BoolOperManage, DifferenceWithAnInnerSquareGivesARingWithClockwiseHole)
{
    Squares s(0, 0, 1000, 250, 250, 500);
    TCa2DBoolOperManage& manage = Get2DBoolOperManage();
    EXPECT_DOUBLE_EQ(manage.Execute(opDifference, &s.A(), &s.B()), 750000);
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
    manage.Execute(opUnion, &s.A(), &s.B()); // leaves a result that the split must clear
    EXPECT_DOUBLE_EQ(manage.Execute(opSplit, &s.A(), &s.B()), s.A().GetArea());
    EXPECT_EQ(manage.GetResult()->GetCount(), 0);
    EXPECT_DOUBLE_EQ(manage.GetInsidePart()->GetArea(), 700.0 * 700);
    EXPECT_DOUBLE_EQ(manage.GetOutsidePart()->GetArea(), 1e6 - 700.0 * 700);
}

TEST(BoolOperManage, UnknownOperationEmptiesEveryList)
{
    Squares s(0, 0, 1000, 300, 300, 1000);
    TCa2DBoolOperManage& manage = Get2DBoolOperManage();
    manage.Execute(opUnion, &s.A(), &s.B());
    manage.Execute(opSplit, &s.A(), &s.B());
    ASSERT_GT(manage.GetInsidePart()->GetCount(), 0);
    EXPECT_EQ(manage.Execute(4, &s.A(), &s.B()), 0);
    EXPECT_EQ(manage.GetResult()->GetCount(), 0);
    EXPECT_EQ(manage.GetInsidePart()->GetCount(), 0);
    EXPECT_EQ(manage.GetOutsidePart()->GetCount(), 0);
}

TEST(BoolOperManage, OperandOfAnotherClassGivesNothing)
{
    Squares s(0, 0, 1000, 300, 300, 1000);
    unCaMultiPolygon::TBoLoop loop;
    FillRect(loop, 0, 0, 10, 10);
    TCa2DBoolOperManage& manage = Get2DBoolOperManage();
    EXPECT_EQ(manage.Execute(opUnion, &s.A(), &loop), 0);
    EXPECT_EQ(manage.Execute(opUnion, nullptr, &s.B()), 0);
    EXPECT_EQ(manage.GetResult()->GetCount(), 0);
}

TEST(BoolOperManage, RestoresTheUndoStoresSuspendedFlag)
{
    Squares s(0, 0, 1000, 300, 300, 1000);
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    const bool saved = store.Suspended();
    for (const bool flag : {false, true}) {
        store.SetSuspended(flag);
        Get2DBoolOperManage().Execute(opUnion, &s.A(), &s.B());
        EXPECT_EQ(store.Suspended(), flag);
    }
    store.SetSuspended(saved);
}

// A deduction must not fail as a whole because one outline of B has collapsed
// to a line: such a loop has no area and is left out, as it is for A.
TEST(BoolOperManage, ShortLoopInBIsLeftOutInsteadOfFailing)
{
    Squares s(0, 0, 1000, 500, 0, 1000);
    TCaMultiPolygon& line = s.b.AddNew();
    kvld::test::FillLoop(line.GetOuterLoop(), {{0, 0}, {1000, 1000}});
    TCa2DBoolOperManage& manage = Get2DBoolOperManage();
    EXPECT_DOUBLE_EQ(manage.Execute(opDifference, &s.A(), &s.b), 500000);
    EXPECT_DOUBLE_EQ(manage.Execute(opDifference, &s.A(), &line), 1000000);
}

// The part of A that lies inside a hole of B survives a difference: dropping it
// would take the island's area off the deduction's result.
TEST(BoolOperManage, DifferenceWithARingKeepsTheIslandInItsHole)
{
    TCaMultiPolygonList a;
    AddRect(a, 0, 0, 1000, 1000);
    TCaMultiPolygon ring;
    FillRect(ring.GetOuterLoop(), 100, 100, 900, 900);
    FillRect(ring.AddInnerLoop(), 300, 300, 700, 700);
    TCa2DBoolOperManage& manage = Get2DBoolOperManage();
    EXPECT_DOUBLE_EQ(manage.Execute(opDifference, &a, &ring), 1e6 - 640000 + 160000);
    ASSERT_EQ(manage.GetResult()->GetCount(), 2);
    EXPECT_DOUBLE_EQ(manage.GetResult()->GetPolygon(1)->GetArea(), 160000);
}

TEST(BoolOperAdapter, CoordinatesBecomeWholeMillimetresWithNearHalvesAwayFromZero)
{
    TCaMultiPolygon polygon;
    kvld::test::FillLoop(polygon.GetOuterLoop(), {{0.495, -0.495}, {0.485, -0.485}, {10.5, 2.48}});
    ClipperLib::Paths paths;
    ASSERT_TRUE(TCa2DBoolOperAdapter::ToPaths(&polygon, paths));
    ASSERT_EQ(paths.size(), 1u);
    const ClipperLib::Path expected{{1, -1}, {0, 0}, {11, 2}};
    EXPECT_EQ(paths[0], expected);
}

TEST(BoolOperAdapter, ListPathsRunPolygonAfterPolygonWithTheirHoles)
{
    TCaMultiPolygonList list;
    TCaMultiPolygon& first = AddRect(list, 0, 0, 100, 100);
    FillRect(first.AddInnerLoop(), 10, 10, 20, 20);
    first.AddInnerLoop().AddPoint(1, 1); // a hole of one point has no area
    AddRect(list, 200, 0, 300, 100);
    ClipperLib::Paths paths;
    ASSERT_TRUE(TCa2DBoolOperAdapter::ToPaths(&list, paths));
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[1][0], ClipperLib::IntPoint(10, 10));
    EXPECT_EQ(paths[2][0], ClipperLib::IntPoint(200, 0));
}

// ---- Table of polygon pairs (tests/data/boolean_cases.txt) ------------------

namespace {

struct TExpected {
    std::string Area;
    std::string Polygons;
    std::string Holes;
};

struct TBoolCase {
    std::string Name;
    TCaMultiPolygonList A;
    TCaMultiPolygonList B;
    bool EmptyB = false;
    std::vector<std::pair<std::string, std::vector<std::string>>> Expected;

    TObject* Operand(TCaMultiPolygonList& List)
    {
        if (List.GetCount() == 1)
            return List.GetPolygon(0);
        return &List;
    }
};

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
            cases.push_back(std::make_unique<TBoolCase>());
            in >> cases.back()->Name;
            continue;
        }
        TBoolCase& c = *cases.back();
        if (head == "A" || head == "B" || head == "A-" || head == "B-") {
            TCaMultiPolygonList& list = head[0] == 'A' ? c.A : c.B;
            if (head == "B" && line.find("none") != std::string::npos) {
                c.EmptyB = true;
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
        c.Expected.emplace_back(head, values);
    }
    return cases;
}

void ExpectCount(const std::string& Expected, int Actual, const char* What)
{
    if (Expected != "*") {
        EXPECT_EQ(std::stoi(Expected), Actual) << What;
    }
}

} // namespace

TEST(BoolOperTable, EveryCaseGivesItsAreasAndCounts)
{
    const auto cases = ReadCases();
    ASSERT_GE(cases.size(), 30u);
    TCa2DBoolOperManage& manage = Get2DBoolOperManage();
    for (const auto& c : cases) {
        TObject* a = c->Operand(c->A);
        TObject* b = c->EmptyB ? &c->B : c->Operand(c->B);
        ASSERT_EQ(c->Expected.size(), 4u) << c->Name;
        for (const auto& [op, values] : c->Expected) {
            SCOPED_TRACE(c->Name + " " + op);
            if (op == "split") {
                ASSERT_EQ(values.size(), 4u);
                const double area = manage.Execute(opSplit, a, b);
                EXPECT_DOUBLE_EQ(area, std::stod(values[0]) + std::stod(values[2]));
                EXPECT_DOUBLE_EQ(manage.GetInsidePart()->GetArea(), std::stod(values[0]));
                EXPECT_DOUBLE_EQ(manage.GetOutsidePart()->GetArea(), std::stod(values[2]));
                ExpectCount(values[1], manage.GetInsidePart()->GetCount(), "inside polygons");
                ExpectCount(values[3], manage.GetOutsidePart()->GetCount(), "outside polygons");
                EXPECT_EQ(manage.GetResult()->GetCount(), 0);
                continue;
            }
            ASSERT_EQ(values.size(), 3u);
            const std::uint8_t code = op == "union" ? opUnion : op == "intersect" ? opIntersection : opDifference;
            ASSERT_TRUE(op == "union" || op == "intersect" || op == "difference") << op;
            EXPECT_DOUBLE_EQ(manage.Execute(code, a, b), std::stod(values[0]));
            EXPECT_DOUBLE_EQ(manage.GetResult()->GetArea(), std::stod(values[0]));
            ExpectCount(values[1], manage.GetResult()->GetCount(), "polygons");
            ExpectCount(values[2], HoleCount(*manage.GetResult()), "holes");
            for (int i = 0; i < manage.GetResult()->GetCount(); ++i)
                EXPECT_GT(SignedArea(manage.GetResult()->GetPolygon(i)->GetOuterLoop()), 0);
        }
    }
}
