/*
 * Checks the rule settings against a project passed in by the caller while no document is open.
 * The pillar material is found in that project's own list, whereas the node and connection
 * settings depend on the open document and so come back empty.
 */
#include "BusiModel/Project/kvldSteelRuleSettings.h"

#include "BusiModel/Project/unCaBaseMaterialList.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Steel/unCaSteelRuleSettingsIntf.h"

#include <gtest/gtest.h>

TEST(SteelRuleSettings, PillarMaterialOfTheFloorsOfTheGivenProject)
{
    auto project = kvld::MakeObject<TCaProject>();
    TCaPillarMaterialList& list = project->GetCompTypeList().GetPillarMaterialList();
    auto row = kvld::MakeObject<TCaPillarMaterial>();
    row->SetFloor("1-3");
    row->SetConcreteLevel("C40");
    row->SetMortarLevel("M5");
    // The list takes over the row, hence the release.
    list.Add(row.release());

    const ICaSteelRuleSettings& settings = kvld::CurrentSteelRuleSettings();
    TPillarMaterialTexts texts;
    ASSERT_TRUE(settings.FindPillarMaterial(*project, "2", texts));
    EXPECT_EQ(texts.FConcreteLevel, "C40");
    EXPECT_EQ(texts.FMortarLevel, "M5");
    // The row covers floors 1 to 3. Floor 2 lies inside it, but 3-4 reaches past its end, and a
    // partial overlap is no match.
    EXPECT_FALSE(settings.FindPillarMaterial(*project, "3-4", texts));
    // Without an open document the project's settings lists are not there.
    EXPECT_EQ(settings.GetNodeSettingList(), nullptr);
    EXPECT_EQ(settings.GetConnectSetting("C", "25", "柱"), "");
}
