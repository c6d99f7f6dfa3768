#include "BusiModel/Project/kvldSteelRuleSettings.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaBaseMaterialList.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Steel/kvldSteelRulesState.h"
#include "BusiModel/Steel/unCaRuleMediator.h"
#include "BusiModel/Steel/unCaSteelHoopFormulaList.h"
#include "BusiModel/Steel/unCaSteelRuleSettingsIntf.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <vector>

TEST(SteelRuleSettings, PillarMaterialOfTheFloorsOfTheGivenProject)
{
    auto project = kvld::MakeObject<TCaProject>();
    TCaPillarMaterialList& list = project->GetCompTypeList().GetPillarMaterialList();
    auto row = kvld::MakeObject<TCaPillarMaterial>();
    row->SetFloor("1-3");
    row->SetConcreteLevel("C40");
    row->SetMortarLevel("M5");
    list.Add(row.release());

    const ICaSteelRuleSettings& settings = kvld::CurrentSteelRuleSettings();
    TPillarMaterialTexts texts;
    ASSERT_TRUE(settings.FindPillarMaterial(*project, "2", texts));
    EXPECT_EQ(texts.FConcreteLevel, "C40");
    EXPECT_EQ(texts.FMortarLevel, "M5");
    EXPECT_FALSE(settings.FindPillarMaterial(*project, "3-4", texts));
    // Without an open document the project's settings lists are not there.
    EXPECT_EQ(settings.GetNodeSettingList(), nullptr);
    EXPECT_EQ(settings.GetConnectSetting("C", "25", "柱"), "");
}

TEST(SteelRuleSettings, HoopFormulaQueriesAnswerFromTheOpenProjectsTable)
{
    const ICaSteelRuleSettings* old = kvld::SteelRulesState().FSettings;
    kvld::SteelRulesState().FSettings = &kvld::CurrentSteelRuleSettings();
    const auto ask = [](std::uint8_t Sub, std::vector<kvld::TVariant> Arguments) {
        kvld::TVariant answer("unset");
        GetRuleMediator().Query({7, Sub}, Arguments, answer);
        return answer.AsString();
    };
    EXPECT_EQ(GetCurSteelHoopFormulaList(), nullptr);
    EXPECT_EQ(ask(1, {}), "");
    {
        kvld::test::TFreshAppContext context;
        TCaProjectSettingsMngrs* settings = context.NewDocument().GetProject()->GetProjectSettingsMngrs();
        TCaSteelHoopFormulaList* table = GetCurSteelHoopFormulaList();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table, settings->GetSettingsList(TSettingsListKind::SteelHoopFormula));
        table->SetDoubleSteelLength("11.9*d");
        table->SetSingleSteelLength("6.9*d");
        auto row = kvld::MakeObject<TCaSteelHoopFormula>();
        row->SetCode("单肢箍(2#)");
        row->Set<THoopFormulaField::Limbs>("3");
        row->Set<THoopFormulaField::BSideFormula>("[构件!B]");
        row->Set<THoopFormulaField::HSideFormula>("[构件!H]-2*c");
        table->Add(row.release());

        EXPECT_EQ(ask(1, {}), "11.9*d");
        EXPECT_EQ(ask(2, {}), "6.9*d");
        EXPECT_EQ(ask(0, {"3", "", "单肢箍(2#)", "", "B"}), "[构件!H]-2*c");
        EXPECT_EQ(ask(0, {"3", "", "单肢箍(2#)", "", "H"}), "[构件!B]-2*c");
        EXPECT_EQ(ask(0, {"3", "", "外侧箍筋(1#)", "", "B"}), "");
    }
    kvld::SteelRulesState().FSettings = old;
}
