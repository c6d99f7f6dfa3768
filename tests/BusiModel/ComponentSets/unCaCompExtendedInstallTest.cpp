// A placed component asks its own plan texts of the kind rules installed here.
#include "BusiModel/ComponentSets/unCaCompExtended.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/kvldComponentsState.h"
#include "BluePrintComponentScene.h"
#include "ComponentSetsTestSupport.h"

#include <gtest/gtest.h>

#include <string>

// The length 3.6 given to the definition's template has to reach the label and the segment length
// of the instance placed on a floor.
TEST(CompExtendedInstall, AComponentShowsTheLabelAndLengthOfItsKind)
{
    // The kind texts are shared state, so they are emptied first: rules left by another test in
    // the same process cannot answer for the ones installed next.
    kvld::ComponentsState().FKindTexts = {};
    kvld::InstallCompKindTexts();
    kvld::test::TProjectScene scene;
    TCaComponentSet* definition = scene.AddDefinition("Q2", "240");
    kvld::test::AddParam(*definition->GetCurrentTemplate(), "墙净长", "3.6");
    TCaBluePrintComponent* wall = scene.AddComponent(*definition);
    scene.PlaceOnFloors(*wall, {1});
    TCaComponent* instance = wall->GetFloorComponent(0);
    ASSERT_NE(instance, nullptr);

    std::string text;
    kvld::TLabelFont font;
    // Seven is neither result a label gives, so the later check for 0 proves that the call writes
    // the flag.
    int flag = 7;
    ASSERT_EQ(instance->GetCompLabel(nullptr, text, &font, flag), 1);
    EXPECT_EQ(text, "Q2(墙净长: 3.6 )");
    EXPECT_EQ(font.FColor, kvld::kLabelGreen);
    EXPECT_EQ(flag, 0);
    // Without this the label from the call before could still stand in the text.
    text.clear();
    EXPECT_EQ(instance->GetSegmentLengthText(nullptr, text, 0, &font, flag), 1);
    EXPECT_EQ(text, "3.6");
    // Its span notation without spans or supports.
    text = "-";
    EXPECT_EQ(instance->GetCompSpanInfo("", text), "1");
    EXPECT_EQ(text, "1");
}
