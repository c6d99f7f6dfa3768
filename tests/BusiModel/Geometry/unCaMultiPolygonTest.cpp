/*
 * Checks polygons made of an outer loop, holes, a middle loop and two side loops, and the lists
 * that own them: area, saving and reading, comparison, hit tests, bounds, copying and moving. A
 * list finds its plan shape and sheet through its owner, which ListOnShape sets up; without an
 * owner it rounds to two decimals and leaves coordinates unscaled. Many expected values rest on
 * the corner order of FillRect, which is (x1,y1), (x2,y1), (x2,y2), (x1,y2).
 */
#include "BusiModel/Geometry/unCaMultiPolygon.h"

#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaMultiPolygonLine.h"
#include "BusiModel/Geometry/unCaSnapLine.h"
#include "GeometerTestSupport.h"
#include "LineAreaTestSupport.h"
#include "MultiPolygonTestSupport.h"
#include "PointTestSupport.h"
#include "support/PolygonText.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <vector>

using kvld::test::AddRect;
using kvld::test::FillLoop;
using kvld::test::FillRect;
using unCaMultiPolygon::TBoLoop;

namespace {

std::string Saved(ICaPersistent& Object)
{
    kvld::TMemoryStream stream;
    Object.SaveToStream(&stream);
    return stream.Text();
}

// A 1000 x 1000 square with a 100 x 100 hole in its middle.
void HoledSquare(TCaMultiPolygon& Polygon)
{
    FillRect(Polygon.GetOuterLoop(), 0, 0, 1000, 1000);
    FillRect(Polygon.AddInnerLoop(), 450, 450, 550, 550);
}

} // namespace

TEST(MultiPolygon, AreaIsOuterMinusHolesAndTheListRoundsIt)
{
    TCaMultiPolygonList list;
    TCaMultiPolygon& polygon = list.AddNew();
    HoledSquare(polygon);
    EXPECT_DOUBLE_EQ(polygon.GetArea(), 990000);
    EXPECT_DOUBLE_EQ(polygon.GetPerimeter(), 4000);

    TCaMultiPolygon& small = list.AddNew();
    // The sum is 990000 + 0.123 = 990000.123, so the rounding to 990000.12 can be seen.
    FillRect(small.GetOuterLoop(), 0, 0, 0.123, 1);
    EXPECT_DOUBLE_EQ(list.GetArea(), 990000.12); // two decimals without a drawing sheet
}

TEST(MultiPolygon, WritesItsElementAsExactText)
{
    TCaMultiPolygon polygon;
    FillRect(polygon.GetOuterLoop(), 0, 0, 1000, 1000);
    polygon.GetOuterLoop()[1].IsFillUp = true;
    FillLoop(polygon.AddInnerLoop(), {{1.5, 2}, {3, 2}, {3, 4}});
    FillLoop(polygon.AddInnerLoop(), {{5, 5}, {6, 5}, {6, 6}});
    // Each hole gets an InnerPolygon element of its own, in the order they were added. The middle
    // loop has its element here although it is empty.
    EXPECT_EQ(Saved(polygon),
              "<MP ID=\"0\" CompID=\"\"><OuterPolygon>"
              "<Point X=\"0\" Y=\"0\" IsFillUp=\"F\"></Point>"
              "<Point X=\"1000\" Y=\"0\" IsFillUp=\"T\"></Point>"
              "<Point X=\"1000\" Y=\"1000\" IsFillUp=\"F\"></Point>"
              "<Point X=\"0\" Y=\"1000\" IsFillUp=\"F\"></Point>"
              "</OuterPolygon><InnerPolygon>"
              "<Point X=\"1.5\" Y=\"2\" IsFillUp=\"F\"></Point>"
              "<Point X=\"3\" Y=\"2\" IsFillUp=\"F\"></Point>"
              "<Point X=\"3\" Y=\"4\" IsFillUp=\"F\"></Point>"
              "</InnerPolygon><InnerPolygon>"
              "<Point X=\"5\" Y=\"5\" IsFillUp=\"F\"></Point>"
              "<Point X=\"6\" Y=\"5\" IsFillUp=\"F\"></Point>"
              "<Point X=\"6\" Y=\"6\" IsFillUp=\"F\"></Point>"
              "</InnerPolygon><MidPolygon></MidPolygon></MP>");
}

TEST(MultiPolygon, ListRoundTripsThroughTheSAXFrame)
{
    TCaMultiPolygonList list;
    TCaMultiPolygon& first = list.AddNew();
    HoledSquare(first);
    first.SetID(7);
    // Markup characters and quotes must be escaped on writing and restored on reading, or the text
    // would no longer parse.
    first.SetCompID("a<b&\"c\"");
    first.GetOuterLoop()[2].IsFillUp = true;
    FillLoop(first.GetMidLoop(), {{0, 500}, {1000, 500}});
    FillLoop(first.GetSideLoop1(), {{0, 0}, {1000, 0}}); // side loops are not written
    // Negative, very small and very large coordinates have to survive the way through text
    // exactly, since the lists are compared with tolerance 0.
    AddRect(list, -1.25, 0, 3e-7, 1e20);

    const std::string text = Saved(list);
    TCaMultiPolygonList read;
    std::string error;
    // A document needs a single root, so the saved text is wrapped in one. The reader does not
    // depend on its name: MPList here and OPList in the next test both work.
    ASSERT_TRUE(kvld::ParseXmlBuffer("<MPList>" + text + "</MPList>", &read, &error)) << error;
    ASSERT_EQ(read.GetCount(), 2);
    const TCaMultiPolygon& back = *read.GetPolygon(0);
    EXPECT_EQ(back.GetID(), 7);
    EXPECT_EQ(back.GetCompID(), "a<b&\"c\"");
    EXPECT_EQ(back.GetOwnerList(), &read);
    EXPECT_TRUE(back.IsSamePolygon(&first, 0));
    EXPECT_TRUE(back.GetOuterLoop()[2].IsFillUp);
    EXPECT_FALSE(back.GetOuterLoop()[1].IsFillUp);
    EXPECT_EQ(const_cast<TCaMultiPolygon&>(back).GetMidLoop().Count(), 2);
    EXPECT_EQ(const_cast<TCaMultiPolygon&>(back).GetSideLoop1().Count(), 0);
    EXPECT_TRUE(read.IsSameList(&list, 0));
    EXPECT_EQ(Saved(read), text);
}

TEST(MultiPolygon, ReadingFallsBackToDefaultsForBadValues)
{
    TCaMultiPolygonList read;
    // A number that cannot be read becomes 0, and a missing CompID an empty string. The word true
    // sets the flag just as T does, a Point without attributes is still added, and the element
    // Other makes no polygon.
    ASSERT_TRUE(kvld::ParseXmlBuffer("<OPList><MP ID=\"x\"><OuterPolygon><Point X=\"1\" Y=\"y\" IsFillUp=\"true\"/>"
                                     "<Point/></OuterPolygon></MP><Other/></OPList>",
                                     &read));
    ASSERT_EQ(read.GetCount(), 1);
    const TCaMultiPolygon& polygon = *read.GetPolygon(0);
    EXPECT_EQ(polygon.GetID(), 0);
    EXPECT_EQ(polygon.GetCompID(), "");
    ASSERT_EQ(polygon.GetOuterLoop().Count(), 2);
    EXPECT_EQ(polygon.GetOuterLoop()[0].X, 1);
    EXPECT_EQ(polygon.GetOuterLoop()[0].Y, 0);
    EXPECT_TRUE(polygon.GetOuterLoop()[0].IsFillUp);
    EXPECT_FALSE(polygon.GetOuterLoop()[1].IsFillUp);
}

// Both loops must have the same points in the same direction, though they may start at different
// ones. The shifted loop has one corner off by 0.05, which fails at tolerance 0.01 and passes at
// 0.1.
TEST(BoLoop, SameLoopFollowsTheCycleButNotItsReverse)
{
    TBoLoop square;
    FillRect(square, 0, 0, 10, 10);
    TBoLoop rotated;
    FillLoop(rotated, {{10, 10}, {0, 10}, {0, 0}, {10, 0}});
    TBoLoop reversed;
    FillLoop(reversed, {{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    TBoLoop shifted;
    FillLoop(shifted, {{10, 10.05}, {0, 10}, {0, 0}, {10, 0}});
    EXPECT_TRUE(square.IsSameLoop(&rotated, 0));
    EXPECT_FALSE(square.IsSameLoop(&reversed, 0));
    EXPECT_FALSE(square.IsSameLoop(&shifted, 0.01));
    EXPECT_TRUE(square.IsSameLoop(&shifted, 0.1));
    EXPECT_FALSE(square.IsSameLoop(nullptr, 0));
    TBoLoop empty;
    EXPECT_TRUE(empty.IsSameLoop(&empty, 0));
}

TEST(BoLoop, ASecondStartIsTriedWhenTheFirstMatchLeadsAstray)
{
    // Point 0 of the first loop appears twice in the second; only the second
    // occurrence starts the matching run.
    TBoLoop a;
    // From point 0 of b the next point is (9,9) where a has (5,0). From point 2 the run goes
    // (0,0), (5,0) and on past the end to (0,0), (9,9), which is all of a.
    FillLoop(a, {{0, 0}, {5, 0}, {0, 0}, {9, 9}});
    TBoLoop b;
    FillLoop(b, {{0, 0}, {9, 9}, {0, 0}, {5, 0}});
    EXPECT_TRUE(a.IsSameLoop(&b, 0));
}

TEST(BoLoop, PointArraysEdgesAndMoves)
{
    TBoLoop loop;
    FillLoop(loop, {{0, 0}, {0, 0.00001}, {10, 0}, {10, 10}, {0, 0.00002}});
    // Points 0 and 1 count as one, and so do the last and the first, because the loop is closed;
    // three of the five remain. GetEdges below drops nothing and gives five edges, the last one
    // closing the loop.
    const TArrayGPointF clean = loop.GetPointArrayNoRepeat();
    ASSERT_EQ(clean.size(), 3u);
    EXPECT_EQ(clean[2], (GPointF{10, 10}));

    TArrayGLineSeg edges;
    loop.GetEdges(edges);
    ASSERT_EQ(edges.size(), 5u);
    EXPECT_EQ(edges[4], Seg(0, 0.00002, 0, 0));

    bool moved = true;
    const unCaMultiPolygon::TPoint2D at(nullptr, 10, 0);
    // The result says that a point stands at the target, and moved says that this call put it
    // there. With no point at the source and none at the target, as in the third call, the result
    // is false.
    EXPECT_TRUE(loop.MovePointTo(at, {20, 0}, moved));
    EXPECT_TRUE(moved);
    EXPECT_EQ(loop[2].X, 20);
    EXPECT_TRUE(loop.MovePointTo(at, {10, 10}, moved)); // nothing at (10, 0) now, but (10, 10) is a point
    EXPECT_FALSE(moved);
    EXPECT_FALSE(loop.MovePointTo(at, {30, 30}, moved));

    // The search compares addresses, not coordinates, and runs from the given index to the end:
    // from 4 it does not come back to 3. The address of the loop itself matches no point.
    EXPECT_EQ(IndexOfLoopPoint(loop, &loop[3], 0, 0), 3);
    EXPECT_EQ(IndexOfLoopPoint(loop, &loop[3], 4, 0), -1);
    EXPECT_EQ(IndexOfLoopPoint(loop, &loop, 0, 0), -1);
    EXPECT_TRUE(LoopHasPointXY(loop, 20, 0.05, 0.1));
}

TEST(BoLoop, CentreOfAnEmptyLoopIsTheOrigin)
{
    TBoLoop loop;
    EXPECT_EQ(loop.GetCenter(), (GPointF{0, 0}));
    EXPECT_FALSE(loop.ContainsPoint(0, 0));
    FillRect(loop, 0, 0, 10, 20);
    EXPECT_EQ(loop.GetCenter(), (GPointF{5, 10}));
    EXPECT_TRUE(loop.ContainsPoint(10, 5)); // the boundary counts
    EXPECT_DOUBLE_EQ(loop.GetPerimeter(), 60);
}

TEST(MultiPolygon, ClassifyPointInHoleRingAndOutside)
{
    TCaMultiPolygon polygon;
    HoledSquare(polygon);
    int code = 7;
    polygon.ClassifyPoint({500, 500}, code);
    EXPECT_EQ(code, 0);
    polygon.ClassifyPoint({100, 100}, code);
    EXPECT_EQ(code, 2);
    // The code is set back to 7 because a point outside leaves it untouched; otherwise the 2 from
    // the call before would still be there.
    code = 7;
    polygon.ClassifyPoint({2000, 100}, code);
    EXPECT_EQ(code, 7);
}

TEST(MultiPolygon, MayOverlap)
{
    TCaMultiPolygonList list;
    TCaMultiPolygon& big = list.AddNew();
    HoledSquare(big);
    const TCaMultiPolygon& neighbour = AddRect(list, 1000, 0, 2000, 1000);
    const TCaMultiPolygon& inHole = AddRect(list, 470, 470, 530, 530);
    const TCaMultiPolygon& onRing = AddRect(list, 100, 100, 200, 200);
    const TCaMultiPolygon& far = AddRect(list, 5000, 0, 5100, 100);
    EXPECT_TRUE(big.MayOverlap(&neighbour, 0.01)); // edges meet
    // This polygon lies wholly within the hole, so the two cannot overlap, whichever of them is
    // asked.
    EXPECT_FALSE(big.MayOverlap(&inHole, 0.01));
    EXPECT_FALSE(inHole.MayOverlap(&big, 0.01));
    EXPECT_TRUE(onRing.MayOverlap(&big, 0.01));
    EXPECT_FALSE(big.MayOverlap(&far, 0.01));
    EXPECT_FALSE(big.MayOverlap(nullptr, 0.01));
}

TEST(MultiPolygonList, IsOverlappingNeedsAPositiveIntersection)
{
    TCaMultiPolygonList a;
    AddRect(a, 0, 0, 100, 100);
    TCaMultiPolygonList touching;
    AddRect(touching, 100, 0, 200, 100);
    TCaMultiPolygonList crossing;
    AddRect(crossing, 300, 0, 400, 100);
    // The first rectangle lies apart and this one shares 50 x 50 with a, so the search has to go
    // on after a miss. The common edge in touching has no area and does not count.
    AddRect(crossing, 50, 50, 150, 150);
    EXPECT_FALSE(a.IsOverlapping(&touching));
    EXPECT_TRUE(a.IsOverlapping(&crossing));
}

TEST(MultiPolygon, EdgesRunFromTheLastPointAndReferToTheLoopPoints)
{
    TCaMultiPolygon polygon;
    HoledSquare(polygon);
    unCaMultiPolygon::TLineSegList edges;
    polygon.GetEdges(edges);
    // The four edges of the outer loop come first, then the four of the hole. In both loops the
    // closing edge, last point to first, stands in front, so edge 0 runs from point 3 to point 0.
    ASSERT_EQ(edges.Count(), 8);
    // The edges hold the addresses of the loop's points, not copies, so they must not be used
    // after the polygon is gone.
    EXPECT_EQ(edges[0].GetStart(), &polygon.GetOuterLoop()[3]);
    EXPECT_EQ(edges[0].GetEnd(), &polygon.GetOuterLoop()[0]);
    EXPECT_EQ(edges[4].GetSegment(), Seg(450, 550, 450, 450));
    EXPECT_EQ(edges[1].GetOwner(), &edges);

    const unCaMultiPolygon::TLineSeg& own = edges.AddSegmentXY({1, 2}, {3, 4});
    EXPECT_EQ(own.GetSegment(), Seg(1, 2, 3, 4));
}

TEST(MultiPolygon, EdgeHitMovesThePointOntoTheFirstNearEdge)
{
    TCaMultiPolygonList list;
    AddRect(list, 0, 0, 100, 100);
    AddRect(list, 200, 0, 300, 100);
    GPointF point{203, 50};
    // Only the second polygon has an edge within 5: its left side is 3 away, while the nearest
    // side of the first is 103 away.
    EXPECT_TRUE(list.HitTestEdge(point, 5));
    EXPECT_EQ(point, (GPointF{200, 50}));
    // The hit edge is numbered by its start point, so the left side, from point 3 back to point 0,
    // is 3, whereas GetEdges puts the same side at 0.
    EXPECT_EQ(list.GetPolygon(1)->GetHitEdge(), 3);
    EXPECT_TRUE(list.GetPolygon(1)->GetMarked());
    EXPECT_EQ(list.GetPolygon(0)->GetHitEdge(), -1);

    list.GetPolygon(0)->SetID(4);
    list.GetPolygon(1)->SetID(9);
    EXPECT_EQ(list.GetMarkedID(), 9);
    EXPECT_TRUE(list.HitTest(50, 50));
    EXPECT_FALSE(list.GetPolygon(1)->GetMarked());
    EXPECT_EQ(list.GetMarkedID(), 4);
    list.ClearMarks();
    EXPECT_EQ(list.GetMarkedID(), 4); // none marked: the first
    EXPECT_EQ(TCaMultiPolygonList().GetMarkedID(), -1);
}

TEST(MultiPolygonList, BoundsStartAtTheLargeBoxAndCoverEveryOuterLoop)
{
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    TCaMultiPolygonList list;
    list.GetBoundsF(minX, minY, maxX, maxY);
    // With no polygon the box stays inside out, its minimum above its maximum, so that the first
    // real point replaces both. A caller with an empty list has to expect this.
    EXPECT_EQ(minX, 2147483647.0f);
    EXPECT_EQ(maxY, -2147483647.0f);
    AddRect(list, 0, 0, 100, 100);
    AddRect(list, -50, 20, 10, 300);
    list.GetBoundsF(minX, minY, maxX, maxY);
    EXPECT_EQ(minX, -50);
    EXPECT_EQ(minY, 0);
    EXPECT_EQ(maxX, 100);
    EXPECT_EQ(maxY, 300);
    EXPECT_EQ(list.GetCenter(), (GPointF{25, 150}));
}

TEST(MultiPolygonList, RotateTurnsOuterLoopsAboutTheCentre)
{
    TCaMultiPolygonList list;
    TCaMultiPolygon& polygon = AddRect(list, 0, 0, 200, 100);
    FillRect(polygon.AddInnerLoop(), 10, 10, 20, 20);
    // The centre of the box is (100,50). Point (0,0) lies at (-100,-50) from it, a quarter turn
    // makes that (50,-100), and adding the centre gives (150,-50).
    list.Rotate(std::numbers::pi / 2);
    EXPECT_TRUE(PointNear(polygon.GetOuterLoop()[0].ToGPointF(), {150, -50}));
    EXPECT_TRUE(PointNear(polygon.GetOuterLoop()[1].ToGPointF(), {150, 150}));
    EXPECT_EQ(polygon.GetInnerLoop(0)->GetPoint(0)->X, 10); // holes stay
}

TEST(MultiPolygonList, CopiesMovesAndLookups)
{
    TCaMultiPolygonList list;
    HoledSquare(list.AddNew());
    list.GetPolygon(0)->SetID(3);
    FillLoop(list.GetPolygon(0)->GetMidLoop(), {{0, 500}, {1000, 500}});
    AddRect(list, 0, 0, 1, 1).SetID(5);

    TCaMultiPolygonList copy;
    copy.Assign(&list);
    EXPECT_TRUE(copy.IsSameList(&list, 0));
    EXPECT_EQ(copy.GetPolygon(0)->GetOwnerList(), &copy);
    EXPECT_EQ(copy.GetFirstMidPoint()->X, 0);
    EXPECT_EQ(copy.GetLastMidPoint()->X, 1000);

    TCaMultiPolygonList target;
    AddRect(target, 7, 7, 8, 8);
    // MoveFrom hands over the objects themselves, so a pointer taken before the move stays good
    // and its polygon merely reports a new owner.
    TCaMultiPolygon* moved = copy.GetPolygon(1);
    target.MoveFrom(copy);
    EXPECT_EQ(copy.GetCount(), 0);
    ASSERT_EQ(target.GetCount(), 3);
    EXPECT_EQ(target.GetPolygon(2), moved);
    EXPECT_EQ(moved->GetOwnerList(), &target);
    EXPECT_EQ(target.FindByID(5), moved);
    EXPECT_EQ(target.FindByID(6), nullptr);

    TArrayGPointF points;
    EXPECT_TRUE(target.GetPolygonPointsByID(3, points));
    EXPECT_EQ(points.size(), 4u);
    EXPECT_FALSE(target.GetPolygonPointsByID(6, points));

    EXPECT_EQ(target.GetPolygon(3), nullptr);
    EXPECT_THROW(target.GetPolygon(-1), kvld::EListError);
    EXPECT_EQ(copy.GetFirstMidPoint(), nullptr);
}

TEST(MultiPolygon, AssignCopiesLoopsAndIdentityButNotHitState)
{
    TCaMultiPolygon source;
    HoledSquare(source);
    source.SetID(2);
    source.SetCompID("C");
    source.SetMarked(true);
    source.SetHitEdge(1);
    FillLoop(source.GetSideLoop2(), {{1, 1}, {2, 2}});
    TCaMultiPolygon copy;
    copy.Assign(&source);
    EXPECT_TRUE(copy.IsSamePolygon(&source, 0));
    EXPECT_EQ(copy.GetCompID(), "C");
    // The mark goes along with the copy, while the hit edge stays at -1. The copied points must
    // name the loop of the copy as owner, not that of the source.
    EXPECT_TRUE(copy.GetMarked());
    EXPECT_EQ(copy.GetHitEdge(), -1);
    EXPECT_EQ(copy.GetSideLoop2().Count(), 2);
    EXPECT_EQ(copy.GetOuterLoop()[0].GetOwner(), &copy.GetOuterLoop());

    TCaMultiPolygon loopsOnly;
    loopsOnly.AssignLoops(&source);
    EXPECT_EQ(loopsOnly.GetCompID(), "");
    EXPECT_EQ(loopsOnly.GetInnerLoopCount(), 1);
    loopsOnly.Assign(&source.GetOuterLoop()); // another class: ignored
    EXPECT_EQ(loopsOnly.GetID(), 0);
}

TEST(MultiPolygon, SpliceAtMiddleJoinsTheOtherOutline)
{
    TCaMultiPolygon left;
    FillLoop(left.GetOuterLoop(), {{0, 0}, {100, 0}, {100, 10}, {0, 10}});
    TCaMultiPolygon right;
    FillLoop(right.GetOuterLoop(), {{200, 10}, {100, 10}, {100, 0}, {200, 0}});
    left.SpliceAtMiddle(&right);
    // Points 0..2 of the left loop, 1..3 and 0 of the right one, then 3 of the
    // left one; the repeated (100, 10) is merged.
    TBoLoop expected;
    // Four points from each loop make eight. The first part of the left loop ends on (100,10),
    // where the part of the right one begins, so one is dropped and seven remain.
    FillLoop(expected, {{0, 0}, {100, 0}, {100, 10}, {100, 0}, {200, 0}, {200, 10}, {0, 10}});
    EXPECT_TRUE(left.GetOuterLoop().IsSameLoop(&expected, 0)) << left.GetOuterLoop().Count();

    TCaMultiPolygon triangle;
    FillLoop(triangle.GetOuterLoop(), {{0, 0}, {1, 0}, {0, 1}});
    left.SpliceAtMiddle(&triangle); // three points: nothing
    EXPECT_EQ(left.GetOuterLoop().Count(), 7);
}

TEST(MultiPolygon, IntersectsRectWithAOneUnitMargin)
{
    TCaMultiPolygon polygon;
    FillRect(polygon.GetOuterLoop(), 0, 0, 100, 100);
    // The rectangle begins 1.5 beyond the polygon and still counts, which one unit on each of the
    // two boxes allows; 2.5 is too far for that.
    EXPECT_TRUE(polygon.IntersectsRect({101.5f, 0, 200, 50}));
    EXPECT_FALSE(polygon.IntersectsRect({102.5f, 0, 200, 50}));
    EXPECT_FALSE(TCaMultiPolygon().IntersectsRect({0, 0, 10, 10}));
}

TEST(MultiPolygonList, LineIntersectionsMeetEveryOuterEdge)
{
    TCaMultiPolygonList list;
    AddRect(list, 0, 0, 100, 100);
    // The point put in beforehand shows that the call empties the array first: two results remain,
    // not three.
    TArrayGPointF points{{9, 9}};
    EXPECT_TRUE(list.GetLineIntersections(GetLineEquationXY(-10, 50, 110, 50), points));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(PointNear(points[0], {0, 50}));
    EXPECT_TRUE(PointNear(points[1], {100, 50}));
    // Through a corner: once for each edge that meets it.
    EXPECT_TRUE(list.GetLineIntersections(GetLineEquationXY(0, 0, 100, 100), points));
    EXPECT_EQ(points.size(), 4u);
}

// ---- The sheet and the plan shape above a list ------------------------------

namespace {

// A line-area graphic whose drawn line runs from the first to the last point of
// its point list.
class TLineGraphic : public TObject, public kvld::test::TTestLineArea {
public:
    TLineGraphic() : TTestLineArea(200) {}
};

// A plan shape stand-in: its graphic, the graphic's points, and the outline
// edges it reports as its own (those on the line y = EdgeY).
class TPlanShape : public kvld::test::TPlainList, public ICaDigitizerShape {
    KVLD_CLASS(TPlanShape, kvld::test::TPlainList)

public:
    TPlanShape() : FPoints(kvld::MakeObject<TCaPointList>()) {}
    bool HasArc() override { return false; }
    TObject* GetShapeGraphic() override { return FLineArea ? &FGraphic : nullptr; }
    TCaPointList* GetPointList() override { return FPoints.get(); }
    void GetExpandedPoints(TCaPointList*) override {}
    bool SharesEdgeWith(const GLineSeg& S) override { return S.P0.Y == FEdgeY && S.P1.Y == FEdgeY; }
    TObject* GetComponent() override { return nullptr; }
    TCaFloorMultiPolygonList* GetFloorMultiPolygonList() override { return nullptr; }

    TLineGraphic FGraphic;
    std::unique_ptr<TCaPointList> FPoints;
    bool FLineArea = true;
    double FEdgeY = 0;
};

KVLD_DEFINE_CLASS_INLINE(TPlanShape, kvld::test::TPlainList, nullptr, {})

struct ListOnShape {
    // The list is declared last and so destroyed first, while the sheet and the shape it has as
    // owner still exist.
    kvld::test::SheetOnRoot FPlace;
    TPlanShape* FShape = FPlace.FSheet->AddNew<TPlanShape>();
    TCaMultiPolygonList FList;

    ListOnShape() { FList.SetOwner(FShape); }
};

std::vector<GPointF> LoopPoints(const TBoLoop& Loop) { return Loop.GetPointArray(); }

} // namespace

TEST(MultiPolygonList, RoundsAndConvertsThroughTheSheetAbove)
{
    TCaMultiPolygonList loose;
    AddRect(loose, 0, 0, 100, 40);
    EXPECT_EQ(loose.GetBluePrint(), nullptr);
    EXPECT_EQ(loose.GetRoundDigit(), -2);
    float box[4] = {};
    loose.GetImageBounds(box[0], box[1], box[2], box[3]);
    EXPECT_EQ(std::vector<float>(box, box + 4), (std::vector<float>{0, 0, 100, 40}));

    ListOnShape on;
    on.FPlace.FSheet->FHorzScale = 2;
    on.FPlace.FSheet->FVertScale = 4;
    on.FPlace.FSheet->FOriginX = 10;
    on.FPlace.FSheet->FOriginY = 20;
    on.FPlace.FSheet->FAxisOrigin = {100, 200};
    AddRect(on.FList, 0, 0, 100, 40);
    EXPECT_EQ(on.FList.GetBluePrint(), on.FPlace.FSheet);
    EXPECT_EQ(on.FList.GetShape(), on.FShape);
    EXPECT_EQ(on.FList.GetRoundDigit(), -5);
    // Image coordinates divide by the scale and add the origin: 10 + 100 / 2 = 60 and 20 + 40 / 4
    // = 30. GetOffsetBounds leaves the scale out and adds the axis origin, so x runs from 100 to
    // 200.
    on.FList.GetImageBounds(box[0], box[1], box[2], box[3]);
    EXPECT_EQ(std::vector<float>(box, box + 4), (std::vector<float>{10, 20, 60, 30}));
    on.FList.GetOffsetBounds(box[0], box[1], box[2], box[3]);
    EXPECT_EQ(std::vector<float>(box, box + 4), (std::vector<float>{100, 200, 200, 240}));

    TCaMultiPolygonList thin;
    AddRect(thin, 0, 0, 1, 0.123456789);
    EXPECT_DOUBLE_EQ(thin.GetArea(), 0.12);
    // Under a sheet the area keeps five decimals instead of two, 0.12346 from 0.123456789.
    thin.SetOwner(on.FShape);
    EXPECT_DOUBLE_EQ(thin.GetArea(), 0.12346);
}

TEST(MultiPolygonList, SnapLinesAreTheOuterEdges)
{
    TCaMultiPolygonList list;
    list.AddNew().GetOuterLoop().AddPoint(5, 5); // a single point has no edge
    AddRect(list, 0, 0, 10, 20);
    std::unique_ptr<TCaSnapLinesList> lines;
    // The pointer comes in null and the call creates the list for it; a second call works on the
    // same list object.
    list.AddSnapLines(lines);
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->Count(), 4);
    EXPECT_EQ(lines->GetLine(0)->P0, (GPointF{0, 20})); // last -> first comes first
    EXPECT_EQ(lines->GetLine(0)->P1, (GPointF{0, 0}));
    EXPECT_EQ(lines->GetLine(1)->P1, (GPointF{10, 0}));
    TCaSnapLinesList* kept = lines.get();
    list.AddSnapLines(lines); // cleared and refilled
    EXPECT_EQ(lines.get(), kept);
    EXPECT_EQ(lines->Count(), 4);
}

TEST(MultiPolygonList, SharedEdgeLengthCountsEdgesOnBothOutlines)
{
    ListOnShape on;
    AddRect(on.FList, 0, 0, 1000, 200);
    auto other = kvld::MakeObject<TPlanShape>();
    const double perimeter = on.FList.GetPerimeter();
    EXPECT_EQ(on.FList.GetSharedEdgeLength(on.FShape, nullptr, perimeter), 0);
    // The bottom edge, y = 0, is on both outlines and 1000 long. The perimeter passed in has to
    // match that of the list: one more gives 0.
    EXPECT_EQ(on.FList.GetSharedEdgeLength(on.FShape, other.get(), perimeter), 1000);
    EXPECT_EQ(on.FList.GetSharedEdgeLength(on.FShape, other.get(), perimeter + 1), 0);
    // Now the shape reports y = 0 and the other one y = 200, so no edge is on both outlines.
    other->FEdgeY = 200;
    EXPECT_EQ(on.FList.GetSharedEdgeLength(on.FShape, other.get(), perimeter), 0);

    FillLoop(on.FList.AddNew().GetOuterLoop(), {{0, 0}, {5, 5}}); // fewer than 3 edges
    EXPECT_EQ(on.FList.GetSharedEdgeLength(on.FShape, other.get(), perimeter), 1);
}

TEST(MultiPolygon, CentreLineFromTheEdgesAcrossTheDrawnLine)
{
    ListOnShape on;
    TCaMultiPolygon& wall = AddRect(on.FList, 0, 0, 1000, 200);
    EXPECT_EQ(wall.GetLine().GetPointCount(), 0); // every polygon owns an empty stretch
    on.FShape->FPoints->AddXY(nullptr, 500, 0);
    on.FShape->FPoints->AddXY(nullptr, 500, 200);
    // GetMidStart builds the middle loop when it is empty, from the midpoints of the edges that
    // are not parallel to the drawn line. That line is vertical here, so the bottom and top edges
    // give (500,0) and (500,200).
    ASSERT_NE(wall.GetMidStart(), nullptr);
    EXPECT_EQ(LoopPoints(wall.GetMidLoop()), (std::vector<GPointF>{{500, 0}, {500, 200}}));
    EXPECT_EQ(wall.GetMidEnd()->Y, 200);
    on.FShape->FPoints->Clear();
    wall.BuildMidLoop(); // two points already: kept
    EXPECT_EQ(wall.GetMidLoop().Count(), 2);

    // Without a line-area graphic the reference line is a zero segment, taken
    // as horizontal.
    on.FShape->FLineArea = false;
    wall.GetMidLoop().Clear();
    // Against a horizontal reference the right and left sides are the crossing edges. Their
    // midpoints come in edge order, (1000,100) before (0,100).
    EXPECT_EQ(wall.GetMidStart()->X, 1000);
    EXPECT_EQ(LoopPoints(wall.GetMidLoop()), (std::vector<GPointF>{{1000, 100}, {0, 100}}));

    TCaMultiPolygon triangle; // in no list: no shape either
    FillLoop(triangle.GetOuterLoop(), {{0, 0}, {10, 0}, {10, 10}});
    // GetMidLoop returns the loop as it is and builds nothing, hence the empty result before
    // GetMidStart is called.
    EXPECT_EQ(LoopPoints(triangle.GetMidLoop()).size(), 0u);
    EXPECT_NE(triangle.GetMidStart(), nullptr);
    TCaMultiPolygon flat;
    FillLoop(flat.GetOuterLoop(), {{0, 0}, {10, 0}});
    EXPECT_EQ(flat.GetMidStart(), nullptr); // both edges parallel to the reference
}

// A cut copies its pieces over the polygons a list already holds (their loops
// and points reused); each must come out as a new polygon given everything
// of its source would.
TEST(MultiPolygonList, CopiesOverItsOwnPolygonsAreWhatNewCopiesAre)
{
    using kvld::test::PolygonText;
    struct TCase {
        const char* FName;
        void (*FFill)(TCaMultiPolygon&);
    };
    const TCase sources[] = {
        {"a bare rectangle", [](TCaMultiPolygon& P) { FillRect(P.GetOuterLoop(), 0, 0, 30, 20); }},
        {"holes, flags and the rest", [](TCaMultiPolygon& P) { kvld::test::FillBusyPolygon(P, 3); }},
        {"a short outer loop and an empty hole",
         [](TCaMultiPolygon& P) {
             FillLoop(P.GetOuterLoop(), {{0, 0}, {5, 0}});
             P.AddInnerLoop();
         }},
        {"nothing", [](TCaMultiPolygon&) {}},
    };
    const TCase targets[] = {
        {"more of everything", [](TCaMultiPolygon& P) { kvld::test::FillBusyPolygon(P, 50); }},
        {"fewer points and holes", [](TCaMultiPolygon& P) { FillRect(P.GetOuterLoop(), 1, 1, 2, 2); }},
        {"nothing", [](TCaMultiPolygon&) {}},
    };
    // Four sources over three targets make twelve pairs, with copies that need more points and
    // holes than are there and copies that need fewer.
    for (const TCase& source : sources)
        for (const TCase& target : targets) {
            SCOPED_TRACE(std::string(source.FName) + " over " + target.FName);
            TCaMultiPolygonList from;
            source.FFill(from.AddNew());
            TCaMultiPolygonList fresh;
            // The copy into a new polygon is the yardstick: a value of the old polygon that
            // survived in the reused one would show as a difference in the text.
            fresh.AddNew().AssignAll(*from.GetPolygon(0));
            TCaMultiPolygonList list;
            target.FFill(list.AddNew());
            TCaMultiPolygon* reused = list.GetPolygon(0);
            const unCaMultiPolygon::TPoint2D* firstPoint = reused->GetOuterLoop().GetPoint(0);
            EXPECT_EQ(&list.AssignAllAt(0, *from.GetPolygon(0)), reused);
            EXPECT_EQ(PolygonText(*reused), PolygonText(*fresh.GetPolygon(0)));
            if (firstPoint && reused->GetOuterLoop().Count() > 0) {
                EXPECT_EQ(reused->GetOuterLoop().GetPoint(0), firstPoint) << "the points are reused";
            }
            // The loops alone, as Assign copies them.
            TBoLoop loop;
            target.FFill(*list.GetPolygon(0));
            // The loop is filled from the target first, so that the second Assign runs over points
            // already there. The area is compared too, as it must follow the new points.
            loop.Assign(&list.GetPolygon(0)->GetOuterLoop());
            loop.Assign(&from.GetPolygon(0)->GetOuterLoop());
            TBoLoop freshLoop;
            freshLoop.Assign(&from.GetPolygon(0)->GetOuterLoop());
            std::string loopText;
            std::string freshText;
            kvld::test::AppendLoopText(loopText, loop);
            kvld::test::AppendLoopText(freshText, freshLoop);
            EXPECT_EQ(loopText, freshText);
            EXPECT_DOUBLE_EQ(loop.GetArea(), freshLoop.GetArea());
        }
    // A list refilled from another: reused, added and dropped polygons.
    TCaMultiPolygonList from;
    for (int i = 0; i < 3; ++i)
        sources[i].FFill(from.AddNew());
    // Two polygons are copied, so an empty list has to add both, a list of two reuses both and a
    // list of five drops three. The source keeps all three of its own.
    for (const int before : {0, 2, 5}) {
        SCOPED_TRACE(before);
        TCaMultiPolygonList list;
        for (int i = 0; i < before; ++i)
            kvld::test::FillBusyPolygon(list.AddNew(), i);
        list.AssignAllFrom(from, 2);
        EXPECT_EQ(kvld::test::ListText(list), kvld::test::ListText(from, 0, 2));
        EXPECT_EQ(from.GetCount(), 3);
        // Moved within one heap: the very polygons.
        TCaMultiPolygonList moved;
        for (int i = 0; i < before; ++i)
            kvld::test::FillBusyPolygon(moved.AddNew(), i);
        TCaMultiPolygon* first = list.GetPolygon(0);
        // What the target held before is dropped, and it takes over the objects of the other list
        // with their owner changed. The pointer taken before the call therefore still names the
        // first polygon.
        moved.ClearAndMoveFrom(list);
        EXPECT_EQ(list.GetCount(), 0);
        ASSERT_EQ(moved.GetCount(), 2);
        EXPECT_EQ(moved.GetPolygon(0), first);
        EXPECT_EQ(moved.GetPolygon(1)->GetOwnerList(), &moved);
        EXPECT_EQ(kvld::test::ListText(moved), kvld::test::ListText(from, 0, 2));
    }
}
