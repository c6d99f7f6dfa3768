#include "BusiModel/AxisNet/unCaBaseAxisNet.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldVariant.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace {

TCaBaseAxis* AddAxis(TCaAxisList& List, double Interval)
{
    auto* axis = kvld::NewObject<TCaBaseAxis>();
    axis->SetOwner(&List);
    List.Add(axis);
    axis->SetAxisInterVal(Interval);
    return axis;
}

TEST(BaseAxisNet, TheFirstAxisOfASideHasNoSpacing)
{
    auto project = kvld::MakeObject<TCaProject>();
    project->SetName("工程"); // parts held in fields are found through the ID-path cache
    TCaAxisNetList& nets = *project->GetAxisNetList();
    auto* net = kvld::NewObject<TCaBaseAxisNet>();
    net->SetOwner(&nets);
    nets.Add(net);
    ASSERT_EQ(nets.EntryAt(0), net);

    TCaBaseAxis* first = AddAxis(net->GetDownAxisList(), 3600);
    TCaBaseAxis* second = AddAxis(net->GetDownAxisList(), 4200);
    TCaBaseAxis* broken = AddAxis(net->GetDownAxisList(), std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(first->GetAxisInterVal(), 0);
    EXPECT_EQ(second->GetAxisInterVal(), 4200);
    EXPECT_EQ(broken->GetAxisInterVal(), 0);
    kvld::TVariant value;
    second->GetProp("AxisInterVal", value);
    EXPECT_EQ(value.AsDouble(), 4200);
    auto alone = kvld::MakeObject<TCaBaseAxis>();
    alone->SetAxisInterVal(5);
    EXPECT_EQ(alone->GetAxisInterVal(), 5) << "an axis without a list";

    // The four sides, in the order of their side numbers, each with an ID of its
    // own in the project, so that their axes are found by ID path.
    std::set<std::string> ids;
    for (int side = atDown; side <= atRight; ++side) {
        ASSERT_EQ(net->GetAxisList(side)->GetAxisType(), side);
        ids.insert(net->GetAxisList(side)->GetID());
    }
    EXPECT_EQ(ids.size(), 4u);
    EXPECT_EQ(net->GetAxisList(4), nullptr);
    EXPECT_EQ(project->FindByIDPath(second->GetIDPath()), second);

    nets.Clear();
    EXPECT_EQ(nets.GetCount(), 0);
}

} // namespace
