/*
 * Checks how a point on the drawing becomes a position text such as "A轴/3轴+1500". The first test
 * hands finished position records straight to the formatter. The other two build a project with an
 * orthogonal or an arc net, reach it through an axis net link, and check the axes and offsets
 * found for a point. Lookup in the nets fails for a point outside them, while lookup near a net
 * still answers, so both are tried. The net classes are registered before the nets are built and
 * unregistered after the nets are cleared.
 */
#include "BusiModel/AxisNet/unCaBasePosition.h"

#include "BusiModel/AxisNet/kvldAxisNetClasses.h"
#include "BusiModel/AxisNet/unCaArcAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/Project/unCaProject.h"

#include "support/OrthoAxisNet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TEST(BasePosition, FormatsAxisNumbersAndRoundedOffsets)
{
    auto a = kvld::MakeObject<TCaBaseAxis>();
    auto three = kvld::MakeObject<TCaBaseAxis>();
    auto fraction = kvld::MakeObject<TCaBaseAxis>();
    auto twelve = kvld::MakeObject<TCaBaseAxis>();
    a->SetAxisNo("A");
    three->SetAxisNo("3");
    fraction->SetAxisNo("1/A");
    twelve->SetAxisNo("12");
    struct Case {
        TCaAxisPositionRec Pos;
        const char* Text;
    };
    // Slots 0 and 3 fill the two halves of the text, and an empty slot adds nothing, not even the
    // slash. An offset of 250.4 is written as +250, an offset of 0 is left out, and an axis number
    // that itself holds a slash is put in brackets. With slots 0 and 1 both filled, the axis at
    // offset 0 is named and not the one 80 away.
    const Case cases[] = {
        {{{{a.get(), 0}, {}, {}, {three.get(), 1500}}}, "A轴/3轴+1500"},
        {{{{a.get(), 0}, {}, {}, {three.get(), -300}}}, "A轴/3轴-300"},
        {{{{a.get(), 250.4}, {}, {}, {}}}, "A轴+250"},
        {{{{fraction.get(), 0}, {}, {}, {}}}, "[1/A]轴"},
        {{{{}, {}, {twelve.get(), 0}, {}}}, "12轴"},
        {{{{a.get(), 80}, {three.get(), 0}, {}, {}}}, "3轴"},
        {{}, ""},
    };
    TCaBasePosition position;
    for (const Case& c : cases)
        EXPECT_EQ(position.FormatPosition(c.Pos), c.Text);
}

TEST(BasePosition, APointInANetIsPlacedByItsNearestAxes)
{
    kvld::RegisterAxisNetClasses();
    auto project = kvld::MakeObject<TCaProject>();
    project->SetName("工程");
    TCaOrthoAxisNet* net =
        kvld::test::AddOrthoAxisNet(*project, {"3000", "3000", "3000", "3000"}, {"6000", "6000"}, "轴网1");
    auto link = kvld::MakeObject<TCaAxisNetListLink>();
    link->SetOwner(project.get());
    link->SetHasAxisNet(true);

    TCaBasePosition position;
    position.SetAxisNetListLink(link.get());
    TCaAxisPositionRec pos;
    const double axisA = net->GetLeftAxisList().AxisAt(0)->GetBeginPoint()->GetY();
    // The sign of the Y direction from axis A to its neighbour, so that the points below lie
    // inside or outside the net whichever way Y runs.
    const double towardsB = net->GetLeftAxisList().AxisAt(1)->GetBeginPoint()->GetY() > axisA ? 1 : -1;
    const double axis3 = net->GetDownAxisList().AxisAt(2)->GetBeginPoint()->GetX();
    // With spacings of 3000 this point is halfway between axes 3 and 4, and axis 3 is the one
    // named. The 5 units off axis A do not show in the text.
    ASSERT_TRUE(position.GetPositionInNets(pos, 1, axis3 + 1500, axisA + 5 * towardsB));
    EXPECT_EQ(position.FormatPosition(pos), "A轴/3轴+1500");
    EXPECT_EQ(position.GetNetName(), "轴网1");
    ASSERT_TRUE(position.GetPositionInNets(pos, 1, axis3 - 300, axisA));
    EXPECT_EQ(position.FormatPosition(pos), "A轴/3轴-300");
    EXPECT_FALSE(position.GetPositionInNets(pos, 1, -50000, -50000));
    EXPECT_EQ(position.FindNetByName("轴网1"), net);

    // Once the shape has its net, a later point outside it is placed against it.
    ASSERT_TRUE(position.GetPositionNearNet(pos, 1, axis3, axisA - 1000 * towardsB));
    EXPECT_EQ(position.FormatPosition(pos), "A轴-1000/3轴") << "1000 away from B, on axis 3";
    EXPECT_EQ(pos[3].Axis, net->GetDownAxisList().AxisAt(2));
    // A new object has no net from earlier calls, so the name it reports must come from this
    // lookup.
    TCaBasePosition fresh;
    fresh.SetAxisNetListLink(link.get());
    ASSERT_TRUE(fresh.GetPositionNearNet(pos, 1, -50000, -50000));
    EXPECT_EQ(fresh.GetNetName(), "轴网1") << "the nearest net";

    link->SetOwner(nullptr);
    project->GetAxisNetList()->Clear();
    kvld::UnregisterAxisNetClasses();
}

TEST(BasePosition, APointInAnArcNetIsPlacedByItsArcAndRay)
{
    kvld::RegisterAxisNetClasses();
    auto project = kvld::MakeObject<TCaProject>();
    project->SetName("工程");
    TCaAxisNetList& nets = *project->GetAxisNetList();
    auto* net = kvld::NewObject<TCaArcAxisNet>();
    net->SetOwner(&nets);
    net->SetName("弧形轴网");
    net->BeginUpdate();
    // Two spacings give three axes on a side, as the first lies at 0: arcs of radius 0, 3000 and
    // 6000, and rays at 0, 30 and 60 degrees. Index 1 is therefore the arc at 3000 or the ray at
    // 30.
    net->GetLeftAxisList().AddAxis("TCaArcLineAxis", "3000", "", -1);
    net->GetLeftAxisList().AddAxis("TCaArcLineAxis", "3000", "", -1);
    net->GetDownAxisList().AddAxis("TCaRadialLineAxis", "30", "", -1);
    net->GetDownAxisList().AddAxis("TCaRadialLineAxis", "30", "", -1);
    net->EndUpdate();
    nets.Add(net);
    auto link = kvld::MakeObject<TCaAxisNetListLink>();
    link->SetOwner(project.get());
    link->SetHasAxisNet(true);

    TCaBasePosition position;
    position.SetAxisNetListLink(link.get());
    TCaAxisPositionRec pos;
    const GPointF c = net->GetDownAxisList().AxisAt(0)->GetBeginPoint()->GetGPointF();
    // Measures from the common centre, where the first ray begins. The sine is subtracted because
    // Y falls towards the top of the sheet.
    const auto polar = [&](double R, double Degrees) {
        const double t = Degrees * std::numbers::pi / 180;
        return GPointF{c.X + R * std::cos(t), c.Y - R * std::sin(t)};
    };
    // On the arc of radius 3000, on the ray at 30 degrees.
    GPointF p = polar(3000, 30);
    ASSERT_TRUE(position.GetPositionInNets(pos, 1, p.X, p.Y));
    EXPECT_EQ(pos[0].Axis, net->GetLeftAxisList().AxisAt(1));
    EXPECT_EQ(pos[0].Offset, 0);
    EXPECT_EQ(pos[3].Axis, net->GetDownAxisList().AxisAt(1));
    EXPECT_EQ(pos[3].Offset, 0);
    // 500 beyond the first arc, off every ray by more than the tolerance.
    p = polar(3500, 15);
    ASSERT_TRUE(position.GetPositionInNets(pos, 1, p.X, p.Y));
    EXPECT_EQ(pos[0].Axis, net->GetLeftAxisList().AxisAt(1));
    EXPECT_NEAR(pos[0].Offset, 500, 1e-6);
    EXPECT_NE(pos[3].Axis, nullptr);
    // At 15 degrees the rays at 0 and 30 are equally far, 3500 · sin 15° ≈ 906, so either may be
    // chosen and only the size of the offset is fixed.
    EXPECT_NEAR(std::fabs(pos[3].Offset), 3500 * std::sin(15 * std::numbers::pi / 180), 1e-6);
    // Outside the sweep or the radius: not in the net, but placed against it.
    p = polar(3000, 90);
    EXPECT_FALSE(position.GetPositionInNets(pos, 1, p.X, p.Y));
    p = polar(7000, 30);
    EXPECT_FALSE(position.GetPositionInNets(pos, 1, p.X, p.Y));
    // The outermost arc has radius 6000, so a radius of 7000 gives an offset of +1000 from it.
    ASSERT_TRUE(position.GetPositionNearNet(pos, 1, p.X, p.Y));
    EXPECT_EQ(pos[0].Axis, net->GetLeftAxisList().AxisAt(2));
    EXPECT_NEAR(pos[0].Offset, 1000, 1e-6);

    link->SetOwner(nullptr);
    nets.Clear();
    kvld::UnregisterAxisNetClasses();
}

} // namespace
