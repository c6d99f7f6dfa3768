/*
 * Builds small arc nets and one assistant net, then checks the geometry that comes out of them.
 * Spacings go into the axis lists as text, left for the arcs and down for the rays; the tests then
 * read back the axes' points, the drawn axes and the intersection list. Intersections are told
 * apart by their kind number, so the loops tally kinds and do not rely on the order of the points.
 */
#include "BusiModel/AxisNet/unCaArcAxisNet.h"

#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaBeeLineAxis.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Two arc spacings of 3000 and one ray per given angle. Each entry is a step from the axis before
// it, and each list starts with an axis at 0, so n entries give n + 1 axes.
std::unique_ptr<TCaArcAxisNet> ArcNet(double Rotate, std::initializer_list<const char*> Angles)
{
    auto net = kvld::MakeObject<TCaArcAxisNet>();
    net->BeginUpdate();
    net->SetRotateAngle(Rotate);
    net->GetLeftAxisList().AddAxis("TCaArcLineAxis", "3000", "", -1);
    net->GetLeftAxisList().AddAxis("TCaArcLineAxis", "3000", "", -1);
    for (const char* angle : Angles)
        net->GetDownAxisList().AddAxis("TCaRadialLineAxis", angle, "", -1);
    net->EndUpdate();
    return net;
}

TEST(ArcAxisNet, ArcsSweepTheRaysAndOnlyOuterArcsCross)
{
    auto net = ArcNet(0, {"30", "30"});
    ASSERT_EQ(net->GetLeftAxisList().GetCount(), 3) << "a leading arc axis of radius 0";
    ASSERT_EQ(net->GetDownAxisList().GetCount(), 3);
    EXPECT_EQ(net->GetTotalAngle(), 60);
    EXPECT_EQ(net->GetTotalRadius(), 6000);
    TCaBaseAxis* outer = net->GetLeftAxisList().AxisAt(2);
    EXPECT_NEAR(outer->GetBeginPoint()->GetX(), 6000, 1e-6);
    EXPECT_NEAR(outer->GetEndPoint()->GetX(), 3000, 1e-6);
    // The sweep of 60 degrees runs towards negative y: the end is (6000 cos 60, -6000 sin 60),
    // about (3000, -5196).
    EXPECT_NEAR(outer->GetEndPoint()->GetY(), -6000 * std::sin(M_PI / 3), 1e-6);
    for (int i = 0; i < 3; ++i) {
        TCaBaseAxis* ray = net->GetDownAxisList().AxisAt(i);
        EXPECT_NEAR(ray->GetBeginPoint()->GetDistance(ray->GetEndPoint()), 6000, 1e-6);
        EXPECT_NEAR(ray->GetDirectionAngle(), 30 * i, 1e-9);
    }
    // The centre, and three points on each arc after the first (radii 3000, 6000).
    const TCaInterSectAxisPointList& points = net->GetIntersections();
    // 1 centre + 2 arcs * 3 rays = 7.
    ASSERT_EQ(points.GetCount(), 7);
    int centres = 0;
    for (int i = 0; i < points.GetCount(); ++i)
        centres += points.GetPoint(i)->GetKind() == 0;
    EXPECT_EQ(centres, 1);
    // Directions match modulo 180: 210 - 180 = 30, the second ray, which is kept as the matched
    // one.
    EXPECT_EQ(net->MatchesAxisAngle(210), 1);
    EXPECT_EQ(net->GetMatchedRadialAxis(), net->GetDownAxisList().AxisAt(1));
    EXPECT_EQ(net->MatchesAxisAngle(45), 0);
    EXPECT_EQ(net->GetNearestAxisDistance(0, 0, 0, 1, 1, 10), 1.7e308);
}

TEST(ArcAxisNet, RotationTurnsArcsAndIntersections)
{
    auto net = ArcNet(45, {"30"});
    TCaBaseAxis* arc = net->GetLeftAxisList().AxisAt(1);
    EXPECT_NEAR(arc->GetBeginPoint()->GetX(), 3000 * std::cos(M_PI / 4), 1e-6);
    for (int i = 0; i < net->GetIntersections().GetCount(); ++i) {
        TCaInterSectAxisPoint* point = net->GetIntersections().GetPoint(i);
        if (point->GetKind() == 1) {
            // The angle of a crossing includes the net's rotation: 45 + 0 and 45 + 30.
            EXPECT_TRUE(point->GetAngle() == 45 || point->GetAngle() == 75) << point->GetAngle();
        }
    }
}

TEST(ArcAxisNet, AFullCircleLeavesOutItsLastRay)
{
    auto net = ArcNet(0, {"90", "90", "90", "90"});
    // Four steps of 90 make five rays, but the one at 360 falls on the one at 0, so four are
    // drawn. A single step of 90 closes nothing and keeps both rays.
    EXPECT_EQ(net->GetDownAxisList().GetDrawnAxes().size(), 4u);
    auto part = ArcNet(0, {"90"});
    EXPECT_EQ(part->GetDownAxisList().GetDrawnAxes().size(), 2u);
    auto empty = kvld::MakeObject<TCaArcAxisNet>();
    EXPECT_FALSE(empty->HasAxes());
    EXPECT_TRUE(empty->GetLeftAxisList().GetDrawnAxes().empty());
}

TEST(AssistantAxisNet, TwoCrossingAxesGiveTheirEndsAndOneCrossing)
{
    auto net = kvld::MakeObject<TCaAssistantAxisNet>();
    net->Relayout();
    ASSERT_EQ(net->GetIntersections().GetCount(), 1);
    EXPECT_EQ(net->GetIntersections().GetPoint(0)->GetKind(), 0);

    // The diagonals of a square of 1000, crossing at (500, 500).
    for (const auto& [b, e] : {std::pair<GPointF, GPointF>{{0, 0}, {1000, 1000}}, {{0, 1000}, {1000, 0}}}) {
        auto* axis = kvld::NewObject<TCaBeeLineAxis>();
        axis->SetOwner(&net->GetUpAxisList());
        axis->GetBeginPoint()->SetXY(b.X, b.Y);
        axis->GetEndPoint()->SetXY(e.X, e.Y);
        axis->GetBeginPoint()->SetChanged(true);
        axis->GetEndPoint()->SetChanged(true);
        axis->SetAxisAngle(90);
        // The qualified call runs the base list's Add even if the axis list overrides it.
        net->GetUpAxisList().TCaBaseItemList::Add(axis);
    }
    net->BuildIntersections();
    int ends = 0;
    int crossings = 0;
    for (int i = 0; i < net->GetIntersections().GetCount(); ++i) {
        const int kind = net->GetIntersections().GetPoint(i)->GetKind();
        ends += kind == 2;
        crossings += kind == 1;
    }
    EXPECT_EQ(ends, 4);
    EXPECT_EQ(crossings, 1);
    // Both axes carry the set angle 90 and are counted for 0 and 180. Their points run at 45
    // degrees, yet 45 finds none: the match goes by the set angle, not by the points.
    EXPECT_EQ(net->MatchesAxisAngle(0), 2);
    EXPECT_EQ(net->MatchesAxisAngle(180), 2);
    EXPECT_EQ(net->MatchesAxisAngle(45), 0);
    EXPECT_FALSE(net->ContainsPolygon({{0, 0}, {1, 0}, {1, 1}}));
}

} // namespace
