/*
 * Checks single points: hit testing, the arc drawn through a vertex, and the XML form. An arc
 * vertex needs its two neighbours, because the circle is worked out from the three positions. The
 * arc is then divided either by a segment number or by a step in degrees. Reading is lenient with
 * the arc attributes and strict with the coordinates of plain points.
 */
#include "BusiModel/SteelShapes/unCaSteelStorePoint.h"

#include "BusiModel/SteelShapes/kvldSteelFigureClasses.h"
#include "BusiModel/SteelShapes/unCaSteelStorePointList.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

// Three vertices with the middle one an arc vertex, neighbours set.
struct TArc {
    // The member list is built before this body runs, so it exists when the classes are registered
    // and the points added. The neighbours are linked last, once the three points are in the list.
    explicit TArc(TCaSteelPointArcStyle Style)
    {
        kvld::RegisterSteelFigureClasses();
        for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 1.0}, {2.0, 0.0}})
            List->AddPoint(&TCaSteelStoreDigitPoint::StaticClassInfo(), x, y);
        Middle()->SetIsArcPoint(true);
        Middle()->SetSteelPointArcStyle(Style);
        Middle()->SetNeighbours(List->DigitPoints(0), List->DigitPoints(2));
    }
    // The list is destroyed after this body, so its points outlive the registration; that matters
    // to code that makes points, which needs the classes registered.
    ~TArc() { kvld::UnregisterSteelFigureClasses(); }
    TArc(const TArc&) = delete;
    TArc& operator=(const TArc&) = delete;
    TCaSteelStoreDigitPoint* Middle() const { return List->DigitPoints(1); }
    std::unique_ptr<TCaSteelStoreDigitPointList> List = kvld::MakeObject<TCaSteelStoreDigitPointList>();
};

} // namespace

TEST(SteelStorePoint, HitWithinTheNodeSizeOverTheScale)
{
    TCaSteelStorePoint point;
    point.SetX(10);
    point.SetY(10);
    EXPECT_TRUE(point.HitTest(12, 8, 2));
    // The corner lies about 2.83 away yet still hits, so x and y are compared separately: the
    // target is a square reaching 2 units at scale 2, edge included.
    EXPECT_TRUE(point.HitTest(12, 12, 2));
    EXPECT_FALSE(point.HitTest(12.01, 10, 2));
}

TEST(SteelStorePoint, ArcParametersBySegmentsAndByDegrees)
{
    TArc segments(paSegment);
    // The points (0, 0), (1, 1) and (2, 0) span a half circle about (1, 0). Four segments make
    // steps of 45 degrees and leave 3 points between the ends.
    segments.Middle()->SetSegmentNumber(4);
    TCaSteelArcParams params;
    ASSERT_TRUE(segments.Middle()->GetArcParams(params));
    EXPECT_NEAR(params.CenterX, 1, 1e-12);
    EXPECT_NEAR(params.CenterY, 0, 1e-12);
    EXPECT_NEAR(params.Radius, 1, 1e-12);
    EXPECT_EQ(params.Count, 3);
    // The sign of the step gives the direction of travel, so the size alone is compared.
    EXPECT_NEAR(std::abs(params.Step), std::numbers::pi / 4, 1e-12);

    TArc degrees(paDegrees);
    degrees.Middle()->SetDegreesPerPoint(40);
    ASSERT_TRUE(degrees.Middle()->GetArcParams(params));
    EXPECT_NEAR(params.Step, 40 * std::numbers::pi / 180, 1e-12);
    // 180 / 40 is 4.5, and the 4 whole steps each give a point.
    EXPECT_EQ(params.Count, 4);

    // A straight run, a missing neighbour or a plain vertex is drawn as one point.
    degrees.List->DigitPoints(1)->SetY(0);
    EXPECT_EQ(degrees.Middle()->GetArcPointCount(), 1);
    // Without a neighbour there is no circle to compute, so the vertex falls back to itself.
    segments.Middle()->SetNeighbours(nullptr, segments.List->DigitPoints(2));
    EXPECT_EQ(segments.Middle()->GetArcPointCount(), 1);
}

TEST(SteelStorePoint, SegmentNumberNeverReadsBelowTwo)
{
    TCaSteelStoreDigitPoint point;
    point.SetSegmentNumber(1);
    EXPECT_EQ(point.GetSegmentNumber(), 2);

    auto list = kvld::MakeObject<TCaSteelStoreDigitPointList>();
    kvld::test::TElementHolder holder(*list, "SteelPointList");
    // The three points cover a low segment number, absent attributes and an unreadable one. The
    // unknown PointType on the first does not make the read fail.
    ASSERT_TRUE(holder.Read("<SteelPointList ID=\"7\">"
                            "<SteelPoint PointType=\"x\" X=\"1\" Y=\"2\" ARC=\"T\" DPP=\"3\" SN=\"0\" PAS=\"1\"/>"
                            "<SteelPoint X=\"1\" Y=\"2\"/>"
                            "<SteelPoint X=\"1\" Y=\"2\" ARC=\"true\" DPP=\"bad\" SN=\"9\" PAS=\"1\"/>"
                            "</SteelPointList>"));
    ASSERT_EQ(list->GetCount(), 3);
    EXPECT_EQ(list->GetIDValue(), 7u);
    const TCaSteelStoreDigitPoint& read = *list->DigitPoints(0);
    // The stored 0 is raised to 2 by the getter, while writing below gives back the raw 0, so a
    // file keeps its value through a round trip.
    EXPECT_EQ(read.GetSegmentNumber(), 2);
    EXPECT_EQ(read.GetSteelPointArcStyle(), paDegrees);
    EXPECT_NE(kvld::test::Written(*list).find("SN=\"0\""), std::string::npos);

    struct TCase {
        int FIndex;
        bool FArc;
    } const defaults[] = {{1, false}, {2, true}};
    // The third point shows that an unreadable DPP also sends SN and PAS to their defaults,
    // although 9 and 1 are readable; ARC still counts.
    for (const TCase& c : defaults) {
        const TCaSteelStoreDigitPoint& point = *list->DigitPoints(c.FIndex);
        EXPECT_EQ(point.GetIsArcPoint(), c.FArc) << c.FIndex;
        EXPECT_EQ(point.GetDegreesPerPoint(), 5.0) << c.FIndex;
        EXPECT_EQ(point.GetSegmentNumber(), 50) << c.FIndex;
        EXPECT_EQ(point.GetSteelPointArcStyle(), paSegment) << c.FIndex;
    }
}

TEST(SteelStorePoint, PlainPointsNeedTheirCoordinates)
{
    auto list = kvld::MakeObject<TCaSteelStorePointList>();
    kvld::test::TElementHolder holder(*list, "SteelPointList");
    // Unlike a bad arc attribute, a bad coordinate fails the read of the whole list.
    EXPECT_FALSE(holder.Read("<SteelPointList><SteelPoint X=\"a\" Y=\"2\"/></SteelPointList>"));

    auto written = kvld::MakeObject<TCaSteelStorePointList>();
    written->AddPoint(nullptr, 1.5, -2);
    // A null class gave the plain point type, whose name is written out; a plain list carries no
    // ID attribute.
    EXPECT_EQ(kvld::test::Written(*written),
              "<SteelPointList><SteelPoint PointType=\"TCaSteelStorePoint\" X=\"1.5\" Y=\"-2\"></SteelPoint>"
              "</SteelPointList>");
}
