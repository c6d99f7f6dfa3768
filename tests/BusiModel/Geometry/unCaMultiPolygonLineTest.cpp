/*
 * Checks how a polygon line builds its points, measures along them and locates positions on them,
 * and how a list of such lines joins and sorts them. A line holds a source range and two ends as
 * plain fields; its point list has to be built from them by a Build call, or filled by hand,
 * before it can be measured. The queries that measure up to a clicked position also need a drawing
 * sheet above the line, which LineOnSheet supplies. Lines from LinesOf have a list as owner
 * instead and are given ends but no points.
 */
#include "BusiModel/Geometry/unCaMultiPolygonLine.h"

#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Geometry/unCaMultiPolygonPoint.h"
#include "BusiModel/Geometry/unCaMultiPolygonSegment.h"
#include "LineAreaTestSupport.h"
#include "PointTestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

using kvld::test::SheetOnRoot;

using kvld::test::PointsOf;

namespace {

// An L-shaped stretch on a sheet: (0,0) -> (1000,0) -> (1000,500), source
// vertices 3 and 4 inside it.
struct LineOnSheet {
    // Members are initialised in order of declaration, so FPlace has to stand before FLine, whose
    // initialiser already adds to the sheet.
    SheetOnRoot FPlace;
    TCaMultiPolygonLine* FLine = FPlace.FSheet->AddNew<TCaMultiPolygonLine>();

    LineOnSheet()
    {
        FLine->StartIndex = 2;
        FLine->EndIndex = 3;
        for (const GPointF p : {GPointF{0, 0}, GPointF{1000, 0}, GPointF{1000, 500}})
            FLine->GetPoints().AddXY(nullptr, p.X, p.Y);
    }
};

struct LineSpec {
    int FNumber;
    GPointF FStart;
    GPointF FEnd;
};

// The source ranges leave gaps, 0 to 5, 10 to 15, 20 to 25, so that a bridge between two lines can
// be recognised by its indexes. The owner is set before release() because the local pointer is
// null afterwards.
std::unique_ptr<TCaMultiPolygonLineList> LinesOf(std::initializer_list<LineSpec> Specs)
{
    auto list = kvld::MakeObject<TCaMultiPolygonLineList>();
    int index = 0;
    for (const LineSpec& spec : Specs) {
        auto line = kvld::MakeObject<TCaMultiPolygonLine>();
        line->Number = spec.FNumber;
        line->StartIndex = index * 10;
        line->EndIndex = index * 10 + 5;
        line->StartX = spec.FStart.X;
        line->StartY = spec.FStart.Y;
        line->EndX = spec.FEnd.X;
        line->EndY = spec.FEnd.Y;
        line->SetOwner(list.get());
        list->Add(line.release());
        ++index;
    }
    return list;
}

std::unique_ptr<TStringList> Numbers(std::initializer_list<const char*> Texts)
{
    auto numbers = kvld::MakeObject<TStringList>();
    for (const char* text : Texts)
        numbers->Add(text);
    return numbers;
}

GLineSeg EndsOf(const TCaMultiPolygonLine& Line) { return {{Line.StartX, Line.StartY}, {Line.EndX, Line.EndY}}; }

} // namespace

TEST(MultiPolygonLine, BuildsItsPointsFromTheSourceRangeAndTheEnds)
{
    auto source = kvld::MakeObject<TCaPointList>();
    for (int i = 0; i < 5; ++i)
        source->AddXY(nullptr, i * 100, 0);
    auto line = kvld::MakeObject<TCaMultiPolygonLine>();
    // The start lies between source points 1 and 2 (x 100 and 200), the end between 3 and 4 (300
    // and 400). The build takes the source points after StartIndex up to and including EndIndex,
    // here 200 and 300, and puts the two ends around them.
    line->StartIndex = 1;
    line->EndIndex = 3;
    line->StartX = 150;
    line->EndX = 330;
    line->BuildFromPolyline(nullptr);
    EXPECT_EQ(line->GetPointCount(), 0);
    line->BuildFromPolyline(source.get());
    EXPECT_EQ(PointsOf(line->GetPoints()), (std::vector<GPointF>{{150, 0}, {200, 0}, {300, 0}, {330, 0}}));
    EXPECT_STREQ(line->GetPoints().GetPoint(1)->ClassName(), "TCaMultiPolygonPoint");
    EXPECT_DOUBLE_EQ(line->GetLength(), 180);
    line->BuildFromEnds();
    EXPECT_EQ(PointsOf(line->GetPoints()), (std::vector<GPointF>{{150, 0}, {330, 0}}));

    auto copy = kvld::MakeObject<TCaMultiPolygonLine>();
    line->CompID = "C1";
    line->Flag = true;
    copy->Assign(line.get());
    EXPECT_EQ(EndsOf(*copy), EndsOf(*line));
    EXPECT_EQ(copy->EndIndex, 3);
    EXPECT_EQ(PointsOf(copy->GetPoints()), PointsOf(line->GetPoints()));
    EXPECT_TRUE(copy->CompID.empty());
    EXPECT_FALSE(copy->Flag);
}

TEST(MultiPolygonLine, LengthsAtAClickedPositionNeedASheet)
{
    LineOnSheet on;
    TCaMultiPolygonLine& line = *on.FLine;
    EXPECT_EQ(line.FindBluePrint(), on.FPlace.FSheet);
    // The first segment gives 1000 and the moved click 200.004 on the second; the sum comes back
    // rounded to 1200.
    EXPECT_DOUBLE_EQ(line.GetLengthTo(1005, 200.004), 1200); // moved onto the second segment
    EXPECT_DOUBLE_EQ(line.GetHitSegmentLength(1005, 200), 500);
    EXPECT_DOUBLE_EQ(line.GetOffsetInHitSegment(1005, 200.004), 200);
    EXPECT_EQ(line.GetLengthTo(500, 300), 0); // nothing hit
    // The index is StartIndex plus the position of the hit segment, so 2 + 0 here and 2 + 1 for
    // the next click; a miss counts as position -1.
    EXPECT_EQ(line.GetSourceIndexAt(400, 10), 2);
    EXPECT_EQ(line.GetSourceIndexAt(990, 300), 3);
    EXPECT_EQ(line.GetSourceIndexAt(500, 300), 1); // StartIndex - 1

    auto loose = kvld::MakeObject<TCaMultiPolygonLine>();
    loose->Assign(&line);
    EXPECT_EQ(loose->FindBluePrint(), nullptr);
    EXPECT_EQ(loose->GetLengthTo(1005, 200), 0);
    EXPECT_EQ(loose->GetHitSegmentLength(1005, 200), 0);
    EXPECT_EQ(loose->GetSourceIndexAt(1005, 200), 3); // needs no sheet
}

TEST(MultiPolygonLine, LocatesAPositionByItsDistanceAlongTheStretch)
{
    LineOnSheet on;
    TCaMultiPolygonLine& line = *on.FLine;
    // The points are now (0,0), (0,0), (1000,0), (1000,500). The extra one still counts in the
    // index: the horizontal stretch is segment 1, hence 2 + 1 = 3 for a distance of 250.
    line.GetPoints().InsertXY(1, nullptr, 0, 0); // a zero-length segment is skipped
    struct Case {
        double FDistance;
        int FIndex;
        double FRatio;
        GPointF FAt;
    };
    // A distance of exactly 1000 belongs to the start of the next segment, with ratio 0. At 1100
    // the ratio is 100 / 500 = 0.2. The stretch is 1500 long, so 1600 gives index -1 and leaves
    // position and ratio at their preset 7 and 9.
    for (const Case& c : {Case{250, 3, 0.25, {250, 0}}, Case{1000, 4, 0, {1000, 0}},
                          Case{1100, 4, 0.2, {1000, 100}}, Case{1600, -1, 9, {7, 7}}}) {
        double x = 7;
        double y = 7;
        double ratio = 9;
        int index = 0;
        line.LocateAtDistance(x, y, c.FDistance, ratio, index);
        EXPECT_EQ(index, c.FIndex) << c.FDistance;
        EXPECT_DOUBLE_EQ(ratio, c.FRatio) << c.FDistance;
        EXPECT_NEAR(x, c.FAt.X, 1e-9) << c.FDistance;
        EXPECT_NEAR(y, c.FAt.Y, 1e-9) << c.FDistance;
    }
    auto loose = kvld::MakeObject<TCaMultiPolygonLine>();
    loose->Assign(&line);
    double x = 0, y = 0, ratio = 0;
    int index = 0;
    loose->LocateAtDistance(x, y, 10, ratio, index);
    EXPECT_EQ(index, -1);
}

TEST(MultiPolygonLine, LengthInMetresAndCentimetres)
{
    auto line = kvld::MakeObject<TCaMultiPolygonLine>();
    line->EndX = 1234.567;
    line->BuildFromEnds();
    EXPECT_DOUBLE_EQ(line->GetLength(), 1234.57);
    EXPECT_DOUBLE_EQ(line->GetLengthInUnit("M"), 1.23); // without precision rules: two decimals
    EXPECT_DOUBLE_EQ(line->GetLengthInUnit("cm"), 123.46);
    EXPECT_DOUBLE_EQ(line->GetLengthInUnit("mm"), 1234.57);
}

TEST(MultiPolygonLine, ThreeSegmentsAlongTheStretch)
{
    kvld::test::TTestLineArea wall(240);
    LineOnSheet on;
    TCaMultiPolygonLine& line = *on.FLine;
    line.BuildThreeSegments(&wall, 200, 100);
    ASSERT_EQ(line.GetThreeSegments().GetCount(), 2);
    const TCaMultiPolygonThreeSegment* second = line.GetThreeSegments().GetThreeSegment(1);
    EXPECT_EQ(second->GetCentre().GetSegment(), (GLineSeg{{1000, 0}, {1000, 500}}));
    EXPECT_EQ(second->GetSideA().GetSegment(), (GLineSeg{{900, 0}, {900, 500}}));
    EXPECT_EQ(second->GetDirection(), 2);

    line.BuildWholeThreeSegment(&wall); // the shape's own width, halved
    ASSERT_EQ(line.GetThreeSegments().GetCount(), 1);
    const TCaMultiPolygonThreeSegment* whole = line.GetThreeSegments().GetThreeSegment(0);
    EXPECT_EQ(whole->GetCentre().GetSegment(), (GLineSeg{{0, 0}, {1000, 500}}));
    EXPECT_NEAR(GetPointDistance(whole->GetSideA().GetSegment().P0, {0, 0}), 120, 1e-9);

    // The two builders differ on a line without points: the whole build leaves the earlier result
    // in place, the build per segment ends with an empty list.
    line.GetPoints().Clear();
    line.BuildWholeThreeSegment(&wall);
    EXPECT_EQ(line.GetThreeSegments().GetCount(), 1); // nothing without points
    line.BuildThreeSegments(&wall, 200, 100);
    EXPECT_EQ(line.GetThreeSegments().GetCount(), 0);
}

TEST(MultiPolygonLineList, JoinLinesClosesTheGapsBetweenNeighbours)
{
    const auto lines = [] {
        return LinesOf({{1, {0, 0}, {900, 0}}, {2, {1000, 0}, {1000, 900}}, {3, {1000, 1000}, {0, 1000}}});
    };
    {
        auto list = lines();
        list->JoinLines(*Numbers({}));
        EXPECT_EQ(EndsOf(*list->GetLine(1)), (GLineSeg{{900, 0}, {1000, 900}}));
        EXPECT_EQ(EndsOf(*list->GetLine(2)), (GLineSeg{{1000, 900}, {0, 1000}}));
    }
    {
        auto list = lines();
        list->JoinLines(*Numbers({"2"})); // a listed line keeps its start
        EXPECT_EQ(EndsOf(*list->GetLine(0)), (GLineSeg{{0, 0}, {1000, 0}}));
        EXPECT_EQ(EndsOf(*list->GetLine(2)), (GLineSeg{{1000, 900}, {0, 1000}}));
    }
    {
        auto list = lines();
        // Where both neighbours are listed neither end may move, so a new line fills the gap.
        // Three lines have two gaps, which makes five entries; the last line is not bridged back
        // to the first. The bridges get the numbers 3 and then 4, matching the list's count at
        // that moment, and the source range between their neighbours.
        list->JoinLines(*Numbers({"1", "2", "3"}));
        ASSERT_EQ(list->GetCount(), 5);
        const TCaMultiPolygonLine* bridge = list->GetLine(3); // between 2 and 3, inserted first
        EXPECT_EQ(bridge->Number, 3);
        EXPECT_EQ(EndsOf(*bridge), (GLineSeg{{1000, 900}, {1000, 1000}}));
        EXPECT_EQ(bridge->StartIndex, 15);
        EXPECT_EQ(bridge->EndIndex, 20);
        EXPECT_EQ(PointsOf(bridge->GetPoints()), (std::vector<GPointF>{{1000, 900}, {1000, 1000}}));
        EXPECT_EQ(bridge->GetOwner(), list.get());
        EXPECT_EQ(list->GetLine(1)->Number, 4);
        EXPECT_EQ(EndsOf(*list->GetLine(1)), (GLineSeg{{900, 0}, {1000, 0}}));
        EXPECT_EQ(EndsOf(*list->GetLine(4)), (GLineSeg{{1000, 1000}, {0, 1000}})); // unchanged
        EXPECT_EQ(list->FindByNumber(4), list->GetLine(1));
        EXPECT_EQ(list->FindByNumber(9), nullptr);
    }
}

TEST(MultiPolygonLineList, SortsWithTheCallersComparison)
{
    auto list = LinesOf({{3, {}, {}}, {1, {}, {}}, {2, {}, {}}});
    // The casts are unchecked, which holds because LinesOf adds nothing but polygon lines. A
    // negative result puts A first.
    list->SortLines([](TObject* A, TObject* B) {
        return static_cast<TCaMultiPolygonLine*>(A)->Number - static_cast<TCaMultiPolygonLine*>(B)->Number;
    });
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list->GetLine(i)->Number, i + 1);
}
