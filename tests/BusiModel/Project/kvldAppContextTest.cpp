#include "BusiModel/Project/kvldAppContext.h"

#include "BusiModel/Components/unCaComponentFactory.h"
#include "BusiModel/Components/unCaGJDefaultColorList.h"
#include "BusiModel/Expression/unCaCalcObj.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaOptionList.h"
#include "BusiModel/Params/kvldKindParamCodeTables.h"
#include "BusiModel/Params/unCaColorList.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Project/kvldSettingsFileReader.h"
#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"
#include "BusiModel/Project/unCaBaseAnchoringList.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaOverlapList.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaSteelCalcSettingParamList.h"
#include "BusiModel/Rules/unCaRuleBranch.h"
#include "BusiModel/Rules/unCaRuleItem.h"
#include "BusiModel/Steel/unCaBoardSteelComponent.h"
#include "BusiModel/Steel/unCaProtectiveThickList.h"
#include "Library/Database/unDBFactory.h"
#include "Library/Xml/unCaStringStack.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"

#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

TEST(AppContext, OneAtATimeAndItsADOFactoryLivesWithIt)
{
    kvld::test::TWithoutSuiteContext noSuite;
    EXPECT_EQ(kvld::AppContext(), nullptr);
    {
        kvld::TAppContext context;
        EXPECT_EQ(kvld::AppContext(), &context);
        EXPECT_EQ(context.GetADOFactory().GetMaxCount(), 50);
        EXPECT_TRUE(context.GetADOFactory().Databases().empty());
        EXPECT_EQ(context.GetDocument(), nullptr);
        EXPECT_THROW(kvld::TAppContext second, kvld::EAssertionFailed);
        // The refused one took nothing from the first.
        EXPECT_EQ(kvld::AppContext(), &context);
    }
    EXPECT_EQ(kvld::AppContext(), nullptr);
    // After the end of one run a fresh context may start.
    kvld::TAppContext again;
    EXPECT_EQ(kvld::AppContext(), &again);
}

TEST(AppContext, ANewDocumentReplacesTheOldAndClosingLeavesNone)
{
    kvld::test::TFreshAppContext context;
    TCaDocument& first = context.NewDocument();
    EXPECT_EQ(context.GetDocument(), &first);
    ASSERT_NE(first.GetProject(), nullptr);
    first.GetProject()->GetPrjSurvey()->SetQDYear("2013");

    TCaDocument& second = context.NewDocument();
    EXPECT_EQ(context.GetDocument(), &second);
    EXPECT_NE(second.GetProject()->GetPrjSurvey()->GetQDYear(), "2013");

    context.CloseDocument();
    EXPECT_EQ(context.GetDocument(), nullptr);
    context.CloseDocument();
    EXPECT_EQ(context.GetDocument(), nullptr);
}

TEST(AppContext, TheModelsProcessWideStateStartsFreshWithEachContext)
{
    kvld::UnregisterCompParamClasses();
    TCaBaseItemNotify::SetNotificationsSuppressed(true);
    TCaCompParam::SetParamSyncInProgress(true);
    auto row = kvld::MakeObject<TCaAntiEarthquakeGradeParam>();
    row->SetOwner(GlobalAntiEarthquakeGradeList());
    GlobalAntiEarthquakeGradeList()->Add(row.release());
    SetGlobalProtectiveThickList(nullptr);
    TCaRuleBranch::ReadStack().Push("RULE");
    kvld::test::TFreshAppContext fresh;
    EXPECT_NE(TCaBaseItemFactory::GetInstance().FindClass("TCaCompParam"), nullptr);
    EXPECT_FALSE(TCaBaseItemNotify::NotificationsSuppressed());
    EXPECT_FALSE(TCaCompParam::GetParamSyncInProgress());
    ASSERT_NE(GlobalAntiEarthquakeGradeList(), nullptr);
    EXPECT_EQ(GlobalAntiEarthquakeGradeList()->GetCount(), 0);
    EXPECT_NE(GlobalProtectiveThickList(), nullptr);
    EXPECT_EQ(TCaRuleBranch::ReadStack().Count(), 0u);
}

// Start-up gives the shared evaluator the separator the program builds its
// references with (a new evaluator separates with "."); the evaluator of
// name-value lists keeps its own.
TEST(AppContext, StartUpSeparatesTheSharedEvaluatorsScopesAsTheProgramWritesThem)
{
    kvld::test::TFreshAppContext fresh;
    EXPECT_EQ(kvld::SharedCalcObj().ScopeSeparator(), kvld::kCalcScopeSeparator);
    EXPECT_EQ(kvld::NameValueCalcObj().ScopeSeparator(), ".");
}

TEST(AppContext, StartUpMakesTheProgramWideTablesFromTheShippedFiles)
{
    // The suite's context was started on the shipped "系统数据".
    ASSERT_NE(GlobalSteelCalcSettingParamList(), nullptr);
    EXPECT_NE(GlobalSteelCalcSettingParamList()->GetValueByCodeAndCalcType("箍筋加密长度", "KJL"), "");
    ASSERT_NE(GlobalAntiEarthquakeGradeList(), nullptr);
    ASSERT_NE(GlobalBaseAnchoringList(), nullptr);
    ASSERT_NE(GlobalProtectiveThickList(), nullptr);
    ASSERT_NE(GlobalOverlapList(), nullptr);
    EXPECT_EQ(GlobalAntiEarthquakeGradeList()->GetCount(), 0); // filled when a project is opened
    EXPECT_GT(GJDefaultColorList().GetCount(), 0);
    // The pick lists: the shipped settings table names them all.
    ASSERT_NE(GetGlobalOptionList()->FindOption("单位列表"), nullptr);
    EXPECT_NE(GetGlobalOptionList()->FindOption("中文输入法"), nullptr);
    ASSERT_NE(GetGlobalCompPropOptionList(), nullptr);
    // The shipped colour rules serve every cell class, with "Default" for the rest.
    for (const char* code : {"Default", "caption", "Index", "NoEdit", "CurCell", "selected", "TCaDigitizerParam",
                             "TCaCompParam", "ErrorParam", "TCaSectionShapeDigitizerParam", "TCaSectionShapeParam",
                             "ShapeParamGroup", "AdjustGroup", "ModulusGroup", "Decription", "CalcRes", "CalcParam",
                             "ShapeInfo", "Construction", "Geometry", "OtherGroup"})
        EXPECT_NE(GlobalColorList().FindByCode(code), nullptr) << code;
    TCaCellColors colors;
    GlobalColorList().GetCellColors({-1, "Name", false, false, nullptr}, colors);
    EXPECT_TRUE(colors.FBold);
    EXPECT_EQ(colors.FFontName, "宋体");
    EXPECT_TRUE(GetComponentDeductionCalcParamList().Lists("板", "现浇板", "板厚"));
    EXPECT_NE(dynamic_cast<TCaBoardSteelComponent*>(GetComponentFactory().CreateComponent("板", "板受力筋").get()),
              nullptr);
    // The rule result lines calculate with the expression evaluator.
    auto line = kvld::MakeObject<TCaRuleItem>();
    line->SetParamExpr("-(0.24*3)");
    EXPECT_EQ(line->GetDeductionResult(), "-0.72");
    EXPECT_EQ(line->GetErrorCode(), 0);

    // Without shipped files the tables exist empty, and a broken one is named.
    kvld::test::TTempFolder folder;
    const auto broken = folder.Write("系统数据/钢筋数据/计算设置.xml", "<SteelCalSettingList><");
    kvld::test::TWithoutSuiteContext without;
    kvld::TAppContext context(folder.Path());
    ASSERT_NE(GlobalSteelCalcSettingParamList(), nullptr);
    EXPECT_EQ(GlobalSteelCalcSettingParamList()->GetCount(), 0);
    EXPECT_EQ(GJDefaultColorList().GetCount(), 0);
    EXPECT_EQ(GlobalColorList().Count(), 0);
    EXPECT_EQ(GetGlobalOptionList()->FindOption("单位列表"), nullptr);
    EXPECT_EQ(GetComponentDeductionCalcParamList().Count(), 0);
    EXPECT_FALSE(GetComponentDeductionCalcParamList().Lists("板", "现浇板", "板厚"));
    const auto& messages = dynamic_cast<kvld::TRecordingNotifier&>(kvld::Notifier()).FMessages;
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].FText, kvld::UnreadableSettingsFileText(broken));
}
