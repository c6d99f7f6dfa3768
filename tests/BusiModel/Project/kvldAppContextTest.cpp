#include "BusiModel/Project/kvldAppContext.h"

#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Rules/unCaRuleBranch.h"
#include "BusiModel/Steel/unCaProtectiveThickList.h"
#include "Library/Database/unDBFactory.h"
#include "Library/Xml/unCaStringStack.h"
#include "Platform/Core/kvldErrors.h"

#include "support/SuiteContext.h"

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
    kvld::RegisterCompParamClasses();
    TCaBaseItemNotify::SetNotificationsSuppressed(true);
    TCaCompParam::SetParamSyncInProgress(true);
    SetGlobalAntiEarthquakeGradeList(kvld::MakeObject<TCaAntiEarthquakeGradeList>());
    SetGlobalProtectiveThickList(kvld::MakeObject<TCaProtectiveThickList>());
    TCaRuleBranch::ReadStack().Push("RULE");
    kvld::test::TFreshAppContext fresh;
    EXPECT_EQ(TCaBaseItemFactory::GetInstance().FindClass("TCaCompParam"), nullptr);
    EXPECT_FALSE(TCaBaseItemNotify::NotificationsSuppressed());
    EXPECT_FALSE(TCaCompParam::GetParamSyncInProgress());
    EXPECT_EQ(GlobalAntiEarthquakeGradeList(), nullptr);
    EXPECT_EQ(GlobalProtectiveThickList(), nullptr);
    EXPECT_EQ(TCaRuleBranch::ReadStack().Count(), 0u);
}
