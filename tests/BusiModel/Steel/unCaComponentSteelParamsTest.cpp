// What a component reads of its steel: the steel parameters of its section by
// code and the corner-bar diameter of its bars.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/Steel/SectionSteelParams.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaPillarCompCornerLongSteel.h"
#include "BusiModel/Steel/unCaSteel.h"

#include <gtest/gtest.h>

#include <string>

TEST(ComponentSteelParams, ReadAndWrittenOnTheSectionByCode)
{
    auto component = kvld::MakeObject<TCaComponent>();
    EXPECT_EQ(component->GetSteelParamText("箍筋"), "") << "no section";
    EXPECT_EQ(component->GetSteelParamValue("肢数"), 0);
    EXPECT_FALSE(component->SetSteelParamText("箍筋", "A8@200"));

    kvld::test::SetSectionSteelParams(*component, {{"箍筋", "A10@100/200(2)"}, {"肢数", "4"}});
    EXPECT_EQ(component->GetSteelParamText("箍筋"), "A10@100/200(2)");
    EXPECT_DOUBLE_EQ(component->GetSteelParamValue("肢数"), 4);
    EXPECT_EQ(component->GetSteelParamText("拉筋"), "") << "no such parameter";
    EXPECT_EQ(component->GetSteelParamValue("拉筋"), 0);

    EXPECT_TRUE(component->SetSteelParamText("箍筋", "A8@200"));
    EXPECT_EQ(component->GetSteelParamText("箍筋"), "A8@200");
    EXPECT_FALSE(component->SetSteelParamText("拉筋", "A6@400"));
}

TEST(ComponentSteelParams, CornerBarDiameterComesFromTheSteel)
{
    RegisterSteelItemClasses();
    auto pillar = kvld::MakeObject<TCaComponent>();
    pillar->SetCompCategory("柱");
    pillar->SetCompSubClass("砼柱");
    double value = -1;
    std::string unit;
    EXPECT_FALSE(pillar->GetVariableValue("角筋直径", value, unit)) << "no corner bar";

    auto& steel = dynamic_cast<TCaSteel&>(*pillar->GetCaSteel()->GetSteelItem());
    TCaCompSingleSteelList* list = steel.GetCompSteelList();
    auto* corner = kvld::NewObject<TCaPillarCompCornerLongSteel>();
    corner->SetOwner(list);
    corner->SetSteelDiameter("22");
    list->Add(corner);
    ASSERT_TRUE(pillar->GetVariableValue("角筋直径", value, unit));
    EXPECT_DOUBLE_EQ(value, 22);
    EXPECT_EQ(unit, "mm");
}
