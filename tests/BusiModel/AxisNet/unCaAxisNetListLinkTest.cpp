/*
 * Exercises a link object that lets a sheet show its project's axis nets and converts between the
 * sheet's image coordinates and model coordinates. Calls go from the link to its owner for the
 * scales and, when the HAN flag is set, on to the project's net list for searching and selecting.
 * The reference point and the flag live in the link and are written to its XML element. Tests that
 * create nets register the axis-net classes first and, at the end, detach the owners, clear the
 * list and unregister, in that order.
 */
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"

#include "BusiModel/AxisNet/kvldAxisNetClasses.h"
#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/Geometry/PointTestSupport.h"
#include "BusiModel/Project/unCaProject.h"
#include "support/SettingsXml.h"

#include "support/OrthoAxisNet.h"

#include <gtest/gtest.h>

namespace {

TEST(AxisNetListLink, ConvertsBetweenImageAndModelThroughTheSheet)
{
    kvld::test::TTestSheet sheet;
    sheet.FHorzScale = 2;
    sheet.FVertScale = 4;
    auto link = kvld::MakeObject<TCaAxisNetListLink>();
    double mx = -1;
    double my = -1;
    link->ImageToModel(mx, my, 150, 30);
    EXPECT_EQ(mx, -1) << "without a sheet the outputs stay";
    // With no owner to ask, the calls that return a single value have no output to leave alone, so
    // they give 0, and the scale falls back to 1.
    EXPECT_EQ(link->ImageToModelX(150), 0);
    EXPECT_EQ(link->GetScaleX(), 1);

    link->SetOwner(&sheet);
    link->SetRefPoint(100, 10);
    // On each axis model = (image - reference) * scale: (150 - 100) * 2 = 100 and (30 - 10) * 4 =
    // 80. The unequal scales would show up a swap of the two axes.
    link->ImageToModel(mx, my, 150, 30);
    EXPECT_EQ(mx, 100);
    EXPECT_EQ(my, 80);
    double ix = 0;
    double iy = 0;
    link->ModelToImage(ix, iy, 100, 80);
    EXPECT_EQ(ix, 150);
    EXPECT_EQ(iy, 30);
    EXPECT_EQ(link->ModelToImageX(100), 150);
    EXPECT_EQ(link->ImageToModelY(30), 80);
    EXPECT_EQ(link->GetScaleY(), 4);
    // An offset is added to the reference point in image units and is not divided by the scale:
    // 100 + 5 and 10 + 6.
    link->ModelToImageOffset(ix, iy, 5, 6);
    EXPECT_EQ(ix, 105);
    EXPECT_EQ(iy, 16);
    double rx = 0;
    double ry = 0;
    link->GetRefPoint(rx, ry);
    EXPECT_EQ(rx, 100);

    link->MoveOriginBy(10, 10);
    EXPECT_EQ(link->GetRefX(), 100) << "no move without axis nets";
    link->SetHasAxisNet(true);
    // The shift is also in image units: 100 + 10 = 110, with no scale applied.
    link->MoveOriginBy(10, 10);
    EXPECT_EQ(link->GetRefX(), 110);
    EXPECT_FALSE(link->GetLocked());
    link->SetOwner(nullptr);
}

TEST(AxisNetListLink, ReachesTheProjectsNetsOnlyWithHan)
{
    kvld::RegisterAxisNetClasses();
    auto project = kvld::MakeObject<TCaProject>();
    project->SetName("工程");
    auto* net = kvld::NewObject<TCaAssistantAxisNet>();
    net->SetOwner(project->GetAxisNetList());
    net->BeginUpdate();
    net->SetInsertPoint(3000, 0); // no axes yet: the insertion point is its one point
    net->EndUpdate();
    project->GetAxisNetList()->Add(net);

    auto link = kvld::MakeObject<TCaAxisNetListLink>();
    link->SetOwner(project.get());
    double x = 0;
    double y = 0;
    double angle = 0;
    std::string netClass;
    EXPECT_EQ(link->GetAxisNetList(), nullptr);
    EXPECT_TRUE(link->GetAxisNets().empty());
    EXPECT_EQ(link->FindNearestIntersectionPoint(x, y, netClass, angle, 2900, 100), nullptr);

    link->SetHasAxisNet(true);
    // The link hands out the project's own list and not a copy, so changes made through it reach
    // the project.
    EXPECT_EQ(link->GetAxisNetList(), project->GetAxisNetList());
    // The probe lies about 141 units from the net's one point; the outputs receive that point's
    // position, not the probe's.
    ASSERT_NE(link->FindNearestIntersectionPoint(x, y, netClass, angle, 2900, 100), nullptr);
    EXPECT_EQ(x, 3000);
    EXPECT_EQ(netClass, "TCaArcAxisNet") << "an assistant net answers as the arc net";
    link->SetOwner(nullptr);
    project->GetAxisNetList()->Clear();
    kvld::UnregisterAxisNetClasses();
}

TEST(AxisNetListLink, TheElementRoundTripsAndOlderFilesAreVisible)
{
    auto link = kvld::MakeObject<TCaAxisNetListLink>();
    link->SetRefPoint(12.5, -3);
    link->SetHasAxisNet(true);
    const std::string xml = kvld::test::WriteElement(*link);
    EXPECT_EQ(xml, "<AxisNetListLink ID=\"" + link->GetID()
                       + "\" LK=\"F\" Visible=\"T\" RefX=\"12.5\" RefY=\"-3\" HAN=\"T\"/>");
    auto read = kvld::MakeObject<TCaAxisNetListLink>();
    std::string error;
    ASSERT_TRUE(kvld::test::ReadElement(R"(<AxisNetListLink ID="4" LK="F" RefX="12.5" RefY="-3" HAN="T"/>)", *read,
                                        &error))
        << error;
    EXPECT_TRUE(read->GetVisible()) << "older files without the attribute";
    EXPECT_TRUE(read->GetHasAxisNet());
    EXPECT_EQ(read->GetRefY(), -3);

    auto broken = kvld::MakeObject<TCaAxisNetListLink>();
    // HAN stands before the bad RefX and is kept; RefY stands after it and stays at 0 although the
    // text says 7. ReadElement still reports success, so a true result does not prove that each
    // attribute was taken.
    ASSERT_TRUE(kvld::test::ReadElement(R"(<AxisNetListLink ID="4" LK="F" HAN="T" RefX="x" RefY="7"/>)", *broken));
    EXPECT_TRUE(broken->GetHasAxisNet());
    EXPECT_EQ(broken->GetRefY(), 0) << "reading ends at the first bad value";

    link->ResetLink();
    EXPECT_FALSE(link->GetHasAxisNet());
    EXPECT_EQ(link->GetRefX(), 0);
}

// A project with one 2 x 1 bay net at the origin, and a sheet of scale 2 in
// the project whose link shows the nets.
class AxisNetListLinkOnSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        kvld::RegisterAxisNetClasses();
        FProject->SetName("工程");
        // Two down spacings and one left spacing give three down axes (x = 0, 3000, 6000) and two
        // left axes (y = 0, -6000), hence six crossings.
        FNet = kvld::test::AddOrthoAxisNet(*FProject, {"3000", "3000"}, {"6000"});
        FSheet.FHorzScale = 2;
        FSheet.FVertScale = 2;
        // The link reaches the nets through its owners: link to sheet, sheet to project, project
        // to list. The HAN flag stays off here, so a test that needs the nets sets it itself.
        FSheet.SetOwner(FProject.get());
        FLink->SetOwner(&FSheet);
        FLink->SetRefPoint(100, 0);
    }
    void TearDown() override
    {
        // The owners are detached from the link inward while all three objects still exist.
        FLink->SetOwner(nullptr);
        FSheet.SetOwner(nullptr);
        FProject->GetAxisNetList()->Clear();
        kvld::UnregisterAxisNetClasses();
    }

    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    kvld::test::TTestSheet FSheet;
    std::unique_ptr<TCaAxisNetListLink> FLink = kvld::MakeObject<TCaAxisNetListLink>();
    // A plain pointer to the net that was added to the project; the fixture never frees it, and it
    // must not be used once the list is cleared.
    TCaOrthoAxisNet* FNet = nullptr;
};

TEST_F(AxisNetListLinkOnSheet, WithoutHanNothingIsFound)
{
    double dist = 1000;
    double x = -1;
    double y = -1;
    std::string kind;
    EXPECT_FALSE(FLink->FindNearIntersection(dist, x, y, kind, 3000, 0));
    EXPECT_EQ(dist, 1000);
    EXPECT_EQ(FLink->FindAxisAt(3000, 3000, 1), nullptr);
    std::vector<std::unique_ptr<TCaAxisPoint>> points;
    // A stale point goes in first, so that an emptied vector can be told from an untouched one.
    points.push_back(kvld::MakeObject<TCaAxisPoint>());
    FLink->CollectIntersectionsInRect({-1, -1}, {1e6, 1e6}, false, points);
    EXPECT_TRUE(points.empty()) << "emptied even without a list";
    // With the flag off, selecting marks the link itself but goes no further, so the net stays
    // unselected.
    FLink->SelectAll();
    EXPECT_TRUE(FLink->GetSelected());
    EXPECT_FALSE(FNet->GetSelected());
}

TEST_F(AxisNetListLinkOnSheet, SnapsToTheNearestIntersectionWithinImageDistance)
{
    FLink->SetHasAxisNet(true);
    double dist = 100; // image units: 200 model units at scale 2
    double x = 0;
    double y = 0;
    std::string kind;
    // The probe is 150 model units from (3000, 0), inside the limit of 200; the distance handed
    // back is 150 / 2 = 75.
    EXPECT_TRUE(FLink->FindNearIntersection(dist, x, y, kind, 3150, 0));
    EXPECT_EQ(x, 3000);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(kind, "TCaSnapDrawingfork");
    EXPECT_EQ(dist, 75) << "lowered to the distance found, in image units";

    // 70 image units reach 140 model units, short of the 150 needed. On a miss the distance and
    // the outputs keep their values, so a caller can carry them into another search.
    dist = 70;
    x = -1;
    EXPECT_FALSE(FLink->FindNearIntersection(dist, x, y, kind, 3150, 0));
    EXPECT_EQ(x, -1);
    EXPECT_EQ(dist, 70);
}

TEST_F(AxisNetListLinkOnSheet, CollectsCrossingsInsideTheRectangleBoundsIncluded)
{
    FLink->SetHasAxisNet(true);
    std::vector<std::unique_ptr<TCaAxisPoint>> points;
    // The larger x comes in the first corner, so the corners need not be sorted. The four
    // crossings at x = 3000 and x = 6000 lie exactly on the bounds and still count.
    FLink->CollectIntersectionsInRect({6000, -6000}, {3000, 0}, false, points); // y grows down the sheet
    std::vector<GPointF> found;
    for (const auto& point : points)
        found.push_back(point->GetGPointF());
    std::vector<GPointF> expected;
    for (int i = 0; i < FNet->GetIntersections().GetCount(); ++i) {
        TCaInterSectAxisPoint* point = FNet->GetIntersections().GetPoint(i);
        if (point->GetKind() == 1 && point->GetX() >= 3000)
            expected.push_back(point->GetGPointF());
    }
    EXPECT_EQ(found.size(), 4u);
    // Comparing whole vectors also checks the order, which is that of the net's own intersection
    // list.
    EXPECT_EQ(found, expected);

    // The vector still holds the four points of the first call; a size of 1 shows that each call
    // replaces the contents.
    FLink->CollectIntersectionsInRect({2999, -6001}, {3001, -5999}, true, points);
    ASSERT_EQ(points.size(), 1u);
    // With scale 2 and reference point (100, 0) the crossing (3000, -6000) becomes (1600, -3000).
    EXPECT_NEAR(points[0]->GetX(), 3000 / 2 + 100, 1e-6) << "image coordinates of the sheet";
    EXPECT_NEAR(points[0]->GetY(), -6000 / 2, 1e-6);
}

TEST_F(AxisNetListLinkOnSheet, FindsAxesAndSelectsEveryNet)
{
    FLink->SetHasAxisNet(true);
    // This point lies halfway down the second down axis, away from any crossing.
    TCaBaseAxis* axis = FLink->FindAxisAt(3000, -3000, 1);
    ASSERT_NE(axis, nullptr);
    EXPECT_FALSE(axis->GetSelected()) << "finding does not select";
    EXPECT_EQ(FLink->FindLeftRightAxisOfNearestNet(GLineSeg{{0, 0}, {1, 0}})->GetOwner(), &FNet->GetLeftAxisList());
    FLink->SelectAll();
    EXPECT_TRUE(FProject->GetAxisNetList()->GetSelected());
    EXPECT_TRUE(FNet->GetSelected());
}

} // namespace
