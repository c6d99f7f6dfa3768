#include "BusiModel/AxisNet/unCaBasePosition.h"

#include "BusiModel/AxisNet/kvldAxisNetClasses.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/Project/unCaProject.h"

#include <gtest/gtest.h>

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
    TCaAxisNetList& nets = *project->GetAxisNetList();
    auto* net = kvld::NewObject<TCaOrthoAxisNet>();
    net->SetOwner(&nets);
    net->SetName("轴网1");
    net->BeginUpdate();
    for (int i = 0; i < 4; ++i)
        net->GetDownAxisList().AddAxis("TCaBeeLineAxis", "3000", "", -1);
    net->GetLeftAxisList().AddAxis("TCaBeeLineAxis", "6000", "", -1);
    net->GetLeftAxisList().AddAxis("TCaBeeLineAxis", "6000", "", -1);
    net->EndUpdate();
    nets.Add(net);
    auto link = kvld::MakeObject<TCaAxisNetListLink>();
    link->SetOwner(project.get());
    link->SetHasAxisNet(true);

    TCaBasePosition position;
    position.SetAxisNetListLink(link.get());
    TCaAxisPositionRec pos;
    const double axisA = net->GetLeftAxisList().AxisAt(0)->GetBeginPoint()->GetY();
    const double towardsB = net->GetLeftAxisList().AxisAt(1)->GetBeginPoint()->GetY() > axisA ? 1 : -1;
    const double axis3 = net->GetDownAxisList().AxisAt(2)->GetBeginPoint()->GetX();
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
    TCaBasePosition fresh;
    fresh.SetAxisNetListLink(link.get());
    ASSERT_TRUE(fresh.GetPositionNearNet(pos, 1, -50000, -50000));
    EXPECT_EQ(fresh.GetNetName(), "轴网1") << "the nearest net";

    link->SetOwner(nullptr);
    nets.Clear();
    kvld::UnregisterAxisNetClasses();
}

} // namespace
