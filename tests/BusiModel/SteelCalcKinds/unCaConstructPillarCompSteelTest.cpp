/*
 * Draws small projects and reads the node-height variables that a reserved bar of a construct
 * pillar works out from what lies beneath it. Both tests draw the pillar, refresh its relations,
 * have ReservedBar put a lower bar into its steel list, and then ask that bar for variables by
 * name. One scene has a slab under the pillar, the other has nothing there.
 */
#include "BusiModel/SteelCalcKinds/unCaConstructPillarCompSteel.h"

#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaSteel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A reserved bar in the steel of a drawn construct pillar.
TCaConstructPillarCompObligateSteel& ReservedBar(TCaComponent& Pillar, bool Lower)
{
    TCaCompSingleSteelList* list = dynamic_cast<TCaSteel&>(*Pillar.GetCaSteel()->GetSteelItem()).GetCompSteelList();
    auto bar = kvld::MakeObject<TCaConstructPillarCompObligateSteel>();
    bar->SetOwner(list);
    bar->SetLowerBar(Lower);
    TCaConstructPillarCompObligateSteel& added = *bar;
    list->Add(bar.release());
    return added;
}

double ValueOf(TCaConstructPillarCompObligateSteel& Bar, const char* Name)
{
    // Starts at -1, so a variable that reports success without writing a value cannot pass for the
    // 0 some tests expect.
    double value = -1;
    std::string unit;
    EXPECT_TRUE(Bar.GetVariableValue(Name, value, unit)) << Name;
    return value;
}

TEST(ConstructPillarReservedBar, NodeHeightOfALowerBarOnASlab)
{
    kvld::test::TDrawnProject scene;
    scene.Draw("板", "现浇板", "1", -1000, -1000, 1000, 1000, {{"板厚", "0.12", "m"}});
    TCaComponent& pillar = *scene.Draw("柱", "构造柱", "2", 0, 0, 240, 240);
    pillar.RefreshRelations();
    TCaConstructPillarCompObligateSteel& lower = ReservedBar(pillar, true);
    // The slab's thickness of 0.12 m comes back as 120 mm.
    EXPECT_DOUBLE_EQ(ValueOf(lower, "节点高"), 120);
    EXPECT_TRUE(lower.GetNodeHeightIsSlab());
    EXPECT_DOUBLE_EQ(ValueOf(lower, "伸入基础长度"), 0) << "no foundation below";
}

TEST(ConstructPillarReservedBar, NothingBelowGivesNoNodeHeight)
{
    kvld::test::TDrawnProject scene;
    TCaComponent& pillar = *scene.Draw("柱", "构造柱", "2", 0, 0, 240, 240);
    pillar.RefreshRelations();
    TCaConstructPillarCompObligateSteel& lower = ReservedBar(pillar, true);
    EXPECT_DOUBLE_EQ(ValueOf(lower, "节点高"), 0);
    EXPECT_FALSE(lower.GetNodeHeightIsSlab());
}

} // namespace
