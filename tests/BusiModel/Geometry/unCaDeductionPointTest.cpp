/*
 * Covers the point lists used for intermediate geometry work: polygon points with length and
 * segment hits, and marks that open and close stretches of a component along a line. Marks are put
 * into a list, sorted by the list's direction, and then searched for the component around a
 * position, so the sort has to match the direction before the search. The remaining tests check
 * where these objects are allocated while the undo store records, and that the point factory
 * creates them by class name.
 */
#include "BusiModel/Geometry/unCaDeductionPoint.h"

#include "BusiModel/Geometry/unCaHorzDeductionPoint.h"
#include "BusiModel/Geometry/unCaMultiPolygonPoint.h"
#include "BusiModel/Geometry/unCaPointFactory.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "PointTestSupport.h"
#include "support/UndoStoreFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using kvld::test::PointsOf;

namespace {

class WorkingPointsInPages : public kvld::test::PagesTest {};

std::unique_ptr<TCaDeductionPointList> MarksAt(std::uint8_t Direction, std::initializer_list<GPointF> Points)
{
    auto list = kvld::MakeObject<TCaDeductionPointList>();
    list->SetDirection(Direction);
    for (const GPointF& p : Points)
        list->AddXY(&TCaDeductionPoint::StaticClassInfo(), p.X, p.Y);
    return list;
}

// A mark at position X on a line running in +X; its projection is its position.
void AddMark(TCaDeductionPointList& List, TObject* Ref, double X, std::uint8_t IsEnd)
{
    // The new point is found again by the index that AddXY returns, and SetAll then replaces the
    // zero position. An IsEnd of 0 opens a stretch of Ref at X, 1 closes it.
    const int index = List.AddXY(&TCaDeductionPoint::StaticClassInfo(), 0, 0);
    static_cast<TCaDeductionPoint*>(List.GetPoint(index))->SetAll(Ref, 0, X, 0, X, 0, 1, IsEnd);
}

} // namespace

TEST_F(WorkingPointsInPages, LiveOnTheOrdinaryHeapWhileTheStoreRecords)
{
    TCaNonUndoableScope scope;
    const auto vertex = kvld::MakeObject<TCaDigitizerPoint>();
    // Without this check the expectations below would also hold when the store places nothing in
    // its pages, and they would prove nothing.
    ASSERT_TRUE(vertex->InPages()); // the store does place model objects now
    const auto list = kvld::MakeObject<TCaMultiPolygonPointList>();
    list->AddXY(&TCaMultiPolygonPoint::StaticClassInfo(), 1, 2);
    const auto marks = kvld::MakeObject<TCaDeductionPointList>();
    marks->AddXY(&TCaDeductionPoint::StaticClassInfo(), 1, 2);
    const auto horizontal = kvld::MakeObject<TCaHorzDeductionPointList>();
    horizontal->AddXY(&TCaHorzDeductionPoint::StaticClassInfo(), 1, 2);
    // The casts give the braced list one common pointer type; with three different list types the
    // element type could not be deduced and the loop would not compile.
    for (const TCaPointList* l : {static_cast<TCaPointList*>(list.get()), static_cast<TCaPointList*>(marks.get()),
                                  static_cast<TCaPointList*>(horizontal.get())}) {
        EXPECT_FALSE(l->InPages()) << l->ClassName();
        EXPECT_FALSE(l->GetFirst()->InPages()) << l->GetFirst()->ClassName();
    }
}

TEST(MultiPolygonPointList, LengthAndSegmentHits)
{
    auto list = kvld::MakeObject<TCaMultiPolygonPointList>();
    // HitSegment takes both coordinates by reference. A hit moves them onto the segment and
    // returns its index; a miss returns -1 and leaves them as they were, so x and y must be
    // variables that are set again before a new case.
    double x = 5;
    double y = 5;
    EXPECT_EQ(list->GetLength(), 0);
    EXPECT_EQ(list->HitSegment(x, y, 1), -1);
    for (const GPointF p : {GPointF{0, 0}, GPointF{100, 0}, GPointF{100, 50}})
        list->AddXY(nullptr, p.X, p.Y);
    EXPECT_EQ(list->GetLength(), 150); // open: no closing edge

    x = 104; // 4 beyond the second segment, 16 reach at scale 1
    y = 30;
    EXPECT_EQ(list->HitSegment(x, y, 1), 1);
    EXPECT_EQ((GPointF{x, y}), (GPointF{100, 30}));
    x = 50;
    y = 10; // 10 away: inside the reach of scale 1, beyond that of scale 2
    EXPECT_EQ(list->HitSegment(x, y, 2), -1);
    EXPECT_EQ((GPointF{x, y}), (GPointF{50, 10}));
    EXPECT_EQ(list->HitSegment(x, y, 1), 0);
    EXPECT_EQ((GPointF{x, y}), (GPointF{50, 0}));
}

TEST(DeductionPointList, SortsAlongItsDirection)
{
    struct Case {
        std::uint8_t FDirection;
        std::vector<GPointF> FExpected;
    };
    // The X order and the Y order of these marks differ, so the four directions have four
    // different results: 0 and 1 sort by rising and falling X, 2 and 3 by rising and falling Y.
    const std::initializer_list<GPointF> marks{{2, 30}, {3, 10}, {1, 20}};
    for (const Case& c : {Case{0, {{1, 20}, {2, 30}, {3, 10}}}, Case{1, {{3, 10}, {2, 30}, {1, 20}}},
                          Case{2, {{3, 10}, {1, 20}, {2, 30}}}, Case{3, {{2, 30}, {1, 20}, {3, 10}}}}) {
        auto list = MarksAt(c.FDirection, marks);
        list->SortAlongDirection();
        EXPECT_EQ(PointsOf(*list), c.FExpected) << "direction " << int(c.FDirection);
    }
}

TEST(DeductionPointList, FindsTheComponentWhoseStretchEnclosesAPoint)
{
    TObject wall;
    TObject beam;
    auto list = kvld::MakeObject<TCaDeductionPointList>();
    // Position 200 lies between an opening and a closing mark of the wall, so the wall encloses
    // it. Between 300 and 700 no such pair exists, because the beam opens at 500 and the next
    // closing mark belongs to the wall.
    AddMark(*list, &wall, 100, 0);
    AddMark(*list, &wall, 300, 1);
    AddMark(*list, &beam, 500, 0);
    AddMark(*list, &wall, 700, 1);

    EXPECT_EQ(list->FindEnclosingRef({200, 0}), &wall);
    EXPECT_EQ(list->FindEnclosingRef({300.05, 0}), &wall); // at the closing mark
    EXPECT_EQ(list->FindEnclosingRef({100.05, 0}), nullptr); // at the opening mark: not yet opened
    EXPECT_EQ(list->FindEnclosingRef({400, 0}), nullptr);    // opened by the wall, closed by the beam's mark
    EXPECT_EQ(list->FindEnclosingRef({600, 0}), nullptr);    // the beam opened, the wall closes
    EXPECT_EQ(list->FindEnclosingRef({800, 0}), nullptr);    // nothing closes
    EXPECT_EQ(list->FindEnclosingRef({50, 0}), nullptr);     // nothing opened

    // The same marks seen along -X: the walk meets them in list order, so the
    // list must be sorted for that direction first.
    list->SetDirection(1);
    // Seen along -X the marks swap roles: the wall now opens at 300 and closes at 100. With the
    // flags flipped and the list sorted by falling X, position 200 is enclosed as before.
    for (int i = 0; i < list->GetCount(); ++i) {
        auto* mark = static_cast<TCaDeductionPoint*>(list->GetPoint(i));
        mark->IsEnd = mark->IsEnd ? 0 : 1;
    }
    list->SortAlongDirection();
    EXPECT_EQ(list->FindEnclosingRef({200, 0}), &wall);
}

TEST(DeductionPoint, IsAtWithinATenth)
{
    auto point = kvld::MakeObject<TCaDeductionPoint>();
    EXPECT_EQ(point->Kind, 1);
    point->SetAll(nullptr, 1, 10, 20, 0, 0, 2, 1);
    // Both coordinates are off by 0.09 here and still match, while 0.11 in X alone is enough to
    // fail the next check.
    EXPECT_TRUE(point->IsAt(10.09, 19.91));
    EXPECT_FALSE(point->IsAt(10.11, 20));
}

class PointRegistration : public kvld::test::PointClassesTest {};

TEST_F(PointRegistration, WorkingPointsAreCreatedByNameWithTheirMementos)
{
    for (const char* name : {"TCaMultiPolygonPoint", "TCaDeductionPoint", "TCaHorzDeductionPoint",
                             "TCaIntersectPointInfo", "TCaFillUpPoint"}) {
        // The factory returns a plain pointer that the caller has to free, so the smart pointer
        // takes it at once, before a failed check can leave the loop.
        const std::unique_ptr<TCaPoint> point(GetPointFactory().CreatePoint(name));
        ASSERT_NE(point, nullptr) << name;
        EXPECT_STREQ(point->ClassName(), name);
        EXPECT_NE(GetPointFactory().FindMementoClass(name), nullptr) << name;
    }
    // The memento found for a point class need not carry that class's name: this one is registered
    // with the memento of the digitizer point.
    EXPECT_STREQ(GetPointFactory().FindMementoClass("TCaIntersectPointInfo")->FName, "TCaDigitizerPointMemenTo");
}
