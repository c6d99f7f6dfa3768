/*
 * Checks a centre line with a face on either side, as used for one straight piece of a line-like
 * shape. SetCentreLine has to come first: the faces, the direction, projections, ratios and the
 * cross segment all follow from it, and the faces, the direction and the cross segment need a
 * shape as well. Marks put on a side are projected onto the centre, where the marks of both sides
 * meet and can be sorted along the line.
 */
#include "BusiModel/Geometry/unCaMultiPolygonSegment.h"

#include "BusiModel/Geometry/unCaDeductionPoint.h"
#include "BusiModel/Geometry/unCaMultiPolygonPoint.h"
#include "LineAreaTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using kvld::test::TTestLineArea;

namespace {

GLineSeg SegOf(const TCaMultiPolygonSegment& Segment) { return Segment.GetSegment(); }

// Gives null when the entry is no deduction point. The tests dereference the result, so they
// assert the count of the list first.
const TCaDeductionPoint* MarkAt(const TCaMultiPolygonSegment& Segment, int Index)
{
    return dynamic_cast<const TCaDeductionPoint*>(Segment.GetDeductionPoints().GetPoint(Index));
}

} // namespace

TEST(ThreeSegment, CentreLineGivesTheFacesAndTheDirection)
{
    TTestLineArea wall(200);
    auto three = kvld::MakeObject<TCaMultiPolygonThreeSegment>();
    three->SetCentreLine({1000, 0}, {0, 0}, nullptr, 200, 100);
    EXPECT_EQ(SegOf(three->GetCentre()), (GLineSeg{{1000, 0}, {0, 0}}));
    EXPECT_EQ(SegOf(three->GetSideA()), GLineSeg{}); // no shape: the sides stay
    EXPECT_EQ(three->GetDirection(), 0);             // and the direction too

    three->SetCentreLine({1000, 0}, {0, 0}, &wall, 200, 100);
    EXPECT_EQ(three->GetShape(), &wall);
    EXPECT_EQ(SegOf(three->GetSideA()), (GLineSeg{{1000, -100}, {0, -100}}));
    EXPECT_EQ(SegOf(three->GetSideB()), (GLineSeg{{1000, 100}, {0, 100}}));
    EXPECT_EQ(three->GetDirection(), 1);
    for (const TCaMultiPolygonSegment* s : {&three->GetSideA(), &three->GetCentre(), &three->GetSideB()})
        EXPECT_EQ(s->GetDeductionPoints().GetDirection(), 1);
}

// The foot on the centre decides, and the width is 200: a foot up to and including 200 from an end
// snaps to that end. So (150,80) goes to (0,0), while (200.01,-80) keeps its foot at (200.01,0).
TEST(ThreeSegment, ProjectionKeepsOneWidthFromTheEnds)
{
    TTestLineArea wall(200);
    auto three = kvld::MakeObject<TCaMultiPolygonThreeSegment>();
    three->SetCentreLine({0, 0}, {1000, 0}, &wall, 200, 100);
    struct Case {
        GPointF FMark;
        GPointF FExpected;
    };
    for (const Case& c : {Case{{500, 80}, {500, 0}},
                          Case{{150, 80}, {0, 0}},       // foot within the width of the start
                          Case{{200, -80}, {0, 0}},      // exactly one width away still snaps
                          Case{{200.01, -80}, {200.01, 0}},
                          Case{{900, 50}, {1000, 0}},    // within the width of the end
                          Case{{-300, 10}, {0, 0}},      // foot beyond the start
                          Case{{1400, 10}, {1000, 0}}}) { // beyond the end
        const GPointF q = three->ProjectOntoCentre(c.FMark.X, c.FMark.Y);
        EXPECT_NEAR(q.X, c.FExpected.X, 1e-9) << c.FMark.X << "," << c.FMark.Y;
        EXPECT_NEAR(q.Y, c.FExpected.Y, 1e-9) << c.FMark.X << "," << c.FMark.Y;
    }
}

TEST(ThreeSegment, SideMarksCarryTheirProjectionOntoTheCentre)
{
    TTestLineArea wall(200);
    TObject beam;
    auto three = kvld::MakeObject<TCaMultiPolygonThreeSegment>();
    three->SetCentreLine({0, 0}, {1000, 0}, &wall, 200, 100);
    // The foot at 600 is more than 200 from both ends, so the projection stays at (600,0) and is
    // not drawn to an end.
    three->AddDeductionPoint(&beam, 0, 600, 100, 0, 0);
    three->AddDeductionPoint(&beam, 1, 400, -100, 1, 1);
    three->AddDeductionPoint(&beam, 2, 500, 0, 2, 1); // no side list: only the centre mark
    EXPECT_TRUE(three->GetHasKind0());
    EXPECT_TRUE(three->GetHasKind2());

    ASSERT_EQ(three->GetSideA().GetDeductionPoints().GetCount(), 1);
    ASSERT_EQ(three->GetSideB().GetDeductionPoints().GetCount(), 1);
    const TCaDeductionPoint* a = MarkAt(three->GetSideA(), 0);
    EXPECT_EQ(a->GetGPointF(), (GPointF{600, 100}));
    EXPECT_EQ((GPointF{a->ProjX, a->ProjY}), (GPointF{600, 0}));
    EXPECT_EQ(a->Ref, &beam);
    EXPECT_EQ(a->GetOwner(), &three->GetSideA().GetDeductionPoints());

    ASSERT_EQ(three->GetCentre().GetDeductionPoints().GetCount(), 3);
    // The centre marks were added at 600, 400 and 500. Sorting puts them in order along the
    // centre, so 400 comes first and 600 last.
    three->SortPoints();
    const TCaDeductionPoint* first = MarkAt(three->GetCentre(), 0);
    EXPECT_EQ(first->GetGPointF(), (GPointF{400, 0}));
    EXPECT_EQ(first->Side, 1);
    EXPECT_EQ(first->IsEnd, 1);
    EXPECT_EQ(MarkAt(three->GetCentre(), 2)->GetGPointF(), (GPointF{600, 0}));

    EXPECT_EQ(three->FindEnclosingRef({500, 0}, 2), nullptr); // closes at 400 before opening
    EXPECT_EQ(three->FindEnclosingRef({500, 0}, 7), nullptr);
}

TEST(ThreeSegment, AdvanceRatioHandsOutTheShareBetweenMarks)
{
    auto three = kvld::MakeObject<TCaMultiPolygonThreeSegment>();
    three->SetCentreLine({0, 0}, {1000, 0}, nullptr, 0, 0);
    // t is carried from call to call: the result is the gain over the old t, and the new ratio is
    // stored. The marks at 250 and 600 give 0.25 and 0.6 - 0.25 = 0.35; going back to 500 returns
    // 0 but still lowers t to 0.5.
    double t = 0;
    EXPECT_DOUBLE_EQ(three->AdvanceRatio({250, 0}, t), 0.25);
    EXPECT_DOUBLE_EQ(three->AdvanceRatio({600, 0}, t), 0.35);
    EXPECT_DOUBLE_EQ(three->AdvanceRatio({500, 0}, t), 0); // backwards: nothing
    EXPECT_DOUBLE_EQ(t, 0.5);
    EXPECT_DOUBLE_EQ(three->AdvanceRatio({1500, 0}, t), 0.5); // capped at the end
    EXPECT_DOUBLE_EQ(three->AdvanceRatio({2000, 0}, t), 0);
    EXPECT_EQ(t, 1);

    three->SetCentreLine({5, 5}, {5, 5}, nullptr, 0, 0);
    // A centre of no length has nothing to divide by, so the call returns 0 and sets t straight to
    // its final value 1.
    t = 0.3;
    EXPECT_EQ(three->AdvanceRatio({9, 9}, t), 0);
    EXPECT_EQ(t, 1);
}

TEST(ThreeSegment, CrossSegmentNeedsAShapeAndTwoEnds)
{
    TTestLineArea wall(200);
    auto three = kvld::MakeObject<TCaMultiPolygonThreeSegment>();
    GLineSeg cross{{-1, -1}, {-1, -1}};
    EXPECT_FALSE(three->GetCrossSegment({10, 0}, cross));
    three->SetCentreLine({0, 0}, {1000, 0}, &wall, 200, 100);
    // The cross segment goes through the foot of the point, x = 300, and ends on the two faces,
    // 100 to either side; the 40 in y has no effect.
    ASSERT_TRUE(three->GetCrossSegment({300, 40}, cross));
    EXPECT_EQ(cross, (GLineSeg{{300, 100}, {300, -100}}));
    wall.FOneEndOnly = true;
    EXPECT_FALSE(three->GetCrossSegment({300, 40}, cross));
}

TEST(ThreeSegmentList, OwnsItsThreeSegmentsAndTheirParts)
{
    auto list = kvld::MakeObject<TCaMultiPolygonThreeSegmentList>();
    TCaMultiPolygonThreeSegment& three = list->AddNew();
    EXPECT_EQ(list->GetThreeSegment(0), &three);
    EXPECT_EQ(list->GetThreeSegment(1), nullptr);
    EXPECT_EQ(three.GetOwner(), list.get());
    EXPECT_EQ(three.GetCentre().GetOwner(), &three);
    EXPECT_EQ(three.GetCentre().GetStartPoint().GetOwner(), &three.GetCentre());
    EXPECT_EQ(three.GetCentre().GetDeductionPoints().GetOwner(), &three.GetCentre());
}
