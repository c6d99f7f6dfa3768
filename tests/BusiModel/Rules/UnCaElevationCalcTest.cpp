/*
 * Checks the helper functions around elevations: overlap of intervals, order of point pairs, names
 * and units of parameters, and the records that say what lies over, under and on top of each
 * stretch of a wall. TRelaComponent is input and sink at once, as it supplies parameters and a
 * drawn line and keeps the records it is handed. The WallRecords tests run the splitting step
 * alone on one stretch from 0 to 6000, and the last test runs the whole build, in which uppers,
 * lowers and tops are combined.
 */
#include "BusiModel/Rules/UnCaElevationCalc.h"

#include "BusiModel/Geometry/unCaMultiPolygon.h"

#include "support/MediatorScene.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using kvld::test::TParamStandIn;

// A component with parameters, a drawn line and centre segments.
class TRelaComponent : public TObject, public TParamStandIn, public kvld::IWallRelaComponent {
public:
    TRelaComponent(std::string Category, std::string SubClass, GLineSeg Line) : FLine(Line)
    {
        // Set in the body, since inherited fields cannot be named in this constructor's
        // initialiser list.
        FCompCategory = std::move(Category);
        FCompSubClass = std::move(SubClass);
    }
    std::vector<GLineSeg> GetCentreSegments() override { return {FLine}; }
    bool GetDrawnFirstLast(GPointF& First, GPointF& Last) override
    {
        First = FLine.P0;
        Last = FLine.P1;
        return true;
    }
    bool GenWallInfoList(const std::vector<TWallRelaRecord>& Records) override
    {
        // Kept as a copy, so the test can read the records after the build has returned.
        FRecords = Records;
        return true;
    }

    GLineSeg FLine;
    std::vector<TWallRelaRecord> FRecords;
};

TEST(ElevationCalc, IntervalOverlapIsWrittenEvenWhenEmpty)
{
    double length = -1;
    // Each interval is given top first: 0 to 3000 and 2800 to 5000 share 3000 - 2800 = 200. When
    // they only touch, the length is 0, and a gap makes it negative, 1000 - 3000 = -2000; both
    // answer false but still overwrite the length.
    EXPECT_TRUE(GetIntervalOverlap(length, 3000, 0, 5000, 2800));
    EXPECT_EQ(length, 200);
    EXPECT_FALSE(GetIntervalOverlap(length, 3000, 0, 5000, 3000));
    EXPECT_EQ(length, 0);
    EXPECT_FALSE(GetIntervalOverlap(length, 1000, 0, 5000, 3000));
    EXPECT_EQ(length, -2000);
}

TEST(ElevationCalc, PointPairsAreOrderedAlongTheDirection)
{
    GPointF a{100, 0};
    GPointF b{0, 0};
    // Direction 0 puts the smaller X first, so the points change places here; direction 1 below
    // puts the larger first and swaps them back.
    SortPointPair(a, b, 0);
    EXPECT_EQ(a.X, 0);
    SortPointPair(a, b, 1);
    EXPECT_EQ(a.X, 100);
    GPointF c{0.05, 0};
    GPointF d{0, 0};
    SortPointPair(c, d, 0); // equal within 0.1
    EXPECT_EQ(c.X, 0.05);
}

TEST(ElevationCalc, LengthParameterByKind)
{
    struct TCase {
        const char* FCategory;
        const char* FSubClass;
        const char* FName;
    };
    // Category and sub-class decide together: "幕墙" has "墙净长" under "墙" but "墙长" under "其它".
    const TCase cases[] = {
        {"梁", "框架梁", "梁长"},      {"基础工程", "基础梁", "梁长"}, {"墙", "幕墙", "墙净长"},
        {"其它", "隔断", "墙净长"},    {"基础工程", "砼条基", "基础长度"}, {"基础工程", "砖石条基", "基础长度"},
        {"其它", "压顶", "压顶长"},    {"其它", "幕墙", "墙长"},       {"柱", "砼柱", ""},
    };
    for (const TCase& c : cases) {
        TRelaComponent component(c.FCategory, c.FSubClass, {});
        // Starts non-empty to show that a kind without a length parameter, and a null component
        // below, clear the name instead of leaving it.
        std::string name = "x";
        GetLengthParamName(&component, name);
        EXPECT_EQ(name, c.FName) << c.FSubClass;
    }
    std::string name = "x";
    GetLengthParamName(nullptr, name);
    EXPECT_EQ(name, "");
}

TEST(ElevationCalc, LengthFromAreaInTheParameterUnits)
{
    TCaMultiPolygonList list;
    TCaMultiPolygon::TBoLoop& loop = list.AddNew().GetOuterLoop();
    loop.AddPoint(0, 0);
    loop.AddPoint(5000, 0);
    loop.AddPoint(5000, 240);
    loop.AddPoint(0, 240);
    TRelaComponent wall("墙", "砼墙", {});
    wall.FParams["墙净长"] = {"1", "1", "mm"};
    // The area 5000 x 240 over the width 240 gives 5000 mm, written both as expression and as
    // value.
    SetLengthFromArea(&wall, list.GetPolygon(0), 240);
    EXPECT_EQ(wall.FParams["墙净长"].FExpr, "5000");
    EXPECT_EQ(wall.FParams["墙净长"].FValue, 5000);
    wall.FParams["墙净长"].FUnit = "m";
    SetLengthFromArea(&wall, list.GetPolygon(0), 240);
    EXPECT_EQ(wall.FParams["墙净长"].FExpr, "5");
    // No length follows from a width of 0, so the "5" of the call before has to stay.
    SetLengthFromArea(&wall, list.GetPolygon(0), 0);
    EXPECT_EQ(wall.FParams["墙净长"].FExpr, "5");
}

TEST(ElevationCalc, ElevationsAndThicknessesConvertIntoTheUnit)
{
    TRelaComponent slab("板", "现浇板", {});
    // The elevations are stored in metres and asked for in millimetres, 2.88 becoming 2880; the
    // thickness goes the other way, 120 mm becoming 0.12 m.
    slab.FParams["顶标高"] = {"3", "3", "m", 3};
    slab.FParams["底标高"] = {"2.88", "2.88", "m", 2.88};
    slab.FParams["板厚"] = {"120", "120", "mm", 120};
    double top = 0;
    double bottom = 0;
    EXPECT_TRUE(GetTopBottomElevationMM(&slab, top, bottom));
    EXPECT_DOUBLE_EQ(top, 3000);
    EXPECT_DOUBLE_EQ(bottom, 2880);
    EXPECT_DOUBLE_EQ(GetSlabThicknessIn(&slab, "m"), 0.12);
    // The slab has no "梁高"; a missing parameter reads as 0.
    EXPECT_EQ(GetParamValueIn(&slab, "m", "梁高"), 0);
}

// The slab thickness is "板厚"; a slab that has only the older name "板厚度"
// is read by that.
TEST(ElevationCalc, TheSlabThicknessIsReadByItsOlderNameOnlyWithoutTheStoredOne)
{
    struct TCase {
        double FThickness; // "板厚", mm; 0: none
        double FOlder;     // "板厚度", mm; 0: none
        double FMetres;
    };
    // In the third case both names are present and the stored 150 wins over the older 100; in the
    // last neither is, and the thickness is 0.
    for (const TCase& c : {TCase{120, 0, 0.12}, TCase{0, 100, 0.1}, TCase{150, 100, 0.15}, TCase{0, 0, 0}}) {
        TRelaComponent slab("板", "现浇板", {});
        // A thickness of 0 creates no parameter at all, so the lookup meets a missing name and not
        // a stored zero.
        for (const auto& [code, mm] : {std::pair{"板厚", c.FThickness}, std::pair{"板厚度", c.FOlder}})
            if (mm > 0)
                slab.FParams[code] = {std::to_string(mm), std::to_string(mm), "mm", mm};
        EXPECT_DOUBLE_EQ(GetSlabThicknessIn(&slab, "m"), c.FMetres) << c.FThickness << " " << c.FOlder;
    }
}

struct WallRecords : ::testing::Test {
    std::vector<TWallRelaRecord> FRecords{{{0, 0}, {6000, 0}}};
    TRelaComponent FNeighbour{"墙", "砼墙", {}};

    void SplitBy(double From, double To)
    {
        // The neighbour's line lies 50 beside the record's; what counts for the split is its
        // position along the record.
        SplitWallRelaRecords(FRecords, {{{From, 50}, {To, 50}}}, &FNeighbour, wrsUpper);
    }
    // Lists the stretches in the order of the records, not sorted by position, with a star where
    // the upper slot is filled. The expected texts therefore also fix where a new record is
    // placed.
    std::string Text() const
    {
        std::string text;
        for (const TWallRelaRecord& r : FRecords)
            text += kvld::FloatToStr(r.FStart.X) + ".." + kvld::FloatToStr(r.FEnd.X) + (r.FUpper ? "*" : "") + " ";
        return text;
    }
};

TEST_F(WallRecords, AnUpperWallSplitsTheStretchItCovers)
{
    SplitBy(2500, 1000); // ordered along the record first
    // The two uncovered rests come first and the covered stretch last.
    EXPECT_EQ(Text(), "0..1000 2500..6000 1000..2500* ");
}

TEST_F(WallRecords, TouchingTheEndDoesNotSplit)
{
    SplitBy(6000.05, 7000);
    EXPECT_EQ(Text(), "0..6000 ");
}

TEST_F(WallRecords, LessThanOneMillimetreAtTheStartBelongsToNoRecord)
{
    SplitBy(-500, 0.5);
    // The covered part, 0 to 0.5, is too short for a record of its own; the rest starts after it
    // and gets no upper.
    EXPECT_EQ(Text(), "0.5..6000 ");
}

TEST_F(WallRecords, ACoveredStretchIsNotSplitAgainForItsSlot)
{
    SplitBy(0, 6000);
    EXPECT_EQ(Text(), "0..6000* ");
    // The upper slot is filled already, so a second upper wall within the stretch changes nothing.
    SplitBy(1000, 2000);
    EXPECT_EQ(Text(), "0..6000* ");
}

TEST(ElevationCalc, WallRelationsFromUppersLowersAndTops)
{
    TRelaComponent wall("墙", "砼墙", {{0, 0}, {6000, 0}});
    TRelaComponent upper("墙", "砼墙", {{0, 0}, {3000, 0}});
    TRelaComponent across("梁", "框架梁", {{1000, -500}, {1000, 500}});
    TRelaComponent beamBelow("梁", "框架梁", {{3000, 0}, {6000, 0}});
    TRelaComponent slabBelow("板", "现浇板", {{0, 0}, {0, 1}});
    TRelaComponent slabTop("板", "现浇板", {{0, 0}, {0, 1}});
    // The upper wall ends at 3000 and splits the record there. The beam at X 1000 crosses the wall
    // and causes no split. Below, the beam from 3000 to 6000 matches the second stretch exactly,
    // which leaves the first one to the slab.
    BuildWallRelaInfos(&wall, {&upper, &across}, {&beamBelow, &slabBelow}, {&slabTop});
    // An assertion, since the two records are accessed by index below.
    ASSERT_EQ(wall.FRecords.size(), 2U);
    const TWallRelaRecord& first = wall.FRecords[0];
    EXPECT_EQ(first.FStart.X, 0);
    EXPECT_EQ(first.FEnd.X, 3000);
    EXPECT_EQ(first.FUpper, &upper);
    EXPECT_EQ(first.FLower, &slabBelow); // the slab carries what no parallel support does
    EXPECT_EQ(first.FTop, &slabTop);
    const TWallRelaRecord& second = wall.FRecords[1];
    EXPECT_EQ(second.FStart.X, 3000);
    EXPECT_EQ(second.FEnd.X, 6000);
    EXPECT_EQ(second.FUpper, nullptr);
    EXPECT_EQ(second.FLower, &beamBelow);
    EXPECT_EQ(second.FTop, &slabTop);
}

} // namespace
