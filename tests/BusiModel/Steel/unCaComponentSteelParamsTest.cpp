// What a component reads of its section and steel for its bars: the steel
// parameters of its section by code, the section sizes, the width of a hole
// and the corner-bar diameter of its bars.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/SectionShapes/unCaRectangleWindowParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaRoundHoleParameterizeShape.h"
#include "BusiModel/Steel/SectionSteelParams.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaPillarCompCornerLongSteel.h"
#include "BusiModel/Steel/unCaSteel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A component without a section and a section without the asked code answer alike: an empty text,
// the value 0, and false from the setter. A caller therefore can't tell the two cases apart by the
// answer.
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

    // Writing replaces the text of a code the section already has. It never adds one here: "拉筋"
    // was not among the two given parameters, so its write is refused with false.
    EXPECT_TRUE(component->SetSteelParamText("箍筋", "A8@200"));
    EXPECT_EQ(component->GetSteelParamText("箍筋"), "A8@200");
    EXPECT_FALSE(component->SetSteelParamText("拉筋", "A6@400"));
}

// The variable "角筋直径" fails until a corner bar stands in the component's own steel list, then
// gives that bar's diameter as a number. The text "22" becomes 22 with the unit "mm".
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

namespace {

// Puts a new section of the given shape on the component and returns it for sizing. The move hands
// over only the pointer, so the reference taken before it still names the same object. Use it only
// until the next section replaces this one.
template <class TShape> TShape& GiveSection(TCaComponent& Component)
{
    auto shape = kvld::MakeObject<TShape>();
    shape->AfterConstruction();
    shape->InitNewShape();
    TShape& given = *shape;
    Component.SetParameterizeShape(std::move(shape));
    return given;
}

} // namespace

TEST(ComponentSteelParams, SectionSizesAndHoleWidthsByTheShape)
{
    auto component = kvld::MakeObject<TCaComponent>();
    EXPECT_EQ(component->GetSectionMaxExtent(), 0) << "no section";
    EXPECT_EQ(component->GetSectionSize(), 0);
    EXPECT_EQ(component->GetHoleWidth(), 0);
    EXPECT_EQ(component->GetShapeA(), 0);

    auto& rectangle = GiveSection<TCaRectangleParameterizeShape>(*component);
    // Sizes are set before Calculate in every block here, and the component is asked only
    // afterwards.
    rectangle.SetA(300);
    rectangle.SetB(500);
    rectangle.Calculate();
    // With sides of 300 and 500 the extent is the larger one, while the section size and A are
    // both 300.
    EXPECT_DOUBLE_EQ(component->GetSectionMaxExtent(), 500);
    EXPECT_DOUBLE_EQ(component->GetSectionSize(), 300);
    EXPECT_DOUBLE_EQ(component->GetShapeA(), 300);
    EXPECT_EQ(component->GetHoleWidth(), 0) << "not a hole";

    // Both the kind and the shape change between the 0 above and the 900 below, so these two
    // checks alone don't show which of them makes a hole.
    component->SetCompCategory("墙");
    component->SetCompSubClass("洞");
    auto& window = GiveSection<TCaRectangleWindowParameterizeShape>(*component);
    window.SetB(900);
    window.Calculate();
    EXPECT_DOUBLE_EQ(component->GetHoleWidth(), 900);
    auto& round = GiveSection<TCaRoundHoleParameterizeShape>(*component);
    round.SetD(600);
    round.Calculate();
    EXPECT_DOUBLE_EQ(component->GetHoleWidth(), 600) << "its diameter";
    // Another shape than the exact rectangle: the larger side of its outline.
    EXPECT_DOUBLE_EQ(component->GetSectionMaxExtent(), round.GetOutlineMaxExtent());
}
